#pragma once
// The notebook's documents: the titles the tips are filed under.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct NoteDocument {
    int id = 0;
    std::string name;
};
using NoteDocumentTable = TableOf<NoteDocument>;
NORVANE_DECLARE_TABLE(NoteDocument);

class NoteDocumentModel : public TableModel<NoteDocumentModel, NoteDocument> {
public:
    const NoteDocument* GetNoteDocumentById(int id) const { return FindById(id); }
    const std::vector<NoteDocument>& GetNoteDocuments() const { return Rows(); }
};

}  // namespace Norvane
