#pragma once
// The default reaction of a screen to a guide step's gesture (the default of
// UIPanel::HandleGuideAction): for a step of type 2, 6 or 10 the gesture is performed on the
// target by calling its actions directly (no pointer events are made), then the guide goes on.
//
//   OnClick      the target's pointer listener's click action when it has a listener, else its
//                button's click event; nothing without a target
//   OnPressHold  the pointer listener's press action; OnLongClick its long-press action
//   a swipe      nothing, and the continuation is not called: the screen itself goes on
//
// Any other type only calls the continuation.
#include <functional>

namespace Engine {
class GameObject;
}

namespace Norvane {

struct GuideAction;

class GuideHelper {
public:
    static void DefaultActionHandle(const GuideAction* step, Engine::GameObject* target,
                                    const std::function<void()>& continuation);
};

}  // namespace Norvane
