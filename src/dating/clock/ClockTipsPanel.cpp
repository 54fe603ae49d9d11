/*
 * Shows a message over a blurred background and closes itself through one handler, whichever of
 * its two buttons is clicked.
 */
#include "dating/clock/ClockTipsPanel.h"

#include "engine/ui/Button.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ClockTipsPanel::InitUI(const UIDataPtr&) {
    UIBlur::GenerateBlurBackground(PanelParts::Get<Engine::Button>(gameObject(), "cover"), false);
}

void ClockTipsPanel::RegisterUIEvent() {
    // Both paths get the same handler, so a click beside the message does what ok does.
    for (const char* path : {"cover", "ok"})
        UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), path), this, [this] { OnokClick(); });
}

void ClockTipsPanel::OnokClick() { CloseSelf(false); }

NORVANE_REGISTER_PANEL(ClockTipsPanel)

}  // namespace Norvane
