/*
 * Keeps the player's owned outfits and carries the outfit requests to the server. The list is
 * fetched when login completes and replaced as a whole by that reply; later pushes merge single
 * records into it and announce the change with an event. What a character is wearing is not kept
 * in that list but read from the character's record through PlayerInfoProxy. Requests report
 * success through their callbacks and leave the owned list as it is.
 */
#include "outfits/FashionProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/Log.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "outfits/FashionModel.h"
#include "outfits/FashionType.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/FashionData.h"
#include "protocol/SprotoType/PChangeToRandomMode.h"
#include "protocol/SprotoType/PFinsihFashionRoomDS.h"
#include "protocol/SprotoType/PGetFashion.h"
#include "protocol/SprotoType/PLikeIt.h"
#include "protocol/SprotoType/PSpecifyFashion.h"
#include "protocol/SprotoType/PUpdateFashionData.h"

#include <algorithm>

namespace Norvane {
namespace {

// A reply continuation: the typed reply, or nothing when it did not decode.
template <class P, class F>
RpcRspHandler OnReply(F&& then) {
    // Each request gets this wrapper where it has a typed continuation. A null record or one of
    // another type fails the cast, is logged, and the continuation does not run, so callers see no
    // callback in that case.
    return [then = std::forward<F>(then)](const RecordPtr& r) {
        auto rsp = std::dynamic_pointer_cast<typename P::response>(r);
        if (!rsp) {
            Engine::Log::Error("FashionProxy: a reply of protocol {} did not decode", P::Tag);
            return;
        }
        then(*rsp);
    };
}

}  // namespace

FashionProxy::FashionProxy() : Proxy(NAME) {}
FashionProxy::~FashionProxy() = default;

void FashionProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&FashionProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    // The handler captures this, so OnRemove must take it out again before the proxy goes away.
    NetReceiver::AddHandler<Protocol::PUpdateFashionData>([this](const RecordPtr& r) { return OnUpdateFashionData(r); });
}

void FashionProxy::OnRemove() {
    Proxy::OnRemove();
    NetReceiver::RemoveHandler<Protocol::PUpdateFashionData>();
}

// ---- queries ----

FashionProxy::Record FashionProxy::GetFashionById(int id) const {
    // A linear search that returns the shared record itself, so a change made through it is seen
    // by other holders. A null result means the outfit is not owned.
    for (const Record& r : fashions)
        if (r && r->id() == id) return r;
    return nullptr;
}

bool FashionProxy::HasFashion(int id) const { return GetFashionById(id) != nullptr; }

std::vector<FashionProxy::Record> FashionProxy::GetOwnedFashions(int chrId) const {
    std::vector<Record> out;
    for (const Record& r : fashions)
        if (r && r->chr() == chrId) out.push_back(r);
    return out;
}

// Returns -1 for an outfit that is not owned, which keeps it apart from 0, owned but not liked.
int FashionProxy::IsLikeIt(int id) const {
    const Record r = GetFashionById(id);
    return r ? r->like_it() : -1;
}

bool FashionProxy::HasWearing(int chrId, int id) {
    const auto record = PlayerInfoProxy::FindCharacter(chrId);
    // An unknown character is treated as one with an empty outfit text. The ids are compared as
    // whole numbers, so 1101 does not match a worn 11011.
    const std::vector<int> worn = StringHelper::String2IdList(record ? record->fashion() : std::string(), ',');
    return std::find(worn.begin(), worn.end(), id) != worn.end();
}

// Answers for one slot badge of the asked character. The badge ids are consecutive from
// kFirstBadge, so kFirstBadge + 2 asks about type 2, the beards. It is lit when at least one owned
// outfit of that character and type has a server badge. Characters below kOpenState show none.
bool FashionProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    const int chrId = question.MainCharacter();
    const auto record = PlayerInfoProxy::FindCharacter(chrId);
    if (!record || record->fashion_state() < kOpenState) return false;
    if (id < kFirstBadge || id > kLastBadge) return false;
    const int type = id - kFirstBadge;
    const FashionModel& catalogue = FashionModel::Instance();
    for (const Record& r : fashions) {
        if (!r) continue;
        // An owned id without a catalogue row has no known type, so it is skipped and cannot light
        // a badge.
        const Fashion* row = catalogue.GetFashionById(r->id());
        if (!row || row->chr != chrId || row->type != type) continue;
        if (ServerRedPoints::CheckRedPoint(RedPointModuleType::Fashion, r->id())) return true;
    }
    return false;
}

// ---- requests ----

void FashionProxy::OnLoginComplete(int, const EventArgs&) {
    NetSender::Send<Protocol::PGetFashion>(std::make_shared<SprotoType::PGetFashion::request>(), [](const RecordPtr& r) {
        // The proxy is looked up again when the reply arrives, not captured, so a reply that comes
        // after it was removed is dropped.
        if (auto* self = ProxyManager::GetProxy<FashionProxy>()) self->OnReceiveGetFashion(r);
    });
}

void FashionProxy::OnReceiveGetFashion(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetFashion::response>(reply);
    if (!rsp) return;
    if (rsp->result() != 0) {
        Engine::Log::Error("OnReceiveGetFashion {}", rsp->result());
        return;
    }
    // Cleared after the result check, so a failed fetch keeps the earlier list. A successful reply
    // without data leaves it empty.
    fashions.clear();
    if (const auto& data = rsp->data())
        for (const Record& r : *data)
            if (r) fashions.push_back(r);
}

// Writes the outfit text in slot order and skips empty slots: slots 0 and 1 holding 10002 and
// 11001 give 10002,11001. Keys outside 0 to kFashionSlotCount - 1 are left out.
std::string FashionProxy::WearText(const std::map<int, int>& slots) {
    std::vector<int> ids;
    for (int slot = 0; slot < kFashionSlotCount; ++slot)
        if (auto it = slots.find(slot); it != slots.end()) ids.push_back(it->second);
    return StringHelper::IdList2String(ids, ',');
}

void FashionProxy::RequestWearingFashion(int chrId, const std::map<int, int>& slots, Callback callback) {
    auto req = std::make_shared<SprotoType::PSpecifyFashion::request>();
    req->set_chr(chrId);
    req->set_fashion(WearText(slots));
    NetSender::Send<Protocol::PSpecifyFashion>(
        req, OnReply<SprotoType::PSpecifyFashion>([callback = std::move(callback)](const auto& rsp) {
            // A refusal is logged and the callback is not called, so the screen keeps the player's
            // choice for another try.
            if (rsp.result() != 0) {
                Engine::Log::Error("OnReceiveSpecifyFashion {}", rsp.result());
                return;
            }
            if (callback) callback();
        }));
}

void FashionProxy::RequestSwitchRandomCosplay(int chrId, Callback callback) {
    auto req = std::make_shared<SprotoType::PChangeToRandomMode::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PChangeToRandomMode>(
        req, OnReply<SprotoType::PChangeToRandomMode>([callback = std::move(callback)](const auto& rsp) {
            // A nonzero result ends here without a callback, so the caller must change its mode
            // inside the callback and not after the call.
            if (rsp.result() == 0 && callback) callback();
        }));
}

// Leaves the stored like mark untouched. The mark changes when a pushed or freshly fetched record
// replaces the old one.
void FashionProxy::RequestLikeIt(int id) {
    auto req = std::make_shared<SprotoType::PLikeIt::request>();
    req->set_id(id);
    NetSender::Send<Protocol::PLikeIt>(req, OnReply<SprotoType::PLikeIt>([](const auto& rsp) {
                                           if (rsp.result() != 0) Engine::Log::Error("OnReceiveLikeIt {}", rsp.result());
                                       }));
}

void FashionProxy::RequestFinishStandDlg(int eventId) {
    auto req = std::make_shared<SprotoType::PFinsihFashionRoomDS::request>();
    req->set_id(eventId);
    NetSender::Send<Protocol::PFinsihFashionRoomDS>(req);
}

// ---- pushes ----

RecordPtr FashionProxy::OnUpdateFashionData(const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateFashionData::request>(push);
    if (req && req->data()) {
        for (const Record& pushed : *req->data()) {
            if (!pushed) continue;
            // A known id is replaced in its place, which keeps the list's order, and a new one
            // goes to the end. Code that still holds the old record keeps the old values and has
            // to ask again.
            auto at = std::find_if(fashions.begin(), fashions.end(),
                                   [&](const Record& r) { return r && r->id() == pushed->id(); });
            if (at == fashions.end()) fashions.push_back(pushed);
            else *at = pushed;
        }
    }
    // Sent once after the whole push has been merged, so listeners see the finished list. It is
    // also sent when the push held no data.
    QEventSystem::SendEvent(GameSystemEvents::OnFashionDataUpdate);
    return nullptr;
}

// ---- operations without callers ----

int FashionProxy::GetBagUniqId() const {
    int id = 1;
    while (!SearchID(id)) ++id;
    return id;
}

void FashionProxy::UpdateCurrentFashion() {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    const int chrId = player ? player->CurCharacter() : 0;
    auto entry = std::find_if(wearingFationList.begin(), wearingFationList.end(),
                              [&](const Norvane::WearingFation& w) { return w.characterId == chrId; });
    if (entry == wearingFationList.end()) {
        wearingFationList.push_back(Norvane::WearingFation{chrId, {}});
        entry = std::prev(wearingFationList.end());
    }
    CurrentFations = *entry;
    int key = 1;
    for (int id : CurrentFations->fations) WearingFation[key++] = id;
}

const std::map<int, int>& FashionProxy::GetWearingFashions(int chrId) {
    if (!CurrentFations || CurrentFations->characterId != chrId) {
        WearingFation.clear();
        UpdateCurrentFashion();
    }
    return WearingFation;
}

}  // namespace Norvane
