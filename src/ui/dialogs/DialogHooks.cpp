/*
 * Answers the shared dialogs' look-ups by forwarding them to the std::function members of the
 * DialogHooks singleton. Calling an empty std::function throws std::bad_function_call, so the
 * forwarders test theirs first and fall back to a fixed answer.
 */
#include "ui/dialogs/DialogHooks.h"

#include <fmt/format.h>

namespace Norvane {

std::string DialogHooks::DocText(int docId) {
    auto& h = Instance();
    if (h.docText) return h.docText(docId);
    return fmt::format("Error doc id {0}", docId);
}

std::optional<std::string> DialogHooks::ErrorText(int errorId) {
    auto& h = Instance();
    return h.errorText ? h.errorText(errorId) : std::nullopt;
}

std::optional<int> DialogHooks::ConstInt(int id) {
    auto& h = Instance();
    return h.constInt ? h.constInt(id) : std::nullopt;
}

std::optional<DialogItemRow> DialogHooks::ItemRow(int itemId) {
    auto& h = Instance();
    return h.itemRow ? h.itemRow(itemId) : std::nullopt;
}

// Goes through ItemRow, so an unset itemRow or an item without a row counts as hidden; the search
// ends at the first visible item.
bool DialogHooks::HasVisible(const std::vector<DialogItem>& items) {
    for (const auto& item : items)
        if (auto row = ItemRow(item.item_id); row && row->visible) return true;
    return false;
}

// An empty list is answered here, so rewardsVisible gets from this method only lists with at least
// one row.
bool DialogHooks::HasVisible(const std::vector<DialogReward>& rewards) {
    if (rewards.empty()) return false;
    auto& h = Instance();
    return h.rewardsVisible ? h.rewardsVisible(rewards) : false;
}

std::optional<DialogRoadNode> DialogHooks::RoadNode(int id) {
    auto& h = Instance();
    return h.roadNode ? h.roadNode(id) : std::nullopt;
}

std::int64_t DialogHooks::PlayerDiamond() {
    auto& h = Instance();
    return h.playerDiamond ? h.playerDiamond() : 0;
}

void DialogHooks::StopBgm(float fadeSeconds) {
    auto& h = Instance();
    if (h.stopBgm) h.stopBgm(fadeSeconds);
}

bool DialogHooks::HasIcon(const std::string& spriteName) {
    if (spriteName.empty()) return false;
    auto& h = Instance();
    return h.hasIcon ? h.hasIcon(spriteName) : false;
}

}  // namespace Norvane
