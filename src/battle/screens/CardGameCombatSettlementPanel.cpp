/*
 * Shows how a battle ended: title, rewards, the card concerned with its count, and an effect with
 * an animation. OnShow fills the parts at once and then starts a short sequence that plays the
 * outcome and keeps the close button locked for a while. Closing runs the continuation from the
 * open record, which is how the caller goes on to the next screen. The sequence and the pooled
 * card view last only while the panel is open, and OnClose ends both.
 */
#include "battle/screens/CardGameCombatSettlementPanel.h"

#include "battle/screens/CardGameCombatSettlementPanelData.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/UObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mail/AtlasIcon.h"
#include "protocol/SprotoType/ItemData.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

constexpr const char* kVictory = "Healing_txt_victory";
constexpr const char* kFailure = "Healing_txt_failure";
constexpr const char* kExhausted = "Healing_txt_Cardexhaustion";
constexpr const char* kNoRewards = "未获得奖励，本次挑战不消耗次数";

}  // namespace

// Picks title, effect and animator state from two questions: was it won, and is there a card to
// show (-1 means none). Result 1 with card -1 gives the victory title with Win01, result 1 with
// card 55 the same title with Win02, and result 0 with card 55 the exhaustion title with RunOut.
// Any result other than 1 counts as not won.
CardGameCombatSettlementPanel::Outcome CardGameCombatSettlementPanel::OutcomeOf(int result, int cardId) {
    if (result == 1) {
        return cardId == -1 ? Outcome{kVictory, "Effect_CardGame_Win01", "CardGame_Win01"}
                            : Outcome{kVictory, "Effect_CardGame_Win02", "CardGame_Win02"};
    }
    return cardId == -1 ? Outcome{kFailure, "Effect_CardGame_Lose", "CardGame_Lose"}
                        : Outcome{kExhausted, "Effect_CardGame_RunOut", "CardGame_RunOut"};
}

void CardGameCombatSettlementPanel::BindParts() {
    Engine::GameObject* root = gameObject();
    title = PanelParts::Get<Engine::Image>(root, "title");
    titlebg = PanelParts::Get<Engine::Transform>(root, "titlebg");
    panel = PanelParts::Get<Engine::RectTransform>(root, "panel");
    cardroot = PanelParts::Get<Engine::Transform>(root, "cardroot");
    rewardscount = PanelParts::Get<Engine::Text>(root, "rewardscount");
    rewardroot = PanelParts::Get<Engine::GameObject>(root, "rewardroot");
    // The cells are found by number, from rewardroot/RewardItem0 up, so the names in the layout
    // must run without a gap as far as the array is long.
    for (std::size_t k = 0; k < RewardItem.size(); ++k)
        RewardItem[k] = PanelParts::Get<Engine::GameObject>(root, "rewardroot/RewardItem" + std::to_string(k));
    noRewardTips = PanelParts::Get<Engine::Text>(root, "noRewardTips");
    closeBtn = PanelParts::Get<Engine::Button>(root, "closeBtn");
}

Engine::GameObject* CardGameCombatSettlementPanel::rewardCell(int k) const {
    // Null for an index outside the array.
    return k >= 0 && k < static_cast<int>(RewardItem.size()) ? RewardItem[static_cast<std::size_t>(k)].Get() : nullptr;
}

void CardGameCombatSettlementPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardGameCombatSettlementPanelData>(data);
    BindParts();
}

void CardGameCombatSettlementPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(closeBtn.Get(), this, [this] { OnCloseBtnClick(); });
}

void CardGameCombatSettlementPanel::ClearUIComponents() {
    for (auto& cell : RewardItem) cell = nullptr;
    title = nullptr;
    titlebg = nullptr;
    panel = nullptr;
    cardroot = nullptr;
    rewardscount = nullptr;
    rewardroot = nullptr;
    noRewardTips = nullptr;
    closeBtn = nullptr;
}

void CardGameCombatSettlementPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameCombatSettlementPanel:] framework messages are not supported ({})", eventId);
}

void CardGameCombatSettlementPanel::FillRewardCell(Engine::GameObject* cell,
                                                   const std::shared_ptr<SprotoType::ItemData>& item) {
    // The item cell of the bag as it is drawn outside the bag: the count only above 1.
    if (!cell || !item) return;
    if (Engine::GameObject* count = PanelParts::Find<Engine::GameObject>(cell, "itemNum")) {
        // The text is written even when it stays hidden: a count of 1 sets "1" and switches the
        // object off, a count of 5 shows "5".
        if (auto* text = count->GetComponent<Engine::Text>()) text->SetText(fmt::format("{}", item->count()));
        count->SetActive(item->count() > 1);
    }
    if (Engine::GameObject* choose = PanelParts::Find<Engine::GameObject>(cell, "choose")) choose->SetActive(false);
}

void CardGameCombatSettlementPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // A null record keeps the one from InitUI. The next line dereferences it, so one of the two
    // must exist.
    if (data) mData = UIData::As<CardGameCombatSettlementPanelData>(data);
    const CardGameCombatSettlementPanelData& d = *mData;
    const std::size_t rewards = d.rewards ? d.rewards->size() : 0;

    if (Engine::Image* t = title.Get()) {
        // Only victory or failure is set here. The exhaustion title replaces failure in the first
        // step of the sequence, together with its effect.
        SetAtlasIcon(t, d.result == 1 ? kVictory : kFailure);
        t->SetNativeSize();
    }
    // Cells beyond the rewards are hidden, so a second show leaves no old items behind. Rewards
    // beyond the number of cells are not drawn.
    for (std::size_t k = 0; k < RewardItem.size(); ++k) {
        Engine::GameObject* cell = RewardItem[k].Get();
        if (!cell) continue;
        cell->SetActive(k < rewards);
        if (k < rewards) FillRewardCell(cell, (*d.rewards)[k]);
    }
    // The note is a lost battle's: it pays nothing and takes no play. A battle won without
    // rewards here (a healing, a Dreamland stage) shows its gain on the screen that follows.
    const bool lostForNothing = rewards == 0 && d.result != 1;
    if (Engine::Text* tips = noRewardTips.Get()) tips->SetText(lostForNothing ? std::string(kNoRewards) : std::string());
    if (Engine::GameObject* area = rewardroot.Get()) area->SetActive(rewards > 0);

    // Without a card nothing is rented. A view already held is filled again and not rented a
    // second time.
    if (d.cardId != -1) {
        if (!_CardGameCard)
            if (CardGamePool* pool = CardGamePool::Instance()) _CardGameCard = pool->Rent(cardroot.Get());
        if (CardGameCard* view = _CardGameCard.Get()) view->Init(d.cardId, nullptr, 0, -1, nullptr);
    }
    if (Engine::Text* count = rewardscount.Get()) count->SetText(fmt::format("X{}", d.hitcount));

    if (Engine::Button* close = closeBtn.Get()) close->SetInteractable(false);
    // Only the height goes to 0; the width stays as laid out.
    if (Engine::RectTransform* area = panel.Get()) area->SetSizeDelta({area->sizeDelta().x, 0});

    const Outcome outcome = OutcomeOf(d.result, d.cardId);
    const bool exhausted = d.result != 1 && d.cardId != -1;
    // The callbacks run later, when the panel may be gone, so they hold a checked reference
    // instead of this.
    Engine::Ref<CardGameCombatSettlementPanel> self(this);
    // An earlier sequence is stopped first; left running, it would unlock the close button too
    // early for this show.
    sequence_.Kill();
    sequence_ = Engine::Tweens::NewSequence();
    // Effect and animation are separate steps, so a panel without an animator skips only the
    // animation and still reaches the step that unlocks the button.
    sequence_
        .AppendCallback([self, outcome, exhausted] {
            CardGameCombatSettlementPanel* p = self.Get();
            if (!p) return;
            UIEffects::SetEffectActive(outcome.effect, p->titlebg.Get(), p->LayerSortIndex(), true);
            if (exhausted) SetAtlasIcon(p->title.Get(), kExhausted);
        })
        .AppendCallback([self, outcome] {
            CardGameCombatSettlementPanel* p = self.Get();
            Engine::Animator* animator = p ? p->GetComponent<Engine::Animator>() : nullptr;
            if (!animator) return;
            // Rebind and a start time of 0 make the animation play from its beginning when the
            // panel is shown again.
            animator->Rebind();
            animator->Play(outcome.state, -1, 0);
        })
        .AppendInterval(kCloseLock)
        .AppendCallback([self] {
            if (CardGameCombatSettlementPanel* p = self.Get())
                if (Engine::Button* close = p->closeBtn.Get()) close->SetInteractable(true);
        });
    sequence_.SetTarget(this);
}

void CardGameCombatSettlementPanel::OnCloseBtnClick() {
    // The lock is checked here as well, so a call that does not come through the button cannot
    // close the panel early.
    if (Engine::Button* close = closeBtn.Get(); close && !close->IsInteractable()) return;
    // The continuation is copied before closing and run last, so it may open or close other
    // screens with this one already dismissed.
    std::function<void()> callback = mData ? mData->callback : nullptr;
    CloseSelf(false);
    if (callback) callback();
}

void CardGameCombatSettlementPanel::OnClose() {
    // Stopped before the parts are given up, so no later step acts on a closed panel.
    sequence_.Kill();
    if (CardGameCard* view = _CardGameCard.Get()) CardGamePool::RecycleObj(view);
    _CardGameCard = nullptr;
}

CardGameCard* CardGameCombatSettlementPanel::cardView() const { return _CardGameCard.Get(); }
Engine::Image* CardGameCombatSettlementPanel::titleImage() const { return title.Get(); }
Engine::Transform* CardGameCombatSettlementPanel::titleBg() const { return titlebg.Get(); }
Engine::Text* CardGameCombatSettlementPanel::rewardsCountText() const { return rewardscount.Get(); }
Engine::Text* CardGameCombatSettlementPanel::noRewardText() const { return noRewardTips.Get(); }
Engine::GameObject* CardGameCombatSettlementPanel::rewardRoot() const { return rewardroot.Get(); }
Engine::Button* CardGameCombatSettlementPanel::closeButton() const { return closeBtn.Get(); }
Engine::RectTransform* CardGameCombatSettlementPanel::panelRect() const { return panel.Get(); }

NORVANE_REGISTER_PANEL(CardGameCombatSettlementPanel)

}  // namespace Norvane
