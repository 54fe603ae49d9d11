/*
 * Follows the pointer frame by frame and closes the parent panel after a long enough swipe to the
 * right.
 */
#include "ui/widgets/SwipeBack.h"

#include "engine/Input.h"
#include "engine/Singleton.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/GuideRunning.h"

namespace Norvane {

void SwipeBack::Update() {
    UIPanel* panel = parentPanel.Get();
    if (!panel) return;
    if (GuideRunning::Now() || !panel->IsTop()) {
        IsSlideRight = false;
        return;
    }
    Engine::Vector2 p = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        mouseDownPos = {p.x, p.y, 0};
        IsSlideRight = true;
    }
    // The comparison is with the press point, not the last frame: from 100 to 500 and back to 460
    // still closes, as 460 exceeds 450.
    if (Engine::Input::GetMouseButton(0) && p.x < mouseDownPos.x) IsSlideRight = false;
    if (Engine::Input::GetMouseButtonUp(0) && IsSlideRight && p.x > mouseDownPos.x + kDistance) {
        IsSlideRight = false;
        UIMgr::ClosePanel(panel, false);
    }
}

}  // namespace Norvane
