/*
 * Keeps the player's chats in step with the server and tells the message screens which are open,
 * read, starred or waiting. A login sends three requests, whose replies fill separate stores: the
 * listed chats, the recent records by character, and the stars. The listed chats are held twice,
 * in order in dialogDatasList and by uuid in allDialogues, so a merge changes both and tells
 * dialogIndex_. RequestPushDialogue turns pushed uuids into chats running on MessageSystem, and
 * needs both the list and the records to have arrived. Topics, states and badges are worked out
 * from these stores when asked.
 */
#include "chat/service/DialogueProxy.h"

#include "articles/service/ArticleCardProxy.h"
#include "chat/messages/MessageSystem.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "guide/GuideProxy.h"
#include "core/util/StringHelper.h"
#include "engine/Log.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DialogData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "protocol/SprotoType/PGetChrRecentDialogs.h"
#include "protocol/SprotoType/PGetDialogDataDetail.h"
#include "protocol/SprotoType/PGetDialogs.h"
#include "protocol/SprotoType/PGetStarDialog.h"
#include "protocol/SprotoType/PPushDialog.h"
#include "protocol/SprotoType/PStarDialog.h"
#include "protocol/SprotoType/PUpdateDialogData.h"
#include "story/eds/DialogueModelExtension.h"
#include "tables/CharacterModel.h"
#include "tables/DialogueModel.h"
#include "ui/dialogs/MessageTips.h"

#include <algorithm>

namespace Norvane {

using SprotoType::DialogData;

namespace {

// A record of a chat already played, with its answers parsed from the server's text. The uuid,
// name and star are left for the caller to fill in.
ChatRecordPtr FinishedRecord(const DialogData& d) {
    auto record = std::make_shared<ChatRecord>();
    record->DlgId = d.id();
    record->Answers = StringHelper::String2Answers(d.data());
    record->over = 1;
    record->IsNew = false;
    return record;
}

// Stands in for a missing list, so that dialogDatasList can be dereferenced everywhere below
// without a null check.
sproto::RecordList<DialogData> EmptyList() { return std::make_shared<std::vector<std::shared_ptr<DialogData>>>(); }

}  // namespace

DialogueProxy::DialogueProxy() : Proxy(NAME), dialogDatasList(EmptyList()) {
    // Only capacity is reserved. The size stays 0 until the first push, so RequestPushDialogue has
    // no slots to go through before that.
    pushDialogs.reserve(kRecentCharacters);
}

DialogueProxy::~DialogueProxy() = default;

// Turns a member function into a handler for NetReceiver. The lambda holds a bare `this`, so it
// goes through liveness_, and OnRemove takes the handlers out again.
RpcReqHandler DialogueProxy::Push(RecordPtr (DialogueProxy::*method)(const RecordPtr&)) {
    return liveness_.Wrap([this, method](const RecordPtr& req) -> RecordPtr { return (this->*method)(req); });
}

// ---- registration ----

void DialogueProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&DialogueProxy::OnLogin>(GameSystemEvents::OnLoginComplete, this);
    NetReceiver::AddHandler<Protocol::PUpdateDialogData>(Push(&DialogueProxy::UpdateDialogData));
    NetReceiver::AddHandler<Protocol::PPushDialog>(Push(&DialogueProxy::OnReceivePushDialog));
    // Called for its effect, not its result: the engine exists from registration on, and OnRemove
    // disposes of it.
    MessageSystem::Instance();
}

void DialogueProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateDialogData>();
    NetReceiver::RemoveHandler<Protocol::PPushDialog>();
    MessageSystem::Dispose();
}

void DialogueProxy::OnLogin(int /*key*/, const EventArgs& /*args*/) {
    // The three replies may come in any order, because each handler replaces its own store and
    // reads neither of the other two.
    RequestAllDialogue();
    RequestChatRecord();
    RequestStar();
}

// ---- requests ----

void DialogueProxy::RequestAllDialogue() {
    NetSender::Send<Protocol::PGetDialogs>(std::make_shared<SprotoType::PGetDialogs::request>(),
                                           Continue(&DialogueProxy::OnReceiveDialogs));
}

void DialogueProxy::RequestChatRecord() {
    NetSender::Send<Protocol::PGetChrRecentDialogs>(std::make_shared<SprotoType::PGetChrRecentDialogs::request>(),
                                                    Continue(&DialogueProxy::OnReceiveChatRecord));
}

void DialogueProxy::RequestStar() {
    NetSender::Send<Protocol::PGetStarDialog>(std::make_shared<SprotoType::PGetStarDialog::request>(),
                                              Continue(&DialogueProxy::OnReceiveStarList));
}

void DialogueProxy::RequestStarChat(int dlgid) {
    // Nothing changes locally here. The reply brings the full list of stars, which ApplyStars puts
    // in place of the old one.
    auto req = std::make_shared<SprotoType::PStarDialog::request>();
    req->set_id(dlgid);
    NetSender::Send<Protocol::PStarDialog>(req, Continue(&DialogueProxy::OnReceiveStarDialog));
}

void DialogueProxy::RequestChatDetail(int dlgid, Callback callback) {
    // The int overload searches the list by dialogue id; an int64 argument would search by uuid
    // instead.
    const Dialog listed = GetDialogueData(dlgid);
    if (!listed) {
        Engine::Log::Warn("RequestChatDetail: dialogue {} is not listed", dlgid);
        if (callback) callback(false);
        return;
    }
    // Answers already held mean the detail was loaded before. The callback then runs inside this
    // call, before it returns, so a caller must be ready for that.
    if (!listed->data().empty()) {
        if (callback) callback(true);
        return;
    }
    auto req = std::make_shared<SprotoType::PGetDialogDataDetail::request>();
    // One element with the value dlgid. With braces the vector would hold the two numbers 1 and
    // dlgid.
    req->set_ids(std::make_shared<std::vector<std::int32_t>>(1, dlgid));
    NetSender::Send<Protocol::PGetDialogDataDetail>(
        req, Continue([callback = std::move(callback)](DialogueProxy& self, const RecordPtr& r) {
            auto rsp = RecordAs<SprotoType::PGetDialogDataDetail::response>(r);
            const bool ok = rsp && rsp->result() == 0;
            // The details are merged before the callback runs, so the callback finds them through
            // GetDialogueData. A reply with result 0 and no data still counts as success.
            if (ok && rsp->data())
                for (const auto& d : *rsp->data())
                    if (d) self.UpdateDialogueData(d);
            if (callback) callback(ok);
        }));
}

void DialogueProxy::RequestDialogueReaded(int chr, int dlgid, std::int64_t uuid, int dialogueType,
                                          const std::vector<int>& answers, const std::vector<int>& rewards,
                                          Callback callback) {
    // Reports a finished chat with its answers and the rewards earned. The uuid tells which chat
    // is meant, as one dialogue id may be listed under several.
    auto req = std::make_shared<SprotoType::PFinishDialogs::request>();
    req->set_id(dlgid);
    req->set_data(StringHelper::Answers2String(answers));
    req->set_rewards(std::make_shared<std::vector<std::int32_t>>(rewards.begin(), rewards.end()));
    req->set_uuid(uuid);
    NetSender::Send<Protocol::PFinishDialogs>(req, liveness_.Wrap([chr, dialogueType, callback = std::move(callback)](const RecordPtr& r) {
        auto rsp = RecordAs<SprotoType::PFinishDialogs::response>(r);
        // A missing or refused reply tells the caller only: no finish event, no item tips, no
        // guide request.
        if (!rsp || rsp->result() != 0) {
            if (callback) callback(false);
            return;
        }
        // The caller hears first, so listeners of OnDialogueFinish already see what the callback
        // changed.
        if (callback) callback(true);
        QEventSystem::SendEvent(GameSystemEvents::OnDialogueFinish, EventArgs{chr});
        if (const auto& items = rsp->items())
            for (const auto& item : *items)
                if (item) MessageTips::Show(DialogItem{item->item_uid(), item->item_id(), item->count()});
        // Chats started with kNoGuideType have no part in the guide, so its data is not asked for
        // again.
        if (dialogueType != kNoGuideType) {
            if (GuideProxy* guide = ProxyManager::GetProxy<GuideProxy>()) guide->RequestGuideData();
        }
    }));
}

void DialogueProxy::RequestPushDialogue() {
    Engine::Log::Info("RequestPushDialogue");
    // Slots are not emptied once used. A slot whose chat cannot start yet is tried again at the
    // next call, and one already started is recognised by its uuid in the records.
    for (std::size_t i = 0; i < pushDialogs.size(); ++i) {
        const std::int64_t u = pushDialogs[i];
        if (u == 0) continue;
        // Slots are ordered by character from 1, so slot 0 belongs to character 1.
        const int chr = static_cast<int>(i) + 1;
        auto list = allRecord.find(chr);
        if (list == allRecord.end()) continue;  // before the login's records: tried again later
        const auto& records = list->second._ChatRecordList;
        // True if this very chat is recorded, or if another chat of the character is still
        // unfinished. The second part holds a push back until the running chat is over.
        const bool started = std::any_of(records.begin(), records.end(), [u](const ChatRecordPtr& r) {
            return r && (r->uuid == u || r->over == 0);
        });
        // The push carries only uuids. Until the chat itself is in the list there is no dialogue
        // id to start from, so the slot waits.
        auto dialog = allDialogues.find(u);
        if (dialog == allDialogues.end() || !dialog->second) continue;
        const Dialogue* row = DialogueModel::Instance().GetDialogueInfo(dialog->second->id());
        if (!row || !row->aiPush) {
            Engine::Log::Info("dlg == null || !dialog.aiPush");
            continue;
        }
        if (started) continue;
        auto record = std::make_shared<ChatRecord>();
        record->DlgId = dialog->second->id();
        record->uuid = u;
        record->DlgName = row->name;
        record->Progress = 1;
        record->over = 0;
        record->IsNew = true;
        record->NewReply = true;
        // The record enters the list before the engine starts. A RecordDialogue call for it then
        // finds it there and does not append it a second time.
        list->second._ChatRecordList.push_back(record);
        MessageSystem* engine = MessageSystem::Instance();
        if (!engine) continue;
        engine->StartChat(chr, 0, record, row, DialogueModelExtension::GetDialogueDataByDlgId(record->DlgId),
                          CharacterModel::Instance().GetCharacterById(chr));
    }
}

// ---- replies ----

void DialogueProxy::OnReceiveDialogs(const RecordPtr& reply) {
    auto rsp = RecordAs<SprotoType::PGetDialogs::response>(reply);
    // A failed reply leaves the earlier list as it was.
    if (!rsp || rsp->result() != 0) return;
    allDialogues.clear();
    // The list object of the reply is taken over, not copied. dialogIndex_ needs no call here: it
    // sees another list object at its next Find and reads it through.
    dialogDatasList = rsp->data() ? rsp->data() : EmptyList();
    // With two entries of one uuid try_emplace keeps the first, the same one dialogIndex_ finds.
    for (const auto& d : *dialogDatasList)
        if (d) allDialogues.try_emplace(d->uuid(), d);
}

void DialogueProxy::OnReceiveChatRecord(const RecordPtr& reply) {
    auto rsp = RecordAs<SprotoType::PGetChrRecentDialogs::response>(reply);
    if (!rsp || rsp->result() != 0) return;
    chrChatRecord.clear();
    // In character order, so that lists[chr - 1] belongs to chr. The array and kRecentCharacters
    // must grow together: an entry left out would be a null pointer, which the loop dereferences.
    const sproto::RecordList<DialogData>* lists[kRecentCharacters] = {
        &rsp->chr1_data(), &rsp->chr2_data(), &rsp->chr3_data(), &rsp->chr4_data(),
        &rsp->chr5_data(), &rsp->chr6_data(), &rsp->chr7_data(),
    };
    for (int chr = 1; chr <= kRecentCharacters; ++chr) {
        const auto& list = *lists[chr - 1];
        // A character without chats gets an empty list, so all the recent characters have an entry
        // afterwards.
        chrChatRecord[chr] = list ? list : EmptyList();
    }
    // allRecord is derived from the lists just stored, so it is rebuilt last.
    LoadRecord();
}

void DialogueProxy::ApplyStars(const RecordPtr& reply) {
    // The two replies are different types with the same content. Past the branches this pointer is
    // always set, though the list it points to may be null.
    const sproto::List<std::int32_t>* data = nullptr;
    if (auto list = RecordAs<SprotoType::PGetStarDialog::response>(reply)) {
        if (list->result() != 0) return;
        data = &list->data();
    } else if (auto toggled = RecordAs<SprotoType::PStarDialog::response>(reply)) {
        if (toggled->result() != 0) return;
        data = &toggled->data();
    } else {
        return;
    }
    // The reply is the whole truth, so both stores start afresh, and a null list means no stars.
    // The map serves lookups, while the list keeps the server's order for GetStarChatRecords.
    allDialogueStar.clear();
    allDlgStarList.clear();
    if (*data)
        for (std::int32_t id : **data) {
            allDialogueStar[id] = true;
            allDlgStarList.push_back(id);
        }
    // Sent after both stores are filled, since listeners may read them at once.
    QEventSystem::SendEvent(GameSystemEvents::OnDialogueStarUpdate);
}

void DialogueProxy::OnReceiveStarList(const RecordPtr& rsp) { ApplyStars(rsp); }
void DialogueProxy::OnReceiveStarDialog(const RecordPtr& rsp) { ApplyStars(rsp); }

// ---- pushes ----

RecordPtr DialogueProxy::UpdateDialogData(const RecordPtr& push) {
    auto req = RecordAs<SprotoType::PUpdateDialogData::request>(push);
    if (req && req->data()) {
        for (const auto& d : *req->data()) {
            if (!d) continue;
            // A withdrawn chat leaves both stores; a chat in any other state is added or takes the
            // place of the one with its uuid.
            const bool withdrawn = d->state() == kWithdrawn;
            if (withdrawn) allDialogues.erase(d->uuid());
            else allDialogues[d->uuid()] = d;
            auto& list = *dialogDatasList;
            // Looked up anew for each entry, because the entry before it may have moved the
            // positions.
            const auto at = dialogIndex_.Find(dialogDatasList, d->uuid());
            if (withdrawn) {
                if (at) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(*at));
                    // Must follow the erase. With uuids 10, 20, 30, removing 20 moves 30 from
                    // position 2 to 1, and an index not told of it would still give 2.
                    dialogIndex_.Removed();
                }
            } else if (at) {
                // Replaced in place, so an updated chat keeps its position in the history.
                list[*at] = d;
                dialogIndex_.Replaced(dialogDatasList, *at);
            } else {
                list.push_back(d);
                dialogIndex_.Appended(dialogDatasList);
            }
        }
    }
    // Sent once for the whole push, and also when the push held no data.
    QEventSystem::SendEvent(GameSystemEvents::OnDialogueDataUpdate);
    return nullptr;
}

RecordPtr DialogueProxy::OnReceivePushDialog(const RecordPtr& push) {
    auto req = RecordAs<SprotoType::PPushDialog::request>(push);
    const std::vector<std::int64_t> none;
    // Bound to the empty vector when the push has no data, so `none` must live as long as this
    // reference.
    const std::vector<std::int64_t>& slots = req && req->data() ? *req->data() : none;
    // A different number of slots drops what was held, and so does a push without data, which
    // shrinks the slots to none.
    if (pushDialogs.size() != slots.size()) pushDialogs.assign(slots.size(), 0);
    // A zero leaves the slot as it is. Held {5, 0, 0} and pushed {0, 7, 0} give {5, 7, 0}.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] != 0) pushDialogs[i] = slots[i];
    QEventSystem::SendEvent(GameSystemEvents::OnDialoguePushUpdate);
    return nullptr;
}

// ---- records ----

const Dialogue* DialogueProxy::RowOf(int dlgid) {
    const Dialogue* row = DialogueModel::Instance().GetDialogueInfo(dlgid);
    // The insert succeeds only the first time, so each missing id is warned of once however often
    // the screens ask.
    if (!row && missingRows_.insert(dlgid).second)
        Engine::Log::Warn("DialogueProxy: dialogue {} has no Dialogue row; left out", dlgid);
    return row;
}

std::vector<ChatRecordPtr>* DialogueProxy::GetChatRecords(int chr) {
    // Null means the character has no entry, which differs from an empty list. The pointer leads
    // into allRecord and is no longer valid after the next LoadRecord.
    auto it = allRecord.find(chr);
    return it == allRecord.end() ? nullptr : &it->second._ChatRecordList;
}

ChatRecordList DialogueProxy::GetChatRecordList(int chr) {
    ChatRecordList out;
    auto it = chrChatRecord.find(chr);
    if (it == chrChatRecord.end() || !it->second) return out;
    for (const auto& d : *it->second) {
        if (!d) continue;
        const Dialogue* row = RowOf(d->id());
        // Chats without a table row have no name to show and are left out.
        if (!row) continue;
        ChatRecordPtr record = FinishedRecord(*d);
        record->uuid = d->uuid();
        record->DlgName = row->name;
        out._ChatRecordList.push_back(std::move(record));
    }
    return out;
}

void DialogueProxy::LoadRecord() {
    // Everything is dropped, records added since the last reply and their marks included. What
    // remains is what the server sent.
    allRecord = {};
    // An id listed twice is built once. A character beyond the recent ones, such as 9, gets an
    // empty entry, so GetChatRecords gives a list for it and not null.
    for (const Character* c : CharacterModel::Instance().GetMsgChrs())
        if (c && !allRecord.count(c->id)) allRecord.emplace(c->id, GetChatRecordList(c->id));
}

void DialogueProxy::RecordDialogue(int chr, const ChatRecordPtr& record) {
    if (!record) return;
    // Creates the character's entry if there is none yet, so a chat can be recorded before the
    // server's records arrive.
    auto& list = allRecord[chr]._ChatRecordList;
    const bool known = std::any_of(list.begin(), list.end(), [&](const ChatRecordPtr& r) { return r && r->DlgId == record->DlgId; });
    if (!known) {
        list.push_back(record);
        return;
    }
    // Searched from the back, so the latest entry with this uuid is the one replaced.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && (*it)->uuid == record->uuid) {
            *it = record;
            return;
        }
}

void DialogueProxy::ForceRecordStatus2Readed(int chr) {
    // Only the new-reply mark goes. A chat that waits for an answer keeps WaitReply, and so still
    // counts in HasNewReplyOrNewTopic.
    if (auto* list = GetChatRecords(chr))
        for (const auto& r : *list)
            if (r) r->NewReply = false;
}

// True means that no record of the dialogue exists, which is also the result for a character
// without an entry. Callers that want a recorded chat have to negate it.
bool DialogueProxy::CheckChatRecord(int chr, int dlgid) const {
    auto it = allRecord.find(chr);
    if (it == allRecord.end()) return true;
    const auto& list = it->second._ChatRecordList;
    return std::none_of(list.begin(), list.end(), [dlgid](const ChatRecordPtr& r) { return r && r->DlgId == dlgid; });
}

// ---- topics and states ----

std::vector<DialogueInfo> DialogueProxy::GetTopics(int chr) {
    std::vector<DialogueInfo> out;
    for (const auto& d : *dialogDatasList) {
        if (!d || d->state() != kOpen || d->chr() != chr) continue;
        const Dialogue* row = RowOf(d->id());
        // Pushed chats start by themselves and type 1 is not offered here. A chat that has a
        // record is no longer a topic, even while the server still lists it as open.
        if (!row || row->aiPush || row->type == 1 || !CheckChatRecord(chr, d->id())) continue;
        out.push_back(DialogueInfo{d->id(), d->uuid(), kOpen});
    }
    return out;
}

int DialogueProxy::LastReadArticle(int chr) const {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // Article 0 stands for none read, and is also the result when the player or the character is
    // not known.
    if (!player) return 0;
    PlayerInfoProxy::Character c = player->GetCharacterInfoById(chr);
    return c ? c->last_readed_arrt_id() : 0;
}

std::vector<DialogueInfo> DialogueProxy::LastStoryTopics(int chr) const {
    const ArticleCardProxy* cards = ProxyManager::GetProxy<ArticleCardProxy>();
    if (!cards) return {};
    return cards->GetTheTopicOfTheLastStory(LastReadArticle(chr));
}

std::vector<DialogueInfo> DialogueProxy::GetValidTopics(int chr) {
    std::vector<DialogueInfo> out;
    // Topics of the article read last come first, followed by those from the chat list.
    for (const DialogueInfo& info : ArticleAttrModel::Instance().GetArticleAttrsByArticleId(LastReadArticle(chr)))
        if (info.state == kOpen) out.push_back(info);
    std::vector<DialogueInfo> topics = GetTopics(chr);
    out.insert(out.end(), topics.begin(), topics.end());
    return out;
}

bool DialogueProxy::HasNewTopic(int chr, int dialogueType) {
    // Fetched once before the loop, as it depends only on the character.
    const std::vector<DialogueInfo> cardTopics = LastStoryTopics(chr);
    for (const auto& d : *dialogDatasList) {
        if (!d || d->state() != kOpen || d->chr() != chr) continue;
        // Open is not enough: the chat must also carry a server red point, be among the topics of
        // the last story and have a row of the wanted type that is not pushed.
        if (!ServerRedPoints::CheckRedPoint(RedPointModuleType::Dialogue, d->id())) continue;
        const bool listed = std::any_of(cardTopics.begin(), cardTopics.end(),
                                        [&](const DialogueInfo& t) { return t.dialogId == d->id(); });
        if (!listed) continue;
        const Dialogue* row = RowOf(d->id());
        if (row && row->type == dialogueType && !row->aiPush) return true;
    }
    return false;
}

bool DialogueProxy::HasNewReplyOrNewTopic(int chr) {
    // One open topic settles it; the records are searched only when there is none.
    if (!GetValidTopics(chr).empty()) return true;
    if (const auto* list = GetChatRecords(chr))
        for (const auto& r : *list)
            if (r && (r->NewReply || r->WaitReply)) return true;
    return false;
}

int DialogueProxy::GetState(int dlgid) {
    const Dialogue* row = RowOf(dlgid);
    // Only for a chat without a record. A chat already recorded gives -1, the same as one with no
    // row or one not listed.
    if (!row || !CheckChatRecord(row->chr, dlgid)) return -1;
    const Dialog listed = GetDialogueData(dlgid);
    return listed ? listed->state() : -1;
}

int DialogueProxy::GetState2(std::int64_t uuid) {
    const Dialog d = GetDialogueData(uuid);
    if (!d) return -1;
    const Dialogue* row = RowOf(d->id());
    // The counterpart of GetState: here the chat must have a record, so a result of true from
    // CheckChatRecord means -1.
    if (!row || CheckChatRecord(row->chr, d->id())) return -1;
    const Dialog listed = GetDialogueData(d->id());
    return listed ? listed->state() : -1;
}

// Searches by dialogue id from the front, so of several chats with one id the first listed is
// given.
DialogueProxy::Dialog DialogueProxy::GetDialogueData(int dlgid) const {
    for (const auto& d : *dialogDatasList)
        if (d && d->id() == dlgid) return d;
    return nullptr;
}

// Looks up by uuid in the map. The argument type alone picks between the two overloads, so a uuid
// narrowed to int would be searched as a dialogue id.
DialogueProxy::Dialog DialogueProxy::GetDialogueData(std::int64_t uuid) const {
    auto it = allDialogues.find(uuid);
    return it == allDialogues.end() ? nullptr : it->second;
}

// ---- history ----

ChatRecordPtr DialogueProxy::GetChatRecord(int dlgid) const {
    const Dialog listed = GetDialogueData(dlgid);
    // Never null: a dialogue that is not listed gives a finished record without answers, and a
    // warning.
    auto record = std::make_shared<ChatRecord>();
    record->DlgId = dlgid;
    record->over = 1;
    if (!listed) {
        Engine::Log::Warn("GetChatRecord: dialogue {} is not listed", dlgid);
        return record;
    }
    record->Answers = StringHelper::String2Answers(listed->data());
    return record;
}

std::vector<ChatRecordPtr> DialogueProxy::GetAllChatRecords(int chr) {
    std::vector<ChatRecordPtr> out;
    for (const auto& d : *dialogDatasList) {
        // Chats that are read, taken from the full list and not from the recent records.
        if (!d || d->chr() != chr || d->state() != kRead) continue;
        const Dialogue* row = RowOf(d->id());
        if (!row || (row->type != 1 && row->type != 2)) continue;
        ChatRecordPtr record = FinishedRecord(*d);
        record->uuid = d->uuid();
        record->DlgName = row->name;
        // Stars are kept by dialogue id, so two chats with one id are starred together.
        record->IsStar = allDialogueStar.count(d->id()) > 0;
        record->activetime = d->got_dt();
        record->finishtime = d->read_dt();
        out.push_back(std::move(record));
    }
    return out;
}

std::vector<ChatRecordPtr> DialogueProxy::GetStarChatRecords(int chr) {
    std::vector<ChatRecordPtr> out;
    // The result follows the order of the star list, not that of the history.
    for (int dlgid : allDlgStarList) {
        const Dialogue* row = RowOf(dlgid);
        if (!row || row->chr != chr) continue;
        const Dialog listed = GetDialogueData(dlgid);
        // The stars and the list come in separate replies, so a star may name a chat that is not
        // listed here. It is skipped and the rest are still given.
        if (!listed) {
            Engine::Log::Error("Can not find {0} in dlgList", dlgid);
            continue;
        }
        ChatRecordPtr record = FinishedRecord(*listed);
        record->DlgName = row->name;
        record->IsStar = true;
        out.push_back(std::move(record));
    }
    return out;
}

bool DialogueProxy::CheckDlgStar(int dlgid) const {
    return std::find(allDlgStarList.begin(), allDlgStarList.end(), dlgid) != allDlgStarList.end();
}

void DialogueProxy::UpdateDialogueData(const Dialog& dialog) {
    if (!dialog) return;
    // The same merge as in UpdateDialogData, but with no withdrawal and no event. Map and list
    // change together, or the two GetDialogueData overloads would disagree.
    allDialogues[dialog->uuid()] = dialog;
    auto& list = *dialogDatasList;
    if (const auto at = dialogIndex_.Find(dialogDatasList, dialog->uuid())) {
        list[*at] = dialog;
        dialogIndex_.Replaced(dialogDatasList, *at);
    } else {
        list.push_back(dialog);
        dialogIndex_.Appended(dialogDatasList);
    }
}

// ---- news ----

bool DialogueProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    // The result of the base class is not used; the switch alone decides.
    Proxy::GetRedPoint(question);
    switch (id) {
        case kMessageBadge: {
            // Any one recent character with news lights the badge. The player's skin badge is
            // asked only when none has.
            for (int chr = 1; chr <= kRecentCharacters; ++chr)
                if (HasNewReplyOrNewTopic(chr)) return true;
            PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
            return player && player->GetRedPoint({PlayerInfoProxy::MsgSkinBadge, question});
        }
        case kCardTopicBadge:
        case kDailyTopicBadge:
        case kEventTopicBadge: {
            // The badge picks the row type: 1 for card topics, 3 for daily topics, 2 for event
            // topics.
            const int type = id == kCardTopicBadge ? 1 : id == kDailyTopicBadge ? 3 : 2;
            const bool on = HasNewTopic(question.MainCharacter(), type);
            Engine::Log::Debug("redpoint {0} {1}", id, on);
            return on;
        }
        default:
            return false;
    }
}

void DialogueProxy::GetMessageState(bool& newTopic, bool& newMsg) {
    // Cleared first, so that both flags are defined when there is no player and the function
    // returns early.
    newTopic = false;
    newMsg = false;
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player) return;
    for (const PlayerInfoProxy::Character& c : player->GetMsgChars()) {
        if (!c) continue;
        // Gathered over all records of one character: a new reply, a chat waiting for an answer, a
        // chat not yet over.
        bool n = false, w = false, o = false;
        if (const auto* list = GetChatRecords(c->id()))
            for (const auto& r : *list) {
                if (!r) continue;
                n = n || r->NewReply;
                w = w || r->WaitReply;
                o = o || r->over == 0;
            }
        if (n) {
            newMsg = true;
        } else {
            // Only whether the sum is above zero matters, so a topic found in both sources may
            // count twice.
            const std::size_t topics = LastStoryTopics(c->id()).size() + GetTopics(c->id()).size();
            // Topics count only when no chat is running, and a running chat counts only when it
            // waits for an answer. A character with two topics and a chat still typing sets
            // neither flag.
            if ((!o && topics > 0) || (w && o)) newTopic = true;
        }
        // The flags are never taken back, so once both are set the remaining characters cannot
        // change the result.
        if (newTopic && newMsg) return;
    }
}

bool DialogueProxy::GetMsgRedPoint() {
    bool newTopic = false, newMsg = false;
    GetMessageState(newTopic, newMsg);
    return newTopic || newMsg;
}

}  // namespace Norvane
