/*
 * Answers state questions about one document's tips and derives the weight that orders the tabs.
 */
#include "mail/NotesInfo.h"

#include "mail/NoteProxy.h"
#include "mail/NoteTipModel.h"

namespace Norvane {

bool NotesInfo::HasKeyTipOfState(int state) const {
    for (const NoteInfo& info : infos)
        if (info.data && info.data->keyTip && info.state == state) return true;
    return false;
}

bool NotesInfo::HasTipOfState(int state) const {
    for (const NoteInfo& info : infos)
        if (info.state == state) return true;
    return false;
}

int NotesInfo::Weight() const {
    int weight = 0;
    bool key = false, plain = false;
    // Flags, not a sum: three unread ordinary tips still weigh 10, so their number can't outrank
    // one unread key tip.
    for (const NoteInfo& info : infos) {
        if (!info.data || info.state != NoteProxy::kUnread) continue;
        (info.data->keyTip ? key : plain) = true;
    }
    if (key) weight += 100;
    if (plain) weight += 10;
    return weight;
}

}  // namespace Norvane
