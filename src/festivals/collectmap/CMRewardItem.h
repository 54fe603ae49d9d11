#pragma once
// One reward slot of the collect map's reward pop-up: the item's picture, name and count.
//
// Parts by path below the slot: itembg, itemicon, itemcountbg (images); itemcount, itemname (texts).
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "ui/panels/UIElement.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class CMRewardItem : public UIElement {
public:
    std::string ComponentName() const override { return "CMRewardItem"; }

    void Init(const SprotoType::ItemData& item);
    void Clear();

    Engine::Image* itemicon() const { return itemicon_.Get(); }
    Engine::Text* itemcount() const { return itemcount_.Get(); }
    Engine::Text* itemname() const { return itemname_.Get(); }

private:
    void Bind();

    Engine::Ref<Engine::Image> itembg_, itemicon_, itemcountbg_;
    Engine::Ref<Engine::Text> itemcount_, itemname_;
};

}  // namespace Norvane
