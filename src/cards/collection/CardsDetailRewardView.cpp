/*
 * Fills one reward row from a key, a reward id and a state number. Init makes sure the parts are
 * bound, turns the reward id into items and lays out the first of them, then sets the name text
 * and the state marks. The item's type decides which of the two labels is visible, while the name
 * depends on the key alone and the marks on the state alone.
 */
#include "cards/collection/CardsDetailRewardView.h"

#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/store/ItemExtension.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"

#include <string>

namespace Norvane {

// Awake and Init both call this; whichever runs first does the lookups and bound_ turns the later
// call away. label_1 and label_2 have to be found before their inner parts, which are searched
// from those two objects.
void CardsDetailRewardView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    icon = PanelParts::Get<Engine::Image>(go, "icon");
    icon_bg = PanelParts::Get<Engine::Image>(go, "icon_bg");
    label_1 = PanelParts::Get<Engine::GameObject>(go, "label_1");
    label_1_icon = PanelParts::Get<Engine::Image>(label_1, "label_1_icon");
    label_1_num = PanelParts::Get<Engine::Text>(label_1, "label_1_num");
    label_2 = PanelParts::Get<Engine::GameObject>(go, "label_2");
    label_2_text = PanelParts::Get<Engine::Text>(label_2, "label_2_text");
    name = PanelParts::Get<Engine::Text>(go, "name");
    get_reward = PanelParts::Get<Engine::Button>(go, "get_reward");
    completed = PanelParts::Get<Engine::GameObject>(go, "completed");
    arrive = PanelParts::Get<Engine::GameObject>(go, "arrive");
    locked = PanelParts::Get<Engine::GameObject>(go, "locked");
}

void CardsDetailRewardView::Init(int key, int rewardId, int state) {
    Bind();
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(rewardId);
    // With no items, or no table row for the first one, the icons and both labels keep what they
    // had; name and state are still set below.
    const Item* row = items.empty() ? nullptr : ItemExtension::FindRow(items.front().item_id);
    if (row) {
        ItemExtension::SetSprite(icon, ItemExtension::GetItemIcon(*row), true);
        ItemExtension::SetSprite(icon_bg, ItemExtension::GetItemBg(*row), false);
        const bool currency = row->type == 4;
        PanelParts::SetShown(label_1, currency);
        PanelParts::SetShown(label_2, !currency);
        if (currency) {
            ItemExtension::SetSprite(label_1_icon, ItemExtension::GetItemIcon(*row), true);
            PanelParts::SetText(label_1_num, std::to_string(items.front().count));
        } else if (row->type == 7 && row->subtype == 10) {
            PanelParts::SetText(label_2_text, DocModel::Instance().GetDocContentById(kFlipDoc));
        } else {
            PanelParts::SetText(label_2_text, DocModel::Instance().GetDocFormatById(kItemTipsDoc, row->name));
        }
    }
    PanelParts::SetText(name, DocModel::Instance().GetDocContentById(key + kNameDocBase));
    // States 0, 1 and 2 light exactly one mark: 1 shows arrive and hides the other two. Any other
    // number hides all three.
    PanelParts::SetShown(locked, state == 0);
    PanelParts::SetShown(arrive, state == 1);
    PanelParts::SetShown(completed, state == 2);
    // Only the effect's width is scaled, to 1.18; height and depth stay at 1.
    if (get_reward)
        if (Engine::GameObject* effect = UIEffects::AddEffect(kEffect, get_reward->transform(), UIChildren::GetSelfUIPanel(transform())))
            effect->transform()->SetLocalScale({1.18f, 1, 1});
}

}  // namespace Norvane
