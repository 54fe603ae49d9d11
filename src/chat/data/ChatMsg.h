#pragma once
// One message of a chat list. The chat engine posts each message as it is said
// (OnMessageNewMsg), DialogueModelChat::LoadRecord rebuilds a chat's messages from its record,
// and the message rows show them. Lists hold shared messages (ChatMsgPtr), so the flags the rows
// write back (the voice transcript's state) outlive a recycled row.
#include "story/eds/DSData.h"

#include <memory>
#include <string>

namespace Norvane {

struct ChatMsg {
    enum Type : int {
        Character = 0,  // the character's message
        Player = 1,     // the player's message
        End = 2,        // the end mark of a finished chat
        Title = 3,      // the title of a chat
    };

    int type = Character;
    int chrId = 0;
    Comment content;                  // kinds 0 and 1: the script's comment shown
    bool audioExpand = false;         // the voice transcript is unfolded
    bool audioTranslated = false;     // the transcript's reveal is still to run
    int audioTranslatedMaxView = 0;   // transcript characters already revealed
    bool audioReaded = false;         // the voice was played once
    std::string systemTips;           // kinds 2 and 3
    int dlgId = 0;
    bool IsLover = false;             // a message of a lover chat
};

using ChatMsgPtr = std::shared_ptr<ChatMsg>;

}  // namespace Norvane
