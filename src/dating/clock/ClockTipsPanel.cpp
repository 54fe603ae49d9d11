#include "dating/clock/ClockTipsPanel.h"

#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void ClockTipsPanel::InitUI(const UIDataPtr&) {
    UIBlur::GenerateBlurBackground(Engine::Find<Engine::Button>(gameObject(), "cover"), false);
}

void ClockTipsPanel::RegisterUIEvent() {
    for (const char* path : {"cover", "ok"})
        UIInput::AddOnClickEvent(Engine::Find<Engine::Button>(gameObject(), path), this, [this] { OnokClick(); });
}

void ClockTipsPanel::OnokClick() { CloseSelf(false); }

NORVANE_REGISTER_PANEL(ClockTipsPanel)

}  // namespace Norvane
