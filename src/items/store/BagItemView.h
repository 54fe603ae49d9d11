#pragma once
// The item view of reward boxes and reward lists: icon, rarity frame, name, the character's name
// (or, in a view without a name text, its badge) and the count when above 1. As a list cell it
// shows the items of other characters than the current one as black silhouettes.
//
// Parts by path below the view: ItemIcon, ItemIconBg, ItemNew, ItemName, ItemNum, ItemButton,
// roleBg (the holder of the character's name) and, where the template has it, roleBg/itemRoleName.
#include "ui/widgets/ItemDataView.h"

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

class BagItemView : public ItemDataView {
public:
    static constexpr const char* TypeName = "BagItemView";

    std::string ComponentName() const override { return "BagItemView"; }
    void InitItem() override {
        Bind();
        ItemDataView::InitItem();
    }
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void SetItemInfo(std::shared_ptr<SprotoType::ItemData> entry);
    // Silhouettes the item of another character than the current one; shows the new mark the
    // preference named by the entry's uid asks for.
    void SetItemState();
    static Engine::Color ChangeColor(float r, float g, float b);

    Engine::Image* ItemIcon = nullptr;
    Engine::Image* ItemIconBg = nullptr;
    Engine::Image* ItemNew = nullptr;
    Engine::Image* roleBg = nullptr;
    Engine::Text* itemRoleName = nullptr;  // optional
    Engine::Text* ItemName = nullptr;
    Engine::Text* ItemNum = nullptr;
    Engine::Button* ItemButton = nullptr;

    const std::shared_ptr<SprotoType::ItemData>& info() const { return info_; }
    const Norvane::Item* item() const { return item_; }

protected:
    void Awake() override { Bind(); }

private:
    // Finds the parts once (the view may be filled before it first wakes).
    void Bind();
    bool bound_ = false;
    void ShowCount(bool shown);

    std::shared_ptr<SprotoType::ItemData> info_;
    const Norvane::Item* item_ = nullptr;
};

}  // namespace Norvane
