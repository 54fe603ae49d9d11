/*
 * Binds handlers along two routes. The button overload of AddOnClickEvent edits the button's own
 * click list, while the other methods fetch a pointer or drag listener for the object and store
 * the action there under its key. Where no listener comes back, the action is dropped without a
 * log.
 */
#include "ui/widgets/UIInput.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/widgets/DragableEventListener.h"
#include "ui/widgets/PointerEventListener.h"

namespace Norvane {

using Engine::GameObject;
using Engine::Transform;

// Removal comes before the add; the other way round, the new action would go out with the old
// ones, since it carries the same key.
void UIInput::AddOnClickEvent(Engine::Button* button, const void* key, Action action, bool removeAll) {
    if (!button) return;
    if (removeAll) button->onClick.RemoveAllListeners();
    else button->onClick.RemoveListeners(key);
    button->onClick.AddListener(std::move(action), key);
}

// Passing the GameObject picks the overload below, so this tap is kept apart from button->onClick
// and survives a removeAll there.
void UIInput::AddOnClickUIEvent(Engine::Button* button, const void* key, Action action) {
    if (!button) return;
    AddOnClickEvent(button->gameObject(), key, std::move(action));
}

void UIInput::AddOnClickEvent(GameObject* object, const void* key, Action action) {
    auto* l = EventListener::Get<PointerEventListener>(object, false);
    if (l) l->onClick.SetKeyedListener(key, std::move(action));
}

// Each swipe direction is its own event, so one key can hold a separate action for all four on the
// same object.
void UIInput::AddSwipeLeft(GameObject* object, const void* key, FloatAction action) {
    if (auto* l = EventListener::Get<DragableEventListener>(object)) l->onSwipeLeft.SetKeyedListener(key, std::move(action));
}

void UIInput::AddSwipeRight(GameObject* object, const void* key, FloatAction action) {
    if (auto* l = EventListener::Get<DragableEventListener>(object)) l->onSwipeRight.SetKeyedListener(key, std::move(action));
}

void UIInput::AddSwipeUp(GameObject* object, const void* key, FloatAction action) {
    if (auto* l = EventListener::Get<DragableEventListener>(object)) l->onSwipeUp.SetKeyedListener(key, std::move(action));
}

void UIInput::AddSwipeDown(GameObject* object, const void* key, FloatAction action) {
    if (auto* l = EventListener::Get<DragableEventListener>(object)) l->onSwipeDown.SetKeyedListener(key, std::move(action));
}

// Uses the pointer listener of the button's object, so clearing the button's click list leaves the
// long press bound.
void UIInput::AddOnLongPressEvent(Engine::Button* button, const void* key, Action action) {
    if (!button) return;
    if (auto* l = EventListener::Get<PointerEventListener>(button->gameObject()))
        l->onLongPressTrigger.SetKeyedListener(key, std::move(action));
}

void UIInput::AddOnPress(GameObject* object, const void* key, Action action) {
    if (auto* l = EventListener::Get<PointerEventListener>(object)) l->onPointPress.SetKeyedListener(key, std::move(action));
}

}  // namespace Norvane
