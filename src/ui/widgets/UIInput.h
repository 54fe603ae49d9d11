#pragma once
// Binding taps, presses and swipes to handlers. An action is identified by a key, usually its
// owner (`this`). Binding with a key first removes what that key held on the same event (or, with
// removeAll, every listener), so a screen that binds again on refresh never runs a handler twice.
// An action bound without a key (null) has no identity and is only added.
//
//   UIInput::AddOnClickEvent(closeBtn_.Get(), this, [this] { CloseSelf(); });
#include <functional>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Norvane {

class UIInput {
public:
    using Action = std::function<void()>;
    using FloatAction = std::function<void(float)>;

    static void AddOnClickEvent(Engine::Button* button, const void* key, Action action, bool removeAll = false);
    // A tap on the button's object through its pointer listener (beside the button's own click).
    static void AddOnClickUIEvent(Engine::Button* button, const void* key, Action action);
    static void AddOnClickEvent(Engine::GameObject* object, const void* key, Action action);
    static void AddSwipeLeft(Engine::GameObject* object, const void* key, FloatAction action);
    static void AddSwipeRight(Engine::GameObject* object, const void* key, FloatAction action);
    static void AddSwipeUp(Engine::GameObject* object, const void* key, FloatAction action);
    static void AddSwipeDown(Engine::GameObject* object, const void* key, FloatAction action);
    static void AddOnLongPressEvent(Engine::Button* button, const void* key, Action action);
    static void AddOnPress(Engine::GameObject* object, const void* key, Action action);
};

}  // namespace Norvane
