#pragma once
// The item cell of the bag grid, of the item detail pop-up and of many other screens (mail,
// results, rewards): the item's icon, the frame of its rarity, the name of its character, the
// count held and, in the bag, the new mark and the chosen highlight.
//
// Parts by path below the cell: bg, itemrare, itemIcon, namebg/itemRoleName, itemNum, btn, and
// where the template has them, choose and itemNew.
#include "ui/widgets/ItemDataView.h"

#include "engine/Ref.h"

#include <memory>

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

struct Item;

class BagPanelBagItem : public ItemDataView {
public:
    static constexpr const char* TypeName = "BagPanelBagItem";

    std::string ComponentName() const override { return "BagPanelBagItem"; }
    void InitItem() override {
        Bind();
        ItemDataView::InitItem();
    }
    // As a list cell: the chosen highlight when index is the chosen one, then the cell of the bag.
    void SetItemData(const std::any& data, int index, int curIdx) override;

    // Fills the cell. In detail-view mode the button is hidden, the count is coloured (a piece
    // red below the count it composes at, green from there; anything else black) and the new
    // mark hidden; otherwise the new mark shows an unclicked server mark of the entry (never on a
    // piece).
    void InitUI(std::shared_ptr<SprotoType::ItemData> entry, bool detailView, bool fromBag);
    void SetItemIsNew(bool isNew);
    // The press of the cell: the entry's new mark is cleared and, outside the bag, the item
    // detail pop-up opens for it.
    void OnBagItemClick();
    static Engine::Color ChangeColor(float r, float g, float b);
    void Clear();

    const Norvane::Item* Item() const { return m_item; }
    const std::shared_ptr<SprotoType::ItemData>& itemInfo() const { return m_itemInfo; }
    bool fromBag() const { return from_bag; }

    Engine::Image* bg = nullptr;
    Engine::Image* itemrare = nullptr;
    Engine::Image* itemIcon = nullptr;
    Engine::GameObject* namebg = nullptr;
    Engine::Text* itemRoleName = nullptr;
    Engine::Text* itemNum = nullptr;
    Engine::GameObject* choose = nullptr;   // optional
    Engine::GameObject* itemNew = nullptr;  // optional
    Engine::Button* btn = nullptr;

protected:
    void Awake() override { Bind(); }

private:
    // Finds the parts once (the cell may be filled before it first wakes).
    void Bind();
    bool bound_ = false;

    const Norvane::Item* m_item = nullptr;
    std::shared_ptr<SprotoType::ItemData> m_itemInfo;
    bool from_bag = false;
};

}  // namespace Norvane
