#pragma once
// The data service of the phone chat. The server keeps a list of server dialogues, each one
// instance (uuid) of a dialogue of the Dialogue table (dlgid) for one character, open (state 0:
// a topic while the player has no chat record of it), read (1: in the history) or withdrawn (2,
// only in a push). The service holds that list, the recent finished chats per character as chat
// records, the starred dialogues and the pushed-chat slots; the chat engine (MessageSystem)
// stores every step of a running chat here (RecordDialogue) and reports a finished chat
// (RequestDialogueReaded).
//
//   login complete     PGetDialogs, PGetChrRecentDialogs, PGetStarDialog, in that order; the
//                      recent chats rebuild every character's records (LoadRecord), dropping
//                      those of the previous login
//   PUpdateDialogData  replaces, appends or (state 2) removes dialogues by uuid; posts 9
//   PPushDialog        slot i holds the uuid pushed for character i + 1; a new slot count resets
//                      every slot first, a received 0 keeps the slot; posts 12
//   RequestPushDialogue  starts the pushed chats whose character runs no other chat
//
// Replies are applied only on result 0 (a failed reply keeps what is held); each request keeps
// its own continuation, and replies or pushes that arrive after the service is gone (a restart)
// do nothing. A dialogue id without a Dialogue row is left out of every list and topic (logged
// once per id). Nothing is saved on the device. Main thread only.
//
// Events: 9 OnDialogueDataUpdate, 10 OnDialogueFinish [character id], 11 OnDialogueStarUpdate,
// 12 OnDialoguePushUpdate (the others with no arguments).
#include "chat/data/ChatRecord.h"
#include "chat/service/DialogListIndex.h"
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "sproto/Types.h"
#include "tables/ArticleAttrModel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace SprotoType {
class DialogData;
}

namespace Norvane {

struct Dialogue;

class DialogueProxy : public Proxy {
public:
    static constexpr const char* NAME = "DialogueProxy";
    // The characters whose recent chats the login reply carries (chr1_data to chr7_data).
    static constexpr int kRecentCharacters = 7;
    // Server dialogue states.
    static constexpr int kOpen = 0, kRead = 1, kWithdrawn = 2;
    // Badges answered here.
    static constexpr int kMessageBadge = 10029;     // news of any chat, else the skin badge
    static constexpr int kCardTopicBadge = 80001;   // a new story-card topic (type 1)
    static constexpr int kDailyTopicBadge = 80002;  // a new daily topic (type 3)
    static constexpr int kEventTopicBadge = 80003;  // a new event topic (type 2)
    // The dialogue type after whose report no guide data is fetched.
    static constexpr int kNoGuideType = 3;

    using Dialog = std::shared_ptr<SprotoType::DialogData>;
    using Callback = std::function<void(bool ok)>;

    DialogueProxy();
    ~DialogueProxy() override;

    // Listens to OnLoginComplete, binds the two pushes and makes sure the chat engine exists
    // (a pushed chat may start as soon as the main screen shows). OnRemove undoes the bindings
    // and ends the engine with its chats (a restart drops every record).
    void OnRegister() override;
    void OnRemove() override;
    // 10029: some character 1 to 7 has a topic, a new reply or a chat waiting for an answer,
    // else the message-skin badge (70001). 80001 / 80002 / 80003 with the character (a
    // MainRedPointData's mainChrId or a boxed int): HasNewTopic of type 1 / 3 / 2. Else false.
    bool GetRedPoint(const BadgeQuestion& question) override;

    void OnLogin(int key, const EventArgs& args);

    // ---- requests ----
    void RequestAllDialogue();
    void RequestChatRecord();
    void RequestStar();
    // The server decides whether the star is set or removed; its reply carries the whole list.
    void RequestStarChat(int dlgid);
    // Makes sure the listed dialogue carries its answers (PGetDialogDataDetail when it has none),
    // then calls back: true at once when it has them, else with the reply's success. A dialogue
    // the server does not list calls back false at once (logged).
    void RequestChatDetail(int dlgid, Callback callback);
    // Reports a finished chat (PFinishDialogs). On success: callback(true), OnDialogueFinish
    // [chr], a toast per reward item, then (unless the type is 3) the guide data is fetched again.
    // On failure: callback(false) only.
    void RequestDialogueReaded(int chr, int dlgid, std::int64_t uuid, int dialogueType, const std::vector<int>& answers,
                               const std::vector<int>& rewards, Callback callback);
    // Starts the chats of pushed dialogues (slots in ascending order) whose character has no
    // record of that uuid and no unfinished chat, and whose row is pushed (aiPush): a new record
    // is appended and the chat engine plays it from node 0. A slot passed over is tried again at
    // the next call.
    void RequestPushDialogue();

    // ---- replies (the response records) ----
    void OnReceiveDialogs(const RecordPtr& rsp);
    void OnReceiveChatRecord(const RecordPtr& rsp);
    void OnReceiveStarList(const RecordPtr& rsp);
    void OnReceiveStarDialog(const RecordPtr& rsp);

    // ---- pushes (the request records; no reply) ----
    RecordPtr UpdateDialogData(const RecordPtr& req);
    RecordPtr OnReceivePushDialog(const RecordPtr& req);

    // ---- records ----
    std::vector<std::int64_t> GetPushDlg() const { return pushDialogs; }
    // The live list of the character's records (the one the engine and the screens share), or
    // null when the character has none.
    std::vector<ChatRecordPtr>* GetChatRecords(int chr);
    std::map<int, ChatRecordList>& GetAllRecords() { return allRecord; }
    // The character's recent finished chats of the login reply as new records (over, with their
    // answers); an empty list when there are none.
    ChatRecordList GetChatRecordList(int chr);
    // Rebuilds allRecord: one list per phone character (CharacterModel::GetMsgChrs), from the
    // recent finished chats.
    void LoadRecord();
    // In the character's list: appended when no record has its DlgId; otherwise it replaces the
    // last record with its uuid; with neither nothing is stored. A character without a list gets
    // one.
    void RecordDialogue(int chr, const ChatRecordPtr& record);
    void ForceRecordStatus2Readed(int chr);
    // True when the character's list holds no record of that dialogue.
    bool CheckChatRecord(int chr, int dlgid) const;

    // ---- topics and states ----
    // The character's open server dialogues (not pushed, not story-card topics, no record yet).
    std::vector<DialogueInfo> GetTopics(int chr);
    // The open topics of the story card the character read last, then GetTopics (a dialogue both
    // give is listed twice).
    std::vector<DialogueInfo> GetValidTopics(int chr);
    bool HasNewTopic(int chr, int dialogueType);
    bool HasNewReplyOrNewTopic(int chr);
    // For topic lists: -1 when the dialogue's character has a record of it, or the server does
    // not list it; otherwise the state of the first listed dialogue of that id.
    int GetState(int dlgid);
    // For started chats: -1 unless the uuid is listed and its character has a record of it;
    // then the state of the first listed dialogue of that id.
    int GetState2(std::int64_t uuid);
    // The first listed server dialogue of that dlgid, or the one of that uuid; null for none.
    Dialog GetDialogueData(int dlgid) const;
    Dialog GetDialogueData(std::int64_t uuid) const;

    // ---- history ----
    // A replay record of a listed dialogue: DlgId and its answers (a dialogue the server does
    // not list gives a record without answers, logged).
    ChatRecordPtr GetChatRecord(int dlgid) const;
    // The character's read dialogues of type 1 or 2, in list order, with names, stars and times.
    std::vector<ChatRecordPtr> GetAllChatRecords(int chr);
    // The character's starred dialogues in the order of the star list; one the server does not
    // list is left out ("Can not find {0} in dlgList").
    std::vector<ChatRecordPtr> GetStarChatRecords(int chr);
    bool CheckDlgStar(int dlgid) const;
    // Stores the dialogue under its uuid and in place of the listed one of that uuid (appended
    // when none is listed).
    void UpdateDialogueData(const Dialog& dialog);

    // ---- news ----
    // Over the player's phone characters in order: a new reply makes newMsg; without one, a
    // character with topics and no unfinished chat, or one whose unfinished chat waits for an
    // answer, makes newTopic.
    void GetMessageState(bool& newTopic, bool& newMsg);
    bool GetMsgRedPoint();

    // ---- fields ----
    sproto::RecordList<SprotoType::DialogData> dialogDatasList;  // never null
    std::map<std::int64_t, Dialog> allDialogues;
    std::map<int, sproto::RecordList<SprotoType::DialogData>> chrChatRecord;
    std::map<int, ChatRecordList> allRecord;
    std::vector<int> allDlgStarList;
    std::map<int, bool> allDialogueStar;
    std::vector<std::int64_t> pushDialogs;

private:
    // Where each chat of dialogDatasList stands, for the merge of a pushed chat.
    DialogListIndex dialogIndex_;

    RpcReqHandler Push(RecordPtr (DialogueProxy::*method)(const RecordPtr&));
    // The Dialogue row of a dlgid; none logged once per id ("left out").
    const Dialogue* RowOf(int dlgid);
    void ApplyStars(const RecordPtr& rsp);
    // The story-card topics of the character's last card (ArticleCardProxy).
    std::vector<DialogueInfo> LastStoryTopics(int chr) const;
    int LastReadArticle(int chr) const;

    std::set<int> missingRows_;
};

}  // namespace Norvane
