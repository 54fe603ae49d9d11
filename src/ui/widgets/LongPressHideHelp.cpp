/*
 * Polls the mouse and the first touch each frame and deactivates its own object on release.
 */
#include "ui/widgets/LongPressHideHelp.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace Norvane {

void LongPressHideHelp::Update() {
    bool released = Engine::Input::GetMouseButtonUp(0);
    // GetTouch(0) needs at least one touch, hence the count check before it.
    if (!released && Engine::Input::touchCount() > 0)
        released = Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Ended;
    if (released) gameObject()->SetActive(false);
}

}  // namespace Norvane
