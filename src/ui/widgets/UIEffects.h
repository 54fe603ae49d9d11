#pragma once
// Effects and badges on UI objects: an effect template from "Blueprints/Effects/" made under a
// parent and sorted above its screen, shown, hidden or cleared by name; the red point of a badge.
#include "engine/Math.h"

#include <string_view>

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Norvane {

class UIPanel;

class UIEffects {
public:
    static constexpr const char* EffectFolder = "Blueprints/Effects/";

    static Engine::GameObject* AddEffect(std::string_view name, Engine::Transform* parent, UIPanel* panel);
    static Engine::GameObject* AddEffect(std::string_view name, Engine::Transform* parent, int baseSortingOrder);
    static Engine::GameObject* AddEffectIfNotExsit(std::string_view name, Engine::Transform* parent, UIPanel* panel);
    static Engine::GameObject* AddEffectIfNotExsit(std::string_view name, Engine::Transform* parent,
                                                   int baseSortingOrder);
    static Engine::GameObject* ShowEffect(std::string_view name, Engine::Transform* parent, int baseSortingOrder);
    static Engine::GameObject* HideEffect(std::string_view name, Engine::Transform* parent);
    static Engine::GameObject* SetEffectActive(std::string_view name, Engine::Transform* parent, int baseSortingOrder,
                                               bool active);
    static void ClearEffect(std::string_view name, Engine::Transform* parent);
    // The effect under a mask rectangle, sized to cover it: scaled to the mask's width and height
    // divided by the UI root's horizontal scale, and raised by half that vertical scale / 100.
    static Engine::GameObject* AddMaskEffect(std::string_view name, Engine::RectTransform* mask, int baseSortingOrder);
    static void InitPanelEffect(Engine::Transform* transform, int baseSortingOrder);
    static void AddRedPoint(std::string_view name, Engine::Transform* parent, Engine::Vector2 position);
};

}  // namespace Norvane
