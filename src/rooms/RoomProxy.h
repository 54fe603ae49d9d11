#pragma once
// The room objects' server records. The server decides which objects of a character's room can
// be used and when: for each it keeps a record with a state (-1 not yet available, 0 cooling
// down, 1 ready) and the end of its cool-down. The service fetches them once after login, merges
// the pushed updates (by id, new ones at the end), sends the two room requests (enter a room,
// use an object) and answers the room badge (id 10005, with a MainRedPointData context).
//
// Every request keeps its own continuation, called once with its own reply: two entries in
// flight each answer their own caller. A failed use request calls back with null items, a
// failed entry with no event.
//
// Events: OnRoomItemDataUpdate (2007) after every push and every SetRoomGoodsStatus.
// Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "protocol/PlaceRules.h"
#include "rooms/PlayerEnterRoomEvent.h"
#include "sproto/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace SprotoType {
class ItemData;
class RoomGoodsData;
}  // namespace SprotoType

namespace Norvane {

class RoomProxy : public Proxy {
public:
    using RoomGoodsPtr = std::shared_ptr<SprotoType::RoomGoodsData>;
    using ItemList = sproto::RecordList<SprotoType::ItemData>;
    // Null items when the server refused.
    using FinishCallback = std::function<void(const ItemList* items)>;
    // No event when the server refused.
    using EnterRoomCallback = std::function<void(std::optional<PlayerEnterRoomEvent> event)>;

    static constexpr int kRoomRedPointId = 10005;

    RoomProxy();
    ~RoomProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    // Badge 10005: some ready record of the context's character whose object has no condition,
    // or the couple condition while that character is in a couple.
    bool GetRedPoint(const BadgeQuestion& question) override;

    RoomGoodsPtr GetRoomDataById(int interactionId) const;
    // The records of that character, in list order.
    std::vector<RoomGoodsPtr> GetRoomDataByChrId(int chrId) const;
    const sproto::RecordList<SprotoType::RoomGoodsData>& roomGoodsDataLst() const { return store_.list; }

    void RequestFinishInteraction(int interactionId, FinishCallback callback);
    void RequestEnterRoom(int chrId, EnterRoomCallback callback);

    // A status kept on the client only; -1 when none is set.
    void SetRoomGoodsStatus(int itemId, int status);
    int GetRoomGoodsStatus(int itemId, int status) const;

    // ---- reply and push handlers ----
    void OnGetRoomGoods(const RecordPtr& reply);
    void OnReceiveFinish(const RecordPtr& reply, const FinishCallback& callback);
    void OnReceiveEnterRoom(const RecordPtr& reply, const EnterRoomCallback& callback);
    RecordPtr OnUpdateRoomGoodsData(const RecordPtr& push);

    // Whether an object's condition lets it be used now (stateCond -1, or 1 while the
    // character is in a couple with the player).
    static bool ConditionHolds(int stateCond, int character);

private:
    void OnLoginComplete(int key, const EventArgs& args);

    RoomGoodsStore store_;
    std::map<int, int> roomGoodsStatus;
};

}  // namespace Norvane
