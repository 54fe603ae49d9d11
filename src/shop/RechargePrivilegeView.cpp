/*
 * Finds the line's parts by name a single time and fills them on each Init.
 */
#include "shop/RechargePrivilegeView.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Norvane {

void RechargePrivilegeView::Bind() {
    if (bound_) return;
    bound_ = true;
    detail = PanelParts::Get<Engine::Text>(gameObject(), "detail");
    money_icon = PanelParts::Get<Engine::GameObject>(gameObject(), "money_icon", PanelParts::kHidden);
    power_icon = PanelParts::Get<Engine::GameObject>(gameObject(), "power_icon", PanelParts::kHidden);
}

void RechargePrivilegeView::Init(const std::string& text, int type) {
    // Init may come before Awake, so it binds for itself. A type other than 1 or 2 shows neither
    // icon.
    Bind();
    PanelParts::SetText(detail, text);
    PanelParts::SetShown(money_icon, type == 1);
    PanelParts::SetShown(power_icon, type == 2);
}

}  // namespace Norvane
