#pragma once
// One item tile of the card's level and star pages: the item's icon, its character's badge, the
// experience one unit gives (level tiles), the count held (star tiles: held/needed), green when
// enough and red when short, and the "none" mark.
//
//   tile->Init(itemId);                       // level tile
//   bool enough = tile->Init(itemId, need);   // star tile
//
// Parts by path below the tile: bg, icon, num, exp, namebg (itemRoleName), zero, button, and
// where the template has it name.
#include "engine/Component.h"
#include "engine/Math.h"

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

struct Item;

class CardsDetailItemView : public Engine::Component {
public:
    static constexpr const char* TypeName = "CardsDetailItemView";
    static constexpr Engine::Color NORMAL_COLOR{23 / 255.0f, 166 / 255.0f, 33 / 255.0f, 1};
    static constexpr Engine::Color LESS_COLOR{216 / 255.0f, 56 / 255.0f, 56 / 255.0f, 1};

    void Init(int itemId);
    bool Init(int itemId, int needNum);
    // The player holds none of the item.
    bool Lacking() const;

    Engine::Image* bg = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* num = nullptr;
    Engine::Text* exp = nullptr;
    Engine::GameObject* namebg = nullptr;
    Engine::Text* itemRoleName = nullptr;
    Engine::Text* name = nullptr;  // optional
    Engine::GameObject* zero = nullptr;
    Engine::Button* button = nullptr;

    int itemId = 0;
    const Item* data = nullptr;
    std::shared_ptr<SprotoType::ItemData> info;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    void Fill(int id);
    bool bound_ = false;
};

}  // namespace Norvane
