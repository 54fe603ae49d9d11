#pragma once
// The panel of the reactive test bench; its controls are bound to each other through streams:
// every click of Button logs "按下按钮", every text of InputField is copied into Text, and Toggle
// switches whether Button can be pressed.
#include "devtools/framework/rx/CompositeDisposable.h"
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace Engine

namespace Norvane {

class UITestReactiveData : public UIPanelData {};

class UITestReactive : public UIPanel {
public:
    void ProcessMsg(int eventId, QMsg* msg) override;

    Engine::Toggle* toggle() const { return Toggle; }
    Engine::Button* button() const { return Button; }
    Engine::InputField* inputField() const { return InputField; }
    Engine::Text* text() const { return Text; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<UITestReactiveData> mData;
    Rx::CompositeDisposable bindings_;
    Engine::Toggle* Toggle = nullptr;
    Engine::Button* Button = nullptr;
    Engine::InputField* InputField = nullptr;
    Engine::Text* Text = nullptr;
};

}  // namespace Norvane
