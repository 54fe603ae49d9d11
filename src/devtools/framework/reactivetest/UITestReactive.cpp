/*
 * Finds the panel's controls by name, then ties them together with stream subscriptions held in
 * bindings_. InitUI has to run before RegisterUIEvent, which passes the found pointers to the
 * streams.
 */
#include "devtools/framework/reactivetest/UITestReactive.h"

#include "core/util/ObjectExtension.h"
#include "devtools/framework/rx/UiStreams.h"
#include "engine/Finder.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

void UITestReactive::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ UITestReactive:]ProcessMsg {0} is not implemented", eventId);
}

void UITestReactive::InitUI(const UIDataPtr& data) {
    mData = UIData::As<UITestReactiveData>(data);
    Engine::GameObject* go = gameObject();
    Toggle = Engine::Find<Engine::Toggle>(go, "Toggle");
    Button = Engine::Find<Engine::Button>(go, "Button");
    InputField = Engine::Find<Engine::InputField>(go, "InputField");
    Text = Engine::Find<Engine::Text>(go, "Text");
}

void UITestReactive::RegisterUIEvent() {
    bindings_.Add(Rx::UiStreams::OnClickAsObservable(Button).Subscribe(
        [this](const Rx::Unit&) { ObjectExtension::LogInfo(*this, "按下按钮"); }));
    bindings_.Add(Rx::UiStreams::SubscribeToText(Rx::UiStreams::OnValueChangedAsObservable(InputField), Text));
    // The toggle's value is passed on as the button's interactable state, so switching it off
    // blocks presses.
    bindings_.Add(Rx::UiStreams::SubscribeToInteractable(Rx::UiStreams::OnValueChangedAsObservable(Toggle), Button));
}

void UITestReactive::ClearUIComponents() {
    // Ends the subscriptions before the pointers are cleared, since the click handler uses this
    // panel. Dispose is final: a binding added to this set afterwards would be ended at once.
    bindings_.Dispose();
    Toggle = nullptr;
    Button = nullptr;
    InputField = nullptr;
    Text = nullptr;
}

NORVANE_REGISTER_PANEL(UITestReactive)

}  // namespace Norvane
