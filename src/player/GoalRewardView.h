#pragma once
// One item of the goal board's level-up reward: its rarity frame, icon, character mark and count.
//
// Parts (paths below the view, made when the template lacks them): bg, icon, role, count,
// count/num (the count and its group are shown only for more than one).
#include "engine/Component.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class GoalRewardView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "GoalRewardView";
    static void RegisterType();

    int itemId = 0;
    int count = 0;

    void Init(int itemId, int count);

    Engine::Image* bg() const;
    Engine::Image* icon() const;
    Engine::Image* role() const;
    Engine::Text* num() const;
    Engine::GameObject* countGroup() const;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
