#pragma once
// One row of the lottery's decomposition box: an item's rarity frame, picture, name and count.
//
// Parts by path: itemrare, itemicon, itemname, itemnum.
#include "engine/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class DecomposeRewardItem : public Engine::Component {
public:
    static constexpr const char* TypeName = "DecomposeRewardItem";

    void SetData(const SprotoType::ItemData& itemData);

    Engine::Image* itemrare = nullptr;
    Engine::Image* itemicon = nullptr;
    Engine::Text* itemname = nullptr;
    Engine::Text* itemnum = nullptr;

    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
