#pragma once
// A character entry of a collection template: a locked character (record state 1) shows the
// locked head and says so when tapped ("人物未解锁！"); another shows the character's head and
// hands its id to the callback.
//
// Parts by path below the entry: charInfo, unChooseImage, chooseImage, iconImage, btn.
#include "ui/panels/UIElement.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace Norvane {

class CardPanelCharInfo : public UIElement {
public:
    static constexpr const char* TypeName = "CardPanelCharInfo";
    static constexpr const char* kLockedText = "人物未解锁！";

    void InitUI(std::function<void(int charId)> callback);
    void SetSelectedState(bool selected);
    void Clear();
    std::string ComponentName() const override { return TypeName; }

    int m_charaType = 0;
    Engine::GameObject* charInfo = nullptr;
    Engine::GameObject* unChooseImage = nullptr;
    Engine::GameObject* chooseImage = nullptr;
    Engine::Image* iconImage = nullptr;
    Engine::Button* btn = nullptr;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

}  // namespace Norvane
