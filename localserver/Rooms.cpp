// localserver/Rooms.cpp: the local server's side of the character rooms.
// Data: Rooms/goods.json, the room objects' records at the start (a list of RoomGoodsData);
//       Rooms/rewards.json, what one use of a ready object gives (a list of ItemData).
// Entering character 1's room plays the sample entry dialogue (event type 2, standing-picture
// dialogue kEntryDialogue; its end is reported with 9005, which the outfits module acknowledges);
// the other rooms have no event (type -1). Using a ready object (state 1) gives the rewards into
// the bag, puts the object into cool-down and pushes its new record; any other object is refused.
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PEnterRoom.h"
#include "protocol/SprotoType/PGetRoomGoods.h"
#include "protocol/SprotoType/PRoomeGoodsInteractive.h"
#include "protocol/SprotoType/PUpdateRoomGoodsData.h"
#include "protocol/SprotoType/RoomGoodsData.h"

#include <ctime>

namespace {

constexpr int kCoolDownSeconds = 1800;
constexpr int kNotReady = 8003;  // the error code of a use refused
constexpr int kDialogueFirst = 2;  // the room event that plays a dialogue before the room opens
constexpr int kEntryDialogue = 1;  // the bundled sample dialogue of character 1

struct RoomsState {
    sproto::RecordList<SprotoType::RoomGoodsData> goods;
    sproto::RecordList<SprotoType::ItemData> rewards;
};

}  // namespace

NORVANE_SERVER_MODULE(Rooms, setup) {
    using namespace SprotoType;
    auto& rooms = setup.state().Get<RoomsState>();
    rooms.goods = setup.LoadList<RoomGoodsData>("Rooms/goods.json");
    rooms.rewards = setup.LoadList<ItemData>("Rooms/rewards.json");

    setup.Handle<PGetRoomGoods>([](const PGetRoomGoods::request&, Norvane::LocalServerCall& call) {
        PGetRoomGoods::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<RoomsState>().goods);
        return rsp;
    });
    setup.Handle<PEnterRoom>([](const PEnterRoom::request& req, Norvane::LocalServerCall&) {
        PEnterRoom::response rsp;
        rsp.set_result(0);
        const bool dialogue = req.chr() == 1;
        rsp.set_effect_type(dialogue ? kDialogueFirst : -1);
        rsp.set_effect_id(dialogue ? kEntryDialogue : -1);
        return rsp;
    });
    setup.Handle<PRoomeGoodsInteractive>([](const PRoomeGoodsInteractive::request& req,
                                            Norvane::LocalServerCall& call) {
        PRoomeGoodsInteractive::response rsp;
        auto& state = call.state().Get<RoomsState>();
        for (auto& record : *state.goods) {
            if (!record || record->id() != req.id()) continue;
            if (record->state() != 1) break;
            rsp.set_result(0);
            auto items = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
            for (const auto& item : *state.rewards) {
                auto copy = std::make_shared<ItemData>(*item);
                items->push_back(copy);
                call.state().items->push_back(copy);  // into the bag
            }
            rsp.set_items(items);
            auto cooled = std::make_shared<RoomGoodsData>(*record);
            cooled->set_state(0);
            cooled->set_next_time(static_cast<std::int32_t>(std::time(nullptr) + kCoolDownSeconds));
            record = cooled;
            PUpdateRoomGoodsData::request changed;  // goes out after the reply
            changed.set_data(std::make_shared<std::vector<std::shared_ptr<RoomGoodsData>>>(1, cooled));
            call.Push<PUpdateRoomGoodsData>(changed);
            return rsp;
        }
        call.Fail(kNotReady, "the object is not ready");
        return rsp;
    });
}
