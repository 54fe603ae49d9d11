/*
 * Pairs tab buttons with their pages by index and appends the pairs to the group.
 */
#include "cards/collection/CardTabs.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/widgets/TableGroup.h"

namespace Norvane {

void CardTabs::Build(TableGroup* group, Engine::GameObject* screen, const std::vector<std::string>& tabs,
                     const std::vector<std::string>& views) {
    // A group that already has pairs is left alone, which also makes a repeated call harmless.
    if (!group || !group->tableChilds.empty()) return;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto* tab = PanelParts::Get<TableBtn>(group->gameObject(), tabs[i]);
        // A button or active child already set on the tab is kept; only gaps are filled.
        if (!tab->button) tab->button = tab->gameObject()->GetOrAddComponent<Engine::Button>();
        if (!tab->activeGo) tab->activeGo = PanelParts::Get<Engine::GameObject>(tab->gameObject(), "active");
        TableChilds pair;
        pair.tableBtn = tab;
        // The views list may be shorter than the tabs; the remaining tabs get no page.
        if (i < views.size() && !views[i].empty()) pair.View = PanelParts::Get<TableView>(screen, views[i]);
        group->tableChilds.push_back(pair);
    }
}

}  // namespace Norvane
