/*
 * Ties the document table's columns to the fields of NoteDocument.
 */
#include "mail/NoteDocumentModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(NoteDocument, NoteDocumentTable, id, name)

}  // namespace Norvane
