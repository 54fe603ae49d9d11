/*
 * Runs the beast screen, which switches between a map of stages and the card view of one stage.
 * InitUI finds the parts, and UpdateInfo repaints the map from ActivityProxy whenever the
 * festival's data changes. A tap on a marker leads through OnLevelClick to ShowLevel, a tap on a
 * card sends a request, and its reply draws the card and, once the stage is finished, shows the
 * reward. Claiming that reward returns to the map. curLevel and blockStates describe the stage in
 * view and decide which card taps count.
 */
#include "festivals/spring/SpringBeastPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/DelayedCalls.h"
#include "engine/Log.h"
#include "events/ActivityProxy.h"
#include "festivals/spring/ActivityNewyearMonsterModel.h"
#include "festivals/spring/SpringHelpPanel.h"
#include "items/rewards/RewardExtension.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearStageData.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/DocModel.h"
#include "ui/dialogs/DialogTables.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(SpringBeastPanel)

namespace {

constexpr int kNoFireworksDoc = 340;
constexpr int kLockedDoc = 341;
constexpr int kCompletedDoc = 342;
constexpr int kOtherStageDoc = 343;
constexpr int kEndedDoc = 344;
constexpr const char* kEffect = "Effect_Fireworks";

ActivityProxy* Events() { return ProxyManager::GetProxy<ActivityProxy>(); }

bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }

int Beasts(const std::shared_ptr<SprotoType::ActivityNewYearStageData>& stage) {
    if (!stage || !stage->open_data()) return 0;
    // A card is 0 while closed, 1 when opened with nothing and 2 when opened with a beast, so
    // cards 0, 1, 2, 2 count as 2 beasts.
    return static_cast<int>(std::count(stage->open_data()->begin(), stage->open_data()->end(), 2));
}

}  // namespace

void SpringBeastPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void SpringBeastPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<SpringBeastPanelData>(data);
    if (!mData) mData = std::make_shared<SpringBeastPanelData>();
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly, [this] { OnBack(); }), transform());
    // Sprite masks and effects inside the screen sort above its canvas.
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    level_content_ = PanelParts::Get<Engine::RectTransform>(this, "map/level_content");
    progress_text_ = PanelParts::Get<Engine::Text>(this, "progress_text");
    total_progress_ = PanelParts::Get<Engine::Text>(this, "total_progress");
    level_ = PanelParts::Get<Engine::GameObject>(this, "level", PanelParts::kHidden);
    level_title_ = PanelParts::Get<Engine::Text>(level_.Get(), "level_title");
    level_progress_ = PanelParts::Get<Engine::Text>(level_.Get(), "level_progress");
    level_reward_ = PanelParts::Get<Engine::GameObject>(level_.Get(), "level_reward", PanelParts::kHidden);
    level_reward_title_ = PanelParts::Get<Engine::Text>(level_reward_.Get(), "level_reward_title");
    level_reward_label_ = PanelParts::Get<Engine::Text>(level_reward_.Get(), "level_reward_label");
    level_reward_get_ = PanelParts::Get<Engine::Button>(level_reward_.Get(), "level_reward_get");
    level_reward_next_ = PanelParts::Get<Engine::Button>(level_reward_.Get(), "level_reward_next");
    for (int i = 0; i < 3; ++i)
        item_nums_[static_cast<std::size_t>(i)] = PanelParts::Get<Engine::Text>(this, fmt::format("item_{0}_num", i + 1));
    animator_ = gameObject()->GetOrAddComponent<Engine::Animator>();

    curEfx_ = UIEffects::AddEffect(kEffect, transform(), this);
    // When the effect cannot be added, a plain child of that name stands in. There is one effect
    // object for all stages; UpdateInfo moves it to the marker that needs it.
    if (!curEfx_) curEfx_ = PanelParts::Get<Engine::GameObject>(this, kEffect, PanelParts::kHidden);

    levels_.clear();
    for (int i = 0; i < kStages; ++i) {
        Engine::GameObject* anchor = PanelParts::Get<Engine::GameObject>(level_content_ ? level_content_->gameObject() : gameObject(),
                                                                         fmt::format("level_{0}", i + 1));
        SpringBeastLevelView view;
        view.root = PanelParts::Get<Engine::GameObject>(anchor, "level_temple");
        if (auto* rect = view.root ? view.root->GetOrAddComponent<Engine::RectTransform>() : nullptr)
            rect->SetAnchoredPosition({0, 0});
        view.locked = PanelParts::Get<Engine::GameObject>(view.root.Get(), "locked", PanelParts::kHidden);
        view.complete = PanelParts::Get<Engine::GameObject>(view.root.Get(), "complete", PanelParts::kHidden);
        view.reward = PanelParts::Get<Engine::GameObject>(view.root.Get(), "reward", PanelParts::kHidden);
        view.reward_icon = PanelParts::Get<Engine::Image>(view.reward.Get(), "reward_icon");
        view.level_text = PanelParts::Get<Engine::Image>(view.root.Get(), "level_text");
        view.button = PanelParts::Get<Engine::Button>(view.root.Get(), "button");
        // Ids count from 1, indexes into levels_ from 0. data is null when the table has no row
        // for the id, which is why later uses fall back to the id or to 0.
        view.id = i + 1;
        view.data = ActivityNewyearMonsterModel::Instance().GetActivityNewyearMonsterById(view.id);
        PanelParts::SetAtlasSprite(view.level_text.Get(), fmt::format("SpringFestiva_txt_stage{0}", i + 1));
        levels_.push_back(std::move(view));
    }
    blocks_.clear();
    for (int i = 0; i < kCards; ++i) {
        SpringBeastBlockView block;
        block.root = PanelParts::Get<Engine::GameObject>(level_.Get(), fmt::format("block_{0}", i + 1));
        block.nothing = PanelParts::Get<Engine::GameObject>(block.root.Get(), "nothing", PanelParts::kHidden);
        block.beast = PanelParts::Get<Engine::GameObject>(block.root.Get(), "beast", PanelParts::kHidden);
        block.button = PanelParts::Get<Engine::Button>(block.root.Get(), "button");
        block.animator = block.root ? block.root->GetOrAddComponent<Engine::Animator>() : nullptr;
        blocks_.push_back(std::move(block));
    }
    blockStates.assign(kCards, 0);
    PanelParts::SetShown(PanelParts::Get<Engine::GameObject>(this, "map"), true);
    PanelParts::SetShown(level_.Get(), false);
    // Needs levels_ filled: it paints the markers and gives them their click handlers.
    UpdateInfo();
    ActivityProxy* events = Events();
    for (int i = 0; i < kStages && events; ++i) {
        // State 1 means the stage is finished and its reward not yet claimed. The first such stage
        // is opened at once, and ShowLevel then offers its reward again.
        if (events->GetSpringStageInfo(levels_[static_cast<std::size_t>(i)].id)->state() == 1) {
            ShowLevel(i);
            break;
        }
    }
}

void SpringBeastPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OnBack(); });
    UIInput::AddOnClickEvent(help_.Get(), this, [] { SpringHelpPanel::Open(20112, 20113); });
    subscriptions_.Listen<&SpringBeastPanel::OnSpringDataUpdate>(GameSystemEvents::OnSpringDataUpdate, this);
    subscriptions_.Listen<&SpringBeastPanel::OnActivitiesUpdate>(GameSystemEvents::OnActivitiesUpdate, this);
}

void SpringBeastPanel::OnClose() {
    UIPanel::OnClose();
    QEventSystem::SendEvent(GameSystemEvents::OnSpringSubPanelClose);
}

void SpringBeastPanel::ClearUIComponents() {
    levels_.clear();
    blocks_.clear();
    for (auto* g : {&curEfx_, &level_, &level_reward_}) g->Reset();
    level_content_.Reset();
    for (auto* b : {&cover_, &help_, &level_reward_get_, &level_reward_next_}) b->Reset();
    for (auto* t : {&progress_text_, &total_progress_, &level_title_, &level_progress_, &level_reward_title_, &level_reward_label_})
        t->Reset();
    for (auto& t : item_nums_) t.Reset();
    animator_.Reset();
}

// Repaints the whole map from the proxy's current data and keeps nothing from the run before, so
// it can be called after any change. Without spring data the item counts read 0.
void SpringBeastPanel::UpdateInfo() {
    ActivityProxy* events = Events();
    auto spring = events ? events->GetSpringData() : nullptr;
    // Hidden first, because placeEffect below switches it on only for a stage that qualifies;
    // otherwise it would stay at a stage already finished.
    PanelParts::SetShown(curEfx_.Get(), false);
    const int stageState = spring ? spring->stage_state() : 0;
    const int current = spring ? spring->current_stage() : 0;
    // Turns true at the first stage in state 0 or 1 and locks every later one. States 2, 2, 0, 0
    // leave the third stage open and the fourth locked, with completed at 2.
    bool unfinished = false;
    int completed = 0;
    for (int i = 0; i < static_cast<int>(levels_.size()); ++i) {
        SpringBeastLevelView& view = levels_[static_cast<std::size_t>(i)];
        const int icon = view.data ? view.data->icon : 0;
        const int state = events ? events->GetSpringStageInfo(view.id)->state() : 0;
        if (icon > 0) PanelParts::SetAtlasIcon(view.reward_icon.Get(), icon);
        auto placeEffect = [&] {
            if (!curEfx_ || !view.root) return;
            curEfx_->transform()->SetParent(view.root->transform(), false);
            curEfx_->transform()->SetLocalPosition({0, 0, 0});
            curEfx_->SetActive(true);
        };
        // With stage_state 1 the map counts as cleared: no stage is locked, and each stage but the
        // current one shows as complete, the current one too once its state is 2. If current is 0,
        // all of them show as complete and the effect stays hidden.
        if (stageState == 1) {
            const bool isCurrent = view.id == current;
            PanelParts::SetShown(view.complete.Get(), !isCurrent || state == 2);
            PanelParts::SetShown(view.reward.Get(), isCurrent && state <= 1 && icon > 0);
            PanelParts::SetShown(view.locked.Get(), false);
            if (isCurrent) placeEffect();
        } else {
            PanelParts::SetShown(view.complete.Get(), state == 2);
            PanelParts::SetShown(view.reward.Get(), state <= 1 && icon > 0);
            const bool locked = unfinished;
            PanelParts::SetShown(view.locked.Get(), locked);
            // At most one stage gets the effect here, since a stage in state 0 locks those after
            // it. A stage in state 1 waits for its claim and gets none.
            if (!locked && state == 0) placeEffect();
        }
        UIInput::AddOnClickEvent(view.button.Get(), this, [this, i] { OnLevelClick(i); }, true);
        // Set after the painting, so a stage locks its followers but not itself.
        if (state == 0 || state == 1) unfinished = true;
        if (state == 2) ++completed;
    }
    const bool cleared = stageState == 1;
    const int maxLevel = ActivityNewyearMonsterModel::Instance().GetMaxLevel();
    // A cleared map reads full, such as 7/7, whatever the states of its stages; otherwise two
    // finished stages of seven read 2/7.
    const std::string line = fmt::format("消灭进度：{0}/{1}", cleared ? maxLevel : completed, maxLevel);
    PanelParts::SetText(total_progress_.Get(), line);
    PanelParts::SetText(progress_text_.Get(), line);
    PanelParts::SetText(item_nums_[0].Get(), std::to_string(spring ? spring->knot_count() : 0));
    PanelParts::SetText(item_nums_[1].Get(), std::to_string(spring ? spring->sugar_count() : 0));
    PanelParts::SetText(item_nums_[2].Get(), std::to_string(spring ? spring->money_god_count() : 0));
}

void SpringBeastPanel::OnLevelClick(int marker) {
    if (marker < 0 || marker >= static_cast<int>(levels_.size())) return;
    const SpringBeastLevelView& view = levels_[static_cast<std::size_t>(marker)];
    ActivityProxy* events = Events();
    auto spring = events ? events->GetSpringData() : nullptr;
    const int current = spring ? spring->current_stage() : 0;
    // The order of the checks decides the toast: a locked stage is reported first, then another
    // stage in progress, and last a stage already completed.
    if (Shown(view.locked)) {
        MessageTips::Show(kLockedDoc);
        return;
    }
    // current is 0 when no stage is in progress. With current 3, a tap on an unlocked stage 5 is
    // refused and the toast names stage 3 in Chinese numerals.
    if (current > 0 && current != view.id) {
        MessageTips::Show(DocModel::Instance().GetDocFormatById(kOtherStageDoc, StringHelper::Number2Chinese(current, [](int id) { return DocModel::Instance().GetDocContentById(id); })));
        return;
    }
    const int state = events ? events->GetSpringStageInfo(view.id)->state() : 0;
    // A completed stage opens again only while stage_state is 1, when the whole map counts as
    // cleared.
    if (state != 2 || (spring && spring->stage_state() == 1)) ShowLevel(marker);
    else MessageTips::Show(kCompletedDoc);
}

void SpringBeastPanel::SetLevelShown(bool shown, const char* trigger) {
    // If the animator knows the trigger, the animation does the switch and shown is not used. The
    // animation has to change level_'s active flag too, because OnBack reads that flag to choose
    // between the map and closing.
    if (animator_ && animator_->HasParameter(trigger)) {
        animator_->SetTrigger(trigger);
        return;
    }
    PanelParts::SetShown(level_.Get(), shown);
}

void SpringBeastPanel::ShowMap() { SetLevelShown(false, "leveltomap"); }

void SpringBeastPanel::OnBack() {
    if (Shown(level_)) ShowMap();
    else CloseSelf();
}

void SpringBeastPanel::ShowProgress(int marker) {
    const SpringBeastLevelView& view = levels_[static_cast<std::size_t>(marker)];
    ActivityProxy* events = Events();
    auto stage = events ? events->GetSpringStageInfo(view.id) : nullptr;
    PanelParts::SetText(level_progress_.Get(), fmt::format("本关进度:{0}/{1}", Beasts(stage), view.data ? view.data->num : 0));
}

void SpringBeastPanel::ShowLevel(int marker) {
    if (marker < 0 || marker >= static_cast<int>(levels_.size())) return;
    // OnBlockClick reads curLevel to know which stage a tapped card belongs to, so it must change
    // together with the cards in view.
    curLevel = marker;
    SetLevelShown(true, "maptolevel");
    // Hidden until this stage turns out to be in state 1; the reward of the stage shown before
    // must not stay in view.
    PanelParts::SetShown(level_reward_.Get(), false);
    const SpringBeastLevelView& view = levels_[static_cast<std::size_t>(marker)];
    PanelParts::SetText(level_title_.Get(), fmt::format("第{0}关", view.data ? view.data->sort : view.id));
    ActivityProxy* events = Events();
    auto stage = events ? events->GetSpringStageInfo(view.id) : nullptr;
    const auto& cards = stage ? stage->open_data() : nullptr;
    const int count = cards ? std::min(static_cast<int>(cards->size()), kCards) : 0;
    // Cards the record does not list ignore taps until a view lists them.
    blockStates.assign(kCards, -1);
    for (int i = 0; i < count; ++i) {
        const int state = (*cards)[static_cast<std::size_t>(i)];
        SpringBeastBlockView& block = blocks_[static_cast<std::size_t>(i)];
        if (state != 0) {
            PanelParts::SetShown(block.nothing.Get(), state == 1);
            PanelParts::SetShown(block.beast.Get(), state == 2);
            // A copy of the reference, since the call runs 0.2 seconds later, when block is out of
            // scope. The animator is tested again at that time, and the delay is tied to this
            // panel.
            Engine::Ref<Engine::Animator> animator = block.animator;
            Engine::Delay(0.2, [animator] {
                if (animator) animator->SetTrigger("opened");
            }, Engine::DelayOptions().Unscaled().Target(this));
        }
        blockStates[static_cast<std::size_t>(i)] = state;
        UIInput::AddOnClickEvent(block.button.Get(), this, [this, i] { OnBlockClick(i); }, true);
    }
    ShowProgress(marker);
    if (stage && stage->state() == 1) ShowLevelReward(marker);
}

void SpringBeastPanel::OnBlockClick(int card) {
    if (curLevel < 0 || card < 0 || card >= kCards) return;
    // Only a closed card, state 0, takes a tap. -1 marks a card the record does not list, and 1 or
    // 2 one already open.
    if (blockStates[static_cast<std::size_t>(card)] != 0) return;
    ActivityProxy* events = Events();
    auto spring = events ? events->GetSpringData() : nullptr;
    if (!events || !spring || spring->fireworks_count() == 0) {
        MessageTips::Show(kNoFireworksDoc);
        return;
    }
    // Copied because curLevel can change before the reply comes; progress and reward belong to the
    // stage that was tapped.
    const int marker = curLevel;
    const int stageId = levels_[static_cast<std::size_t>(marker)].id;
    // The reply can come after the panel is gone, so the callback asks this reference before it
    // touches a member.
    Engine::Ref<Engine::Component> alive = this;
    // The request counts cards from 1, so card 0 is sent as 1.
    events->RequestSpringBeaskLevelCardClick(stageId, card + 1, [this, alive, marker, card](const auto& stage, const auto& items) {
        if (!alive) return;
        // 1 stands here for any opened card, a beast included: OnBlockClick only asks whether the
        // value is 0.
        blockStates[static_cast<std::size_t>(card)] = 1;
        const SpringBeastBlockView& block = blocks_[static_cast<std::size_t>(card)];
        const auto& cards = stage ? stage->open_data() : nullptr;
        // The reply may carry no list or a shorter one; the card's picture is then left as it is.
        if (cards && card < static_cast<int>(cards->size())) {
            const int state = (*cards)[static_cast<std::size_t>(card)];
            PanelParts::SetShown(block.nothing.Get(), state == 1);
            PanelParts::SetShown(block.beast.Get(), state == 2);
        }
        if (block.animator) block.animator->SetTrigger("switch");
        if (stage && stage->state() == 1) ShowLevelReward(marker);
        // The reply's stage record is the newest: the record's push may arrive after the reply.
        const SpringBeastLevelView& view = levels_[static_cast<std::size_t>(marker)];
        PanelParts::SetText(level_progress_.Get(),
                            fmt::format("本关进度:{0}/{1}", Beasts(stage), view.data ? view.data->num : 0));
        MessageTips::ShowReward(RewardExtension::ToDialogItems(items));
    });
}

void SpringBeastPanel::ShowLevelReward(int marker) {
    const SpringBeastLevelView& view = levels_[static_cast<std::size_t>(marker)];
    const int sort = view.data ? view.data->sort : view.id;
    PanelParts::SetText(level_reward_title_.Get(), fmt::format("第{0}关", sort));
    ActivityProxy* events = Events();
    auto spring = events ? events->GetSpringData() : nullptr;
    // Three cases: with stage_state 1, text 20120 and the get button; at the stage with the
    // largest sort, text 20119 and the get button; at any other stage, text 20118 and the next
    // button. With 7 as the largest, stage 3 shows next and stage 7 shows get. Both buttons run
    // the same claim.
    int doc = 20118;
    bool get = false;
    if (spring && spring->stage_state() == 1) doc = 20120, get = true;
    else if (sort == ActivityNewyearMonsterModel::Instance().GetMaxLevel()) doc = 20119, get = true;
    PanelParts::SetText(level_reward_label_.Get(), DocModel::Instance().GetDocContentById(doc));
    PanelParts::SetShown(level_reward_get_.Get(), get);
    PanelParts::SetShown(level_reward_next_.Get(), !get);
    const int stageId = view.id;
    auto claim = [this, stageId] {
        // Switched off before the request goes out, so a second tap cannot claim twice while the
        // answer is pending.
        for (auto* b : {level_reward_get_.Get(), level_reward_next_.Get()})
            if (b) b->SetInteractable(false);
        ActivityProxy* events = Events();
        if (!events) return;
        Engine::Ref<Engine::Component> alive = this;
        events->RequestSpringBeastLevelComplete(stageId, [this, alive](const auto& items) {
            if (!alive) return;
            std::vector<DialogItem> shown = RewardExtension::ToDialogItems(items);
            // A reward of invisible items alone shows no box: the view returns to the map at once.
            if (!DialogTables::HasVisible(shown)) {
                ShowMap();
                return;
            }
            // The map comes back only when the box reports a button, by which time the panel may
            // be gone, so alive is tested again.
            MessageBox::ShowReward(std::string(), std::string(), std::move(shown), [this, alive](MsgBoxBtnType) {
                if (alive) ShowMap();
            });
        }, [this, alive] {
            // A refused claim gives the buttons back, so the player can claim again.
            if (!alive) return;
            for (auto* b : {level_reward_get_.Get(), level_reward_next_.Get()})
                if (b) b->SetInteractable(true);
        });
    };
    for (auto* b : {level_reward_get_.Get(), level_reward_next_.Get()}) {
        if (!b) continue;
        // A claim that succeeds leaves the buttons off, so they are switched on again here for the
        // next reward.
        b->SetInteractable(true);
        UIInput::AddOnClickEvent(b, this, claim, true);
    }
    PanelParts::SetShown(level_reward_.Get(), true);
}

void SpringBeastPanel::OnSpringDataUpdate(int, const EventArgs&) { UpdateInfo(); }

void SpringBeastPanel::OnActivitiesUpdate(int, const EventArgs&) {
    ActivityProxy* events = Events();
    // A state of 0 or more keeps the panel open. A negative state, or no proxy at all, counts as
    // the end of the festival.
    if (events && events->GetActivityState(ActivityProxy::kSpringFestival) >= 0) return;
    MessageTips::Show(kEndedDoc);
    CloseSelf();
}

}  // namespace Norvane
