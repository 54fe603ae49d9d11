/*
 * Answers lookups by dialogue id from an index built once in the constructor, and answers
 * questions about the type by scanning the rows.
 */
#include "tables/DialogueModel.h"

#include "engine/Log.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Dialogue, DialogueTable, id, dlgid, name, type, reward, loveLimitLow, loveLimitHigh, rpLimit,
                     dailyType, dailyGroup, needstate, activeTime, inactiveTime, timeItem, taskLevel, timeSection,
                     chr, loveMsg, aiPush, priority, intro, introChat)

DialogueModel::DialogueModel() {
    // try_emplace keeps the first row when a dlgid repeats. The map stores positions in Rows(), so
    // it holds only while the rows keep their order.
    for (std::size_t i = 0; i < Rows().size(); ++i) dicDialogue.try_emplace(Rows()[i].dlgid, i);
}

const Dialogue* DialogueModel::GetDialogueFastByDlgId(int dlgid) const {
    auto it = dicDialogue.find(dlgid);
    if (it == dicDialogue.end()) {
        Engine::Log::Error("Can not find id({0}) In DialogueTable", dlgid);
        return nullptr;
    }
    return &Rows()[it->second];
}

const Dialogue* DialogueModel::GetDialogueInfo(int dlgId) const {
    auto it = dicDialogue.find(dlgId);
    return it == dicDialogue.end() ? nullptr : &Rows()[it->second];
}

std::vector<const Dialogue*> DialogueModel::GetDialoguesByType(int type) const {
    std::vector<const Dialogue*> out;
    for (const Dialogue& d : Rows())
        if (d.type == type) out.push_back(&d);
    return out;
}

// Scans the rows instead of using dicDialogue, so a repeated dlgid counts as pushed even when only
// a later row has type 2. The aiPush column is not consulted.
bool DialogueModel::IsAIPush(int dlgId) const {
    for (const Dialogue& d : Rows())
        if (d.dlgid == dlgId && d.type == 2) return true;
    return false;
}

}  // namespace Norvane
