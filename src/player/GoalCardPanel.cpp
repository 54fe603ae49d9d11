/*
 * Shows the goal board: a card for each task of the player's level, the level's reward and the
 * button that claims it. InitUI builds the node tree and effects, fills the board through
 * UpdateData and slides it in; OnbackClick slides it out and closes the panel when the slide ends.
 * A claim goes from OnLevelRewardClick to the server and back to OnReceiveLevelUpReward, which
 * queues the reward popups and leaves the redraw to the pop manager's callback. Nodes are looked
 * up by path at each use, and callbacks that may outlive the panel hold an Engine::Ref and do
 * nothing once it is gone.
 */
#include "player/GoalCardPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper2.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/GoalCardView.h"
#include "player/GoalRequests.h"
#include "player/GoalRewardView.h"
#include "player/PlayerInfoProxy.h"
#include "player/TaskLevelModel.h"
#include "protocol/SprotoType/EDSReqData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetLevelUpReward.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "tables/DocEnum.h"
#include "tables/DocModel.h"
#include "tables/GuideActionModel.h"
#include "tables/ItemModel.h"
#include "tables/RewardModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/LocalSaveTag.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(GoalCardPanel)

namespace {

// May be null; the helpers below then answer with no record, level 0 or a key without an account
// part.
PlayerInfoProxy* Player() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }

// The player's record of a task, or null.
std::shared_ptr<SprotoType::TaskCardData> TaskRecord(int taskId) {
    const PlayerInfoProxy* p = Player();
    if (!p) return nullptr;
    for (const auto& card : *p->taskCardDatas)
        if (card && card->id() == taskId) return card;
    return nullptr;
}

// A level without an entry gives an empty list, so callers can loop without a null test.
std::vector<int> LevelTasks(int level) {
    const std::vector<int>* tasks = TaskLevelModel::Instance().GetLevelTasks(level);
    return tasks ? *tasks : std::vector<int>();
}

int PlayerLevel() {
    const PlayerInfoProxy* p = Player();
    return p ? p->GetLevel() : 0;
}

// The account's open_id is part of the key, so accounts sharing a device each keep their own
// followed task. Without player info the bare tag is used.
std::string FollowKey() {
    const PlayerInfoProxy* p = Player();
    return std::string(LocalSaveTag::FOLLOW_TASK_ID) + (p && p->playerInfo ? p->playerInfo->open_id() : "");
}

// Accepts null, and leaves an object alone that is already in the wanted state. Code that needs a
// fresh activation must therefore hide the object first.
void SetShown(Engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

// Null both for a missing object and for one whose transform is not a RectTransform.
Engine::RectTransform* RectOf(Engine::GameObject* go) {
    return go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

// ---- queries ----

bool GoalCardPanel::IsGoalAllClear() {
    // A level with no tasks does not count as clear. Otherwise a record in state 0 is what blocks:
    // tasks with state 1, no record and state 0 give false, and the same list without the last one
    // gives true.
    const std::vector<int> tasks = LevelTasks(PlayerLevel());
    if (tasks.empty()) return false;
    for (int id : tasks)
        if (auto record = TaskRecord(id); record && record->state() == 0) return false;
    return true;
}

// 0 means that no task has been followed under the current account's key.
int GoalCardPanel::FollowedTaskId() { return Engine::Preferences::GetInt(FollowKey(), 0); }

// Null when the node or its Button component is missing.
Engine::Button* GoalCardPanel::Button(std::string_view path) const {
    Engine::GameObject* go = PanelParts::Find<Engine::GameObject>(gameObject(), path);
    return go ? go->GetComponent<Engine::Button>() : nullptr;
}

CommonInfoView* GoalCardPanel::commonInfo() const { return commonInfo_.Get(); }

GoalCardView* GoalCardPanel::CardOf(int taskId) const {
    Engine::GameObject* content = PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/cards/card_content");
    Engine::GameObject* templ =
        PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/cards/card_content/card_temple");
    if (!content) return nullptr;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        Engine::GameObject* child = content->GetChild(i);
        // The template is a child of the same parent and is no real card. Cards that UpdateData
        // has just destroyed can still be listed here, and an old card may carry the same task id
        // as its replacement.
        if (child == templ || child->IsDestroying()) continue;
        if (auto* card = child->GetComponent<GoalCardView>(); card && card->id == taskId) return card;
    }
    return nullptr;
}

// ---- opening ----

void GoalCardPanel::BuildParts() {
    // Makes sure that the nodes the other methods look up by path exist with the components they
    // expect. Components already present are kept, so a layout that brings its own parts is only
    // filled in where something is lacking.
    Engine::GameObject* root = gameObject();
    auto make = [root](std::string_view path) {
        Engine::GameObject* go = PanelParts::Get<Engine::GameObject>(root, path);
        // RectOf and the size and anchor settings need a RectTransform, so a node with a plain
        // transform is given one.
        if (!dynamic_cast<Engine::RectTransform*>(go->transform())) go->AddComponent<Engine::RectTransform>();
        return go;
    };
    make("cover")->GetOrAddComponent<Engine::RawImage>();
    make("cover")->GetOrAddComponent<Engine::Button>();
    make("content");
    Engine::GameObject* main = make("content/main");
    // The height is also the distance of the opening and closing slides. At 0 the board would not
    // move at all, so a missing height becomes 1200.
    if (auto* rect = RectOf(main); rect && rect->sizeDelta().y == 0)
        rect->SetSizeDelta(Engine::Vector2{rect->sizeDelta().x, 1200});
    make("content/main/back")->GetOrAddComponent<Engine::Button>();
    make("content/main/cards/card_content");
    make("content/main/cards/card_content/card_temple")->GetOrAddComponent<GoalCardView>();
    Engine::Text* tips = make("content/main/all_completed_tips")->GetOrAddComponent<Engine::Text>();
    // A text that the layout already carries is kept.
    if (tips->text().empty()) tips->SetText("所有目标均已达成");
    make("content/main/level_reward_panel")->GetOrAddComponent<Engine::CanvasGroup>();
    make("content/main/level_reward_panel/level_reward_temple")->GetOrAddComponent<GoalRewardView>();
    make("content/main/level_reward")->GetOrAddComponent<Engine::Button>();
}

void GoalCardPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<GoalCardPanelData>(data);
    // Has to come first: the effects and UpdateData find their nodes by path and skip whatever is
    // missing.
    BuildParts();

    // The board's own top bar: goal only; its goal button closes the board.
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::GoalOnly), transform());
    if (CommonInfoView* bar = commonInfo_.Get()) {
        // The bar's button may still call back after the panel is gone, so the handler keeps a Ref
        // and tests it instead of capturing the panel itself.
        Engine::Ref<GoalCardPanel> self(this);
        UIInput::AddOnClickEvent(
            PanelParts::Get<Engine::Button>(bar->gameObject(), "goal/goal_button"), this,
            [self] {
                if (GoalCardPanel* p = self.Get()) p->OnbackClick();
            },
            true);
    }
    if (auto* content = RectOf(PanelParts::Find<Engine::GameObject>(gameObject(), "content")))
        content->SetOffsetMax(Engine::Vector2{content->offsetMax().x, 0});

    if (Engine::GameObject* claim = PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/level_reward")) {
        // This effect is not hidden here, since the UpdateData call below shows or hides it along
        // with the claim button.
        rewardEffect_ = UIEffects::AddEffect("Effect_TaskCard_Reward", claim->transform(), this);
        if (Engine::GameObject* efx = rewardEffect_.Get()) efx->transform()->SetLocalScale(Engine::Vector3{1.18f, 1, 1});
    }
    if (Engine::GameObject* cards = PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/cards")) {
        upgradeEffect_ = UIEffects::AddEffect("Effect_TaskCard_Upgrade_02", cards->transform(), this);
        if (auto* rect = RectOf(upgradeEffect_.Get())) {
            // Anchors from (0,0) to (1,1) with zero offsets stretch the effect over the whole card
            // area, whatever its size.
            rect->SetAnchors(Engine::Vector2{0, 0}, Engine::Vector2{1, 1});
            rect->SetOffsetMin(Engine::Vector2{0, 0});
            rect->SetOffsetMax(Engine::Vector2{0, 0});
        }
        // Stays hidden until UpdateData(true) plays it after a claimed level reward.
        SetShown(upgradeEffect_.Get(), false);
    }
    if (CommonInfoView* bar = commonInfo_.Get()) {
        Engine::GameObject* level = PanelParts::Get<Engine::GameObject>(bar->gameObject(), "goal/goal_level");
        levelEffect_ = UIEffects::AddEffect("Effect_TaskCard_Upgrade_03", level->transform(), this);
        SetShown(levelEffect_.Get(), false);
    }
    // Passing false puts the cards up at once, without the staggered reveal. The fill comes before
    // the slide, so the board moves in with its cards on it.
    UpdateData(false);
    EnterAnimation();
}

void GoalCardPanel::RegisterUIEvent() {
    Engine::Ref<GoalCardPanel> self(this);
    auto close = [self] {
        if (GoalCardPanel* p = self.Get()) p->OnbackClick();
    };
    UIInput::AddOnClickEvent(Button("cover"), this, close, true);
    UIInput::AddOnClickEvent(Button("content/main/back"), this, close, true);
    UIInput::AddOnClickEvent(
        Button("content/main/level_reward"), this,
        [self] {
            if (GoalCardPanel* p = self.Get()) p->OnLevelRewardClick();
        },
        true);
}

// Fades the blurred cover in while the board slides down, both over kSlideSeconds. The two tweens
// are handed to the top bar, from which OnClose clears them; without a bar they simply run.
void GoalCardPanel::EnterAnimation() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kOpenSound);
    CommonInfoView* bar = commonInfo_.Get();
    if (auto* cover = PanelParts::Find<Engine::GameObject>(gameObject(), "cover")
                          ? PanelParts::Find<Engine::RawImage>(gameObject(), "cover")
                          : nullptr) {
        UIBlur::GenerateBlurBackground(cover, false);
        cover->SetColor(Engine::Color{1, 1, 1, 0});
        Engine::Ref<Engine::RawImage> ref(cover);
        // If the image is gone, the getter reports the end value 1 and the setter does nothing, so
        // the tween can run out harmlessly.
        Engine::TweenRef fade = Engine::Tweens::To([ref] { return ref ? ref->color().a : 1.0f; },
                                                   [ref](float a) {
                                                       if (auto* c = ref.Get()) c->SetColor(Engine::Color{1, 1, 1, a});
                                                   },
                                                   1.0f, kSlideSeconds)
                                      .SetTarget(cover);
        if (bar) bar->AddAnim(fade);
    }
    if (Engine::GameObject* main = PanelParts::Find<Engine::GameObject>(gameObject(), "content/main")) {
        Engine::Transform* t = main->transform();
        const float height = RectOf(main) ? RectOf(main)->sizeDelta().y : 0;
        const Engine::Vector3 at = t->localPosition();
        // Lifts the board by its own height, then moves it to y 0. With a height of 1200 and a
        // layout position of 0 it travels from 1200 down to 0. The target is 0 whatever y the
        // layout had.
        t->SetLocalPosition(Engine::Vector3{at.x, at.y + height, at.z});
        Engine::TweenRef slide = Engine::Tweens::LocalMove(t, Engine::Vector3{at.x, 0, at.z}, kSlideSeconds);
        if (bar) bar->AddAnim(slide);
    }
}

// ---- closing ----

void GoalCardPanel::OnbackClick() {
    // Shared by the cover, the back button, the bar's goal button and the swipe. It starts the
    // closing animation; the panel itself stays open until the slide has finished.
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kCloseSound);
    if (auto* cover = PanelParts::Find<Engine::GameObject>(gameObject(), "cover")
                          ? PanelParts::Find<Engine::RawImage>(gameObject(), "cover")
                          : nullptr) {
        // The fade-out starts from full opacity, even when the board is closed before the opening
        // fade got there.
        cover->SetColor(Engine::Color{1, 1, 1, 1});
        Engine::Ref<Engine::RawImage> ref(cover);
        Engine::Tweens::To([ref] { return ref ? ref->color().a : 0.0f; },
                           [ref](float a) {
                               if (auto* c = ref.Get()) c->SetColor(Engine::Color{1, 1, 1, a});
                           },
                           0.0f, kSlideSeconds)
            .SetTarget(cover);
    }
    // The effects are switched off at once, because only the cover fades and only the main node
    // slides.
    for (UIEffect* effect : gameObject()->GetComponentsInChildren<UIEffect>(false)) effect->gameObject()->SetActive(false);
    Engine::Ref<GoalCardPanel> self(this);
    Engine::GameObject* main = PanelParts::Find<Engine::GameObject>(gameObject(), "content/main");
    // With no main node there is no slide whose end could close the panel, so it is closed
    // directly.
    if (!main) {
        CloseSelf(true);
        return;
    }
    Engine::Transform* t = main->transform();
    const float height = RectOf(main) ? RectOf(main)->sizeDelta().y : 0;
    const Engine::Vector3 at = t->localPosition();
    // Snaps to the resting place first, so the way out is always the full height, for example from
    // 0 to 1200, even if the opening slide was still under way.
    t->SetLocalPosition(Engine::Vector3{at.x, 0, at.z});
    // Closing waits for OnComplete; calling CloseSelf earlier would cut the animation off.
    Engine::Tweens::LocalMove(t, Engine::Vector3{at.x, height, at.z}, kSlideSeconds).OnComplete([self] {
        if (GoalCardPanel* p = self.Get()) p->CloseSelf(true);
    });
}

void GoalCardPanel::OnClose() {
    // Drops the opening tweens that EnterAnimation gave to the bar.
    if (CommonInfoView* bar = commonInfo_.Get()) bar->ClearAnims(false);
}

void GoalCardPanel::ClearUIComponents() {
    // Forgets the references only. Later uses get null from them, which SetShown and the null
    // tests on the bar accept.
    commonInfo_.Reset();
    rewardEffect_.Reset();
    upgradeEffect_.Reset();
    levelEffect_.Reset();
}

// A swipe up while the board is on top closes it, except during a guide.
void GoalCardPanel::Update() {
    UIPanel::Update();
    if (!IsTop()) return;
    // Anything but a single finger is ignored, so a pinch is not taken for a swipe.
    if (Engine::Input::touchCount() != 1) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Began) {
        touchStart_ = touch.position;
    } else if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
        // Needs a remembered start and an upward way strictly longer than kSwipeClose; a distance
        // of exactly that value does not close. A cancelled touch is judged like a released one.
        if (touchStart_ && touch.position.y - touchStart_->y > kSwipeClose && !GuideRunning::Now()) OnbackClick();
        touchStart_.reset();
    }
}

// ---- filling ----

void GoalCardPanel::UpdateData(bool newCards) {
    // Rebuilds the cards and rewards from the current level instead of updating them in place. A
    // board that is not visible is left as it is. With newCards set, as after a claim, the cards
    // are revealed one by one and the level-up effects play.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    // Read anew on each fill, since a claim may have moved the player to another level. The
    // level's row may be null, which the reward part below allows for.
    const int level = PlayerLevel();
    const TaskLevel* row = TaskLevelModel::Instance().GetTaskLevelById(level);
    const std::vector<int> tasks = LevelTasks(level);

    Engine::GameObject* content = PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/cards/card_content");
    Engine::GameObject* cardTemplate =
        PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/cards/card_content/card_temple");
    if (!content || !cardTemplate) return;
    // Goes backwards so that removing a child cannot shift the ones still to be visited. The test
    // before the decrement also copes with a count of zero, where an unsigned index would
    // otherwise wrap. The template is spared because the new cards are copied from it.
    for (std::size_t i = content->childCount(); i-- > 0;)
        if (Engine::GameObject* child = content->GetChild(i); child != cardTemplate) Engine::Destroy(child);

    bool allDone = true;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const int id = tasks[i];
        Engine::GameObject* copy = Engine::Instantiate(*cardTemplate, content);
        if (!copy) continue;
        copy->SetName("card_" + std::to_string(id));
        // The template is hidden at the end of each fill, so from the second fill on its copies
        // would start out hidden as well.
        copy->SetActive(true);
        // Places the cards right behind the template in task order: with the template at index 0,
        // the first card goes to 1 and the third to 3.
        copy->transform()->SetSiblingIndex(cardTemplate->transform()->GetSiblingIndex() + 1 + i);
        auto* card = copy->GetComponent<GoalCardView>();
        if (!card) continue;
        auto record = TaskRecord(id);
        SprotoType::TaskCardData shown;
        shown.set_id(id);
        // A goal without a record is drawn as done, as the claim test counts it.
        shown.set_state(record ? record->state() : 1);
        card->Init(shown);
        // A task without a record does not hold the claim back; a recorded state below 1 does.
        if (record && record->state() < 1) allDone = false;

        if (newCards) {
            UIEffects::AddEffect("Effect_TaskCard_Upgrade", copy->transform(), this);
            // The card waits hidden and with zero width, so when its turn comes it unfolds
            // sideways to full size.
            copy->SetActive(false);
            copy->transform()->SetLocalScale(Engine::Vector3{0, 1, 1});
            // Another fill may destroy this card before its delay is over, so the callback must
            // not rely on the raw pointer.
            Engine::Ref<Engine::GameObject> ref(copy);
            Engine::Sequence reveal = Engine::Tweens::NewSequence();
            // Staggers the cards: the first waits kRevealFirst, the third kRevealFirst plus twice
            // kRevealStep.
            reveal.AppendInterval(kRevealStep * static_cast<float>(i) + kRevealFirst);
            reveal.AppendCallback([ref] {
                if (Engine::GameObject* c = ref.Get()) c->SetActive(true);
            });
            reveal.Append(Engine::Tweens::LocalScale(copy->transform(), Engine::Vector3{1, 1, 1}, kRevealSeconds));
            reveal.SetTarget(copy->transform());
            // Depends on the level's row and applies to revealed cards only; on a plain fill go_to
            // stays as Init left it.
            if (row && row->skipBlock) SetShown(card->go_to(), false);
        }
    }
    UIChildren::FixLayoutGroup(content);

    if (newCards) {
        // Hidden and then shown again, because SetShown does nothing to an object that is already
        // visible. This way a second claim on the same board activates the effects anew.
        for (Engine::GameObject* efx : {upgradeEffect_.Get(), levelEffect_.Get()}) {
            SetShown(efx, false);
            SetShown(efx, true);
        }
    }

    Engine::GameObject* rewardArea =
        PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/level_reward_panel");
    Engine::GameObject* rewardTemplate =
        PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/level_reward_panel/level_reward_temple");
    Engine::GameObject* tips = PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/all_completed_tips");
    // A reward of -1 marks the last level: the cards and rewards give way to the completed text.
    // Any other reward shows cards and rewards without the text. A level without a row shows the
    // cards but neither of the other two.
    const bool lastLevel = row && row->reward == -1;
    levelRewardShown_ = row && !lastLevel;
    SetShown(content, !lastLevel);
    SetShown(rewardArea, levelRewardShown_);
    SetShown(tips, lastLevel);
    if (levelRewardShown_ && rewardArea && rewardTemplate) {
        for (std::size_t i = rewardArea->childCount(); i-- > 0;)
            if (Engine::GameObject* child = rewardArea->GetChild(i); child != rewardTemplate) Engine::Destroy(child);
        int shownItems = 0;
        for (const ItemStack& item : RewardModel::Instance().ConvertToItem(row->reward)) {
            const Item* itemRow = ItemModel::Instance().GetItemById(item.item_id);
            // Items that are unknown or marked as not visible get no icon, and they are not
            // counted for the positions or the area's size either.
            if (!itemRow || !itemRow->visible) continue;
            Engine::GameObject* copy = Engine::Instantiate(*rewardTemplate, rewardArea);
            if (!copy) continue;
            copy->SetName("reward_" + std::to_string(item.item_id));
            copy->SetActive(true);
            // Uses the count of icons shown, not the position in the reward list, so skipped items
            // leave no gaps in the order.
            copy->transform()->SetSiblingIndex(rewardTemplate->transform()->GetSiblingIndex() + 1 + static_cast<std::size_t>(shownItems));
            if (auto* view = copy->GetComponent<GoalRewardView>()) view->Init(item.item_id, item.count);
            UIEffects::AddEffect("Effect_Reward_GetIcon", copy->transform(), this);
            ++shownItems;
        }
        // The area's height follows the icons actually shown: two keep the small size, three or
        // more take the large one.
        if (auto* rect = RectOf(rewardArea))
            rect->SetSizeDelta(Engine::Vector2{rect->sizeDelta().x, shownItems >= 3 ? kRewardAreaLarge : kRewardAreaSmall});
    }

    // The button and its effect share one condition, so the glow never invites a tap on a disabled
    // button.
    if (Engine::Button* claim = Button("content/main/level_reward")) claim->SetInteractable(allDone);
    SetShown(rewardEffect_.Get(), allDone);
    SetShown(cardTemplate, false);
    SetShown(rewardTemplate, false);
}

// ---- following ----

void GoalCardPanel::FollowTask(int taskId) {
    // Only a task with a record in state 0 can be followed. For any other task the saved id and
    // the stars stay as they were.
    if (auto record = TaskRecord(taskId); record && record->state() == 0) {
        Engine::Preferences::SetInt(FollowKey(), taskId);
        if (Engine::GameObject* content =
                PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/cards/card_content"))
            for (GoalCardView* card : content->GetComponentsInChildren<GoalCardView>(true))
                if (card->gameObject() !=
                    PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/cards/card_content/card_temple"))
                    card->SetStar(card->id == taskId);
    }
    // Sent even when the task was not accepted, so listeners hear of every call.
    QEventSystem::SendEvent(GameSystemEvents::OnTaskDataUpdate);
}

// ---- claiming ----

void GoalCardPanel::OnLevelRewardClick() {
    // Tested again at the tap, because the button shows the state of the last fill and the records
    // may have changed since. A level without tasks also ends here.
    if (!IsGoalAllClear()) {
        MessageTips::Show(DocModel::Instance().GetDocContentById(static_cast<int>(DocEnum::has_not_finish_all_goal)));
        return;
    }
    Engine::Ref<GoalCardPanel> self(this);
    GoalRequests::RequestGetLevelUpReward({}, [self](const RecordPtr& reply) {
        if (GoalCardPanel* p = self.Get()) p->OnReceiveLevelUpReward(reply);
    });
    SetShown(PanelParts::Find<Engine::GameObject>(gameObject(), "content/main/back"), true);
    // Blocks a second request while the first is on its way; OnReceiveLevelUpReward enables the
    // button again.
    if (Engine::Button* claim = Button("content/main/level_reward")) claim->SetInteractable(false);
}

void GoalCardPanel::OnReceiveLevelUpReward(const RecordPtr& reply) {
    // Comes before the result is looked at, so that after a refused claim the player can try
    // again.
    if (Engine::Button* claim = Button("content/main/level_reward")) claim->SetInteractable(true);
    // A null reply or one of another type becomes null here and is handled like a failed claim.
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetLevelUpReward::response>(reply);
    if (!rsp || rsp->result() != 0) return;  // the connection has reported the error

    // The level is read again here rather than remembered from the request. FollowTask itself
    // turns the first task down if it has no open record.
    if (const std::vector<int> tasks = LevelTasks(PlayerLevel()); !tasks.empty()) FollowTask(tasks.front());

    PopWndManager* pop = PopWndManager::Instance();
    if (!pop) return;
    // Holds the queue while the callback, the reward box and the newly opened functions are put
    // in. Every path below this line has to reach PausePop(false), so a new early return must not
    // be added in between.
    pop->PausePop(true);
    Engine::Ref<GoalCardPanel> self(this);
    // The redraw with its reveal is left to the pop manager's callback instead of being done here,
    // behind the reward popup.
    pop->SetCallback([self] {
        if (GoalCardPanel* p = self.Get()) p->UpdateData(true);
    });
    std::vector<DialogItem> items;
    // Without a list the reward box still appears, just with no items; null entries are skipped.
    if (rsp->data())
        for (const auto& item : *rsp->data())
            if (item) items.push_back(DialogItem{item->item_uid(), item->item_id(), item->count(), item->decompose()});
    MessageBox::ShowReward(DocModel::Instance().GetDocContentById(static_cast<int>(DocEnum::level_up_reward)), "",
                           std::move(items));
    if (rsp->road_map())
        for (int id : *rsp->road_map()) pop->OpenNewFunc(id);
    pop->PausePop(false);
}

// ---- guide hooks ----

Engine::RectTransform* GoalCardPanel::GetListItemById(int id) {
    // Null when the task has no card on the board at the moment, for example because it belongs to
    // another level.
    GoalCardView* card = CardOf(id);
    return card ? dynamic_cast<Engine::RectTransform*>(card->transform()) : nullptr;
}

bool GoalCardPanel::HandleGuideStart(const GuideAction* action) {
    const GuideAction* step = action;
    // Steps other than the two card actions are not this panel's concern and may start at once, as
    // may a missing action.
    if (!step || (step->id != kGuideCardAction1 && step->id != kGuideCardAction2)) return true;
    // The step's UI data holds a task id as text; 0 is the fallback, and the step is refused if no
    // card has the resulting id.
    GoalCardView* card = CardOf(StringHelper2::ToInt(step->actionUIData, 0));
    if (!card) return false;
    // An empty path means the card as a whole, otherwise a part below it.
    Engine::Transform* part = step->actionPath.empty() ? card->transform() : card->transform()->Find(step->actionPath);
    // During the reveal a card is inactive until its turn, so the step is refused until the part
    // can really be seen.
    return part && part->gameObject()->activeInHierarchy();
}

Engine::RectTransform* GoalCardPanel::HandleGuideUIData(const GuideAction* action, const std::string& uidata) {
    const GuideAction* step = action;
    // The action's own data wins; uidata is read only when there is no action.
    return GetListItemById(StringHelper2::ToInt(step ? step->actionUIData : uidata, 0));
}

}  // namespace Norvane
