#pragma once
// An item row of a pack's contents: the rarity frame, the icon at its own size, the name and the
// count. Parts by path below the row: bg, icon, name, num. (The detail pop-up lists its items
// with the shared reward cell; this row is for templates that name it.)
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

class RechargeDetailItemView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.RechargeDetailItemView";

    void Init(const SprotoType::ItemData& item);

    Engine::Image* bg = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* name = nullptr;
    Engine::Text* num = nullptr;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
