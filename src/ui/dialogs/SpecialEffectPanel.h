#pragma once
// A full-screen tinted picture (or plain colour) that fades in, stays and fades out: flashes and
// fades through a colour between story steps. With autoClose the panel runs the whole fade and
// closes itself; without it, it stays faded in until FadeClose.
//
//   auto data = std::make_shared<SpecialEffectPanelData>();
//   data->color = Engine::Color{0, 0, 0, 1};
//   data->autoClose = true;
//   data->entertime = 0.6f; data->staytime = 0.1f; data->leavetime = 0.6f;
//   UIMgr::OpenPanel<SpecialEffectPanel>(UILevel::Level2, data);
#include "engine/Ease.h"
#include "engine/Math.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
}

namespace Norvane {

class SpecialEffectPanelData : public UIPanelData {
public:
    std::string spritename;  // a sprite of the atlases; empty for a plain colour
    Engine::Color color{1, 1, 1, 1};
    bool autoClose = false;
    Engine::Ease enterEase = Engine::Ease::OutBack;
    Engine::Ease leaveEase = Engine::Ease::InBack;
    float entertime = 0;
    float staytime = 0;
    float leavetime = 0;
};

class SpecialEffectPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SpecialEffectPanel";

    // Fades the picture out over leavetime, then closes the panel.
    void FadeClose();

    Engine::Image* effectImage() const { return effect; }
    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override { effect = nullptr; }

private:
    std::shared_ptr<SpecialEffectPanelData> mData;
    Engine::Image* effect = nullptr;
};

}  // namespace Norvane
