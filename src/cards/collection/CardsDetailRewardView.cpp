#include "cards/collection/CardsDetailRewardView.h"

#include "ui/panels/PanelParts.h"
#include "engine/Finder.h"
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

void CardsDetailRewardView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    icon = Engine::Find<Engine::Image>(go, "icon");
    icon_bg = Engine::Find<Engine::Image>(go, "icon_bg");
    label_1 = Engine::Find<Engine::GameObject>(go, "label_1");
    label_1_icon = Engine::Find<Engine::Image>(label_1, "label_1_icon");
    label_1_num = Engine::Find<Engine::Text>(label_1, "label_1_num");
    label_2 = Engine::Find<Engine::GameObject>(go, "label_2");
    label_2_text = Engine::Find<Engine::Text>(label_2, "label_2_text");
    name = Engine::Find<Engine::Text>(go, "name");
    get_reward = Engine::Find<Engine::Button>(go, "get_reward");
    completed = Engine::Find<Engine::GameObject>(go, "completed");
    arrive = Engine::Find<Engine::GameObject>(go, "arrive");
    locked = Engine::Find<Engine::GameObject>(go, "locked");
}

void CardsDetailRewardView::Init(int key, int rewardId, int state) {
    Bind();
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(rewardId);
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
    PanelParts::SetShown(locked, state == 0);
    PanelParts::SetShown(arrive, state == 1);
    PanelParts::SetShown(completed, state == 2);
    if (get_reward)
        if (Engine::GameObject* effect = UIEffects::AddEffect(kEffect, get_reward->transform(), UIChildren::GetSelfUIPanel(transform())))
            effect->transform()->SetLocalScale({1.18f, 1, 1});
}

}  // namespace Norvane
