/*
 * Turns the bundle text of reward rows into item entries and into short display text. Both
 * ConvertToItem overloads go through ParseItemList, so the rules for malformed text live in one
 * place. GetRewardTxtDesc builds on the lookup by id and adds the sprite tag for the first entry.
 */
#include "tables/RewardModel.h"

#include "engine/Log.h"
#include "tables/TableText.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_TABLE_SCHEMA(Reward, RewardTable, id, itemList)

std::vector<ItemStack> RewardModel::ParseItemList(std::string_view itemList) {
    std::vector<ItemStack> out;
    for (std::string_view piece : TableText::Split(itemList, ';')) {
        std::size_t amp = piece.find('&');
        // Covers the empty pieces left by doubled or trailing semicolons, which are dropped
        // without a log line.
        if (amp == std::string_view::npos) continue;
        std::string_view rest = piece.substr(amp + 1);
        // For "5&3&9" this leaves "3". With no second "&", find gives npos and substr takes the
        // whole rest.
        std::string_view countText = rest.substr(0, rest.find('&'));
        auto id = TableText::ParseInt(piece.substr(0, amp));
        auto count = TableText::ParseInt(countText);
        if (!id || !count) {
            Engine::Log::Error("Reward: the pair \"{}\" is not an item id and a count", piece);
            continue;
        }
        // The uid is 0 because a reward names a kind of item, not an owned one.
        out.push_back(ItemStack{0, *id, *count});
    }
    return out;
}

std::vector<ItemStack> RewardModel::ConvertToItem(const std::vector<Reward>& rewards) {
    std::vector<ItemStack> out;
    for (const Reward& r : rewards) {
        std::vector<ItemStack> part = ParseItemList(r.itemList);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<ItemStack> RewardModel::ConvertToItem(int rewardId) const {
    const Reward* row = GetRewardById(rewardId);
    return row ? ParseItemList(row->itemList) : std::vector<ItemStack>{};
}

std::string RewardModel::GetRewardTxtDesc(int rewardId) const {
    std::vector<ItemStack> items = ConvertToItem(rewardId);
    // Guards items[0] below, for a missing row as well as a bundle without a usable pair.
    if (items.empty()) return {};
    return fmt::format("{0}x{1}", GetRewardTxtSprite(items[0].item_id), items[0].count);
}

std::string RewardModel::GetRewardTxtSprite(int itemId) {
    const char* name = "";
    switch (itemId) {
        // The spelling is part of the output, and the tests compare against it exactly.
        case 1: name = "dimond"; break;
        case 2: name = "money"; break;
        case 19101: name = "dreamfragment01"; break;
        case 29101: name = "dreamfragment02"; break;
        case 39101: name = "dreamfragment03"; break;
        case 49101: name = "dreamfragment04"; break;
        case 999201: name = "exp01"; break;
        case 999202: name = "exp02"; break;
        case 999203: name = "exp03"; break;
        case 999301: name = "up01"; break;
        case 999302: name = "up02"; break;
        case 999303: name = "up03"; break;
        case 999401: name = "lottery01"; break;
        case 999501: name = "lottery02"; break;
        case 999601: name = "lottery03"; break;
        default: break;
    }
    return fmt::format("<sprite name={0}>", name);
}

}  // namespace Norvane
