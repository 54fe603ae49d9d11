#pragma once
// An outfit-type tab of the store templates: the type's icon and name (0 suit, 1 hat, 2 jacket,
// 3 trousers; another type shows neither), the hint hidden; ChangeTag shows the chosen frame
// only for the tab's own type.
//
// Parts by path below the tab: icon, label, hint, choose.
#include "engine/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class StoreTypeTabView : public Engine::Component {
public:
    static constexpr const char* TypeName = "StoreTypeTabView";

    void Init(int type);
    void ChangeTag(int type);

    int type = 0;
    Engine::Image* icon = nullptr;
    Engine::Text* label = nullptr;
    Engine::GameObject* hint = nullptr;
    Engine::GameObject* choose = nullptr;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace Norvane
