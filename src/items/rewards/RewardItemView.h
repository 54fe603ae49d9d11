#pragma once
// One reward cell of the reward screens (and of later shops' pack lists): icon, rarity frame,
// name, the character's name and the count when above 1.
//
// Parts by path below the cell: content/icon, content/name, content/num (or content/num_bg/num,
// whose frame shows with the number), and where the template has them content/bg and
// content/roleBg/itemRoleName.
#include "engine/Component.h"

#include <memory>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

struct Item;

class RewardItemView : public Engine::Component {
public:
    static constexpr const char* TypeName = "RewardItemView";

    void Init(const std::shared_ptr<SprotoType::ItemData>& info);

    Engine::Image* bg = nullptr;  // optional
    Engine::Image* icon = nullptr;
    Engine::Text* itemRoleName = nullptr;  // optional
    Engine::Text* name = nullptr;
    Engine::Text* num = nullptr;
    const Item* data = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    // Finds the parts once (the cell may be filled before it first wakes).
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
