#pragma once
// One slot of the choose-one panel: the icon, name and character badge of one reward, and the
// selection mark.
//
// Parts by path below the slot: itemrare, itemicon, itemchr, itemselected, itemname, itembtn.
#include "ui/panels/UIElement.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

struct Item;

class ChooseRewardItem : public UIElement {
public:
    static constexpr const char* TypeName = "ChooseRewardItem";

    std::string ComponentName() const override { return "ChooseRewardItem"; }
    void SetData(const std::shared_ptr<SprotoType::ItemData>& itemdata);
    // The row's name; empty without a row.
    std::string ItemName() const;
    void Clear();

    const Item* _Item = nullptr;
    Engine::Image* itemrare = nullptr;
    Engine::Image* itemicon = nullptr;
    Engine::Image* itemchr = nullptr;
    Engine::Image* itemselected = nullptr;
    Engine::Text* itemname = nullptr;
    Engine::Button* itembtn = nullptr;

protected:
    void Awake() override;

private:
    friend class RewardChoosePanel;
    // Finds the parts once (the slot may be filled before it first wakes).
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
