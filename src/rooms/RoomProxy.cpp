/*
 * Holds the room objects' records for the session and carries room requests to the server.
 * Completed login asks for the list, whose reply goes into store_; later pushes update the same
 * store and announce OnRoomItemDataUpdate, so that listeners can read the records again. Requests
 * made by screens answer through a callback, with a null pointer or an empty optional for failure.
 * The statuses in roomGoodsStatus are a separate map, filled through SetRoomGoodsStatus and not by
 * the replies or pushes handled here.
 */
#include "rooms/RoomProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PEnterRoom.h"
#include "protocol/SprotoType/PGetRoomGoods.h"
#include "protocol/SprotoType/PRoomeGoodsInteractive.h"
#include "protocol/SprotoType/PUpdateRoomGoodsData.h"
#include "protocol/SprotoType/RoomGoodsData.h"
#include "rooms/RoomGoodsModel.h"

namespace Norvane {
namespace {

// A reply runs on the service registered when it arrives (a restart drops the old session's).
template <class F>
RpcRspHandler OnReply(F then) {
    // The handler holds no pointer to the sending service. If no RoomProxy is registered when the
    // reply comes, it is dropped and the requester's callback does not run.
    return [then = std::move(then)](const RecordPtr& reply) {
        if (auto* self = ProxyManager::GetProxy<RoomProxy>()) then(*self, reply);
    };
}

}  // namespace

// The loops over *store_.list do not test the pointer, so the store is given an empty reply before
// any real one can arrive.
RoomProxy::RoomProxy() { store_.ApplyReply(nullptr); }

RoomProxy::~RoomProxy() = default;

void RoomProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&RoomProxy::OnLoginComplete>(GameSystemEvents::OnLoginComplete, this);
    NetReceiver::AddHandler<Protocol::PUpdateRoomGoodsData>(
        [this](const RecordPtr& push) { return OnUpdateRoomGoodsData(push); });
}

void RoomProxy::OnRemove() {
    Proxy::OnRemove();
    // The handler captures a bare this and must not outlive the service.
    NetReceiver::RemoveHandler<Protocol::PUpdateRoomGoodsData>();
    roomGoodsStatus.clear();
}

void RoomProxy::OnLoginComplete(int, const EventArgs&) {
    NetSender::Send<Protocol::PGetRoomGoods>(
        std::make_shared<SprotoType::PGetRoomGoods::request>(),
        OnReply([](RoomProxy& self, const RecordPtr& r) { self.OnGetRoomGoods(r); }));
}

void RoomProxy::OnGetRoomGoods(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetRoomGoods::response>(reply);
    if (!rsp || rsp->result() != 0) return;  // the connection has shown the error; keep what is held
    store_.ApplyReply(rsp->data());
}

RecordPtr RoomProxy::OnUpdateRoomGoodsData(const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateRoomGoodsData::request>(push);
    if (req) store_.ApplyPush(req->data());
    // Sent after the store has changed, so a listener that reads records during the event gets the
    // new ones.
    QEventSystem::SendEvent(GameSystemEvents::OnRoomItemDataUpdate, {});
    return nullptr;
}

// Gives null for an id the server has not listed; callers have to test for it.
RoomProxy::RoomGoodsPtr RoomProxy::GetRoomDataById(int interactionId) const {
    auto it = store_.index.find(interactionId);
    return it == store_.index.end() ? nullptr : it->second;
}

// Returns a new vector in list order that shares its records with the store, so changing a record
// changes the stored one.
std::vector<RoomProxy::RoomGoodsPtr> RoomProxy::GetRoomDataByChrId(int chrId) const {
    std::vector<RoomGoodsPtr> out;
    for (const RoomGoodsPtr& record : *store_.list)
        if (record && record->chr() == chrId) out.push_back(record);
    return out;
}

void RoomProxy::RequestFinishInteraction(int interactionId, FinishCallback callback) {
    auto req = std::make_shared<SprotoType::PRoomeGoodsInteractive::request>();
    req->set_id(interactionId);
    NetSender::Send<Protocol::PRoomeGoodsInteractive>(
        req, OnReply([callback = std::move(callback)](RoomProxy& self, const RecordPtr& r) {
            self.OnReceiveFinish(r, callback);
        }));
}

void RoomProxy::RequestEnterRoom(int chrId, EnterRoomCallback callback) {
    auto req = std::make_shared<SprotoType::PEnterRoom::request>();
    req->set_chr(chrId);
    NetSender::Send<Protocol::PEnterRoom>(
        req, OnReply([callback = std::move(callback)](RoomProxy& self, const RecordPtr& r) {
            self.OnReceiveEnterRoom(r, callback);
        }));
}

void RoomProxy::OnReceiveFinish(const RecordPtr& reply, const FinishCallback& callback) {
    // Without a callback nobody needs the outcome, so the reply is not even examined.
    if (!callback) return;
    auto rsp = std::dynamic_pointer_cast<SprotoType::PRoomeGoodsInteractive::response>(reply);
    if (!rsp || rsp->result() != 0) {
        callback(nullptr);
        return;
    }
    // A success without an item list becomes an empty list, which keeps null as the sign of
    // failure alone. The list is a local variable, so a callback that needs it later must copy it.
    ItemList items = rsp->items() ? rsp->items()
                                  : std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    callback(&items);
}

void RoomProxy::OnReceiveEnterRoom(const RecordPtr& reply, const EnterRoomCallback& callback) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PEnterRoom::response>(reply);
    if (!rsp || rsp->result() != 0) {
        // Logged even without a callback; -1 stands for a reply that is missing or of another
        // type.
        Engine::Log::Error("OnReceiveEnterRoom {0}", rsp ? rsp->result() : -1);
        if (callback) callback(std::nullopt);
        return;
    }
    if (!callback) return;
    PlayerEnterRoomEvent event;
    event.event_id = rsp->effect_id();
    event.event_type = rsp->effect_type();
    callback(event);
}

void RoomProxy::SetRoomGoodsStatus(int itemId, int status) {
    roomGoodsStatus[itemId] = status;
    QEventSystem::SendEvent(GameSystemEvents::OnRoomItemDataUpdate, {});
}

// The second parameter is ignored. An id that was never set gives -1, so a stored -1 cannot be
// told from a missing entry.
int RoomProxy::GetRoomGoodsStatus(int itemId, int /*status*/) const {
    auto it = roomGoodsStatus.find(itemId);
    return it == roomGoodsStatus.end() ? -1 : it->second;
}

// -1 means no condition and holds for everyone. 1 needs the character's cp_state to be 1, and any
// other value, such as 2, fails. An unknown player or character also counts as not holding.
bool RoomProxy::ConditionHolds(int stateCond, int character) {
    if (stateCond == -1) return true;
    if (stateCond != 1) return false;
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player) return false;
    auto record = player->GetCharacterInfoById(character);
    return record && record->cp_state() == 1;
}

// Lit by the first object that is ready, belongs to the context's main character and has its
// condition met. A question with another id or without a context answers false before any record
// is read.
bool RoomProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    if (id != kRoomRedPointId) return false;
    if (!question.context) return false;
    const MainRedPointData* context = &*question.context;
    for (const RoomGoodsPtr& record : *store_.list) {
        if (!record || record->state() != 1 || record->chr() != context->mainChrId) continue;
        const RoomGoods* row = RoomGoodsModel::Instance().GetRoomGoodsById(record->id());
        // A record whose id is not in the goods table cannot light the badge, as its condition is
        // unknown.
        if (!row) continue;
        // The couple test reads the record's character, as the badge is about that room.
        if (row->stateCond == -1 || (row->stateCond == 1 && ConditionHolds(1, record->chr()))) return true;
    }
    return false;
}

}  // namespace Norvane
