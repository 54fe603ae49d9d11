#pragma once
// The pop-up where the player enters a friend's invitation code: OK sends the trimmed code (an
// empty box is refused with a toast; a box of blanks sends an empty code), an accepted code
// toasts and closes the pop-up, a refused one leaves it open with the request layer's message.
//
// Template parts: cover (button), title (picture), input (text box), cancel, oK (buttons).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Engine {
class Button;
class Image;
class InputField;
}  // namespace Engine

namespace Norvane {

class CommonInfoView;

class InviationCodeEnterCodePanelData : public UIPanelData {};

class InviationCodeEnterCodePanel : public UIPanel {
public:
    static constexpr const char* NAME = "InviationCodeEnterCodePanel";
    static constexpr int kNoCode = 283, kCodeAccepted = 284;

    void OnOk();
    Engine::InputField* input() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<InviationCodeEnterCodePanelData> mData;
    Engine::Ref<Engine::Button> cover_, cancel_, oK_;
    Engine::Ref<Engine::Image> title_;
    Engine::Ref<Engine::InputField> input_;
    Engine::Ref<CommonInfoView> commonInfo_;
};

}  // namespace Norvane
