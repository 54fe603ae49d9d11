/*
 * Asks the features above navigation for data or actions and turns a missing or failing answer
 * into a plain default. Event records come from the EventRecords port; the other calls go through
 * the singleton's hooks by way of Ask, for hooks with a result, or Run, for those without.
 */
#include "navigation/NavigationHooks.h"

#include "engine/Log.h"
#include "mainscreen/EventRecords.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ShopData.h"

#include <exception>

namespace Norvane {
namespace {

// R is deduced from the fallback, which is returned when the hook is unset or throws a
// std::exception.
template <class R, class F, class... A>
R Ask(const char* what, const F& hook, R fallback, A&&... args) {
    if (!hook) return fallback;
    try {
        return hook(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        Engine::Log::Error("NavigationHooks: {} failed: {}", what, e.what());
    }
    return fallback;
}

// True means that the hook ran to its end; what it did before throwing is not undone.
template <class F, class... A>
bool Run(const char* what, const F& hook, A&&... args) {
    if (!hook) return false;
    try {
        hook(std::forward<A>(args)...);
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("NavigationHooks: {} failed: {}", what, e.what());
    }
    return false;
}

NavigationHooks& H() { return NavigationHooks::Instance(); }

}  // namespace

std::shared_ptr<const SprotoType::ActivityData> NavigationHooks::ActivityData(int id) {
    auto* events = Ports::Get<EventRecords>();
    return events ? events->Record(id) : nullptr;
}

int NavigationHooks::ActivityState(int id) {
    const auto record = ActivityData(id);
    return record ? record->state() : -1;
}

std::optional<NavigationHooks::ActivityRow> NavigationHooks::ActivityRowOf(int id) {
    // The fallback is a typed empty optional because a bare std::nullopt would make R nullopt_t,
    // to which the hook's result does not convert.
    return Ask("activityRow", H().activityRow, std::optional<ActivityRow>(), id);
}

bool NavigationHooks::InitHideAndSeekItem(Engine::GameObject* item, const HideAndSeek& row) {
    return Run("initHideAndSeekItem", H().initHideAndSeekItem, item, row);
}

std::shared_ptr<SprotoType::ShopData> NavigationHooks::ShopData() {
    return Ask("shopData", H().shopData, std::shared_ptr<SprotoType::ShopData>());
}

bool NavigationHooks::StoreJump(int goodsId) { return Run("storeJump", H().storeJump, goodsId); }

}  // namespace Norvane
