#pragma once
// One chapter row of the collection's modern and ancient tabs: the card's tile, the chapter
// title ("第三章" through the chapter-title text), the description once the story is read (the
// unread mark before), and the card's badge. A click on the row's button (over the whole row;
// the tile's own button is hidden under it) opens the card's detail screen.
//
// Parts by path below the row: card_reference, button, title, desc, unknow, redPoint.
#include "engine/Component.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class ArticleData;
}

namespace Norvane {

class Cards2dView;
class UIPanel;

class CardView : public Engine::Component {
public:
    static constexpr const char* TypeName = "CardView";
    static constexpr int kChapterTitleDoc = 271;

    void Init(const std::shared_ptr<SprotoType::ArticleData>& info, UIPanel* panel);

    Engine::GameObject* card_reference = nullptr;
    Engine::Button* button = nullptr;
    Engine::Text* title = nullptr;
    Engine::Text* desc = nullptr;
    Engine::GameObject* unknow = nullptr;
    Engine::GameObject* redPoint = nullptr;
    Cards2dView* tile = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
