#pragma once
// The loading screen: covers the screen while a scene loads asynchronously with its activation
// held back, shows a picture, a tip and a smoothed progress bar, stays up at least the minimum
// loading time, lets the scene activate, waits one second, runs the caller's callback once and
// hides itself (it stays built for the next load). A second open during a load starts no second
// load; its data (picture, tip, callback) is the one used when the running load ends.
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "ui/panels/UIPanel.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Slider;
class Text;
}  // namespace Engine

namespace Norvane {

// What the loading screen reads of a loading-picture row.
struct LoadingRow {
    std::string res;      // the loading picture's template name
    std::string content;  // the tip under it
};

class LoadingPanelData : public UIPanelData {
public:
    std::string SceneName;
    Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Single;
    std::shared_ptr<LoadingRow> loadingType;
    std::function<void()> callback;
};

class LoadingPanel : public UIPanel {
public:
    static constexpr const char* NAME = "LoadingPanel";
    bool KeepsMessageBarAway() const override { return true; }
    static constexpr int kSortIndex = 20510;
    static constexpr int kMinTimeConst = 1070;

    static inline float minLoadingTime = 3;

    bool IsLoading = false;
    float progressBar() const { return bar_; }
    std::string percentText() const;
    Engine::GameObject* loadingPicture() const { return loading_01.Get(); }

    void OnShow(const UIDataPtr& data) override;
    void OnProgressChanged(float progress);

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;
    void Update() override;

private:
    Engine::Routine LoadSceneCo();
    Engine::Routine WaitForOpen();
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    void Bind();

    Engine::Ref<Engine::GameObject> loading_01;
    std::shared_ptr<Engine::SceneOperation> asyncOperation;
    std::shared_ptr<LoadingPanelData> mData;
    double startLoadTime = -1;
    int sceneLoadedListener_ = 0;
    float bar_ = 0;

    Engine::GameObject* loadingRoot = nullptr;
    Engine::Text* loadingTpisText = nullptr;
    Engine::Slider* loadingSlider = nullptr;
    Engine::Text* progressbarValueText = nullptr;
    Engine::Text* loadingTips = nullptr;
};

}  // namespace Norvane
