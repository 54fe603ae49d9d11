/*
 * Turns a task's state into what the mark shows; Bind must come first, because Init draws into the
 * parts it finds.
 */
#include "events/invitation/InviationCodeReachView.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "protocol/SprotoType/TaskDataDetail.h"

namespace Norvane {

void InviationCodeReachView::Bind() {
    complete_icon = PanelParts::Get<Engine::Image>(this, "complete_icon");
    reach_icon = PanelParts::Get<Engine::Image>(this, "reach_icon");
    button = PanelParts::Get<Engine::Button>(this, "button");
}

void InviationCodeReachView::Init(const SprotoType::TaskDataDetail& task) {
    const int state = task.state();
    // Any state but 1 keeps the mark active; one outside 1 to 3 shows neither picture.
    gameObject()->SetActive(state != 1);
    PanelParts::SetShown(reach_icon.Get(), state == 2);
    PanelParts::SetShown(complete_icon.Get(), state == 3);
}

}  // namespace Norvane
