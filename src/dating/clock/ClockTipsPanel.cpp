#include "dating/clock/ClockTipsPanel.h"

#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UGUIHelper.h"

namespace Norvane {

void ClockTipsPanel::InitUI(const UIDataPtr&) {
    UGUIHelper::GenerateBlurBackground(Engine::Find<Engine::Button>(gameObject(), "cover"), false);
}

void ClockTipsPanel::RegisterUIEvent() {
    for (const char* path : {"cover", "ok"})
        UGUIHelper::AddOnClickEvent(Engine::Find<Engine::Button>(gameObject(), path), this, [this] { OnokClick(); });
}

void ClockTipsPanel::OnokClick() { CloseSelf(false); }

NORVANE_REGISTER_PANEL(ClockTipsPanel)

}  // namespace Norvane
