/*
 * Keeps the two text lines of the waiting screen in step with the payment. Showing the panel sets
 * both lines, a completed store payment changes the first and starts a delayed call for the
 * second, and hiding or closing cancels that call by its target, the panel itself.
 */
#include "shop/PayLoadingPanel.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void PayLoadingPanel::InitUI(const UIDataPtr&) {
    Engine::GameObject* root = gameObject();
    bgmask = PanelParts::Get<Engine::Image>(root, "bgmask");
    text_1 = PanelParts::Get<Engine::Text>(root, "text_1");
    text_2 = PanelParts::Get<Engine::Text>(root, "text_2");
    SetOpeningTexts();
}

void PayLoadingPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // A new payment: the opening texts again (a panel shown again keeps its object).
    SetOpeningTexts();
}

void PayLoadingPanel::SetOpeningTexts() {
    if (Engine::Text* t = text_1.Get()) t->SetText(kPaying);
    if (Engine::Text* t = text_2.Get()) t->SetText(kKeepOpen);
}

void PayLoadingPanel::OnSDKPurchaseSuccess() {
    if (Engine::Text* t = text_1.Get()) t->SetText(kVerifying);
    // Killing the earlier call first keeps at most one hint pending, and a repeated report
    // restarts the wait.
    Engine::KillDelayedTarget(this);
    // The Ref is read only when the delay fires, so a destroyed panel is not touched. Unscaled
    // time keeps the wait running while game time is stopped.
    Engine::Delay(kLongWaitSeconds, [ref = Engine::Ref<PayLoadingPanel>(this)] {
        if (PayLoadingPanel* self = ref.Get())
            if (Engine::Text* t = self->text_2.Get()) t->SetText(kLongWait);
    }, Engine::DelayOptions().Unscaled().Target(this));
}

void PayLoadingPanel::OnHide() {
    UIPanel::OnHide();
    Engine::KillDelayedTarget(this);
}

void PayLoadingPanel::OnClose() {
    UIPanel::OnClose();
    Engine::KillDelayedTarget(this);
}

Engine::Text* PayLoadingPanel::text1() const { return text_1.Get(); }
Engine::Text* PayLoadingPanel::text2() const { return text_2.Get(); }

void PayLoadingPanel::ClearUIComponents() {
    bgmask = nullptr;
    text_1 = nullptr;
    text_2 = nullptr;
}

NORVANE_REGISTER_PANEL(PayLoadingPanel)

}  // namespace Norvane
