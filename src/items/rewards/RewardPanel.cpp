/*
 * Shows the received rewards one after another, then leads the player through the screens that
 * follow from them. InitUI turns the message box data into records, sorts out those that need a
 * follow-up and fills the cells. A tap on the cover or the button starts ShowDecompose, which
 * opens the new cards, the conversions and the dream cards in that order, waiting for each to go
 * away. Only then does it call the caller's callback and close. With skipReward set, OnShow starts
 * that walk itself and no cells are filled.
 */
#include "items/rewards/RewardPanel.h"

#include "items/followups/DreamCardReceivedPanelData.h"
#include "items/followups/ItemFollowUps.h"
#include "items/followups/NewCardUnlockPanelData.h"
#include "items/rewards/RewardDecomposePanel.h"
#include "items/rewards/RewardExtension.h"
#include "items/rewards/RewardItemView.h"
#include "items/store/ItemExtension.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {
namespace {

using ItemPtr = std::shared_ptr<SprotoType::ItemData>;

// Finished items win over bundles: when mItems has entries, mRewards is not looked at. Otherwise
// the bundles are expanded and joined in order, so bundles of two and three items give five
// records. Equal ids are not merged here.
std::vector<ItemPtr> RewardsOf(const MsgBoxInfo& info) {
    std::vector<ItemPtr> out;
    if (!info.mItems.empty()) {
        for (const DialogItem& item : info.mItems) out.push_back(RewardExtension::ToItemData(item));
        return out;
    }
    for (const DialogReward& reward : info.mRewards) {
        auto items = RewardExtension::ToItemDatas(RewardModel::ParseItemList(reward.itemList));
        out.insert(out.end(), items->begin(), items->end());
    }
    return out;
}

std::vector<ItemPtr> BundleOf(int rewardId) {
    auto items = RewardExtension::ToItemDatas(RewardModel::Instance().ConvertToItem(rewardId));
    return {items->begin(), items->end()};
}

// Waits while the named screen is open, shown and enabled.
Engine::Routine WaitWhileShown(Engine::Ref<UIPanel> panel, double poll) {
    while (panel && panel->isActiveAndEnabled()) co_await Engine::WaitSeconds(poll);
}

// Opens a later feature's follow-up screen through its entry; the panel it opened, or none (no
// provider: logged once by the entry).
template <class Entry>
Engine::Ref<UIPanel> OpenFollowUp(Entry entry) {
    // The callback writes to this local by reference, so the provider has to call it before
    // Ports::Call returns. If nothing calls it, the reference stays empty and waiting on it ends
    // at once.
    Engine::Ref<UIPanel> opened;
    entry.opened = [&opened](UIPanel* panel) { opened = panel; };
    Ports::Call(entry);
    return opened;
}

}  // namespace

void RewardPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// Sorts rewards into the lists ShowDecompose walks through. Each reward joins one group at most,
// and the order of the tests matters: a card that was converted stays in cards, where its own
// screen shows the conversion, and does not appear on the decompose screen too. Plain rewards and
// ids without a row join none. The lists are emptied first, so a second call does not add to the
// first.
void RewardPanel::Classify(const std::vector<ItemPtr>& rewards) {
    cards.clear();
    decomposedIds.clear();
    decomposeItems.clear();
    dreamCards.clear();
    for (const ItemPtr& reward : rewards) {
        const Item* row = reward ? ItemExtension::FindRow(reward->item_id()) : nullptr;
        if (!row) continue;
        if (row->type == 7 && row->subtype == 46) {
            dreamCards.push_back(reward);
        } else if (ItemExtension::IsCardItem(*row)) {
            cards.push_back(reward);
        } else if (reward->HasDecompose() && reward->decompose() > 0) {
            decomposedIds.push_back(row->id);
            // The conversion's items come from the table, through the bundle named by
            // resultDecompose; the record's decompose value only tells that it happened.
            for (ItemPtr& given : BundleOf(row->resultDecompose)) decomposeItems.push_back(std::move(given));
        }
    }
}

void RewardPanel::SetButtonsInteractable(bool on) {
    if (oK) oK->SetInteractable(on);
    if (cover) cover->SetInteractable(on);
}

void RewardPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RewardPanelData>(data);
    Engine::GameObject* go = gameObject();
    cover = PanelParts::Get<Engine::Button>(go, "cover");
    // The skip path and ShowDecompose reach the cover's image through targetGraphic to make it
    // transparent, so a button without one gets it here.
    if (cover && !cover->targetGraphic()) cover->SetTargetGraphic(PanelParts::Get<Engine::Image>(go, "cover"));
    content = PanelParts::Get<Engine::Animator>(go, "content");
    bg = PanelParts::Get<Engine::Image>(go, "content/bg");
    effect_Reward_BackSpark_01 = PanelParts::Get<Engine::GameObject>(go, "content/effect_Reward_BackSpark_01")->transform();
    effect_Reward_BackSpark_02 = PanelParts::Get<Engine::GameObject>(go, "content/effect_Reward_BackSpark_02")->transform();
    award_temple = PanelParts::Get<RewardItemView>(go, "content/awards/award_temple");
    oK = PanelParts::Get<Engine::Button>(go, "content/oK");

    const std::vector<ItemPtr> rewards = RewardsOf(mData->info);
    Classify(rewards);

    // Classify has already run, so the follow-ups are ready. The reward view is turned off and the
    // cover made fully transparent, and the return comes before the blur, the cells and the
    // timers, including the one that would enable the buttons again.
    if (mData->skipReward) {
        SetButtonsInteractable(false);
        if (content) {
            content->SetEnabled(false);
            content->gameObject()->SetActive(false);
        }
        if (auto* image = dynamic_cast<Engine::Image*>(cover ? cover->targetGraphic() : nullptr))
            image->SetColor(Engine::Color(1, 1, 1, 0));
        return;
    }

    UIBlur::GenerateBlurBackground(cover, true);
    // Stays true unless the fill below finds at least one reward with a visible row.
    empty = true;
    int shown = 0;
    UIRows::FillGroupView<RewardItemView>(
        award_temple, static_cast<int>(rewards.size()), [this, &rewards, &shown](int i, RewardItemView* cell) {
            const ItemPtr& reward = rewards[static_cast<std::size_t>(i)];
            const Item* row = reward ? ItemExtension::FindRow(reward->item_id()) : nullptr;
            if (!row || !row->visible) {
                // Deactivated as well as destroyed, so the cell is out of sight at once, whenever
                // the destruction takes effect.
                cell->gameObject()->SetActive(false);
                Engine::Destroy(cell->gameObject());
                return;
            }
            cell->Init(reward);
            Engine::GameObject* cellContent = PanelParts::Get<Engine::GameObject>(cell->gameObject(), "content");
            // The content starts hidden and the delayed call below reveals it. The reference is
            // checked then, because the cell may be gone by that time.
            cellContent->SetActive(false);
            Engine::Ref<Engine::GameObject> revealed = cellContent;
            // shown counts visible cells only, so a hidden reward leaves no gap in the rhythm. If
            // the second of three rewards is hidden, the first appears after FirstReveal and the
            // third one RevealStep later.
            Engine::Delay(shown * RevealStep + FirstReveal,
                          [revealed] {
                              if (Engine::GameObject* c = revealed.Get()) c->SetActive(true);
                          },
                          Engine::DelayOptions().Unscaled().Target(cell));
            if (cell->bg) {
                UIEffects::AddEffect("Effect_Reward_GetIcon", cell->bg->transform(), this);
                UIEffects::AddEffect("Effect_Reward_ShowIcon", cell->bg->transform(), this);
            }
            empty = false;
            ++shown;
        });

    // Taps are held back until the cells are out. The delay counts all rewards: with three, the
    // buttons come on after FirstReveal plus three steps, while the last cell appears after two
    // steps at most.
    SetButtonsInteractable(false);
    Engine::Ref<RewardPanel> self = this;
    Engine::Delay(static_cast<double>(rewards.size()) * RevealStep + FirstReveal,
                  [self] {
                      if (RewardPanel* panel = self.Get()) panel->SetButtonsInteractable(true);
                  },
                  Engine::DelayOptions().Unscaled().Target(this));
    if (empty) StartCoroutine(DelayClose());
}

void RewardPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover, this, [this] { OnOKClick(); });
    UIInput::AddOnClickEvent(oK, this, [this] { OnOKClick(); });
}

void RewardPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // Removes the effects of an earlier show first, so showing the panel again does not stack a
    // second set.
    DestroyEffects();
    backSpark1 = UIEffects::AddEffect("Effect_Reward_BackSpark_01", effect_Reward_BackSpark_01, this);
    backSpark2 = UIEffects::AddEffect("Effect_Reward_BackSpark_02", effect_Reward_BackSpark_02, this);
    showFrame = UIEffects::AddEffect("Effect_Reward_ShowFrame", content ? content->transform() : nullptr, this);
    // Without a reward view there is nothing to tap, so the follow-ups start by themselves.
    if (mData && mData->skipReward) OnOKClick();
}

void RewardPanel::OnOKClick() {
    // One walk through the follow-ups: taps after it began start nothing more.
    if (followUpsStarted_) return;
    followUpsStarted_ = true;
    StartCoroutine(ShowDecompose());
}

Engine::Routine RewardPanel::ShowDecompose() {
    // Clears the view for the follow-ups. The panel's own object stays active, since it runs this
    // routine and still has to call back and close at the end.
    if (auto* image = dynamic_cast<Engine::Image*>(cover ? cover->targetGraphic() : nullptr))
        image->SetColor(Engine::Color(1, 1, 1, 0));
    for (Engine::GameObject* effect : {backSpark1.Get(), backSpark2.Get(), showFrame.Get()})
        if (effect) effect->SetActive(false);
    if (content) content->gameObject()->SetActive(false);
    co_await Engine::WaitSeconds(FollowUpPoll);

    // Copies: a follow-up screen may reach this panel while it waits.
    const std::vector<ItemPtr> newCards = cards;
    for (const ItemPtr& card : newCards) {
        const Item* row = ItemExtension::FindRow(card->item_id());
        if (!row) continue;
        auto data = std::make_shared<NewCardUnlockPanelData>();
        data->id = row->effect_1;
        // Set only for a converted card; otherwise decomposeItems stays null, which tells the card
        // screen that there was no conversion.
        if (card->HasDecompose() && card->decompose() > 0)
            data->decomposeItems = RewardExtension::ToItemDatas(RewardModel::Instance().ConvertToItem(row->resultDecompose));
        Engine::Ref<UIPanel> shown = OpenFollowUp(OpenCardUnlocked{data, {}});
        // Gives the opened screen a moment to become active before the first check; a screen not
        // yet enabled would otherwise count as closed and the next one would open on top of it.
        co_await Engine::WaitSeconds(FollowUpPoll);
        co_await WaitWhileShown(shown, FollowUpPoll);
    }

    // All conversions share one screen, unlike the cards, which get one each. Without conversions
    // the step is skipped.
    if (!decomposedIds.empty()) {
        auto data = std::make_shared<RewardDecomposePanelData>();
        data->decomposed_ids = decomposedIds;
        data->items = decomposeItems;
        UIMgr::OpenPanel<RewardDecomposePanel>(UILevel::AlwayTop, data, {}, {}, false, false);
        Engine::Ref<UIPanel> shown = UIMgr::GetPanel<RewardDecomposePanel>();
        co_await WaitWhileShown(shown, FollowUpPoll);
    }

    const std::vector<ItemPtr> received = dreamCards;
    for (const ItemPtr& card : received) {
        const Item* row = ItemExtension::FindRow(card->item_id());
        if (!row) continue;
        auto data = std::make_shared<DreamCardReceivedPanelData>();
        data->cardId = row->effect_1;
        Engine::Ref<UIPanel> shown = OpenFollowUp(OpenDreamCardReceived{data, {}});
        co_await Engine::WaitSeconds(FollowUpPoll);
        co_await WaitWhileShown(shown, FollowUpPoll);
    }

    // Taken as a copy, so the function stays alive even if the callback changes or releases mData.
    // It runs before CloseSelf, and with OK, the one answer this panel gives.
    MsgBoxCallback callback = mData ? mData->info.mCallback : nullptr;
    if (callback) callback(MsgBoxBtnType::OK);
    CloseSelf(false);
}

Engine::Routine RewardPanel::DelayClose() {
    // Waits a frame so that InitUI, which starts this routine, has returned before the panel is
    // closed.
    co_await Engine::NextFrame();
    UIMgr::ClosePanel(NAME, false);
}

// Handles effects that were never made or are already gone, and resets the references, so calling
// it twice in a row is harmless.
void RewardPanel::DestroyEffects() {
    for (Engine::Ref<Engine::GameObject>* effect : {&backSpark1, &backSpark2, &showFrame}) {
        if (Engine::GameObject* go = effect->Get()) Engine::Destroy(go);
        *effect = nullptr;
    }
}

void RewardPanel::OnHide() {
    UIPanel::OnHide();
    DestroyEffects();
}

void RewardPanel::OnClose() { UIPanel::OnClose(); }

void RewardPanel::ClearUIComponents() {
    cover = oK = nullptr;
    content = nullptr;
    bg = nullptr;
    effect_Reward_BackSpark_01 = effect_Reward_BackSpark_02 = nullptr;
    award_temple = nullptr;
}

NORVANE_REGISTER_PANEL(RewardPanel)

}  // namespace Norvane
