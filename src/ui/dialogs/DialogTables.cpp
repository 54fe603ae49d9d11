#include "ui/dialogs/DialogTables.h"

namespace Norvane {

std::optional<std::string> DialogTables::ErrorTextOf(int errorId) {
    auto* tables = Ports::Get<DialogTables>();
    return tables ? tables->ErrorText(errorId) : std::nullopt;
}

std::optional<int> DialogTables::ConstIntOf(int id) {
    auto* tables = Ports::Get<DialogTables>();
    return tables ? tables->ConstInt(id) : std::nullopt;
}

std::optional<DialogItemRow> DialogTables::ItemRowOf(int itemId) {
    auto* tables = Ports::Get<DialogTables>();
    return tables ? tables->ItemRow(itemId) : std::nullopt;
}

std::optional<DialogRoadNode> DialogTables::RoadNodeOf(int id) {
    auto* tables = Ports::Get<DialogTables>();
    return tables ? tables->RoadNode(id) : std::nullopt;
}

bool DialogTables::HasVisible(const std::vector<DialogItem>& items) {
    for (const auto& item : items)
        if (auto row = ItemRowOf(item.item_id); row && row->visible) return true;
    return false;
}

bool DialogTables::HasVisible(const std::vector<DialogReward>& rewards) {
    if (rewards.empty()) return false;
    auto* tables = Ports::Get<DialogTables>();
    return tables && tables->RewardsVisible(rewards);
}

}  // namespace Norvane
