#pragma once
// What the main screen reads of the features above it: the outfits its figures wear, the event,
// recharge and story-card records behind its entries and start-up pop-ups, the banner strip, the
// phone chats it starts and the standing-picture dialogue before a first encounter (the timelines
// of the main 3D scene are the port MainSceneTimelines). Each feature
// fills its entries when it installs; an unset entry answers "none": no skins (the figure's first
// suit), no records, no banner, nothing started.
//
// Requests of later features and screens that need open data of a later feature are the typed
// entries of MainScreenPorts.h instead; screens without open data are opened by name (UIMgr).
//
// Kept in a singleton, so every test world starts without them. Main thread only.
#include "core/util/Singleton.h"
#include "ui/panels/UILevel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace SprotoType {
class ActivityData;
class ArticleData;
class CharacterData;
class SignInCatData;
class TimeLimitPackData;
}  // namespace SprotoType

namespace Norvane {

class MainScreenHooks : public Singleton<MainScreenHooks> {
    NORVANE_SINGLETON(MainScreenHooks);

public:
    // The sale window of a banner row (seconds of server time).
    struct BannerWindow {
        std::int64_t activeTime = 0;
        std::int64_t inactiveTime = 0;
        int typeSale = 0;
    };

    // ---- outfits ----
    // The skins of the character's current outfit (FashionModel.GetSkins).
    std::function<std::vector<std::string>(const SprotoType::CharacterData&)> skins;
    // ---- events ----
    // The ids of the held event records of state 1, in record order.
    std::function<std::vector<int>()> activeActivities;
    // The held event record of that id.
    std::function<std::shared_ptr<const SprotoType::ActivityData>(int id)> activity;
    // The seven-day sign-in record.
    std::function<std::shared_ptr<SprotoType::SignInCatData>()> signInCat;
    // ---- recharge ----
    std::function<bool()> isActivityTabAvailable;
    std::function<std::shared_ptr<const SprotoType::TimeLimitPackData>()> timeLimitPack;
    // Tells the server the new time-limited pack was seen.
    std::function<void()> timeLimitPackPopup;
    // ---- navigation ----
    // The Banner row of that id.
    std::function<std::optional<BannerWindow>(int bannerId)> bannerRow;
    // Fills the banner strip on `banner` with the event banners of `activityIds` (swipe off).
    std::function<void(Engine::GameObject* banner, const std::vector<int>& activityIds)> initBanner;
    // ---- story cards ----
    // The player's record of a story card.
    std::function<std::shared_ptr<const SprotoType::ArticleData>(int articleId)> articleRecord;
    // ---- phone chat ----
    // Starts the chats the server pushed that have no chat record yet.
    std::function<void()> pushDialogues;
    // ---- story playback ----
    // Plays a standing-picture dialogue on the layer and calls back with the ending reached.
    std::function<void(UILevel level, int spdId, std::function<void(int ending)> done)> startStandingPicDialog;

    // The entries asked safely: an unset or failing entry gives the "none" answer (the
    // dialogue's unset entry calls back at once with ending 0, so what waits for it goes on).
    static std::vector<std::string> SkinsOf(const SprotoType::CharacterData& character);
    static std::vector<int> ActiveActivities();
    static std::shared_ptr<const SprotoType::ActivityData> Activity(int id);
    static std::shared_ptr<SprotoType::SignInCatData> SignInCat();
    static bool IsActivityTabAvailable();
    static std::shared_ptr<const SprotoType::TimeLimitPackData> TimeLimitPack();
    static void TimeLimitPackPopup();
    static std::optional<BannerWindow> BannerRow(int bannerId);
    static void InitBanner(Engine::GameObject* banner, const std::vector<int>& activityIds);
    static std::shared_ptr<const SprotoType::ArticleData> ArticleRecord(int articleId);
    static void PushDialogues();
    static void StartStandingPicDialog(UILevel level, int spdId, std::function<void(int ending)> done);

private:
    MainScreenHooks() = default;
};

}  // namespace Norvane
