/*
 * Gives callers one guarded way to ask each entry of the singleton, whether or not it is set and
 * whether or not it throws. The getters hand their entry and a "none" value to Ask, while
 * UpdateActionSlider, which has no value to return, repeats the same guard by itself.
 */
#include "articles/ArticleHooks.h"

#include "engine/Log.h"

#include <exception>

namespace Norvane {
namespace {

// Calls the entry; unset or throwing, the fallback.
template <class R, class F, class... A>
R Ask(const char* what, const F& entry, R fallback, A&&... args) {
    // An unset entry is a normal state and is not logged; a throwing one is.
    if (!entry) return fallback;
    try {
        return entry(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        Engine::Log::Error("ArticleHooks: {} failed: {}", what, e.what());
    }
    return fallback;
}

}  // namespace

// R is written out because std::nullopt alone would be deduced as std::nullopt_t and not as the
// optional.
std::optional<ArticleHooks::CharacterRecord> ArticleHooks::CharacterRecordOf(int chr) {
    return Ask<std::optional<CharacterRecord>>("characterRecord", Instance().characterRecord, std::nullopt, chr);
}

int ArticleHooks::PlayerLevel() { return Ask<int>("playerLevel", Instance().playerLevel, 0); }

bool ArticleHooks::CheckRedPoint(int module, int id) {
    return Ask<bool>("checkRedPoint", Instance().checkRedPoint, false, module, id);
}

bool ArticleHooks::BadgesActive(const std::vector<int>& badges, int chr) {
    return Ask<bool>("badgesActive", Instance().badgesActive, false, badges, chr);
}

int ArticleHooks::DivingChrId(const std::any& data) { return Ask<int>("divingChrId", Instance().divingChrId, 0, data); }


// Ask cannot serve here: its fallback parameter cannot have the type void.
void ArticleHooks::UpdateActionSlider(int cur, int max) {
    const auto& entry = Instance().updateActionSlider;
    if (!entry) return;
    try {
        entry(cur, max);
    } catch (const std::exception& e) {
        Engine::Log::Error("ArticleHooks: updateActionSlider failed: {}", e.what());
    }
}

bool ArticleHooks::CanEventDisplay(int textType) {
    return Ask<bool>("canEventDisplay", Instance().canEventDisplay, false, textType);
}

Engine::Component* ArticleHooks::InitEventMarker(Engine::GameObject* marker, int id, bool record) {
    return Ask<Engine::Component*>("initEventMarker", Instance().initEventMarker, nullptr, marker, id, record);
}

}  // namespace Norvane
