#pragma once
// The card screens' tab groups: tab i is the child tabs[i] of the group (its own button, an
// "active" child), paired with the view at views[i] below the screen (empty: a tab without a
// page of its own). Built once, when the template names no pairs.
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvane {

class TableGroup;

class CardTabs {
public:
    static void Build(TableGroup* group, Engine::GameObject* screen, const std::vector<std::string>& tabs,
                      const std::vector<std::string>& views);
};

}  // namespace Norvane
