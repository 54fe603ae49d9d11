#pragma once
// A character icon the screen templates may use (the main screen's code does not): it marks
// itself as the chosen one (drawn on top, framed, scaled to 1.05) and moves to a reference
// rectangle's place and scale.
//
// Template values (paths below this object): "selection_bg", "locked", "hint",
// "selection_border", "button", "bg_name".
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Norvane {

class MainCharacterIconView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "MainCharacterIconView";
    static constexpr float kChosenScale = 1.05f;
    static void RegisterType();

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::GameObject> selection_bg;
    Engine::Ref<Engine::GameObject> locked;
    Engine::Ref<Engine::GameObject> hint;
    Engine::Ref<Engine::GameObject> selection_border;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> bg_name;
    // The rectangle the icon follows; its own until TransformToReference sets another.
    Engine::Ref<Engine::RectTransform> reference;

    void SetActive(bool active, float time);
    void TransformToReference(Engine::RectTransform* target, float time);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string selectionBgPath_, lockedPath_, hintPath_, selectionBorderPath_, buttonPath_, bgNamePath_;
};

}  // namespace Norvane
