#pragma once
// Looks of UI objects: a short fade in or out, and a button drawn as usable or not.
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Norvane {

class UILooks {
public:
    static constexpr float FadeDuration = 0.15f;
    // Shows the object and fades it in; a fade-out still running is ended first.
    static void PanelFadeIn(Engine::GameObject* object);
    // Fades the object out and hides it at the end.
    static void PanelFadeOut(Engine::GameObject* object);
    // Tints the pictures below white (usable) or black (not).
    static void UpdateBtnState(Engine::Transform* transform, bool valid);
};

}  // namespace Norvane
