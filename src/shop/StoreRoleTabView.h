#pragma once
// A character tab of the store templates: the character's normal and chosen pictures (the
// character's key followed by "nomal" or "choose") and its name; ChangeTag shows the chosen
// picture for the character's own id. A character without a key shows no picture.
//
// Parts by path below the tab: normal, choose (pictures), name.
#include "engine/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct Character;

class StoreRoleTabView : public Engine::Component {
public:
    static constexpr const char* TypeName = "StoreRoleTabView";

    void Init(const Character& character);
    void ChangeTag(int id);

    const Character* character = nullptr;
    Engine::Image* normal = nullptr;
    Engine::Image* choose = nullptr;
    Engine::Text* name = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
