/*
 * Puts a back-only bar on a panel and ties it and two template buttons to closing that panel with
 * a fade. The bar gets its callback as it is created in Bind, while the buttons get theirs in
 * Wire, so Bind has to run first.
 */
#include "festivals/matchtest/MatchTestFrame.h"

#include "engine/ui/Button.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

void MatchTestFrame::Bind(UIPanel* screen) {
    // The bar's callback looks the panel up through this Ref at tap time and does nothing if the
    // panel is gone.
    Engine::Ref<UIPanel> self(screen);
    bar_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                             [self] {
                                                                 if (auto* panel = self.Get()) panel->CloseSelf(true);
                                                             }),
                                            screen->transform());
    back_ = PanelParts::Get<Engine::Button>(screen, "backBtn");
    home_ = PanelParts::Get<Engine::Button>(screen, "homeBtn");
}

void MatchTestFrame::Wire(UIPanel* screen) {
    for (Engine::Button* close : {back_.Get(), home_.Get()})
        UIInput::AddOnClickEvent(close, screen, [screen] { screen->CloseSelf(true); });
}

void MatchTestFrame::Reset() {
    bar_.Reset();
    back_.Reset();
    home_.Reset();
}

}  // namespace Norvane
