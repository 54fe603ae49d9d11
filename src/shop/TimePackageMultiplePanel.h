#pragma once
// The time-limited offer of several packs, one TimePackageView each, with the countdown to the
// end of the offer. Rebuilt on every update; closes one frame later whenever the offer cannot be
// shown. Opened on Level2 by the main screen. Parts: cover, and below root: help, label, left_time,
// packs/reward_package_temple.
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace SprotoType {
class TimeLimitPackData;
}

namespace Norvane {

class CommonInfoView;
class CountDownView;
class TimePackageView;
struct TimeLimitPackPush;

class TimePackageMultiplePanelData : public UIPanelData {};

class TimePackageMultiplePanel : public UIPanel {
public:
    static constexpr const char* NAME = "TimePackageMultiplePanel";

    Engine::Text* label() const;
    CountDownView* leftTime() const;
    // The pack views made for the offer's entries, in order (hidden ones included).
    std::vector<TimePackageView*> Views() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

private:
    void UpdateInfo();
    void OnRechargeDataUpdate(int key, const EventArgs& args);
    Engine::Routine DelayClose();

    std::shared_ptr<SprotoType::TimeLimitPackData> info;
    const TimeLimitPackPush* data = nullptr;
    std::shared_ptr<TimePackageMultiplePanelData> mData;
    bool closing_ = false;
    Engine::Ref<CommonInfoView> commonInfo_;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Button> help_;
    Engine::Ref<Engine::Text> label_;
    Engine::Ref<CountDownView> left_time;
    Engine::Ref<TimePackageView> reward_package_temple;
};

}  // namespace Norvane
