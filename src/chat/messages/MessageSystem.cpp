/*
 * Runs each character's chat as a coroutine whose outside face is a set of maps keyed by
 * character: the running handle, the current record, the pending answer and the current node.
 * StartChat fills the handle slot, and the routine then plays nodes, writing each step to the
 * record and announcing it on the event bus. Answer does not resume the routine; it only fills a
 * slot that the routine polls. Finish reports the chat, and its callback empties the handle slot,
 * which is what lets the character start another one.
 */
#include "chat/messages/MessageSystem.h"
#include "engine/Utf8.h"

#include "chat/messages/DialogueModelChat.h"
#include "chat/messages/LocalConstData.h"
#include "chat/service/DialogueProxy.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/time/DateTime.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "tables/CharacterModel.h"
#include "tables/DialogueModel.h"
#include "tables/TableEnvironment.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <set>

namespace Norvane {

namespace {

constexpr int kLinesType = static_cast<int>(DialogueNodeType::Lines);
constexpr int kOptionsType = static_cast<int>(DialogueNodeType::Options);
constexpr int kAsideType = static_cast<int>(DialogueNodeType::Aside);

// A comment's rewardList marks a reward when it reads as a decimal integer.
bool EarnsReward(const std::string& rewardList) {
    if (rewardList.empty()) return false;
    const char* begin = rewardList.data();
    const char* end = begin + rewardList.size();
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
    if (*begin == '+') ++begin;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up: "12" counts, "12a" and " 12" do not. A number too large for
    // long long also fails, through ec.
    return ec == std::errc() && ptr == end;
}

int NextIndex(const DialogueNode& node) { return node.next.empty() ? -1 : node.next.front(); }

}  // namespace

// One running chat: what the routine walks and what it reports.
struct MessageSystem::Chat {
    int chr = 0;
    int characterId = 0;  // the Character row's id (the messages' chrId)
    // A copy, so the chat does not depend on the caller's row pointer during the waits.
    Dialogue row;
    std::shared_ptr<const DSData> script;
    // Shared with curChatRecord, so the marks, progress and answers written there are what Finish
    // reports.
    ChatRecordPtr record;
    int start = 0;
    int CurIdx = 0;
    // Reward codes gathered while the routine runs and handed over in Finish.
    std::vector<int> rewards;
    bool lover = false;
};

std::int64_t MessageSystem::LocalTicksNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(TableEnvironment::LocalNow());
    std::tm local{};
    localtime_r(&now, &local);
    static const std::optional<DateTime> epoch = DateTime::FromCivil(1970, 1, 1);
    // Adding the zone's offset turns the UTC count into local wall time: with an offset of 28800,
    // second 0 becomes 08:00 on 1 January 1970. Fractions of a second are dropped, so the ticks
    // are whole seconds.
    const std::int64_t seconds = static_cast<std::int64_t>(now) + local.tm_gmtoff;
    return epoch->Ticks() + seconds * DateTime::TicksPerSecond;
}

void MessageSystem::Awake() { bNoDelay = Engine::Preferences::GetInt(NoDelayKey, 0) == 1; }

void MessageSystem::StartChat(int chr, int start, ChatRecordPtr record, const Dialogue* row, std::optional<DSData> script,
                              const Character* character) {
    const int characterId = character ? character->id : chr;
    // Comes before the script check and before any state is made: a second routine would share the
    // first one's record, answer and node slots.
    if (IsChatting(chr)) {
        MarkNewMsg(chr, false);
        return;
    }
    if (!script) {
        Engine::Log::Error("dialogData {0} is null", row ? row->dlgid : (record ? record->DlgId : 0));
        return;
    }
    auto chat = std::make_shared<Chat>();
    chat->chr = chr;
    chat->characterId = characterId;
    if (row) chat->row = *row;
    else chat->row.dlgid = record ? record->DlgId : 0;
    chat->script = std::make_shared<const DSData>(std::move(*script));
    // With no record given a fresh one is made, so the routine and Finish can use it without a
    // null check.
    chat->record = record ? std::move(record) : std::make_shared<ChatRecord>();
    chat->start = start;
    chat->lover = DialogueModelChat::IsLoverMsg(chat->row.dlgid);
    // This entry is what IsChatting looks up; it stays until the callback in Finish erases it.
    chatSystems[chr] = StartCoroutine(ChatRoutine(chat));
}

// The chat is taken by value, so the coroutine's own copy keeps it alive, along with the script
// and node pointers into it, across every wait.
Engine::Routine MessageSystem::ChatRoutine(std::shared_ptr<Chat> chat) {
    const int c = chat->chr;
    const DSData& script = *chat->script;
    const int nodeCount = static_cast<int>(script.nodes.size());
    // Has to come before MarkNewMsg, which finds the record through this map and would otherwise
    // log an error or mark the previous chat's record.
    curChatRecord[c] = chat->record;
    // Drops an answer left from before this chat, which the first choice node would take at once.
    chrAnswers[c] = -1;
    MarkNewMsg(c, false);
    chat->CurIdx = chat->start;
    co_await Engine::NextFrame();

    RecordProgress(c, chat->CurIdx);
    while (chat->CurIdx != -1) {
        // A bad index ends the chat like the script's end. The break skips the RecordProgress at
        // the bottom of the loop, so -1 is stored here.
        if (chat->CurIdx < 0 || chat->CurIdx >= nodeCount) {
            Engine::Log::Error("chrCurNode {0} {1}: no node at {2}", chat->row.dlgid, -1, chat->CurIdx);
            chat->CurIdx = -1;
            RecordProgress(c, chat->CurIdx);
            break;
        }
        // Asides are skipped; the node they lead to plays with the aside's index. A chain that
        // ends the script leaves the aside as the current node; one that comes back on itself
        // stops where it would repeat.
        const DialogueNode* node = &script.nodes[static_cast<std::size_t>(chat->CurIdx)];
        // Holds the nodes passed in this chain only; a later return to the same aside through
        // other nodes is allowed.
        std::set<const DialogueNode*> seen{node};
        bool looped = false;
        while (node->uType == kAsideType) {
            const int to = NextIndex(*node);
            if (to == -1) {
                // The node is still an aside, so control reaches the last branch below, which logs
                // it and ends the chat.
                chat->CurIdx = -1;
                break;
            }
            if (to < 0 || to >= nodeCount) break;
            const DialogueNode* nextNode = &script.nodes[static_cast<std::size_t>(to)];
            if (!seen.insert(nextNode).second) {
                looped = true;
                break;
            }
            node = nextNode;
        }
        // A copy, readable from outside without the script. It is set before this node's events,
        // so a listener that calls GetWaitAnswers already gets the new choices.
        chrCurNode[c] = *node;

        if (node->uType == kLinesType && !looped) {
            // The first comment's delay is used for every comment of the node.
            const float firstDelay = node->comment.empty() ? 0.0f : node->comment.front().delay;
            for (std::size_t i = 0; i < node->comment.size(); ++i) {
                const Comment& comment = node->comment[i];
                // Node 0 plays at once, without typing events. CurIdx keeps an aside's index, so
                // lines at node 1 reached from an aside at node 0 also play without waits.
                if (chat->CurIdx != 0) {
                    if (!bNoDelay) co_await Engine::WaitSeconds(LocalConstData::MsgInputStateDelay());
                    QEventSystem::SendEvent(GameSystemEvents::OnMessageInputting, EventArgs{c});
                    if (!bNoDelay) {
                        const float typing =
                            LocalConstData::OneCharDelayTime() * static_cast<float>(Engine::Utf8::Length(comment.text));
                        // The longest of the three wins. With a minimum of 1 s, no node delay and
                        // 0.1 s per character, 15 characters take 1.5 s and 4 characters take 1 s.
                        const float wait = std::max(std::max(LocalConstData::MsgMinDelayTime(), firstDelay), typing);
                        co_await Engine::WaitSeconds(wait);
                    }
                }
                // Marked before the message is posted, so listeners already find the record
                // unread.
                MarkNewMsg(c, true);
                auto msg = std::make_shared<ChatMsg>();
                msg->type = ChatMsg::Character;
                msg->content = comment;
                msg->chrId = chat->characterId;
                msg->IsLover = chat->lover;
                msg->dlgId = chat->row.dlgid;
                AddMsg(msg);
                // Comment 2 of node 3 gives 302. The codes stay distinct as long as a node has no
                // more than 100 comments. After skipped asides the index is the aside's.
                if (EarnsReward(comment.rewardList)) chat->rewards.push_back(static_cast<int>(i) + 100 * chat->CurIdx);
            }
            QEventSystem::SendEvent(GameSystemEvents::OnMessageListUpdate);
            chat->CurIdx = NextIndex(*node);
        } else if (node->uType == kOptionsType && !looped) {
            if (chat->CurIdx != 0)
                QEventSystem::SendEvent(GameSystemEvents::OnMessageWaitAnswer, EventArgs{c, node->comment});
            MarkWaitAnswer(c, true);
            // Any value other than -1 ends the wait, even one that matches no offered answer; the
            // checks follow below.
            Engine::WaitUntil answered([this, c] { return PendingAnswer(c) != -1; });
            co_await answered;
            const int a = PendingAnswer(c);
            if (a >= 0 && a < static_cast<int>(node->comment.size())) {
                const Comment& comment = node->comment[static_cast<std::size_t>(a)];
                auto msg = std::make_shared<ChatMsg>();
                msg->type = ChatMsg::Player;
                msg->content = comment;
                msg->chrId = c;
                msg->IsLover = chat->lover;
                msg->dlgId = chat->row.dlgid;
                AddMsg(msg);
                RecordAnswer(c, a);
                if (EarnsReward(comment.rewardList)) chat->rewards.push_back(a + 100 * chat->CurIdx);
            } else {
                Engine::Log::Warn("chat {0}: answer {1} of {2} offered", chat->row.dlgid, a, node->comment.size());
                // An answer outside the range is recorded too, because LoadRecord uses up one
                // recorded answer per choice node and would pair later answers with the wrong
                // nodes if one were left out.
                RecordAnswer(c, a);
            }
            // The answer picks the branch: with next [5, 8], answer 1 goes to node 8, while answer
            // 2 has no entry and ends the chat.
            chat->CurIdx = a >= 0 && a < static_cast<int>(node->next.size()) ? node->next[static_cast<std::size_t>(a)] : -1;
            // Emptied once used; otherwise the next choice node would take the same answer without
            // waiting.
            chrAnswers[c] = -1;
        } else {
            Engine::Log::Error("chrCurNode {0} {1}", chat->row.dlgid, node->uType);
            chat->CurIdx = -1;
        }
        // Stored only after the node is done, so a chat broken off in the middle of a node still
        // has that node as its Progress.
        RecordProgress(c, chat->CurIdx);
    }
    // Reached after a bad index or an unknown node kind as well, so such a chat is also reported
    // and the character can be freed.
    Finish(chat);
}

// Announces the end first and reports afterwards, so OnMessageChatOver goes out while the
// character still counts as chatting.
void MessageSystem::Finish(const std::shared_ptr<Chat>& chat) {
    const int c = chat->chr;
    Engine::Log::Info("ds over");
    QEventSystem::SendEvent(GameSystemEvents::OnMessageListUpdate);
    QEventSystem::SendEvent(GameSystemEvents::OnMessageChatOver, EventArgs{c});
    // The reply may come after the engine is gone; the callback then finds null and leaves the
    // record as it is.
    Engine::Ref<MessageSystem> self(this);
    auto done = [self, chat](bool /*ok*/) {
        MessageSystem* engine = self.Get();
        if (!engine) return;
        chat->record->over = 1;
        engine->Store(chat->characterId, chat->record);
        // Comes last, once the record is marked over and stored, because from here StartChat
        // accepts a new chat for the character.
        engine->chatSystems.erase(chat->chr);
    };
    DialogueProxy* proxy = ProxyManager::GetProxy<DialogueProxy>();
    if (!proxy) {
        Engine::Log::Warn("chat {0}: no dialogue service to report to", chat->row.dlgid);
        // Without the service no reply would ever come, so the callback is run directly to free
        // the character.
        done(false);
        return;
    }
    proxy->RequestDialogueReaded(c, chat->row.dlgid, chat->record->uuid, chat->row.type, chat->record->Answers,
                                 chat->rewards, std::move(done));
}

void MessageSystem::Store(int chr, const ChatRecordPtr& record) {
    // Without the service nothing is stored, but the change remains in the shared record in
    // memory.
    if (DialogueProxy* proxy = ProxyManager::GetProxy<DialogueProxy>()) proxy->RecordDialogue(chr, record);
}

void MessageSystem::Answer(int chr, int answer) {
    // The routine picks this up at a later poll, so a second answer handed in before then replaces
    // the first.
    chrAnswers[chr] = answer;
    MarkWaitAnswer(chr, false);
}

void MessageSystem::MarkNewMsg(int chr, bool flag) {
    ChatRecordPtr record = CurChatRecord(chr);
    if (!record) {
        Engine::Log::Error("can not find chatrecord {0}", chr);
        return;
    }
    // Changes the very record the running chat holds, not a copy.
    record->NewReply = flag;
    Store(chr, record);
    QEventSystem::SendEvent(GameSystemEvents::OnMessageListUpdate);
}

void MessageSystem::MarkWaitAnswer(int chr, bool flag) {
    ChatRecordPtr record = CurChatRecord(chr);
    if (!record) {
        Engine::Log::Error("can not find chatrecord {0}", chr);
        return;
    }
    record->WaitReply = flag;
    Store(chr, record);
    QEventSystem::SendEvent(GameSystemEvents::OnMessageListUpdate);
}

void MessageSystem::RecordProgress(int chr, int node) {
    ChatRecordPtr record = CurChatRecord(chr);
    if (!record) {
        Engine::Log::Error("can not find chatrecord {0}", chr);
        return;
    }
    // Takes -1 for a chat that has ended; after skipped asides the value is the aside's index.
    record->Progress = node;
    record->IsNew = false;
    record->lasttime = LocalTicksNow();
    Store(chr, record);
    QEventSystem::SendEvent(GameSystemEvents::OnMessageListUpdate);
}

void MessageSystem::RecordAnswer(int chr, int answer) {
    ChatRecordPtr record = CurChatRecord(chr);
    if (!record) {
        Engine::Log::Error("can not find chatrecord {0}", chr);
        return;
    }
    // Posts no list update of its own; in the routine the RecordProgress that follows the choice
    // does.
    record->Answers.push_back(answer);
    Store(chr, record);
}

void MessageSystem::ForceMarkNewMsgReaded(int chr) {
    // Goes through the service instead of curChatRecord, so it does not need a chat to have been
    // started for the character.
    if (DialogueProxy* proxy = ProxyManager::GetProxy<DialogueProxy>()) proxy->ForceRecordStatus2Readed(chr);
    QEventSystem::SendEvent(GameSystemEvents::OnMessageListUpdate);
}

const DialogueNode* MessageSystem::GetCurNode(int chr) const {
    auto it = chrCurNode.find(chr);
    // The pointer leads into the map's slot, which the routine overwrites at the next node, so
    // callers should not keep it across frames.
    return it == chrCurNode.end() || !it->second ? nullptr : &*it->second;
}

std::vector<Comment> MessageSystem::GetWaitAnswers(int chr) const {
    const DialogueNode* node = GetCurNode(chr);
    if (!node || node->uType != kOptionsType) return {};
    return node->comment;
}

void MessageSystem::AddMsg(const ChatMsgPtr& msg) {
    if (!msg) return;
    // The character id comes from the message itself, so a message can be posted without a running
    // chat.
    QEventSystem::SendEvent(GameSystemEvents::OnMessageNewMsg, EventArgs{msg->chrId, msg});
}

bool MessageSystem::IsChatting(int chr) const {
    auto it = chatSystems.find(chr);
    return it != chatSystems.end() && static_cast<bool>(it->second);
}

ChatRecordPtr MessageSystem::CurChatRecord(int chr) const {
    auto it = curChatRecord.find(chr);
    return it == curChatRecord.end() ? nullptr : it->second;
}

int MessageSystem::PendingAnswer(int chr) const {
    auto it = chrAnswers.find(chr);
    // A character without a slot reads the same as one whose answer was already taken.
    return it == chrAnswers.end() ? -1 : it->second;
}

}  // namespace Norvane
