#pragma once
// A dream-chapter button of a collection template: a click hands its dream type and chapter type
// (the story modes' values) to the callback.
//
// Parts by path below the button: unChooseImage, chooseImage, btn.
#include "ui/panels/UIElement.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class PropertyVisitor;
}  // namespace Engine

namespace Norvane {

class CardPanelCardBtnItem : public UIElement {
public:
    static constexpr const char* TypeName = "CardPanelCardBtnItem";

    void InitUI(std::function<void(int dreamType, int dreamChapterType)> callback);
    void SetSelectedState(bool selected);
    void Clear();
    std::string ComponentName() const override { return TypeName; }
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

    int m_DreamType = 0;
    int m_DreamChapterType = 0;
    Engine::GameObject* unChooseImage = nullptr;
    Engine::GameObject* chooseImage = nullptr;
    Engine::Button* btn = nullptr;
};

}  // namespace Norvane
