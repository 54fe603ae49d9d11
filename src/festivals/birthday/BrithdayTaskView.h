#pragma once
// One task row of a birthday screen: the lock text, the row body with its title, the item cells
// (rewards, or the items to hand in) and the go-to, submit and reward buttons and the received
// mark.
//
// Template parts: bg (picture), tips (text), detail with title, item_tips (texts),
// items/item_temple (CommonItemView), go_to, submit, reward (buttons), received (picture).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class CommonItemView;

class BrithdayTaskView : public Engine::Component {
public:
    static constexpr const char* NAME = "BrithdayTaskView";

    Engine::Ref<Engine::Image> bg, received;
    Engine::Ref<Engine::Text> tips, title, item_tips;
    Engine::Ref<Engine::GameObject> detail;
    Engine::Ref<CommonItemView> item_temple;
    Engine::Ref<Engine::Button> go_to, submit, reward;

    static void RegisterType();
    void Bind();
};

}  // namespace Norvane
