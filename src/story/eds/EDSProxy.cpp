/*
 * Requests story records from the server, files the replies and pushes in memory, and answers
 * look-ups from that stored state. Login starts the full fetches, whose reply handlers rebuild
 * scenes and dialogues through ApplyFullList; pushed scenes and dialogues go through
 * ApplyPushedList, which merges record by record and is followed by an event. Both consult the
 * table row of a record to choose its group at the moment it arrives. Sweet dreams take a shorter
 * path, one list without rows or groups, and the pushed scene slots are plain ints.
 */
#include "story/eds/EDSProxy.h"

#include "story/eds/EdsModel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/DreamData.h"
#include "protocol/SprotoType/EDSData.h"
#include "protocol/SprotoType/EDSReqData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishDream.h"
#include "protocol/SprotoType/PFinishEDS.h"
#include "protocol/SprotoType/PGetDreams.h"
#include "protocol/SprotoType/PGetEDS.h"
#include "protocol/SprotoType/PGetSPDialogData.h"
#include "protocol/SprotoType/PGetSPDialogs.h"
#include "protocol/SprotoType/PPushEDS.h"
#include "protocol/SprotoType/PUnclockEDS.h"
#include "protocol/SprotoType/PUpdateDreamData.h"
#include "protocol/SprotoType/PUpdateEDSData.h"
#include "protocol/SprotoType/PUpdateSPDialogData.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "tables/SPDialogueModel.h"
#include "ui/dialogs/MessageTips.h"

#include <algorithm>

namespace Norvane {

using SprotoType::DreamData;
using SprotoType::EDSData;
using SprotoType::SPDialogData;

namespace {

// The owner key of a scene record: 0 for a row of type 1, else the record's chr; none without a row.
std::optional<int> EdsOwner(const EDSData& r) {
    // The row decides before the record does: scene 101 with chr 3 goes under key 0 when its row
    // has type 1, while scene 102 with chr 2 and a type 2 row goes under 2. Without a row even a
    // valid chr gives no group.
    const Eds* row = EdsModel::Instance().GetRes(r.id());
    if (!row) return std::nullopt;
    return row->type == 1 ? 0 : r.chr();
}

std::optional<int> SpOwner(const SPDialogData& r) {
    const SPDialogue* row = SPDialogueModel::Instance().GetSPDialogueById(r.id());
    if (!row) return std::nullopt;
    return row->type == 1 ? 0 : r.chr();
}

// Swapping in place keeps the list order stable. Only the first entry with the id is replaced, so
// where a full fetch left an id twice the later entry stays as it was. The record must not be
// null, since its id is read; the callers skip null records.
template <class R>
void ReplaceOrAppend(std::vector<std::shared_ptr<R>>& list, const std::shared_ptr<R>& record) {
    for (auto& stored : list)
        if (stored && stored->id() == record->id()) {
            stored = record;
            return;
        }
    list.push_back(record);
}

// The keys made here are the only ones that take records, because both apply functions use find on
// the groups and never create a key: with a count of 5, a record with chr 7 stays ungrouped.
template <class R>
void MakeGroups(std::map<int, std::vector<std::shared_ptr<R>>>& groups, int count) {
    groups.clear();
    for (int key = 0; key < count; ++key) groups[key];
}

// Rebuilds the groups, the id map and the full list from a full fetch.
template <class R, class Owner>
void ApplyFullList(const sproto::RecordList<R>& data, int groupCount, Owner owner,
                   std::map<int, std::vector<std::shared_ptr<R>>>& groups, std::map<int, std::shared_ptr<R>>& byId,
                   sproto::RecordList<R>& all) {
    MakeGroups(groups, groupCount);
    byId.clear();
    // The list is taken over by pointer, so later pushes edit this same object. A reply without a
    // list counts as an empty one, which keeps the pointer valid for the loop below.
    all = data ? data : std::make_shared<std::vector<std::shared_ptr<R>>>();
    for (const auto& record : *all) {
        if (!record) continue;
        // An id already present is left alone: of two records 102 with states 0 and 1, in that
        // order, the map holds state 0, while the full list and the group hold both.
        byId.try_emplace(record->id(), record);
        if (auto key = owner(*record))
            if (auto it = groups.find(*key); it != groups.end()) it->second.push_back(record);
    }
}

// Merges pushed records into the id map, the full list and the groups.
template <class R, class Owner>
void ApplyPushedList(const sproto::RecordList<R>& data, int groupCount, Owner owner,
                     std::map<int, std::vector<std::shared_ptr<R>>>& groups, std::map<int, std::shared_ptr<R>>& byId,
                     sproto::RecordList<R>& all) {
    if (!data) return;
    // This tests for missing keys, not for empty lists; once a fetch has made the keys they stay.
    // Without it a push ahead of the first fetch would match no key and group nothing.
    if (groups.empty()) MakeGroups(groups, groupCount);
    if (!all) all = std::make_shared<std::vector<std::shared_ptr<R>>>();
    for (const auto& record : *data) {
        if (!record) continue;
        // Plain assignment, unlike the try_emplace of a full fetch: the newest record wins, also
        // between two of one id in the same push.
        byId[record->id()] = record;
        ReplaceOrAppend(*all, record);
        if (auto key = owner(*record))
            if (auto it = groups.find(*key); it != groups.end()) ReplaceOrAppend(it->second, record);
    }
}

// One toast per reward item, in order.
void ToastRewards(const sproto::RecordList<SprotoType::ItemData>& items) {
    if (!items) return;
    for (const auto& item : *items)
        if (item) MessageTips::Show(DialogItem{item->item_uid(), item->item_id(), item->count()});
}

// The result is null for a null record and for one of another type alike, so one check in each
// handler covers both cases.
template <class Rsp>
std::shared_ptr<Rsp> As(const RecordPtr& r) {
    return std::dynamic_pointer_cast<Rsp>(r);
}

}  // namespace

EDSProxy::EDSProxy()
    : allDatasList(std::make_shared<std::vector<EDSRecord>>()),
      pushDialogs(kPushSlots, 0),
      sweetDreamEDS(std::make_shared<std::vector<DreamRecord>>()),
      allSpDatasList(std::make_shared<std::vector<SPRecord>>()) {}

EDSProxy::~EDSProxy() = default;

RpcReqHandler EDSProxy::Push(RecordPtr (EDSProxy::*method)(const RecordPtr&)) {
    return liveness_.Wrap([this, method](const RecordPtr& req) -> RecordPtr { return (this->*method)(req); });
}

void EDSProxy::OnRegister() {
    Proxy::OnRegister();
    // Clearing drops the keys as well, so a push that arrives before the next full fetch builds
    // them again in ApplyPushedList.
    edsDatas.clear();
    pushDialogs.assign(kPushSlots, 0);
    subscriptions_.Listen<&EDSProxy::OnLogin>(GameSystemEvents::OnLoginComplete, this);
    NetReceiver::AddHandler<Protocol::PUpdateEDSData>(Push(&EDSProxy::OnUpdateEDSData));
    NetReceiver::AddHandler<Protocol::PPushEDS>(Push(&EDSProxy::OnUpdatePushEDS));
    NetReceiver::AddHandler<Protocol::PUpdateDreamData>(Push(&EDSProxy::OnUpdateDreamData));
    NetReceiver::AddHandler<Protocol::PUpdateSPDialogData>(Push(&EDSProxy::OnUpdateSpDialogDate));
}

// Mirrors the AddHandler calls of OnRegister by protocol type. A push handler added there needs
// its removal here, or it would stay registered after the proxy is removed.
void EDSProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateEDSData>();
    NetReceiver::RemoveHandler<Protocol::PUpdateDreamData>();
    NetReceiver::RemoveHandler<Protocol::PPushEDS>();
    NetReceiver::RemoveHandler<Protocol::PUpdateSPDialogData>();
}

void EDSProxy::OnLogin(int /*key*/, const EventArgs& /*args*/) {
    RequestGetAllData();
    RequestGetAllSweetDream();
    RequestGetAllSPDialog(nullptr);
}

// ---- requests ----

void EDSProxy::RequestGetAllData() {
    NetSender::Send<Protocol::PGetEDS>(std::make_shared<SprotoType::PGetEDS::request>(),
                                       Continue(&EDSProxy::OnReceiveGetAllEDS));
}

// Nothing changes locally: GetState keeps its old answer until a push or a full fetch brings the
// new record.
void EDSProxy::RequestUnlockEDS(int edsId) {
    auto req = std::make_shared<SprotoType::PUnclockEDS::request>();
    req->set_id(edsId);
    NetSender::Send<Protocol::PUnclockEDS>(req, Continue(&EDSProxy::OnReceiveUnlockEDS));
}

void EDSProxy::RequestFinishEDS(std::shared_ptr<SprotoType::EDSReqData> data) {
    auto req = std::make_shared<SprotoType::PFinishEDS::request>();
    if (data) req->set_data(std::move(data));
    NetSender::Send<Protocol::PFinishEDS>(req, Continue(&EDSProxy::OnReceiveFinishEDS));
}

void EDSProxy::RequestGetAllSweetDream() {
    NetSender::Send<Protocol::PGetDreams>(std::make_shared<SprotoType::PGetDreams::request>(),
                                          Continue(&EDSProxy::OnReceiveGetDreams));
}

void EDSProxy::RequestFinishDream(int edsId) {
    auto req = std::make_shared<SprotoType::PFinishDream::request>();
    req->set_id(edsId);
    NetSender::Send<Protocol::PFinishDream>(req, Continue(&EDSProxy::OnReceiveFinishDream));
}

void EDSProxy::RequestGetAllSPDialog(std::function<void()> callback) {
    // There is a single slot for the waiting caller, filled before the send so that the reply
    // finds it. With two requests under way, the first reply runs the later caller and the second
    // finds the slot empty.
    _GetSpCallback = std::move(callback);
    NetSender::Send<Protocol::PGetSPDialogs>(std::make_shared<SprotoType::PGetSPDialogs::request>(),
                                             Continue(&EDSProxy::OnReceiveAllSPDialog));
}

// The callback travels inside the reply handler instead of a member, so several of these requests
// can be under way and each keeps its own caller.
void EDSProxy::RequestSpdialog(int spdId, std::function<void(const SPRecord&)> callback) {
    auto req = std::make_shared<SprotoType::PGetSPDialogData::request>();
    req->set_id(spdId);
    NetSender::Send<Protocol::PGetSPDialogData>(req, liveness_.Wrap([callback = std::move(callback)](const RecordPtr& r) {
        auto rsp = As<SprotoType::PGetSPDialogData::response>(r);
        // A reply without the record is no answer: an error the server sent in the header alone
        // arrives as a bare record.
        if (!rsp || rsp->result() != 0 || !rsp->data()) return;
        if (callback) callback(rsp->data());
    }));
}

// ---- replies ----

void EDSProxy::OnReceiveGetAllEDS(const RecordPtr& r) {
    auto rsp = As<SprotoType::PGetEDS::response>(r);
    if (!rsp || rsp->result() != 0) return;
    ApplyFullList(rsp->data(), kEdsGroupCount, EdsOwner, edsDatas, allEDSDic, allDatasList);
}

void EDSProxy::OnReceiveUnlockEDS(const RecordPtr& /*rsp*/) {
    // Nothing follows an unlock, whatever its result: the server pushes what changed.
}

void EDSProxy::OnReceiveFinishEDS(const RecordPtr& r) {
    auto rsp = As<SprotoType::PFinishEDS::response>(r);
    // The result is checked before the items, because a refused report can still carry a list,
    // whose rewards must not be shown.
    if (rsp && rsp->result() == 0) ToastRewards(rsp->items());
}

void EDSProxy::OnReceiveFinishDream(const RecordPtr& r) {
    auto rsp = As<SprotoType::PFinishDream::response>(r);
    if (rsp && rsp->result() == 0) ToastRewards(rsp->items());
}

void EDSProxy::OnReceiveGetDreams(const RecordPtr& r) {
    auto rsp = As<SprotoType::PGetDreams::response>(r);
    if (!rsp || rsp->result() != 0) {
        // A reply of another type has no result to print and is logged as -1. The dreams held so
        // far stay.
        Engine::Log::Error("OnReceiveGetDreams {0}", rsp ? rsp->result() : -1);
        return;
    }
    sweetDreamEDS = rsp->data() ? rsp->data() : std::make_shared<std::vector<DreamRecord>>();
}

void EDSProxy::OnReceiveAllSPDialog(const RecordPtr& r) {
    auto rsp = As<SprotoType::PGetSPDialogs::response>(r);
    if (rsp && rsp->result() == 0)
        ApplyFullList(rsp->data(), kSpGroupCount, SpOwner, spDatas, allSPDic, allSpDatasList);
    // The waiting caller runs after every reply, successful or not, and only once.
    std::function<void()> callback = std::move(_GetSpCallback);
    // The slot is emptied before the call, since the callback may itself call
    // RequestGetAllSPDialog and store a new one, which a later reset would wipe out. The explicit
    // null is needed because a moved-from std::function has an unspecified state.
    _GetSpCallback = nullptr;
    if (callback) callback();
}

// ---- pushes ----

RecordPtr EDSProxy::OnUpdateEDSData(const RecordPtr& r) {
    auto req = As<SprotoType::PUpdateEDSData::request>(r);
    if (!req) return nullptr;
    ApplyPushedList(req->data(), kEdsGroupCount, EdsOwner, edsDatas, allEDSDic, allDatasList);
    // Sent once per push, after the merge, so a listener that calls GetState or GetRedPoint gets
    // the new values. A push without a list still sends it.
    QEventSystem::SendEvent(GameSystemEvents::OnEDSDataUpdate);
    return nullptr;
}

RecordPtr EDSProxy::OnUpdatePushEDS(const RecordPtr& r) {
    auto req = As<SprotoType::PPushEDS::request>(r);
    if (!req) return nullptr;
    if (pushDialogs.size() != kPushSlots) pushDialogs.assign(kPushSlots, 0);
    if (const auto& data = req->data()) {
        // One entry per romanceable character; entries past the fourth have no slot.
        const std::size_t n = std::min<std::size_t>(data->size(), kPushSlots);
        // A zero leaves its slot as it is: {0, 12, 0, 0} followed by {0, 0, 103, 0} gives {0, 12,
        // 103, 0}. No event follows.
        for (std::size_t i = 0; i < n; ++i)
            if ((*data)[i] != 0) pushDialogs[i] = (*data)[i];
    }
    return nullptr;
}

RecordPtr EDSProxy::OnUpdateDreamData(const RecordPtr& r) {
    auto req = As<SprotoType::PUpdateDreamData::request>(r);
    if (!req) return nullptr;
    if (!sweetDreamEDS) sweetDreamEDS = std::make_shared<std::vector<DreamRecord>>();
    if (const auto& data = req->data())
        for (const auto& record : *data)
            if (record) ReplaceOrAppend(*sweetDreamEDS, record);
    QEventSystem::SendEvent(GameSystemEvents::OnSweetDreamEdsUpdate);
    return nullptr;
}

RecordPtr EDSProxy::OnUpdateSpDialogDate(const RecordPtr& r) {
    auto req = As<SprotoType::PUpdateSPDialogData::request>(r);
    if (!req) return nullptr;
    ApplyPushedList(req->data(), kSpGroupCount, SpOwner, spDatas, allSPDic, allSpDatasList);
    QEventSystem::SendEvent(GameSystemEvents::OnUpdateSpDialogDate);
    return nullptr;
}

// ---- look-ups ----

bool EDSProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    Proxy::GetRedPoint(question);
    if (id != kSceneBadge) return false;
    if (!question.chr || !allDatasList) return false;
    const int chr = *question.chr;
    // The character comes from the table row here, not from the record's chr that picks the group.
    // With scenes 102 in state 1 and 104 in state 0, both type 2 of character 2, the badge shows
    // until 104 leaves state 0.
    for (const auto& record : *allDatasList) {
        if (!record || record->state() != 0) continue;
        const Eds* row = EdsModel::Instance().GetRes(record->id());
        if (row && row->type == 2 && row->character == chr) return true;
    }
    return false;
}

int EDSProxy::GetState(int edsId) const {
    auto it = allEDSDic.find(edsId);
    return it == allEDSDic.end() || !it->second ? 0 : it->second->state();
}

int EDSProxy::GetPushEDS(int chrId) const {
    // Characters count from 1 and slots from 0, so character 2 reads index 1. The lower bound must
    // be checked before the cast, which would turn a negative index into a huge one.
    if (chrId < 1 || chrId > static_cast<int>(pushDialogs.size())) return 0;
    return pushDialogs[static_cast<std::size_t>(chrId - 1)];
}

int EDSProxy::RequestPushEDS(int chr) const {
    // An empty slot and a character out of range both come back as 0, so one test covers them and
    // only a filled slot without a row is logged.
    const int slot = GetPushEDS(chr);
    if (slot == 0) return -1;
    const Eds* row = EdsModel::Instance().GetRes(slot);
    if (!row) {
        Engine::Log::Info("dlg == null || !dialog.aiPush");
        return -1;
    }
    return row->edsID;
}

std::vector<EDSProxy::DreamRecord> EDSProxy::GetSweetDream() const {
    if (!sweetDreamEDS) return {};
    return *sweetDreamEDS;
}

EDSProxy::SPGroups EDSProxy::GetAllVideoSpDialog() const {
    SPGroups out;
    for (int key = 0; key < kVideoGroupCount; ++key) {
        // Indexing creates the key before the stored groups are consulted, so callers can use at()
        // for each of the keys even before any fetch.
        std::vector<SPRecord>& list = out[key];
        auto it = spDatas.find(key);
        if (it == spDatas.end()) continue;
        for (const SPRecord& record : it->second) {
            const SPDialogue* row = record ? SPDialogueModel::Instance().GetSPDialogueById(record->id()) : nullptr;
            if (row && (row->type == 1 || row->type == 2 || row->id == 1)) list.push_back(record);
        }
    }
    return out;
}

// The static empty list lets a missing key return a reference that outlives the call. A reference
// to a stored list ends with the next successful full fetch, which clears the groups, so it should
// not be kept.
const std::vector<EDSProxy::SPRecord>& EDSProxy::GetSPDialogByChr(int chr) const {
    static const std::vector<SPRecord> none;
    auto it = spDatas.find(chr);
    return it == spDatas.end() ? none : it->second;
}

bool EDSProxy::HasSpDlg(int chrId, int id) const { return GetSpDlg(chrId, id) != nullptr; }

// The search is limited to one owner list, so a dialogue whose row has type 1 is found under 0 and
// not under its chr. Where an id occurs twice the first one is returned, the same entry that a
// push replaces.
EDSProxy::SPRecord EDSProxy::GetSpDlg(int chrId, int id) const {
    auto it = spDatas.find(chrId);
    if (it == spDatas.end()) return nullptr;
    for (const SPRecord& record : it->second)
        if (record && record->id() == id) return record;
    return nullptr;
}

}  // namespace Norvane
