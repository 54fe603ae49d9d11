#pragma once
// The notebook's tips: a short text about one character, filed under a document. The server
// holds which tips the player has unlocked and read (NoteData, by tip id).
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct NoteTip {
    int id = 0;           // the id of the player's note record
    std::string name;     // the tip's title
    int documentID = 0;   // the NoteDocument row it is filed under
    int characterID = 0;  // the character; its icon is the texture icon characterID + 100
    bool keyTip = false;  // once read, the document's name replaces "???"
    std::string content;
    int rewardID = 0;     // not read: the claim reply lists what was handed out
};
using NoteTipTable = TableOf<NoteTip>;
NORVANE_DECLARE_TABLE(NoteTip);

class NoteTipModel : public TableModel<NoteTipModel, NoteTip> {
public:
    const NoteTip* GetNoteTipById(int id) const { return FindById(id); }
    const std::vector<NoteTip>& GetNoteTips() const { return Rows(); }
    // A new list of the document's tips, in table order (empty when it has none).
    std::vector<const NoteTip*> GetNoteTipsByDocumentId(int documentId) const;
};

}  // namespace Norvane
