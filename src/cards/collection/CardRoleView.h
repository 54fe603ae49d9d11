#pragma once
// A character's head in a collection template: its icon from the atlas by character (1 "01",
// 2 "02", 4 "03", 3 "04"), a selection mark and a button.
//
// Parts by path below the view: choose, icon, button.
#include "engine/Component.h"

#include <map>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace Norvane {

class CardRoleView : public Engine::Component {
public:
    static constexpr const char* TypeName = "CardRoleView";
    static const std::map<int, std::string> roleIcon;

    void Init(int charEnum);

    int charEnum = 0;
    Engine::GameObject* choose = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Button* button = nullptr;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
