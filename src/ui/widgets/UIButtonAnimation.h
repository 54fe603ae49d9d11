#pragma once
// Button feedback without screen code. UIButtonAnimation relays down / up / enter / exit to the
// object's IAnimatable (UIScale: grow on hover, bounce on release) and queues the object's
// IActionable on each click; Execute runs the newest queued action. The event system delivers
// the up of a press before its click, so a click's action runs at the next release.
// EventTriggerAnimColor cross-fades the object's image to OnPress while pressed and back.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace Norvane {

class PointerEventListener;
class UIButtonAnimation;

class IActionable {
public:
    virtual ~IActionable() = default;
    virtual void Do(UIButtonAnimation* doButton) = 0;
};

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void OnDown(UIButtonAnimation* b) = 0;
    virtual void OnUp(UIButtonAnimation* b) = 0;
    virtual void OnEnter(UIButtonAnimation* b) = 0;
    virtual void OnExit(UIButtonAnimation* b) = 0;
};

class UIButtonAnimation : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IPointerClickHandler,
                          public Engine::IPointerEnterHandler,
                          public Engine::IPointerExitHandler {
public:
    Engine::Ref<Engine::Transform> Transform;

    IActionable* Actionable();
    IAnimatable* Animatable();
    void Execute();
    std::size_t queuedActions() const { return _actionStack.size(); }

    void OnPointerDown(Engine::PointerEventData&) override;
    void OnPointerUp(Engine::PointerEventData&) override;
    void OnPointerClick(Engine::PointerEventData&) override;
    void OnPointerEnter(Engine::PointerEventData&) override;
    void OnPointerExit(Engine::PointerEventData&) override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    template <class I>
    I* Find(Engine::Ref<Engine::Component>& cache);
    std::vector<Engine::Ref<Engine::Component>> _actionStack;
    Engine::Ref<Engine::Component> _actionable;
    Engine::Ref<Engine::Component> _animatable;
};

class UIScale : public Engine::Component, public IAnimatable {
public:
    float scale = 1.05f;
    float duration = 0.2f;

    void OnDown(UIButtonAnimation*) override {}
    void OnUp(UIButtonAnimation* b) override;
    void OnEnter(UIButtonAnimation* b) override;
    void OnExit(UIButtonAnimation* b) override;
    bool isOverButton() const { return _isOverButton; }

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void Grow(Engine::Transform* t);
    Engine::TweenRef _tween;
    bool _isOverButton = false;
    int _siblingIndex = 0;
};

class EventTriggerAnimColor : public Engine::Component {
public:
    Engine::Ref<Engine::Image> _Image;
    Engine::Color Normal = Engine::Color::white();
    Engine::Color OnPress = Engine::Color::white();
    float duration = 0.1f;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void Fade(Engine::Color target);
    // The listener the two handlers sit on; they are taken off again when this goes.
    Engine::Ref<PointerEventListener> _listener;
};

}  // namespace Norvane
