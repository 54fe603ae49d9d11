#pragma once
// A transparent layer at the top that plays the click effect wherever the player touches or
// clicks. Opened once, with no data, at UILevel::AlwayTop when the main screen is built; it stays
// open. Features switch the effect off and on with SwitchEfx.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Norvane {

class EffectPanelData : public UIPanelData {};

class EffectPanel : public UIPanel {
public:
    static constexpr const char* NAME = "EffectPanel";
    static constexpr const char* kEffectName = "Effect_Click";
    static constexpr int kSortIndex = 22010;

    void SwitchEfx(bool show) { stopEfx = !show; }
    bool effectStopped() const { return stopEfx; }
    // The click effect, once made.
    Engine::GameObject* clickEffect() const { return efx_common_click.Get(); }
    Engine::RectTransform* touchRoot() const { return root; }
    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void ClearUIComponents() override;
    void Update() override;

private:
    void PlayAt(float screenX, float screenY);

    Engine::Ref<Engine::GameObject> efx_common_click;
    bool stopEfx = false;
    std::shared_ptr<EffectPanelData> mData;
    Engine::RectTransform* root = nullptr;
};

}  // namespace Norvane
