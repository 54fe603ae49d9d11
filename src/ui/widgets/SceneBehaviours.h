#pragma once
// Small behaviours of screen and scene templates: a jump button (JumpHelp), a button that posts
// an event (SceneEventTrigger), a delayed call on a component (DelayHelp), a window opener
// (WindowManager), a button action that only reports its end (UIAction) and the argument record
// of a switch between main-screen sections (SwitchNavHelp).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/widgets/UIButtonAnimation.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class JumpHelp : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> btnlbl;
    int jumpId = 0;
    std::function<void()> _callback;

    void SetData(int id, std::function<void()> callback);
    void OnClick();
    // Binds the button (done when created; again after setting it).
    void Bind();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }
};

class SceneEventTrigger : public Engine::Component {
public:
    int eventTrigger = 0;
    Engine::Ref<Engine::Button> button;

    void OnButtonClick();
    void Bind();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }
};

class DelayHelp {
public:
    // Calls back after `second` seconds of game time, on a later frame even for 0; the wait
    // lives and dies with the component's object.
    static void WaitForSecondToExecute(Engine::Component* component, float second, std::function<void()> callback);
    static Engine::Routine ToExecute(float second, std::function<void()> callback);
};

class WindowManager : public Engine::Component {
public:
    static constexpr const char* fullPath = "Resources/Blueprints/Window/";
    // The window template built under this object, named windowName; null when missing.
    Engine::GameObject* OpenWindow(const std::string& windowName);

protected:
    bool WantsFrameUpdates() const override { return false; }
};

class UIAction : public Engine::Component, public IActionable {
public:
    void Do(UIButtonAnimation* doButton) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

struct SwitchNavHelp {
    int last = 0;  // the main-screen section left
    int next = 0;  // the section entered
};

}  // namespace Norvane
