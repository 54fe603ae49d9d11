#pragma once
// The chat engine: plays the phone chats, at most one per character at a time, each as a routine
// on this component, which lives on its own object for the whole run (made by the dialogue
// service when it registers at start-up, before login; ended with the service at a restart).
//
// A chat walks its script (DSData) node by node from the start node:
//   lines (0)    one message per comment; except at node 0, each is preceded by the pause
//                MsgInputStateDelay, OnMessageInputting and the typing time max(MsgMinDelayTime,
//                the node's first comment's delay, OneCharDelayTime x the comment's characters)
//   choice (1)   except at node 0 posts OnMessageWaitAnswer, marks the record waiting, and waits
//                (a frame at a time) for Answer; an answer handed in earlier is taken at once; an
//                answer at or past the number of `next` entries ends the chat
//   aside (2)    skipped: the node it leads to is played, its index still the aside's
//   other kinds  logged ("chrCurNode {dlgid} {kind}") and the chat ends like its script's end
// A comment whose rewardList reads as an integer earns the code (comment index) + 100 x (node
// index). Every step is stored in the chat's record through the dialogue service
// (RecordDialogue) and announced on the bus; at the end the chat is reported
// (RequestDialogueReaded) and, when the reply comes, whatever it says, the record is marked over
// and the character is free again. Until then StartChat for the character only clears its
// new-reply mark.
//
// The preference "NoDelay" = 1 when the engine starts drops every timed wait (the typing event
// still comes). Waits run on game time. Any character id gets its own slots. Main thread only.
//
// Events (GameSystemEvents, argument arrays):
//   8    OnMessageListUpdate  none
//   2036 OnMessageNewMsg      [int chrId, ChatMsgPtr]
//   2037 OnMessageWaitAnswer  [int chr, std::vector<Comment> answers]
//   2038 OnMessageInputting   [int chr]
//   2039 OnMessageChatOver    [int chr]
#include "chat/data/ChatMsg.h"
#include "chat/data/ChatRecord.h"
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "engine/Component.h"
#include "story/eds/DSData.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Norvane {

struct Character;
struct Dialogue;

class MessageSystem : public Engine::Component, public ISingleton {
public:
    static constexpr const char* NoDelayKey = "NoDelay";

    // The engine, made on first use (an object "MessageSystem" that survives scene loads).
    static MessageSystem* Instance() { return ComponentSingletonProperty<MessageSystem>::Instance(); }
    // The engine when it exists, else null.
    static MessageSystem* TryInstance() { return ComponentSingletonProperty<MessageSystem>::TryInstance(); }
    // Ends the engine and every chat it runs (at the end of the frame).
    static void Dispose() { ComponentSingletonProperty<MessageSystem>::Dispose(); }
    void OnSingletonInit() override {}

    // Starts the character's chat at the start node with the record (a new one when none) of the
    // dialogue row, playing the script, the messages said by the character row. A missing script
    // logs "dialogData {dlgid} is null" and starts nothing. While the character's chat runs or
    // is being reported, only clears its new-reply mark.
    void StartChat(int chr, int start, ChatRecordPtr record, const Dialogue* row, std::optional<DSData> script,
                   const Character* character);
    // Hands in the player's answer for the character's choice node and clears its waiting mark.
    void Answer(int chr, int answer);

    // Set the mark on the character's current record, store it and post OnMessageListUpdate; a
    // character without a current record logs "can not find chatrecord {chr}".
    void MarkNewMsg(int chr, bool flag);
    void MarkWaitAnswer(int chr, bool flag);
    // Progress = node, no longer new, lasttime = now (device clock); stored; OnMessageListUpdate.
    void RecordProgress(int chr, int node);
    // Appends the answer to the record's answers and stores it.
    void RecordAnswer(int chr, int answer);
    // Clears the new-reply mark of every record of the character; OnMessageListUpdate.
    void ForceMarkNewMsgReaded(int chr);

    // The node the character's chat is at, or null.
    const DialogueNode* GetCurNode(int chr) const;
    // The offered answers when the character's chat is at a choice node, else none.
    std::vector<Comment> GetWaitAnswers(int chr) const;
    // Posts OnMessageNewMsg [the message's chrId, the message].
    void AddMsg(const ChatMsgPtr& msg);

    // ---- state ----
    // A chat of the character runs or is being reported.
    bool IsChatting(int chr) const;
    // The record of the character's current or last chat, or null.
    ChatRecordPtr CurChatRecord(int chr) const;
    // The answer handed in and not yet taken, -1 for none.
    int PendingAnswer(int chr) const;
    bool NoDelay() const { return bNoDelay; }

    // The device's local time now in 100-ns ticks since 0001-01-01 (the records' lasttime).
    static std::int64_t LocalTicksNow();

protected:
    // Reads "NoDelay" (once: the engine comes up here).
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    struct Chat;
    Engine::Routine ChatRoutine(std::shared_ptr<Chat> chat);
    void Finish(const std::shared_ptr<Chat>& chat);
    void Store(int chr, const ChatRecordPtr& record);

    std::map<int, ChatRecordPtr> curChatRecord;
    std::map<int, Engine::RoutineHandle> chatSystems;
    std::map<int, int> chrAnswers;
    std::map<int, std::optional<DialogueNode>> chrCurNode;
    bool bNoDelay = false;
};

}  // namespace Norvane
