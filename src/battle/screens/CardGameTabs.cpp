/*
 * Fills a tab group that has no tabs yet, pairing each tab object with its button, its optional
 * state objects and its view.
 */
#include "battle/screens/CardGameTabs.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/TableGroup.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {

void EnsureCardGameTabs(TableGroup* group, int count, const std::vector<TableView*>& views) {
    // A group that already has any tab is left as it is, whatever count says, so a repeated call
    // adds no duplicates.
    if (!group || !group->tableChilds.empty()) return;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* tab = PanelParts::Get<Engine::GameObject>(group->gameObject(), "tab" + std::to_string(i));
        tab->GetOrAddComponent<Engine::RectTransform>();
        auto* btn = tab->GetOrAddComponent<TableBtn>();
        btn->button = tab->GetOrAddComponent<Engine::Button>();
        if (Engine::GameObject* on = PanelParts::Find<Engine::GameObject>(tab, "active")) btn->activeGo = on;
        if (Engine::GameObject* off = PanelParts::Find<Engine::GameObject>(tab, "deactive")) btn->deactiveGo = off;
        if (Engine::GameObject* invalid = PanelParts::Find<Engine::GameObject>(tab, "invalid")) btn->invalidGo = invalid;
        // Tabs beyond the end of views get a null view: with count 3 and one view, tabs 1 and 2
        // have none.
        TableView* view = i < static_cast<int>(views.size()) ? views[static_cast<std::size_t>(i)] : nullptr;
        group->tableChilds.push_back({btn, view, {}});
    }
}

}  // namespace Norvane
