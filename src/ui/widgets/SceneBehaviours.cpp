/*
 * Connects buttons to jumps and events, runs delayed callbacks and opens windows from templates.
 * JumpHelp and SceneEventTrigger work alike: Bind attaches a click handler through UGUIHelper, and
 * the handler reads jumpId or eventTrigger when clicked, so a later change needs no new Bind.
 */
#include "ui/widgets/SceneBehaviours.h"

#include "core/events/QEventSystem.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/JumpNames.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/widgets/UGUIHelper.h"

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(JumpHelp, "JumpHelp")
ENGINE_REGISTER_COMPONENT_AS(SceneEventTrigger, "SceneEventTrigger")
ENGINE_REGISTER_COMPONENT_AS(WindowManager, "WindowManager")
ENGINE_REGISTER_COMPONENT_AS(UIAction, "UIAction")

void JumpHelp::Bind() { UGUIHelper::AddOnClickEvent(button.Get(), this, [this] { OnClick(); }); }

void JumpHelp::SetData(int id, std::function<void()> callback) {
    jumpId = id;
    std::optional<std::string> tip = JumpNames::Of(id);
    // An id without a name keeps the current label, but the new id and callback still take effect.
    if (Engine::Text* l = btnlbl.Get(); l && tip) l->SetText(*tip);
    _callback = std::move(callback);
}

void JumpHelp::OnClick() {
    Ports::Call(OpenCommonJump{jumpId});
    if (_callback) _callback();
}

void JumpHelp::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("jumpId", jumpId); }

void SceneEventTrigger::Bind() {
    // A button assigned beforehand wins over the one on the same object.
    if (!button) button = GetComponent<Engine::Button>();
    UGUIHelper::AddOnClickEvent(button.Get(), this, [this] { OnButtonClick(); });
}

void SceneEventTrigger::OnButtonClick() { QEventSystem::SendEvent(eventTrigger); }

void SceneEventTrigger::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("eventTrigger", eventTrigger); }

void DelayHelp::WaitForSecondToExecute(Engine::Component* component, float second, std::function<void()> callback) {
    // Without a component there is nothing to run the coroutine on, so the callback is dropped.
    if (!component) return;
    component->StartCoroutine(ToExecute(second, std::move(callback)));
}

// Parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle by the first resume.
Engine::Routine DelayHelp::ToExecute(float second, std::function<void()> callback) {
    // The first resume is always on a later frame, so 0 seconds never calls back at once.
    co_await Engine::NextFrame();
    if (second > 0) co_await Engine::WaitSeconds(second);
    if (callback) callback();
}

Engine::GameObject* WindowManager::OpenWindow(const std::string& windowName) {
    auto tpl = Engine::Resources::LoadTemplate(std::string(fullPath) + windowName);
    if (!tpl) {
        Engine::Log::Error("WindowManager: no window {}", windowName);
        return nullptr;
    }
    Engine::GameObject* go = Engine::Instantiate(*tpl, static_cast<Engine::GameObject*>(nullptr));
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(Engine::Vector3::zero());
    go->transform()->SetLocalRotation(Engine::Quaternion::identity());
    go->transform()->SetLocalScale(Engine::Vector3::one());
    go->SetName(windowName);
    // Passing false keeps the local values reset above, so the window sits at this object's
    // origin, unrotated and at scale 1 relative to it.
    go->transform()->SetParent(transform(), false);
    go->SetActive(true);
    return go;
}

void UIAction::Do(UIButtonAnimation*) { Engine::Log::Info("UIAction over"); }

}  // namespace Norvane
