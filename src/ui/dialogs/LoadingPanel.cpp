/*
 * Runs one scene load at a time behind a picture and a progress bar. OnShow starts LoadSceneCo,
 * which holds activation back; Update feeds OnProgressChanged a target made of elapsed time and
 * load progress, and activation is allowed when that reaches about 1. The scene-loaded listener
 * then calls OnSceneLoaded, which drops the operation and starts WaitForOpen for the callback and
 * the hiding. IsLoading guards the start, and Update works only while asyncOperation is set.
 */
#include "ui/dialogs/LoadingPanel.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Norvane {

void LoadingPanel::Bind() {
    Engine::GameObject* go = gameObject();
    loadingRoot = PanelParts::Get<Engine::GameObject>(go, "loadingRoot");
    loadingTpisText = PanelParts::Get<Engine::Text>(go, "loadingTpisText");
    loadingSlider = PanelParts::Get<Engine::Slider>(go, "loadingSlider");
    // The bar shows how far the load is; a finger does not move it.
    if (loadingSlider) loadingSlider->SetInteractable(false);
    progressbarValueText = PanelParts::Get<Engine::Text>(go, "progressbarValueText");
    loadingTips = PanelParts::Get<Engine::Text>(go, "loadingTips");
}

void LoadingPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<LoadingPanelData>(data);
    SetLayerSortIndex(kSortIndex);
    Bind();
}

void LoadingPanel::ClearUIComponents() {
    loadingRoot = nullptr;
    loadingTpisText = nullptr;
    loadingSlider = nullptr;
    progressbarValueText = nullptr;
    loadingTips = nullptr;
}

std::string LoadingPanel::percentText() const {
    return progressbarValueText ? progressbarValueText->text() : std::string();
}

void LoadingPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<LoadingPanelData>(data);
    if (!loadingRoot) Bind();

    const LoadingRow* row = mData->loadingType.get();
    if (row && !row->res.empty()) {
        // A picture from an earlier load is found by name and reused; SetName below keeps that
        // lookup working for an instantiated one.
        Engine::GameObject* picture = PanelParts::Find<Engine::GameObject>(loadingRoot, row->res);
        if (!picture) {
            picture = Engine::Instantiate(fmt::format("Blueprints/Loading/{0}", row->res), loadingRoot);
            if (!picture) picture = Engine::GameObject::Create(row->res, loadingRoot);
            picture->SetName(row->res);
        }
        loading_01 = picture;
        picture->SetActive(true);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::Bgm, true, 1.0f);

    // The steps above also run for a show during a load; those below reset the progress state and
    // belong to a new load only.
    if (IsLoading) return;

    if (progressbarValueText) progressbarValueText->SetText("0%");
    if (loadingTips) loadingTips->SetText(row ? row->content : std::string());
    // minLoadingTime is static, so a value read here stays for later loads, and a failed lookup
    // keeps the last one, 3 at the start.
    if (auto seconds = DialogTables::ConstIntOf(kMinTimeConst))
        minLoadingTime = static_cast<float>(*seconds);
    else
        Engine::Log::Warn("[ LoadingPanel:]no minimum loading time {0}, keeping {1}", kMinTimeConst, minLoadingTime);
    startLoadTime = Engine::Time::realtimeSinceStartup();
    IsLoading = true;
    bar_ = 0;
    if (loadingSlider) loadingSlider->SetValue(0);
    Engine::Ref<LoadingPanel> self(this);
    // Registered before the coroutine starts, so the event of this load cannot be missed. The
    // lambda tests a Ref because the panel may be gone when the event comes.
    sceneLoadedListener_ = Engine::SceneManager::AddSceneLoaded([self](Engine::Scene& scene, Engine::LoadSceneMode mode) {
        if (LoadingPanel* panel = self.Get()) panel->OnSceneLoaded(scene, mode);
    });
    StartCoroutine(LoadSceneCo());
}

Engine::Routine LoadingPanel::LoadSceneCo() {
    asyncOperation = Engine::SceneManager::LoadSceneAsync(mData->SceneName, mData->loadSceneMode);
    if (!asyncOperation) co_return;
    asyncOperation->SetAllowSceneActivation(false);
    // A plain frame loop: no capturing temporary lives across the suspension.
    const std::shared_ptr<Engine::SceneOperation> op = asyncOperation;
    while (!op->isDone()) co_await Engine::NextFrame();
}

void LoadingPanel::Update() {
    if (!asyncOperation) return;
    float timePart = 0;
    // -1 until the first load; a load that starts at real time 0 counts its time as well.
    if (startLoadTime >= 0) {
        const double elapsed = Engine::Time::realtimeSinceStartup() - startLoadTime;
        timePart = elapsed <= minLoadingTime && minLoadingTime > 0
                       ? static_cast<float>(elapsed / minLoadingTime * 0.5)
                       : 0.5f;
    }
    // Time and loading each make up half of the target. With a minimum of 3 seconds, 1.5 elapsed
    // gives 0.25 and a load progress of 0.45 gives 0.25, so the target is 0.5; a progress of 0.9
    // fills the load half.
    const float loadPart = asyncOperation->progress() / 0.9f * 0.5f;
    OnProgressChanged(timePart + loadPart);
}

void LoadingPanel::OnProgressChanged(float progress) {
    // Moves by a share of the remaining gap: a frame of 0.02 s covers a tenth of it, and the cap
    // of 1 keeps a frame longer than 0.2 s from overshooting.
    bar_ = bar_ + (progress - bar_) * std::min(1.0f, Engine::Time::deltaTime() * 5.0f);
    if (std::fabs(progress - 1.0f) < 0.01f) {
        bar_ = 1;
        if (asyncOperation) asyncOperation->SetAllowSceneActivation(true);
    }
    if (loadingSlider) loadingSlider->SetValue(bar_);
    if (progressbarValueText) progressbarValueText->SetText(fmt::format("{0}%", static_cast<int>(bar_ * 100)));
}

void LoadingPanel::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode) {
    // Only the scene of the running operation counts; events for other scenes leave the listener
    // in place.
    if (!asyncOperation || asyncOperation->scene() != &scene) return;
    Engine::SceneManager::RemoveListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
    bar_ = 1;
    if (loadingSlider) loadingSlider->SetValue(1);
    Engine::SceneManager::SetActiveScene(scene);
    asyncOperation.reset();
    ShowLog("OnSceneLoaded");
    StartCoroutine(WaitForOpen());
}

Engine::Routine LoadingPanel::WaitForOpen() {
    Engine::Resources::UnloadUnusedAssets();
    ShowLog("WaitForOpen1");
    co_await Engine::WaitSeconds(1);
    IsLoading = false;
    ShowLog("WaitForOpen2");
    if (mData) {
        // Moved out and cleared before the call, so the same data cannot run its callback twice.
        auto callback = std::move(mData->callback);
        mData->callback = nullptr;
        if (callback) callback();
    }
    // Hiding the panel ends this routine, so it comes last.
    if (Engine::GameObject* picture = loading_01.Get()) picture->SetActive(false);
    ShowLog("WaitForOpen3");
    HideSelf();
}

NORVANE_REGISTER_PANEL(LoadingPanel)

}  // namespace Norvane
