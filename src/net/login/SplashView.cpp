/*
 * Decides at start between a timed advice sequence and going straight on; both paths end in
 * ShowLogin, which picks the background and opens the login panel. The sequence is a coroutine
 * that writes adviceAlpha frame by frame, so on that path the login panel waits for its end.
 */
#include "net/login/SplashView.h"

#include "core/boot/GamePlayManager.h"
#include "engine/Analytics.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "net/login/LoginBGModel.h"
#include "net/login/LoginPanel.h"
#include "ui/atlas/TexIconNames.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {
namespace {
// A random row of the login-background table, pictured by its texture-icon row.
std::string PictureOfRandomRow() {
    const LoginBG* row = LoginBGModel::Instance().GetBgByRandom();
    // No row ends here without a log line, while a row whose icon cannot be resolved is logged;
    // both give an empty string.
    if (!row) return {};
    auto* names = Ports::Get<TexIconNames>();
    std::optional<std::string> pic = names ? names->PicName(row->texiconID) : std::nullopt;
    if (!pic) Engine::Log::Warn("login background {}: no texture-icon row {}", row->id, row->texiconID);
    return pic.value_or(std::string());
}
}  // namespace

void SplashView::Awake() { Engine::Analytics::Current().UploadEvent("100", " "); }

void SplashView::Start() {
    auto* gpm = GamePlayManager::Instance();
    // Without a manager the advice counts as switched on.
    const bool advice = gpm ? gpm->ShowAdvice : true;
    if (Engine::Preferences::GetInt(GamePlayManager::IsReloadKey, 0) != 0 || !advice) {
        ShowLogin();
        return;
    }
    StartCoroutine(ShowAdvice());
}

Engine::Routine SplashView::ShowAdvice() {
    adviceShown = true;
    // The fade is timed by frames of scaled time; the hold ignores the time scale.
    for (double t = 0; t < 1.0; t += Engine::Time::deltaTime()) {
        adviceAlpha = static_cast<float>(t);
        co_await Engine::NextFrame{};
    }
    // The loop leaves its last alpha below 1, so the end value is set explicitly.
    adviceAlpha = 1;
    co_await Engine::WaitRealSeconds(2.0);
    for (double t = 0; t < 1.0; t += Engine::Time::deltaTime()) {
        adviceAlpha = static_cast<float>(1.0 - t);
        co_await Engine::NextFrame{};
    }
    adviceAlpha = 0;
    ShowLogin();
}

void SplashView::ShowLogin() {
    // Clears the restart mark once it has been used; left set, it would make the next start skip
    // the advice too.
    Engine::Preferences::SetInt(GamePlayManager::IsReloadKey, 0);
    const std::string pic = PictureOfRandomRow();
    // An empty name leaves any earlier background in place.
    if (!pic.empty()) background = "Textures/Texture/SpdsBG/" + pic;
    if (background.empty()) Engine::Log::Warn("no login background to show");
    UIMgr::OpenPanel<LoginPanel>(UILevel::Level1);
}

}  // namespace Norvane
