/*
 * Fills the pop-up for one obtained card and runs its effects while it is shown. InitUI finds the
 * parts, resolves the card row from mData->id and picks one of two layouts by whether
 * decomposeItems holds anything; RegisterUIEvent needs the cover that InitUI found. OnShow creates
 * three effects and OnHide removes them, both by way of DestroyEffects, while a click on the cover
 * switches them off and closes the panel.
 */
#include "cards/collection/NewCardUnlockPanel.h"

#include "ui/panels/PanelParts.h"
#include "cards/collection/Cards2dView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/followups/NewCardUnlockPanelData.h"
#include "items/rewards/RewardItemView.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/CharacterModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(NewCardUnlockPanel)

void NewCardUnlockPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// The parameter is called uiData because `data` is this class's member, the card row set further
// down.
void NewCardUnlockPanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<NewCardUnlockPanelData>(uiData);
    cover = PanelParts::Get<Engine::Button>(this, "cover");
    UIBlur::GenerateBlurBackground(cover, false);
    content = PanelParts::Get<Engine::Image>(this, "content");
    card = PanelParts::Get<Engine::GameObject>(this, "content/card");
    // card_reference, name, roleName and new_reach are looked up from `card`, so `card` has to be
    // found before them.
    card_reference = PanelParts::Get<Engine::GameObject>(card, "card_reference");
    name = PanelParts::Get<Engine::Text>(card, "name");
    roleName = PanelParts::Get<Engine::Text>(card, "roleName");
    card_lanel = PanelParts::Get<Engine::Text>(this, "content/card_lanel");
    new_reach = PanelParts::Get<Engine::GameObject>(card, "new_reach");
    tips = PanelParts::Get<Engine::GameObject>(this, "content/tips");
    decompose = PanelParts::Get<Engine::GameObject>(this, "content/decompose");
    award_temple = PanelParts::Get<RewardItemView>(decompose, "list/award_temple");
    effect_Reward_BackSpark_01 = PanelParts::Get<Engine::GameObject>(this, "effect_Reward_BackSpark_01");
    effect_Reward_BackSpark_02 = PanelParts::Get<Engine::GameObject>(this, "effect_Reward_BackSpark_02");

    // A missing row is logged and the set-up goes on: the card's name and its character's name
    // become empty texts.
    data = ArticleAttrModel::Instance().GetArticleAttrById(mData->id);
    if (!data) Engine::Log::Error("[ {0}:]no card row {1}", NAME, mData->id);
    animator = gameObject()->GetOrAddComponent<Engine::Animator>();
    tile = Cards2dView::AddTile(card_reference->transform());
    if (tile) tile->Init(data, this);
    PanelParts::SetText(name, data ? data->cardName : std::string());
    const Character* owner = data ? CharacterModel::Instance().GetCharacterById(data->chr) : nullptr;
    PanelParts::SetText(roleName, owner ? owner->name : std::string());
    // All three start hidden and each branch below shows only its own, so the two layouts cannot
    // mix.
    PanelParts::SetShown(tips, false);
    PanelParts::SetShown(new_reach, false);
    PanelParts::SetShown(decompose, false);
    const auto& items = mData->decomposeItems;
    // A null list and an empty one both count as nothing decomposed and take the new-card layout.
    if (items && !items->empty()) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(card->transform())) rect->SetAnchoredPosition(kCardAside);
        PanelParts::SetShown(decompose, true);
        animator->SetInteger("state", 1);
        std::vector<std::shared_ptr<SprotoType::ItemData>> list(items->begin(), items->end());
        UIRows::FillGroupView<RewardItemView>(award_temple, static_cast<int>(list.size()), [&](int i, RewardItemView* cell) {
            cell->Init(list[static_cast<std::size_t>(i)]);
        });
    } else {
        PanelParts::SetShown(tips, true);
        PanelParts::SetShown(new_reach, true);
        PanelParts::SetText(card_lanel, data ? data->cardDesc : std::string());
        animator->SetInteger("state", 0);
    }
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
}

void NewCardUnlockPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover, this, [this] { OncoverClick(); });
}

void NewCardUnlockPanel::OnShow(const UIDataPtr& uiData) {
    UIPanel::OnShow(uiData);
    // Clears a set left by an earlier show, so showing twice without a hide does not stack
    // effects.
    DestroyEffects();
    backSpark1 = UIEffects::AddEffect("Effect_Reward_BackSpark_01", effect_Reward_BackSpark_01->transform(), LayerSortIndex());
    backSpark2 = UIEffects::AddEffect("Effect_Reward_BackSpark_02", effect_Reward_BackSpark_02->transform(), LayerSortIndex());
    showFrame = UIEffects::AddEffect("Effect_Reward_ShowFrame", transform(), LayerSortIndex());
}

// May be called repeatedly: a reference whose Get() yields null is skipped, and each one is reset
// at the end, so a second call has nothing to destroy.
void NewCardUnlockPanel::DestroyEffects() {
    for (Engine::Ref<Engine::GameObject>* effect : {&backSpark1, &backSpark2, &showFrame}) {
        if (Engine::GameObject* go = effect->Get()) {
            go->transform()->SetParent(nullptr);
            Engine::Destroy(go);
        }
        *effect = nullptr;
    }
}

void NewCardUnlockPanel::OnHide() {
    UIPanel::OnHide();
    DestroyEffects();
}

// Only deactivates the effects, so they vanish with the click; the references stay set for
// DestroyEffects to remove the objects later.
void NewCardUnlockPanel::OncoverClick() {
    for (Engine::Ref<Engine::GameObject>* effect : {&backSpark1, &backSpark2, &showFrame})
        if (Engine::GameObject* go = effect->Get()) go->SetActive(false);
    Close();
}

void NewCardUnlockPanel::Close() { CloseSelf(true); }

}  // namespace Norvane
