#pragma once
// The phone dialogues (their scripts are "Data/DS/" + dlgid, read by the story layer's
// DialogueModelExtension, which knows the script type).
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Dialogue {
    int id = 0;
    int dlgid = 0;
    std::string name;
    int type = 0;  // 2: started by the character (pushed)
    int reward = 0;
    int loveLimitLow = 0;
    int loveLimitHigh = 0;
    int rpLimit = 0;
    int dailyType = 0;
    int dailyGroup = 0;
    int needstate = 0;
    int activeTime = 0;
    int inactiveTime = 0;
    int timeItem = 0;
    int taskLevel = 0;
    std::string timeSection;
    int chr = 0;
    int loveMsg = 0;
    bool aiPush = false;
    int priority = 0;
    std::string intro;
    std::string introChat;
};
using DialogueTable = TableOf<Dialogue>;
NORVANE_DECLARE_TABLE(Dialogue);

class DialogueModel : public TableModel<DialogueModel, Dialogue> {
public:
    DialogueModel();
    const Dialogue* GetDialogueById(int id) const { return FindById(id); }
    // The first row of a dialogue id; none, logged "Can not find id({0}) In DialogueTable".
    const Dialogue* GetDialogueFastByDlgId(int dlgid) const;
    // The first row of a dialogue id, or none (no message).
    const Dialogue* GetDialogueInfo(int dlgId) const;
    bool HasDialogue(int dlgId) const { return GetDialogueInfo(dlgId) != nullptr; }
    std::vector<const Dialogue*> GetDialoguesByType(int type) const;
    std::vector<const Dialogue*> GetAIPush() const { return GetDialoguesByType(2); }
    bool IsAIPush(int dlgId) const;

    // Kept for the phone chat's lover-message test.
    std::vector<int> loverMsgMark;

private:
    std::unordered_map<int, std::size_t> dicDialogue;
};

}  // namespace Norvane
