/*
 * Pairs a row type that holds just an id and a card name with a model that finds a row by its id
 * and adds no other query.
 */
#pragma once
// Card names of the article editor export.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ExportArticleEditor {
    int id = 0;
    std::string cardName;
};
using ExportArticleEditorTable = TableOf<ExportArticleEditor>;
NORVANE_DECLARE_TABLE(ExportArticleEditor);

class ExportArticleEditorModel : public TableModel<ExportArticleEditorModel, ExportArticleEditor> {
public:
    const ExportArticleEditor* GetExportArticleEditorById(int id) const { return FindById(id); }
};

}  // namespace Norvane
