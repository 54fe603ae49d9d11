/*
 * Runs the switches screen: InitUI finds or makes the controls and sets their opening values,
 * RegisterUIEvent connects the handlers, and ClearUIComponents takes them off again. InitUI has to
 * come first, because the later steps reach the sliders through the references it stores. The
 * handlers write straight to GamePlayManager, the preferences or the engine's time scale, and the
 * panel keeps no copy of a switch's state, so the settings do not depend on the screen staying
 * open.
 */
#include "devtools/gm/GMPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/boot/GamePlayManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/SliderButton.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"

#include <array>

namespace Norvane {
namespace {

// The position in the array is the tab number. kSpeedTabs is derived from it and sets both the
// number of tabs built and the range OnSpeedChange accepts.
constexpr std::array<float, 4> kSpeeds{1, 2, 5, 10};
constexpr int kSpeedTabs = static_cast<int>(kSpeeds.size());

}  // namespace

SliderButton* GMPanel::cgSliderButton() const { return cgSliderButton_.Get(); }
SliderButton* GMPanel::guideSliderButton() const { return guideSliderButton_.Get(); }
SliderButton* GMPanel::messageSliderButton() const { return messageSliderButton_.Get(); }
SliderButton* GMPanel::spdSliderButton() const { return spdSliderButton_.Get(); }
TableGroup* GMPanel::speed() const { return speed_.Get(); }
Engine::Button* GMPanel::backBtn() const { return backBtn_.Get(); }

void GMPanel::ShowLog(const std::string& content) const { Engine::Log::Info("[ GMPanel:]{}", content); }

// Returns null when there is no slider at the path; SetSlider and the bind helper in
// RegisterUIEvent both accept that.
SliderButton* GMPanel::MakeSlider(const char* path) {
    Engine::Slider* slider = PanelParts::Get<Engine::Slider>(this, path);
    if (!slider) return nullptr;
    slider->SetWholeNumbers(true);
    SliderButton* button = slider->gameObject()->GetOrAddComponent<SliderButton>();
    // A button that already has its slider is left as it is, so it is not bound a second time.
    if (!button->sliderBtn) button->Bind(slider);
    return button;
}

void GMPanel::SetSlider(SliderButton* slider, float value) {
    if (!slider) return;
    if (Engine::Slider* s = slider->sliderBtn.Get()) s->SetValue(value);
    // Swap is called directly, so the button takes on the value even when the slider already stood
    // at it.
    slider->Swap(value);
}

void GMPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<GMPanelData>(data);
    backBtn_ = PanelParts::Get<Engine::Button>(this, "backBtn");
    cgSliderButton_ = MakeSlider("cgSliderButton");
    guideSliderButton_ = MakeSlider("guideSliderButton");
    messageSliderButton_ = MakeSlider("messageSliderButton");
    spdSliderButton_ = MakeSlider("spdSliderButton");
    speed_ = PanelParts::Get<TableGroup>(this, "speed");
    // Tabs are made only for an empty group; one that brings its own tabs keeps them.
    if (TableGroup* tabs = speed_.Get(); tabs && tabs->tableChilds.empty()) {
        for (int i = 0; i < kSpeedTabs; ++i) {
            Engine::GameObject* tab = PanelParts::Get<Engine::GameObject>(tabs->gameObject(), "tab" + std::to_string(i));
            auto* btn = tab->GetOrAddComponent<TableBtn>();
            if (!btn->button) btn->button = tab->GetOrAddComponent<Engine::Button>();
            tabs->tableChilds.push_back({btn, {}, {}});
        }
    }

    // The flags open at "on" whatever they hold; the preferences at their stored state.
    SetSlider(cgSliderButton_.Get(), 0);
    SetSlider(guideSliderButton_.Get(), 0);
    // A missing key reads as 0, and a stored value other than 0 shows as 1.
    SetSlider(messageSliderButton_.Get(), Engine::Preferences::GetInt(kNoDelay, 0) != 0 ? 1.0f : 0.0f);
    SetSlider(spdSliderButton_.Get(), Engine::Preferences::GetInt(kSPDCanBreak, 0) != 0 ? 1.0f : 0.0f);
    // The current time scale is not consulted: with scale 5 in force the screen still opens on tab
    // 0.
    if (TableGroup* tabs = speed_.Get()) tabs->InitChild(0, [this](int index) { OnSpeedChange(index); });
}

void GMPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { OnbackBtnClick(); });
    auto bind = [this](SliderButton* slider, void (GMPanel::*handler)(float)) {
        Engine::Slider* s = slider ? slider->sliderBtn.Get() : nullptr;
        // The panel itself is the key, the same one ClearUIComponents passes to RemoveListeners.
        if (s) s->onValueChanged.SetKeyedListener(this, [this, handler](float v) { (this->*handler)(v); });
    };
    bind(cgSliderButton_.Get(), &GMPanel::OncgSliderButtonValueChange);
    bind(guideSliderButton_.Get(), &GMPanel::OnguideSliderButtonValueChange);
    bind(messageSliderButton_.Get(), &GMPanel::OnmessageSliderButtonValueChange);
    bind(spdSliderButton_.Get(), &GMPanel::OnspdSliderButtonValueChange);
}

void GMPanel::OncgSliderButtonValueChange(float value) {
    // Position 0 means on: 0 gives true and 1 gives false. Without a manager the move changes
    // nothing.
    if (GamePlayManager* gpm = GamePlayManager::Instance()) gpm->ShowCG = value < 1;
}

void GMPanel::OnguideSliderButtonValueChange(float value) {
    if (GamePlayManager* gpm = GamePlayManager::Instance()) gpm->ShowGuideTest = value < 1;
}

// The sense is the reverse of the two flag sliders: position 1 stores 1 and position 0 stores 0.
void GMPanel::OnmessageSliderButtonValueChange(float value) { Engine::Preferences::SetInt(kNoDelay, value > 0 ? 1 : 0); }

void GMPanel::OnspdSliderButtonValueChange(float value) {
    Engine::Preferences::SetInt(kSPDCanBreak, value > 0 ? 1 : 0);
}

void GMPanel::OnSpeedChange(int index) {
    // The check must precede the casts, since a negative index would become a huge std::size_t.
    // Index 2 gives speed 5; index 4 is ignored.
    if (index < 0 || index >= kSpeedTabs) return;
    ShowLog("speed " + std::to_string(kSpeeds[static_cast<std::size_t>(index)]));
    Engine::Time::SetTimeScale(kSpeeds[static_cast<std::size_t>(index)]);
}

void GMPanel::OnbackBtnClick() { CloseSelf(false); }

void GMPanel::ClearUIComponents() {
    // Listeners go before the references are cleared, because the references are the way to the
    // sliders.
    for (SliderButton* slider : {cgSliderButton_.Get(), guideSliderButton_.Get(), messageSliderButton_.Get(),
                                 spdSliderButton_.Get()})
        if (Engine::Slider* s = slider ? slider->sliderBtn.Get() : nullptr) s->onValueChanged.RemoveListeners(this);
    backBtn_ = nullptr;
    cgSliderButton_ = guideSliderButton_ = messageSliderButton_ = spdSliderButton_ = nullptr;
    speed_ = nullptr;
}

NORVANE_REGISTER_PANEL(GMPanel)

}  // namespace Norvane
