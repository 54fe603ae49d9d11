#pragma once
// One goal card of the goal board: the task's text and character, its state (in progress or
// completed), the star that follows it and the button that jumps to where it is done.
//
// Parts (paths below the card, made when the template lacks them): bg, btnStar, btnStar/star,
// detail, role, go_to, completed, unfinish.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace SprotoType {
class TaskCardData;
}

namespace Norvane {

class GoalCardView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "GoalCardView";
    static constexpr int kFollowSound = 2111;
    static void RegisterType();

    int id = 0;
    int state = 0;

    // Fills the card from the task's record.
    void Init(const SprotoType::TaskCardData& record);
    // Shows or hides the followed mark.
    void SetStar(bool shown);

    Engine::GameObject* star() const;
    Engine::GameObject* go_to() const;
    Engine::GameObject* completed() const;
    Engine::GameObject* unfinish() const;
    Engine::Image* bg() const;
    Engine::Text* detail() const;
    Engine::Image* role() const;
    Engine::Button* btnStar() const;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
