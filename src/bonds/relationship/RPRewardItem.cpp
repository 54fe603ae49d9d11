/*
 * Fills one road-map row from a step record and the player's present progress. InitItem must run
 * first to look up the parts; SetItemData can then be called again whenever the row is given
 * another step. Missing parts are skipped, so a prefab lacking one still shows the rest.
 */
#include "bonds/relationship/RPRewardItem.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "tables/RPdiagramModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void RPRewardItem::InitItem() {
    Engine::GameObject* root = gameObject();
    // itemBtn is inherited, so it is set before the base InitItem runs and the base finds it
    // filled.
    itemBtn = PanelParts::Get<Engine::Button>(root, "itemBtn");
    ItemDataView::InitItem();
    panel = PanelParts::Find<Engine::GameObject>(root, "panel");
    rpbg = PanelParts::Get<Engine::Image>(root, "panel/rpbg");
    rPPoint = PanelParts::Get<Engine::Text>(root, "panel/rPPoint");
    goalRoot = PanelParts::Find<Engine::GameObject>(root, "panel/goalRoot");
    itembg = PanelParts::Get<Engine::Image>(root, "panel/itembg");
    rPArrive = PanelParts::Get<Engine::Text>(root, "panel/itembg/rPArrive");
    reward = PanelParts::Get<Engine::Image>(root, "panel/itembg/reward");
}

void RPRewardItem::SetItemData(const std::any& data, int index, int curIdx) {
    ItemDataView::SetItemData(data, index, curIdx);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The any must
    // hold exactly const RPdiagram*; a non-const pointer would not match and the row would keep
    // its former look.
    const RPdiagram* const* step = std::any_cast<const RPdiagram*>(&data);
    rpDiagram = step ? *step : nullptr;
    if (!rpDiagram) return;
    const RPdiagram& s = *rpDiagram;
    if (panel) panel->SetActive(!(s.RP == 0 && s.Target == 0));
    if (rPPoint) rPPoint->SetText(std::to_string(s.RP));
    if (goalRoot) goalRoot->SetActive(false);
    if (rPArrive) rPArrive->SetText(s.Content1);
    PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    curRP = player ? player->GetRP(s.Chr) : 0;
    const int level = player ? player->GetLevel() : 0;
    // Either shortfall locks the step. With RP 500 and Target 10, a character at 600 RP is still
    // locked while the player is at level 8.
    locked = curRP < s.RP || level < s.Target;
    float frameWidth = kFrameWidth;
    if (locked) {
        if (s.Type == kHiddenContent) {
            // Replaces the Content1 text set above, so the reward stays unnamed until it is
            // unlocked.
            if (rPArrive) rPArrive->SetText("可解锁：？？？");
            if (reward) reward->SetSprite("rp_img_unlockedContent");
            frameWidth = kHiddenFrameWidth;
        } else if (reward) {
            reward->SetSprite("Com_img_lock");
        }
        if (rPArrive) rPArrive->SetColor(txtColCfg[1]);
        if (itembg) itembg->SetColor(Engine::Color::black());
        // The line point follows RP alone: a step held back just by the player's level already
        // shows the activated point.
        if (rpbg) rpbg->SetSprite(curRP < s.RP ? "RP_img_line_point_inactivated" : "RP_img_line_point_activation");
    } else {
        if (s.Type == kHiddenContent) {
            if (reward) reward->SetSprite("rp_img_unlockedContent");
            frameWidth = kHiddenFrameWidth;
        } else if (reward) {
            AtlasManager* atlas = AtlasManager::Instance();
            if (auto sprite = atlas ? atlas->GetIconById(s.Icon2) : nullptr) reward->SetSprite(sprite->name, sprite->size);
        }
        // Both branches set colours and point sprite, because a reused row still carries those of
        // its previous step.
        if (itembg) itembg->SetColor(Engine::Color::white());
        if (rPArrive) rPArrive->SetColor(txtColCfg[0]);
        if (rpbg) rpbg->SetSprite("RP_img_line_point_activation");
    }
    if (itembg)
        if (auto* frame = itembg->gameObject()->GetComponent<Engine::RectTransform>())
            frame->SetSizeDelta({frameWidth, frame->sizeDelta().y});
    if (auto* rect = gameObject()->GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({rect->sizeDelta().x, index < curIdx ? 220.f : 0.f});
    // The folded spring-back row takes no tap: its button, which spans the row, answers none.
    if (Engine::Button* button = itemBtn.Get()) button->SetInteractable(index < curIdx);
}

}  // namespace Norvane
