#pragma once
// The chat's two operations of the dialogue table: rebuilding the messages of a chat from its
// record, and the lover-chat test. They live here, beside the chat types, because the table
// layer sits below the chat and cannot name them.
#include "chat/data/ChatMsg.h"
#include "chat/data/ChatRecord.h"

#include <array>
#include <vector>

namespace Norvane {

class DialogueModelChat {
public:
    // The constants that name the lover dialogues.
    static constexpr std::array<int, 4> LoverMsgConsts{8221, 8222, 8223, 8224};
    // Real time a rebuild may take before it gives up.
    static constexpr double kMaxRebuildSeconds = 5.0;

    // The messages of the record's chat, without waits: from node 0, asides skipped as the chat
    // engine skips them, every comment of a node of lines a character's message, the next
    // recorded answer the player's message at a choice node, until the walk reaches the end or
    // the record's Progress (the node being played, whose messages are not included). Then, for
    // a finished record, the end mark "【name】" (hasEnding) and the title first (hasTitle).
    // A new empty list when the recorded answers run out before a choice node, when the walk
    // would go on for ever (it comes back to where it was with the same answers left, or stands
    // at a node of another kind) or after kMaxRebuildSeconds; also without the dialogue's row
    // or script (logged).
    static std::vector<ChatMsgPtr> LoadRecord(const ChatRecord& record, bool hasEnding, bool hasTitle);
    // The dialogue is one of the lover constants (read at the first call), or its Dialogue row
    // has loveMsg 1.
    static bool IsLoverMsg(int dlgid);
};

}  // namespace Norvane
