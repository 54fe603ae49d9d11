#pragma once
// The rooms' rules (localserver/modules/Rooms.cpp): the character rooms and their objects, the garden and
// the coffee house; its state and one named function per request, listener and passing of time.
#include "localserver/ItemEntries.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/GardenData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PEnterCafe.h"
#include "protocol/SprotoType/PEnterGarden.h"
#include "protocol/SprotoType/PEnterRoom.h"
#include "protocol/SprotoType/PGetCafeData.h"
#include "protocol/SprotoType/PGetCatReward.h"
#include "protocol/SprotoType/PGetCoffeeReward.h"
#include "protocol/SprotoType/PGetColaReward.h"
#include "protocol/SprotoType/PGetExpressReward.h"
#include "protocol/SprotoType/PGetRoomGoods.h"
#include "protocol/SprotoType/POneMoreCoffee.h"
#include "protocol/SprotoType/PRoomeGoodsInteractive.h"
#include "protocol/SprotoType/RoomGoodsData.h"

#include <map>
#include <memory>

namespace Norvane::RoomsRules {

constexpr int kCoolDownSeconds = 1800;
constexpr int kNotReady = 8003;        // the error code of a use refused
constexpr int kDialogueFirst = 2;      // the room event that plays a dialogue before the room opens
constexpr int kNothingThere = 19001;   // the error code of a garden reward that is not there
constexpr int kNoCoffee = 32003;       // the error code of a coffee that is not there
constexpr int kMembershipCard = 5001;  // the Recharge row of the coffee house's membership
constexpr int kBuffHeld = 32005;       // the error code of a drink while the reading buff is held

struct RoomsState {
    sproto::RecordList<SprotoType::RoomGoodsData> goods;
    ItemList rewards;
    std::shared_ptr<SprotoType::GardenData> garden;
    ItemList gardenRewards;
    std::shared_ptr<SprotoType::CafeData> cafe;
    // The garden and the coffee house as the sample has them, which every day brings back.
    SprotoType::GardenData sampleGarden;
    SprotoType::CafeData sampleCafe;
    int cupPrice = 0;
    std::map<int, int> greetings;  // character -> the dialogue of its room's entry
};

SprotoType::PGetRoomGoods::response GetRoomObjects(const SprotoType::PGetRoomGoods::request& req, LocalServerCall& call);
// A character with a greeting meets the player with that dialogue; other rooms have no event.
SprotoType::PEnterRoom::response EnterRoom(const SprotoType::PEnterRoom::request& req, LocalServerCall& call);
// A ready object pays its rewards and cools down; any other is refused (kNotReady).
SprotoType::PRoomeGoodsInteractive::response UseObject(const SprotoType::PRoomeGoodsInteractive::request& req, LocalServerCall& call);
SprotoType::PEnterGarden::response EnterGarden(const SprotoType::PEnterGarden::request& req, LocalServerCall& call);
// The cola, the cat (at its spot only) and the express box each give the garden rewards once a
// day; the cola gives the reading buff, refused while one is held (kBuffHeld).
SprotoType::PGetColaReward::response DrinkCola(const SprotoType::PGetColaReward::request& req, LocalServerCall& call);
SprotoType::PGetCatReward::response PetCat(const SprotoType::PGetCatReward::request& req, LocalServerCall& call);
SprotoType::PGetExpressReward::response OpenExpressBox(const SprotoType::PGetExpressReward::request& req, LocalServerCall& call);
SprotoType::PGetCafeData::response GetCafe(const SprotoType::PGetCafeData::request& req, LocalServerCall& call);
SprotoType::PEnterCafe::response EnterCafe(const SprotoType::PEnterCafe::request& req, LocalServerCall& call);
// The ready coffee, drunk once; gives the reading buff.
SprotoType::PGetCoffeeReward::response DrinkCoffee(const SprotoType::PGetCoffeeReward::request& req, LocalServerCall& call);
// One more cup while cups remain, for the cup's diamonds; gives the reading buff.
SprotoType::POneMoreCoffee::response BuyCup(const SprotoType::POneMoreCoffee::request& req, LocalServerCall& call);

// An object whose cool-down has ended is ready again (pushed).
void ReadyObjects(LocalServerCall& call);
// Every day the garden's cola, cat and express box and the coffee house's coffee and cups are
// there again, as the sample has them.
void NewDay(LocalServerCall& call, int days);
// A delivered membership card makes the player a member of the coffee house.
void JoinCafe(LocalServerCall& call);

}  // namespace Norvane::RoomsRules
