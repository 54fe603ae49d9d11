#pragma once
// The garden and coffee-house family of the shared CommonProxy: entering the garden, the cola,
// cat and express-box rewards, entering the coffee house and its two coffee requests, the
// coffee-house record (fetched at login, replaced by its push) and the garden push (posted as
// OnBackyardGardenRefresh with the pushed GardenData; nothing is kept).
//
//   GardenRequests::RequestCatReward(spot + 1, [](int itemId) { ... });
//
// Each request keeps its own continuation; a reply with a non-zero result calls nothing (the
// connection layer shows the error). Install binds the login fetch and the two pushes into
// CommonProxy's seams and answers the garden entry's "RequestEnterGarden". Main thread only.
#include "sproto/Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace SprotoType {
class CafeData;
class GardenData;
class ItemData;
}  // namespace SprotoType

namespace Norvane {

class CommonProxy;

class GardenRequests {
public:
    using Items = sproto::RecordList<SprotoType::ItemData>;

    static void Install();

    // PEnterGarden; the callback gets the reply's garden record.
    static void RequestEnterGarden(std::function<void(std::shared_ptr<SprotoType::GardenData>)> callback);
    // PGetColaReward; calls back, then toasts each item.
    static void RequestGetColaReward(std::function<void()> callback);
    // PGetCatReward with the 1-based spot; calls back with the first item's id (not at all for a
    // reply without items).
    static void RequestCatReward(int pos, std::function<void(int itemId)> callback);
    // PGetExpressReward; calls back with the reward list.
    static void RequestExpressReward(std::function<void(const Items&)> callback);
    // PEnterCafe; keeps the reply's record, then calls back with it and the entry dialogue.
    static void RequestEnterCoffeeHouse(std::function<void(std::shared_ptr<SprotoType::CafeData>, int spdsId)> callback);
    // PGetCoffeeReward and POneMoreCoffee.
    static void RequestDrinkCoffee(std::function<void()> callback);
    static void RequestDrinkCoffeeAgain(std::function<void()> callback);
    // PGetCafeData (at login): keeps the reply's record.
    static void RequestCafeData();

    // The held coffee-house record; none before the first reply.
    static std::shared_ptr<SprotoType::CafeData> GetCoffeeData();
    // The held record lists the song.
    static bool CheckCoffeeBGM(int bgmDocId);
    // The held record says the coffee house is open (cafe_state 1); false without a record.
    static bool CoffeeHouseOpen();
};

}  // namespace Norvane
