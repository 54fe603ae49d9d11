#pragma once
// What the navigation screens read of the features above them: the event table (the banner
// strip), the hidden objects' look (map scenes), and the shop (the jump hub's goods section). The
// held event records (the big map's event places, the jump hub's event sections) are the port
// EventRecords, read through ActivityData / ActivityState here. Each
// feature fills its entries when it installs; an unset entry answers "none": no event record
// (state -1), no event row, no shop record. Kept in a singleton, so every test world starts
// without them.
#include "core/util/Singleton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
}
namespace SprotoType {
class ActivityData;
class ShopData;
}  // namespace SprotoType

namespace Norvane {

struct HideAndSeek;

class NavigationHooks : public Singleton<NavigationHooks> {
    NORVANE_SINGLETON(NavigationHooks);

public:
    // What the banner strip reads of an event's row.
    struct ActivityRow {
        int id = 0;
        int priority = 0;
        std::string resBanner;  // "-1": no banner
        std::string effectValue = {};  // the event's settings (the first-recharge gift's reward rows)
    };

    // ---- events ----
    // The event table's row of that id.
    std::function<std::optional<ActivityRow>(int id)> activityRow;
    // Draws a hidden object from its row and makes a touch claim it (the event's item behaviour).
    std::function<void(Engine::GameObject* item, const HideAndSeek& row)> initHideAndSeekItem;
    // ---- shop ----
    // The shop record with its goods lists.
    std::function<std::shared_ptr<SprotoType::ShopData>()> shopData;
    // Moves the open store screen to the goods.
    std::function<void(int goodsId)> storeJump;

    // The entries asked safely: an unset or failing entry gives the "none" answer.
    // The held event record of that id; none when the event is not in the list (or the list
    // has not been fetched).
    static std::shared_ptr<const SprotoType::ActivityData> ActivityData(int id);
    // The state of that event, -1 without a record.
    static int ActivityState(int id);
    static std::optional<ActivityRow> ActivityRowOf(int id);
    // False when nobody draws the items (the object stays as its template has it).
    static bool InitHideAndSeekItem(Engine::GameObject* item, const HideAndSeek& row);
    static std::shared_ptr<SprotoType::ShopData> ShopData();
    // False when nobody answers (the store screen is not built).
    static bool StoreJump(int goodsId);

private:
    NavigationHooks() = default;
};

}  // namespace Norvane
