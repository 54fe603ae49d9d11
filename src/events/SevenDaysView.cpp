/*
 * Fills one day's cell by following the reward id to its item list and then to the item row. Init
 * makes all these lookups before its first write, so a broken link never leaves a cell half
 * updated.
 */
#include "events/SevenDaysView.h"

#include "ui/panels/PanelParts.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"

#include <fmt/format.h>

namespace Norvane {

void SevenDaysView::Bind() {
    using P = PanelParts;
    // A set icon means the cell is bound, so repeated Init calls skip the lookups.
    if (icon) return;
    icon = P::Get<Engine::Image>(this, "icon");
    name = P::Get<Engine::Text>(this, "name");
    num = P::Get<Engine::Text>(this, "num");
    received = P::Get<Engine::GameObject>(this, "received", P::kHidden);
    label = P::Get<Engine::Text>(this, "label");
}

void SevenDaysView::Init(int rewardId, int day, int got_day, UIPanel* /*panel*/) {
    Bind();
    const Reward* reward = RewardModel::Instance().GetRewardById(rewardId);
    if (!reward) return;
    const auto pairs = StringHelper::String2IdDict(reward->itemList);
    if (pairs.empty()) return;
    const auto& [itemId, count] = *pairs.begin();
    const Item* item = ItemModel::Instance().GetItemByIdFast(itemId);
    if (!item) return;
    ItemExtension::SetSprite(icon.Get(), ItemExtension::GetItemIcon(*item), true);
    PanelParts::SetText(name.Get(), item->name);
    PanelParts::SetText(num.Get(), std::to_string(count));
    // Days up to and including got_day count as received: with got_day 3, days 1 to 3 show the
    // mark and day 4 does not.
    PanelParts::SetShown(received.Get(), got_day >= day);
    PanelParts::SetText(label.Get(), fmt::format("第{}天", StringHelper::Number2Chinese(day, [](int id) { return DocModel::Instance().GetDocContentById(id); })));
}

}  // namespace Norvane
