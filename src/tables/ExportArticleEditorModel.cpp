/*
 * Gives the ExportArticleEditor table its schema: an id and a name.
 */
#include "tables/ExportArticleEditorModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ExportArticleEditor, ExportArticleEditorTable, id, cardName)

}  // namespace Norvane
