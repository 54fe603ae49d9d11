#pragma once
// One tile of the classic draw's summary: a card (its 2D tile, the new or the exchange mark; a tap
// opens the card preview) or an item (picture, frame, count above 1, the new mark; a tap opens the
// bag's item detail).
//
// Parts by path: card_reference, item (item_bg, item_icon, item_num), new_card, new_item,
// exchange, button.
#include "engine/Component.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class Cards2dView;
class UIPanel;

class DrawCardAwardView : public Engine::Component {
public:
    static constexpr const char* TypeName = "DrawCardAwardView";

    void Init(const std::shared_ptr<SprotoType::ItemData>& info, UIPanel* panel, bool newItem);

    Engine::GameObject* card_reference = nullptr;
    Engine::GameObject* item = nullptr;
    Engine::Image* item_bg = nullptr;
    Engine::Image* item_icon = nullptr;
    Engine::Text* item_num = nullptr;
    Engine::GameObject* new_card = nullptr;
    Engine::GameObject* new_item = nullptr;
    Engine::GameObject* exchange = nullptr;
    Engine::Button* button = nullptr;
    Cards2dView* tile = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
