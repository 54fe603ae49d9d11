// localserver/modules/Rooms.cpp: the local server's side of the character rooms.
// Data: Rooms/goods.json, the room objects' records at the start (a list of RoomGoodsData);
//       Rooms/rewards.json, what one use of a ready object gives (a list of ItemData);
//       Rooms/garden.json, the garden at the start (GardenData); Rooms/garden_rewards.json, what
//       the cola, the cat and the express box each give (a list of ItemData); Rooms/cafe.json,
//       the coffee house (CafeData); Rooms/greetings.json, the dialogue that meets the player in
//       a character's room ({"<character>": dialogue}).
// Entering the room of a character with a greeting plays that dialogue (event type 2, a
// standing-picture dialogue; its end is reported with 9005, which the outfits module
// acknowledges); the other rooms have no event (type -1). Using a ready object (state 1) pays the rewards (the
// gold and diamonds into the balances), puts the object into cool-down and pushes its new record;
// any other object is refused.
// The garden answers its entry with its record; the cola, the cat (at its spot only) and the box
// each give their rewards once, after which the garden is pushed without them; a second claim is
// refused. The coffee house answers the login fetch and the entry with its record; the ready
// coffee is drunk once (coffee_state 1 to 0), one more cup is sold while cups remain
// (available_times down by one) for the diamonds of the constant 8110, which its box shows, and
// after either the coffee house is pushed as it is now; a drink with nothing ready and a cup
// with none left are refused. The cola and either coffee give the reading buff (had_scan_buff 1,
// pushed with the profile), and while a buff is held neither is taken. A delivered membership
// card (Recharge row kMembershipCard) makes the player a member (cafe_state 1), pushed at once.
//
// The rules are named in RoomsRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/RoomsRules.h"

#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/PurchaseDeliveries.h"
#include "localserver/ServerModule.h"
#include "protocol/SprotoType/PUpdateCafeData.h"
#include "protocol/SprotoType/PUpdateGardenData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PUpdateRoomGoodsData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ConstantRows.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace Norvane::RoomsRules {
namespace {

using namespace SprotoType;

// False (the call refused) while the player holds the reading buff: a drink gives none then.
bool BuffFree(LocalServerCall& call) {
    if (call.state().player->had_scan_buff() != 1) return true;
    call.Fail(kBuffHeld, "阅读增益生效中");
    return false;
}

// The reading buff of a drink, pushed with the profile.
void GiveBuff(LocalServerCall& call) {
    call.state().player->set_had_scan_buff(1);
    auto changed = std::make_shared<PlayerData>();
    changed->set_had_scan_buff(1);
    PushPlayerChange(call, changed);
}

// The garden rewards, paid; the copies for the reply.
ItemList GiveGardenRewards(LocalServerCall& call) {
    return PayItems(call, call.state().Get<RoomsState>().gardenRewards);
}

// The garden as it is now, pushed after the reply.
void PushGarden(LocalServerCall& call) {
    PUpdateGardenData::request changed;
    changed.set_data(std::make_shared<GardenData>(*call.state().Get<RoomsState>().garden));
    call.Push<PUpdateGardenData>(changed);
}

// The coffee house as it is now, pushed after the reply.
void PushCafe(LocalServerCall& call) {
    PUpdateCafeData::request changed;
    changed.set_data(std::make_shared<CafeData>(*call.state().Get<RoomsState>().cafe));
    call.Push<PUpdateCafeData>(changed);
}

void ReadGreetings(LocalServerSetup& setup, RoomsState& rooms) {
    const nlohmann::json greetings = nlohmann::json::parse(setup.LoadText("Rooms/greetings.json"), nullptr, false);
    if (!greetings.is_object()) {
        setup.Fail("Rooms/greetings.json: not a JSON object");
        return;
    }
    for (const auto& [chr, dialogue] : greetings.items()) {
        const int id = std::atoi(chr.c_str());
        if (id <= 0 || !dialogue.is_number_integer()) {
            setup.Fail("Rooms/greetings.json: a greeting needs a character and a dialogue id (" + chr + ")");
            break;
        }
        rooms.greetings[id] = dialogue.get<int>();
    }
}

// The sample data and the client's tables the rules read.
void Load(LocalServerSetup& setup, RoomsState& rooms) {
    rooms.goods = setup.LoadList<RoomGoodsData>("Rooms/goods.json");
    rooms.rewards = setup.LoadList<ItemData>("Rooms/rewards.json");
    ReadGreetings(setup, rooms);
    rooms.garden = setup.LoadRecord<GardenData>("Rooms/garden.json");
    rooms.gardenRewards = setup.LoadList<ItemData>("Rooms/garden_rewards.json");
    rooms.cafe = setup.LoadRecord<CafeData>("Rooms/cafe.json");
    rooms.sampleGarden = *rooms.garden;
    rooms.sampleCafe = *rooms.cafe;
    rooms.cupPrice = ClientConstant(LoadClientTable<ConstData>(setup), ConstantRows::kOneMoreCupPrice);
}

}  // namespace

PGetRoomGoods::response GetRoomObjects(const PGetRoomGoods::request&, LocalServerCall& call) {
    PGetRoomGoods::response rsp;
    rsp.set_result(0);
    LoginLists::DataInParts<PUpdateRoomGoodsData>(call, rsp, call.state().Get<RoomsState>().goods);
    return rsp;
}

PEnterRoom::response EnterRoom(const PEnterRoom::request& req, LocalServerCall& call) {
    PEnterRoom::response rsp;
    rsp.set_result(0);
    const auto& greetings = call.state().Peek<RoomsState>().greetings;
    const auto greeting = greetings.find(req.chr());
    rsp.set_effect_type(greeting != greetings.end() ? kDialogueFirst : -1);
    rsp.set_effect_id(greeting != greetings.end() ? greeting->second : -1);
    return rsp;
}

PRoomeGoodsInteractive::response UseObject(const PRoomeGoodsInteractive::request& req, LocalServerCall& call) {
    PRoomeGoodsInteractive::response rsp;
    auto& state = call.state().Get<RoomsState>();
    for (auto& record : *state.goods) {
        if (!record || record->id() != req.id()) continue;
        if (record->state() != 1) break;
        rsp.set_result(0);
        rsp.set_items(PayItems(call, state.rewards));
        auto cooled = std::make_shared<RoomGoodsData>(*record);
        cooled->set_state(0);
        cooled->set_next_time(static_cast<std::int32_t>(call.now() + kCoolDownSeconds));
        record = cooled;
        PUpdateRoomGoodsData::request changed;  // goes out after the reply
        changed.set_data(std::make_shared<std::vector<std::shared_ptr<RoomGoodsData>>>(1, cooled));
        call.Push<PUpdateRoomGoodsData>(changed);
        return rsp;
    }
    call.Fail(kNotReady, "the object is not ready");
    return rsp;
}

void ReadyObjects(LocalServerCall& call) {
    auto ready = std::make_shared<std::vector<std::shared_ptr<RoomGoodsData>>>();
    for (const auto& record : *call.state().Peek<RoomsState>().goods)
        if (record && record->state() == 0 && record->next_time() > 0 && call.now() >= record->next_time()) ready->push_back(record);
    if (ready->empty()) return;
    auto& goods = *call.state().Get<RoomsState>().goods;
    for (auto& record : *ready) {
        auto renewed = std::make_shared<RoomGoodsData>(*record);
        renewed->set_state(1);
        renewed->set_next_time(0);
        for (auto& held : goods)
            if (held == record) held = renewed;
        record = renewed;
    }
    PUpdateRoomGoodsData::request changed;
    changed.set_data(ready);
    call.Push<PUpdateRoomGoodsData>(changed);
}

void NewDay(LocalServerCall& call, int) {
    auto& state = call.state().Get<RoomsState>();
    state.garden->set_cola_state(state.sampleGarden.cola_state());
    state.garden->set_cat_pos(state.sampleGarden.cat_pos());
    state.garden->set_express(state.sampleGarden.express());
    state.cafe->set_coffee_state(state.sampleCafe.coffee_state());
    state.cafe->set_available_times(state.sampleCafe.available_times());
    PushGarden(call);
    PushCafe(call);
}

void JoinCafe(LocalServerCall& call) {
    call.state().Get<RoomsState>().cafe->set_cafe_state(1);
    PushCafe(call);
}

PEnterGarden::response EnterGarden(const PEnterGarden::request&, LocalServerCall& call) {
    PEnterGarden::response rsp;
    rsp.set_result(0);
    rsp.set_data(std::make_shared<GardenData>(*call.state().Get<RoomsState>().garden));
    return rsp;
}

PGetColaReward::response DrinkCola(const PGetColaReward::request&, LocalServerCall& call) {
    PGetColaReward::response rsp;
    auto& garden = *call.state().Get<RoomsState>().garden;
    if (garden.cola_state() != 0) {
        call.Fail(kNothingThere, "the cola has been drunk");
        return rsp;
    }
    if (!BuffFree(call)) return rsp;
    garden.set_cola_state(1);
    rsp.set_result(0);
    rsp.set_items(GiveGardenRewards(call));
    GiveBuff(call);
    PushGarden(call);
    return rsp;
}

PGetCatReward::response PetCat(const PGetCatReward::request& req, LocalServerCall& call) {
    PGetCatReward::response rsp;
    auto& garden = *call.state().Get<RoomsState>().garden;
    if (garden.cat_pos() == 0 || req.cat_pos() != garden.cat_pos()) {
        call.Fail(kNothingThere, "no cat there");
        return rsp;
    }
    garden.set_cat_pos(0);
    rsp.set_result(0);
    rsp.set_items(GiveGardenRewards(call));
    PushGarden(call);
    return rsp;
}

PGetExpressReward::response OpenExpressBox(const PGetExpressReward::request&, LocalServerCall& call) {
    PGetExpressReward::response rsp;
    auto& garden = *call.state().Get<RoomsState>().garden;
    if (garden.express() != 1) {
        call.Fail(kNothingThere, "no express box");
        return rsp;
    }
    garden.set_express(0);
    rsp.set_result(0);
    rsp.set_reward_list(GiveGardenRewards(call));
    PushGarden(call);
    return rsp;
}

PGetCafeData::response GetCafe(const PGetCafeData::request&, LocalServerCall& call) {
    PGetCafeData::response rsp;
    rsp.set_result(0);
    rsp.set_data(std::make_shared<CafeData>(*call.state().Get<RoomsState>().cafe));
    return rsp;
}

PEnterCafe::response EnterCafe(const PEnterCafe::request&, LocalServerCall& call) {
    PEnterCafe::response rsp;
    rsp.set_result(0);
    rsp.set_data(std::make_shared<CafeData>(*call.state().Get<RoomsState>().cafe));
    rsp.set_spds_id(-1);
    return rsp;
}

PGetCoffeeReward::response DrinkCoffee(const PGetCoffeeReward::request&, LocalServerCall& call) {
    PGetCoffeeReward::response rsp;
    auto& cafe = *call.state().Get<RoomsState>().cafe;
    if (cafe.coffee_state() != 1) {
        call.Fail(kNoCoffee, "no coffee is ready");
        return rsp;
    }
    if (!BuffFree(call)) return rsp;
    cafe.set_coffee_state(0);
    rsp.set_result(0);
    GiveBuff(call);
    PushCafe(call);
    return rsp;
}

POneMoreCoffee::response BuyCup(const POneMoreCoffee::request&, LocalServerCall& call) {
    POneMoreCoffee::response rsp;
    auto& house = call.state().Get<RoomsState>();
    auto& cafe = *house.cafe;
    if (cafe.coffee_state() != 0 || cafe.available_times() < 1) {
        call.Fail(kNoCoffee, "no cup left to buy");
        return rsp;
    }
    if (!BuffFree(call) || !ChargeBalance(call, BalanceKind::Diamond, house.cupPrice)) return rsp;
    cafe.set_available_times(cafe.available_times() - 1);
    rsp.set_result(0);
    GiveBuff(call);
    PushCafe(call);
    return rsp;
}

}  // namespace Norvane::RoomsRules

NORVANE_SERVER_MODULE(Rooms, setup) {
    using namespace SprotoType;
    using namespace Norvane::RoomsRules;
    Load(setup, setup.state().Get<RoomsState>());
    setup.Keep<RoomsState>([](Norvane::KeptFields& kept, RoomsState& s) {
        kept("goods", s.goods)("garden", s.garden)("cafe", s.cafe);
    });
    setup.AsTimeGoes(&ReadyObjects);
    setup.EveryDay(&NewDay);
    setup.state().Get<Norvane::PurchaseDeliveries>().ofRow[kMembershipCard].Listen(&JoinCafe);

    setup.Handle<PGetRoomGoods>(&GetRoomObjects);
    setup.Handle<PEnterRoom>(&EnterRoom);
    setup.Handle<PRoomeGoodsInteractive>(&UseObject);
    setup.Handle<PEnterGarden>(&EnterGarden);
    setup.Handle<PGetColaReward>(&DrinkCola);
    setup.Handle<PGetCatReward>(&PetCat);
    setup.Handle<PGetExpressReward>(&OpenExpressBox);
    setup.Handle<PGetCafeData>(&GetCafe);
    setup.Handle<PEnterCafe>(&EnterCafe);
    setup.Handle<PGetCoffeeReward>(&DrinkCoffee);
    setup.Handle<POneMoreCoffee>(&BuyCup);
}
