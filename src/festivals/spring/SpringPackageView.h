#pragma once
// One gift-pack entry of the festival's pack list: icon, name, discount and limit tags, the
// purchases left against the limit, the price plate and price, and the entry's button.
//
// Template parts: icon (picture), name, tag_label_1, tag_label_2, limit_num (texts), price_bg
// (picture), price (text), button.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class SpringPackageView : public Engine::Component {
public:
    static constexpr const char* NAME = "SpringPackageView";

    Engine::Ref<Engine::Image> icon, price_bg;
    Engine::Ref<Engine::Text> name, tag_label_1, tag_label_2, limit_num, price;
    Engine::Ref<Engine::Button> button;
    bool soldOut = false;  // set by the list when it fills the entry

    static void RegisterType();
    void Bind();
};

}  // namespace Norvane
