#pragma once
// One reward of a task or tier: the item's icon and the count. Used by the seven-days task rows
// and the cumulative top-up.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct Item;
struct ItemStack;

class SevenTaskRewardItem : public Engine::Component {
public:
    static constexpr const char* NAME = "SevenTaskRewardItem";

    const Item* _item = nullptr;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> rewardnum;

    int ItemId() const;
    // Binds the parts (made plain when the cell has none).
    void Bind();
    void SetData(const ItemStack& itemData);

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
