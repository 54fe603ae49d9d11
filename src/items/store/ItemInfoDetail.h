#pragma once
// What an item is, by item id: icon, rarity frame, name, text and character badge.
//
// Parts by path below the view: itemIconBg, itemIcon, itemName, beyondIcon, itemDesc.
#include "ui/panels/UIElement.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct Item;

class ItemInfoDetail : public UIElement {
public:
    static constexpr const char* TypeName = "ItemInfoDetail";

    std::string ComponentName() const override { return "ItemInfoDetail"; }
    void SetItemInfo(int itemId);
    void Clear();

    const Item* item = nullptr;
    Engine::Image* itemIconBg = nullptr;
    Engine::Image* itemIcon = nullptr;
    Engine::Text* itemName = nullptr;
    Engine::Image* beyondIcon = nullptr;
    Engine::Text* itemDesc = nullptr;

protected:
    void Awake() override;

private:
    // Finds the parts once (the view may be filled before it first wakes).
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
