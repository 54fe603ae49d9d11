/*
 * Fills one cell of the sign-in grid from a SignIn row and derives its marks from the current
 * recurring-event state. InitItem binds the child parts once, and SetItemData then writes the
 * reward and chooses the marks each time the cell gets a row. Today's day number and the signed
 * state are asked of RecurringEvents on each fill, so a cell shows a change only after it is
 * filled again. The red point is a child found by name, which is how RedPointShown reads it back.
 */
#include "events/DailyCheckRewardItem.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/RecurringEvents.h"
#include "items/store/ItemExtension.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/widgets/UIEffects.h"

namespace Norvane {

// Each part is looked up only while its reference is empty, so references that are already set
// survive a repeated call. The three state marks are requested with kHidden, since SetItemData is
// what decides whether they show.
void DailyCheckRewardItem::InitItem() {
    using P = PanelParts;
    if (!itemBtn) {
        itemBtn = gameObject()->GetOrAddComponent<Engine::Button>();
        P::ImageOf(itemBtn.Get());
    }
    if (!today) today = P::Get<Engine::Image>(this, "today", P::kHidden);
    if (!itemicon) itemicon = P::Get<Engine::Image>(this, "itemicon");
    if (!itemnnumbg) itemnnumbg = P::Get<Engine::Image>(this, "itemnnumbg");
    if (!itemnum) itemnum = P::Get<Engine::Text>(this, "itemnnumbg/itemnum");
    if (!itemdatebg) itemdatebg = P::Get<Engine::Image>(this, "itemdatebg");
    if (!itemdate) itemdate = P::Get<Engine::Text>(this, "itemdatebg/itemdate");
    if (!itemrerecheck) itemrerecheck = P::Get<Engine::Image>(this, "itemrerecheck", P::kHidden);
    if (!itemchecked) itemchecked = P::Get<Engine::Image>(this, "itemchecked", P::kHidden);
    if (!itemname) itemname = P::Get<Engine::Text>(this, "itemname");
    ItemDataView::InitItem();
}

void DailyCheckRewardItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null for another type instead of throwing. The cell then
    // keeps its earlier row and marks, although the base class has already received the new data.
    const auto* row = std::any_cast<SignIn>(&data);
    if (!row) return;
    _SignIn = *row;
    RecurringEvents* family = RecurringEvents::Current();
    // Without a family both values are 0, so no cell counts as today, as missed or as signed.
    const int d = family ? family->GetToday() : 0;
    const int s = family ? family->GetDailySignInState(row->id) : 0;

    // A day whose reward has no item shows an empty cell.
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(row->reward);
    const Item* item = items.empty() ? nullptr : ItemModel::Instance().GetItemByIdFast(items.front().item_id);
    ItemExtension::SetSprite(itemicon.Get(), item ? ItemExtension::GetItemIcon(*item) : nullptr, true);
    PanelParts::SetText(itemnum.Get(), items.empty() ? std::string() : std::to_string(items.front().count));
    PanelParts::SetText(itemname.Get(), item ? item->name : std::string());
    PanelParts::SetText(itemdate.Get(), std::to_string(index + 1));

    // index starts at 0 and days at 1. With d = 5 and nothing signed, index 3 is day 4 and gets
    // the make-up mark, index 4 is today and gets the red point, and index 5 gets neither.
    const bool isToday = index + 1 == d;
    PanelParts::SetShown(today.Get(), isToday);
    if (isToday && s != 1) UIEffects::AddRedPoint(kRedPoint, transform(), {0, 0});
    else UIEffects::ClearEffect(kRedPoint, transform());
    PanelParts::SetShown(itemrerecheck.Get(), s != 1 && index + 1 < d);
    PanelParts::SetShown(itemchecked.Get(), s == 1);
}

bool DailyCheckRewardItem::RedPointShown() const {
    Engine::GameObject* mark = PanelParts::Find<Engine::GameObject>(gameObject(), kRedPoint);
    return mark && mark->activeSelf();
}

}  // namespace Norvane
