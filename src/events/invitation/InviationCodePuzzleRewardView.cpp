/*
 * Fills one puzzle piece from its table row. Bind looks up the template parts and has to run
 * before Init, which reads the row for `id` and draws the head and up to two rewards into those
 * parts. `data` keeps a copy of the row that was drawn.
 */
#include "events/invitation/InviationCodePuzzleRewardView.h"

#include "ui/panels/PanelParts.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"

namespace Norvane {

// There is no entry for 5, and a character without an entry gets its head hidden in Init. The map
// is built on the first call and shared by every piece.
const std::map<int, std::string>& InviationCodePuzzleRewardView::heads() {
    static const std::map<int, std::string> table{{1, "ShareCode_img_avatar_03"}, {2, "ShareCode_img_avatar_04"},
                                                  {3, "ShareCode_img_avatar_05"}, {4, "ShareCode_img_avatar_06"},
                                                  {6, "ShareCode_img_avatar_02"}, {7, "ShareCode_img_avatar_01"}};
    return table;
}

void InviationCodePuzzleRewardView::RegisterType() {
    if (!Engine::ComponentTypes::Has(NAME)) Engine::ComponentTypes::Add<InviationCodePuzzleRewardView>(NAME);
}

void InviationCodePuzzleRewardView::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("id", id);
    visitor.Field("lastPuzzle", lastPuzzle);
}

void InviationCodePuzzleRewardView::Bind() {
    head = PanelParts::Get<Engine::Image>(this, "head_bg/head");
    reward_1 = PanelParts::Get<Engine::Image>(this, "reward_1");
    reward_1_num = PanelParts::Get<Engine::Text>(this, "reward_1/num");
    reward_2 = PanelParts::Get<Engine::Image>(this, "reward_2_bg/reward_2");
    hint = PanelParts::Get<Engine::Image>(this, "hint", PanelParts::kHidden);
    Engine::Button* b = gameObject()->GetComponent<Engine::Button>();
    button = b ? b : gameObject()->AddComponent<Engine::Button>();
    // Button and Image are added only when the piece lacks them, so a repeated Bind does not stack
    // a second one.
    if (!gameObject()->GetComponent<Engine::Image>()) gameObject()->AddComponent<Engine::Image>();
}

void InviationCodePuzzleRewardView::Init() {
    // Checked before the lookup: the final piece keeps its parts as the template has them.
    if (lastPuzzle) return;
    const JigsawReward* row = JigsawRewardModel::Instance().GetJigsawRewardById(id);
    if (!row) {
        // An unknown id drops the row kept from an earlier Init.
        data.reset();
        return;
    }
    data = *row;
    const auto face = heads().find(row->chr);
    if (face != heads().end()) PanelParts::SetAtlasSprite(head.Get(), face->second);
    else PanelParts::SetShown(head.Get(), false);
    const std::vector<ItemStack> items = RewardModel::Instance().ConvertToItem(row->reward);
    PanelParts::SetShown(reward_1.Get(), !items.empty());
    if (!items.empty()) {
        if (const Item* item = ItemModel::Instance().GetItemById(items[0].item_id))
            PanelParts::SetAtlasIcon(reward_1.Get(), item->icon);
        PanelParts::SetText(reward_1_num.Get(), std::to_string(items[0].count));
    }
    Engine::Image* second = reward_2.Get();
    // The second reward sits in a frame of its own, reward_2_bg, so the picture's parent is
    // switched. With a single item 1 >= 2 fails and the frame goes too, leaving no empty box.
    if (second) PanelParts::SetShown(second->gameObject()->parent(), items.size() >= 2);
    if (items.size() >= 2)
        if (const Item* item = ItemModel::Instance().GetItemById(items[1].item_id))
            PanelParts::SetAtlasIcon(second, item->icon, true);
}

}  // namespace Norvane
