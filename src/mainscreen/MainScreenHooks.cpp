/*
 * Answers the main screen's questions by passing them to the functions the features stored in the
 * MainScreenHooks instance. Entries that return a value go through Ask with an empty answer as
 * fallback, and entries that only act go through Run. The entry is read at each call, so one set
 * or replaced later counts from the next call on. To the caller a missing hook and a failing one
 * look alike; only the failing one leaves an error in the log.
 */
#include "mainscreen/MainScreenHooks.h"

#include "engine/Log.h"

#include <exception>
#include <utility>

namespace Norvane {
namespace {

// R is deduced from the fallback, and the hook's answer is converted to it. Only exceptions
// derived from std::exception are caught; others reach the caller.
template <class R, class F, class... A>
R Ask(const char* what, const F& hook, R fallback, A&&... args) {
    if (!hook) return fallback;
    try {
        return hook(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        Engine::Log::Error("MainScreenHooks: {} failed: {}", what, e.what());
    }
    return fallback;
}

// True means the hook ran to its end. Unset and throwing hooks both give false, which
// StartStandingPicDialog needs to decide whether it must answer by itself.
template <class F, class... A>
bool Run(const char* what, const F& hook, A&&... args) {
    if (!hook) return false;
    try {
        hook(std::forward<A>(args)...);
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("MainScreenHooks: {} failed: {}", what, e.what());
    }
    return false;
}

MainScreenHooks& H() { return MainScreenHooks::Instance(); }

}  // namespace

std::vector<std::string> MainScreenHooks::SkinsOf(const SprotoType::CharacterData& character) {
    return Ask("skins", H().skins, std::vector<std::string>(), character);
}
std::vector<int> MainScreenHooks::ActiveActivities() {
    return Ask("activeActivities", H().activeActivities, std::vector<int>());
}
std::shared_ptr<const SprotoType::ActivityData> MainScreenHooks::Activity(int id) {
    return Ask("activity", H().activity, std::shared_ptr<const SprotoType::ActivityData>(), id);
}
std::shared_ptr<SprotoType::SignInCatData> MainScreenHooks::SignInCat() {
    return Ask("signInCat", H().signInCat, std::shared_ptr<SprotoType::SignInCatData>());
}
bool MainScreenHooks::IsActivityTabAvailable() {
    return Ask("isActivityTabAvailable", H().isActivityTabAvailable, false);
}
std::shared_ptr<const SprotoType::TimeLimitPackData> MainScreenHooks::TimeLimitPack() {
    return Ask("timeLimitPack", H().timeLimitPack, std::shared_ptr<const SprotoType::TimeLimitPackData>());
}
void MainScreenHooks::TimeLimitPackPopup() { Run("timeLimitPackPopup", H().timeLimitPackPopup); }
std::optional<MainScreenHooks::BannerWindow> MainScreenHooks::BannerRow(int bannerId) {
    return Ask("bannerRow", H().bannerRow, std::optional<BannerWindow>(), bannerId);
}
void MainScreenHooks::InitBanner(Engine::GameObject* banner, const std::vector<int>& activityIds) {
    Run("initBanner", H().initBanner, banner, activityIds);
}
std::shared_ptr<const SprotoType::ArticleData> MainScreenHooks::ArticleRecord(int articleId) {
    return Ask("articleRecord", H().articleRecord, std::shared_ptr<const SprotoType::ArticleData>(), articleId);
}
void MainScreenHooks::PushDialogues() { Run("pushDialogues", H().pushDialogues); }
void MainScreenHooks::StartStandingPicDialog(UILevel level, int spdId, std::function<void(int ending)> done) {
    // Run gets done as an lvalue, so the hook's by-value parameter is a copy and done can still be
    // called below.
    if (Run("startStandingPicDialog", H().startStandingPicDialog, level, spdId, done)) return;
    Engine::Log::Info("MainScreenHooks: no standing-picture dialogue player; dialogue {} skipped", spdId);
    if (done) done(0);
}

}  // namespace Norvane
