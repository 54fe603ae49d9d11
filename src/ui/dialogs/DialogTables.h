#pragma once
// What the shared dialogs (message box, toasts, pop-up queue, loading screen) read of the tables:
// error texts, constants, item rows, the rewards' visibility and road-map nodes. The tables sit
// above the UI layer and have no Install of their own, so the program's wiring provides it. The
// Doc texts come through DocTexts (Localization::DocText), the player's diamonds through the bars'
// InfoBarFacts.
#include "core/ports/Ports.h"
#include "ui/dialogs/DialogItem.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvane {

// What the dialogs read of an item row.
struct DialogItemRow {
    std::string name;
    bool visible = false;
};

// What the pop-up queue reads of a road-map node.
struct DialogRoadNode {
    int Type = 0;
    int Icon = 0;
};

class DialogTables {
public:
    static constexpr PortInfo port{"DialogTables", "app", PortNeed::Required, {}};
    virtual ~DialogTables() = default;
    // The ErrorCode row's text of errorId; none when the table has no such row.
    virtual std::optional<std::string> ErrorText(int errorId) = 0;
    // The ConstData row's integer; none when the table has no such row.
    virtual std::optional<int> ConstInt(int id) = 0;
    // The Item row's name and visibility; none when the table has no such row.
    virtual std::optional<DialogItemRow> ItemRow(int itemId) = 0;
    // Whether some item of the reward rows is visible (the rows are never empty).
    virtual bool RewardsVisible(const std::vector<DialogReward>& rewards) = 0;
    // The RPdiagram node's type and icon; none when the table has no such node.
    virtual std::optional<DialogRoadNode> RoadNode(int id) = 0;

    // The provider's answers; while none is provided (a required port: logged once) the
    // missing-row answer: none, false.
    static std::optional<std::string> ErrorTextOf(int errorId);
    static std::optional<int> ConstIntOf(int id);
    static std::optional<DialogItemRow> ItemRowOf(int itemId);
    static std::optional<DialogRoadNode> RoadNodeOf(int id);
    // False for an empty list; otherwise whether some entry's item row is visible.
    static bool HasVisible(const std::vector<DialogItem>& items);
    static bool HasVisible(const std::vector<DialogReward>& rewards);
};

}  // namespace Norvane
