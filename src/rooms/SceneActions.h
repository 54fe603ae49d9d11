#pragma once
// The basic scene steps (see IAction): switching an object on or off, playing an animation
// state, blocking input with the empty block screen, fading a UI group.
#include "engine/Ref.h"
#include "rooms/IAction.h"
#include "ui/panels/UILevel.h"

#include <string>

namespace Engine {
class Animator;
class CanvasGroup;
}  // namespace Engine

namespace Norvane {

// Template: target (object path), active.
class ActiveAction : public IAction {
public:
    static constexpr const char* TypeName = "ActiveAction";
    Engine::Ref<Engine::GameObject> target;
    bool active = false;
    bool InstantExecute(Engine::GameObject* runTarget, const ActionList& actions, int index) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

private:
    std::string targetPath_;
};

// Template: animator (object path), animStateName.
class AnimationAction : public IAction {
public:
    static constexpr const char* TypeName = "AnimationAction";
    Engine::Ref<Engine::Animator> animator;
    std::string animStateName;
    bool InstantExecute(Engine::GameObject* runTarget, const ActionList& actions, int index) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

private:
    std::string animatorPath_;
};

// Template: level (the UILevel number).
class BlockAction : public IAction {
public:
    static constexpr const char* TypeName = "BlockAction";
    UILevel level = UILevel::Level3;
    bool InstantExecute(Engine::GameObject* runTarget, const ActionList& actions, int index) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

// Template: canvasGroup (object path), duration (seconds), endValue (alpha).
class FadeAction : public IAction {
public:
    static constexpr const char* TypeName = "FadeAction";
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float duration = 0;
    float endValue = 0;
    Engine::Routine Execute(Engine::Ref<Engine::GameObject> runTarget, ActionList actions, int index,
                            StepResult& result) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

private:
    std::string groupPath_;
};

}  // namespace Norvane
