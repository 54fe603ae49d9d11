#pragma once
// The GM switches (developer builds): four two-position sliders and the game speed.
//
//   cgSliderButton      below 1: the opening CG is shown (GamePlayManager::ShowCG)
//   guideSliderButton   below 1: guides run (GamePlayManager::ShowGuideTest)
//   messageSliderButton above 0: preference "NoDelay" 1, the chat skips its waits
//   spdSliderButton     above 0: preference "SPDCanBreak" 1, a tap completes a typed line
//   speed               tabs 0..3: time scale 1, 2, 5, 10 (kept after the screen closes)
//
// Every opening shows the CG and guide sliders at 0 whatever the flags hold, and the preference
// sliders at their stored state; the values set while opening call no handler, nor does the
// speed tab 0 selected then. backBtn closes the screen.
#include "devtools/gm/GMPanelData.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class Slider;
}  // namespace Engine

namespace Norvane {

class SliderButton;
class TableGroup;

class GMPanel : public UIPanel {
public:
    static constexpr const char* NAME = "GMPanel";
    static constexpr const char* kNoDelay = "NoDelay";
    static constexpr const char* kSPDCanBreak = "SPDCanBreak";

    void OncgSliderButtonValueChange(float value);
    void OnguideSliderButtonValueChange(float value);
    void OnmessageSliderButtonValueChange(float value);
    void OnspdSliderButtonValueChange(float value);
    void OnSpeedChange(int index);
    void OnbackBtnClick();

    SliderButton* cgSliderButton() const;
    SliderButton* guideSliderButton() const;
    SliderButton* messageSliderButton() const;
    SliderButton* spdSliderButton() const;
    TableGroup* speed() const;
    Engine::Button* backBtn() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    SliderButton* MakeSlider(const char* path);
    static void SetSlider(SliderButton* slider, float value);
    void ShowLog(const std::string& content) const;

    std::shared_ptr<GMPanelData> mData;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<SliderButton> cgSliderButton_, guideSliderButton_, messageSliderButton_, spdSliderButton_;
    Engine::Ref<TableGroup> speed_;
};

}  // namespace Norvane
