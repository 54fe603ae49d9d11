#pragma once
// One chat of one character, as the phone keeps it: which dialogue it plays, how far it has come,
// the answers given and the marks the contact list shows. Records are shared objects: the
// character's list in the dialogue service, the chat engine and the chat screen hold the same
// record of a running chat, so a change made by one is seen by all.
//
// Answers are written to the server as one decimal digit per choice without separator
// (StringHelper::Answers2String): "021" for the choices 0, 2, 1.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvane {

struct ChatRecord {
    int DlgId = -1;  // the dialogue's dlgid
    std::int64_t uuid = 0;  // the server dialogue's instance id
    std::string DlgName;    // the Dialogue row's name
    std::vector<int> Answers;  // one per choice node passed
    int Progress = 0;  // the script node to play next; -1 once the chat has ended
    int over = 0;      // 1 once the chat has ended
    std::string lastWord;
    bool IsNew = false;      // started, nothing played yet
    bool IsStar = false;     // starred by the player
    bool NewReply = false;   // the character wrote something the player has not seen
    bool WaitReply = false;  // the chat waits at a choice node for the player's answer
    std::int64_t lasttime = 0;    // device time of the last progress, 100-ns ticks since 0001-01-01
    std::int64_t activetime = 0;  // history records: the time the dialogue was handed out
    std::int64_t finishtime = 0;  // history records: the time it was finished
};

using ChatRecordPtr = std::shared_ptr<ChatRecord>;

// The chat records of one character, in the order they were stored.
struct ChatRecordList {
    std::vector<ChatRecordPtr> _ChatRecordList;
};

}  // namespace Norvane
