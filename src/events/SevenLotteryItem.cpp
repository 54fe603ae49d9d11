/*
 * Draws a prize slot from a reward id and a state, and keeps the selection apart from both. After
 * the first bind SetData leaves the frame alone, so a refilled slot stays selected until
 * SetSelected(false). The frame's own active flag is the only record of the selection.
 */
#include "events/SevenLotteryItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"

namespace Norvane {

void SevenLotteryItem::Bind() {
    using P = PanelParts;
    if (selected) return;
    selected = P::Get<Engine::Image>(this, "selected", P::kHidden);
    itemicon = P::Get<Engine::Image>(this, "itemicon");
    itemcountbg = P::Get<Engine::Image>(this, "itemcountbg");
    itemcount = P::Get<Engine::Text>(this, "itemcountbg/itemcount");
    received = P::Get<Engine::Image>(this, "received", P::kHidden);
    P::SetShown(selected.Get(), false);
}

void SevenLotteryItem::SetData(int rewardId, int state) {
    Bind();
    _RewardId = rewardId;
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(rewardId);
    // A reward without items resets _Item to null, so the slot doesn't keep the item of its
    // previous reward.
    _Item = items.empty() ? nullptr : ItemModel::Instance().GetItemByIdFast(items.front().item_id);
    ItemExtension::SetSprite(itemicon.Get(), _Item ? ItemExtension::GetItemIcon(*_Item) : nullptr, true);
    PanelParts::SetShown(received.Get(), state == 1);
    const int count = items.empty() ? 0 : items.front().count;
    // A count of 1 hides the background and with it the number, its child; a count of 5 shows
    // both.
    PanelParts::SetShown(itemcountbg.Get(), count != 1);
    PanelParts::SetText(itemcount.Get(), std::to_string(count));
}

void SevenLotteryItem::SetSelected(bool on) {
    Bind();
    PanelParts::SetShown(selected.Get(), on);
}

// Reads false before the first bind, when there is no frame yet.
bool SevenLotteryItem::IsSelected() const { return selected && selected->gameObject()->activeSelf(); }

}  // namespace Norvane
