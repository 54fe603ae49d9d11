/*
 * Runs the hub of the secrets event from one server record. OnShow and the data update event fetch
 * that record and call Refresh, which derives dialogues, tiles, badges, progress and the key
 * button from it. The check button starts a reveal mode: CheckAnimIn raises the cover mask and
 * sets _isCovering, and while that is set a tap on a tile requests a reveal instead of opening the
 * detail panel. The reply marks the record and plays the answer dialogue, whose end opens the
 * detail panel.
 */
#include "festivals/secrets/ActivitySecretsPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "festivals/secrets/ActivitySecretsDetailPanel.h"
#include "festivals/secrets/ActivitySecretsItem.h"
#include "festivals/secrets/ActivitySecretsMessagePanel.h"
#include "festivals/secrets/ActivitySecretsNewsModel.h"
#include "festivals/secrets/ActivitySecretsRewardPanel.h"
#include "festivals/secrets/ActivitySecretsTaskPanel.h"
#include "festivals/secrets/ActivitySecretsTodayPanel.h"
#include "festivals/secrets/SecretsEvent.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/AllDayTask.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "protocol/SprotoType/SecretsTask.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/DocModel.h"
#include "ui/dialogs/TipsHelpPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

using namespace SprotoType;

constexpr const char* kRedPoint = "RedPoint2";
constexpr const char* kRewardEffect = "Effect_TaskCard_Reward";
constexpr const char* kHint = "hint";
constexpr Engine::Vector2 kTaskBadge{10, -70};
constexpr Engine::Vector2 kRewardBadge{10, 12};

// A missing list counts as having no match and null entries are skipped, so callers can pass a
// record's lists unchecked.
template <class T>
bool AnyStatus(const sproto::RecordList<T>& list, int status) {
    if (!list) return false;
    for (const auto& t : *list)
        if (t && t->status() == status) return true;
    return false;
}

// A location goes from status 2 to 3 when its secret comes in, and to 4 once it is revealed.
bool AnyLocation(const ActivitySecrets& d, int status) { return AnyStatus(d.all_secrets_data(), status); }

// The entry with idx 0 never counts: idx 0 at status 1 gives false, idx 2 at status 1 gives true.
bool DayTaskClaimable(const ActivitySecrets& d) {
    if (!d.all_day_task()) return false;
    for (const auto& t : *d.all_day_task())
        if (t && t->idx() != 0 && t->status() == 1) return true;
    return false;
}

// Clearing matters as much as adding: a badge stays from one refresh to the next until its reason
// has gone and it is taken away here.
void Badge(Engine::Button* button, bool shown, Engine::Vector2 at) {
    if (!button) return;
    if (shown) UIEffects::AddRedPoint(kRedPoint, button->transform(), at);
    else UIEffects::ClearEffect(kRedPoint, button->transform());
}

void Tint(Engine::Image* image, bool lit) {
    if (image) image->SetColor(lit ? Engine::Color::white() : Engine::Color::black());
}

}  // namespace

NORVANE_REGISTER_PANEL(ActivitySecretsPanel)

bool ActivitySecretsPanel::KeepsBadge(const ActivitySecrets& d) {
    // Status 1 marks a reward that can be claimed; one such entry in any of these lists is enough
    // to keep the badge.
    if (AnyStatus(d.all_long_jm_task(), 1)) return true;
    if (AnyStatus(d.all_collect_task(), 1)) return true;
    if (AnyStatus(d.all_jm_secrets_task(), 1)) return true;
    // The same three conditions make RefreshFreeTips show the today bubble, so the two must change
    // together. With qt_day_id 0, eight secrets and qt_day_num 1 they hold; with nine secrets they
    // do not.
    if (d.qt_day_id() < 1 && d.sj_secrets_num() <= 8 && d.qt_day_num() > 0) return true;
    if (DayTaskClaimable(d)) return true;
    if (AnyLocation(d, 2)) return true;
    // Secrets waiting to be revealed count only while there is a key to spend: a location at
    // status 3 with jm_count 0 does not keep the badge.
    return d.jm_count() > 0 && AnyLocation(d, 3);
}

// Returns the id of the first location that went from status 2 to 3 between two records, or -1.
// Entries are compared by position, not by id, so both lists must keep the same order; what one
// list has beyond the other is ignored. Statuses {4, 2, 2} followed by {4, 3, 3} give the id of
// the second entry. Without an earlier record nothing counts as new.
int ActivitySecretsPanel::GetNewIncomId(const ActivitySecrets* oldData, const ActivitySecrets& newData) {
    if (!oldData || !oldData->all_secrets_data() || !newData.all_secrets_data()) return -1;
    const auto& before = *oldData->all_secrets_data();
    const auto& after = *newData.all_secrets_data();
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] && after[i] && before[i]->status() == 2 && after[i]->status() == 3) return static_cast<int>(before[i]->id());
    return -1;
}

void ActivitySecretsPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<ActivitySecretsPanelData>(data);
    // Opening the panel without usable data is allowed; it then gets an empty object, so mData is
    // set from here on.
    if (!mData) mData = std::make_shared<ActivitySecretsPanelData>();
    using P = PanelParts;
    Engine::GameObject* root = gameObject();
    animator_ = root->GetComponent<Engine::Animator>();
    if (auto* bar = PanelParts::Get<CommonTopBarInfo>(root, "topRoot")) backBtn_ = bar->backBtn();
    Engine::GameObject* tiles = P::Get<Engine::GameObject>(this, "secretItem");
    // The tiles the template places, else the nine of the town.
    std::vector<ActivitySecretsItem*> placed = tiles->GetComponentsInChildren<ActivitySecretsItem>(true);
    // The names count from 1 while the loop counts from 0, so index 0 looks up secretItem1.
    if (placed.empty())
        for (int i = 0; i < kTiles; ++i)
            placed.push_back(P::Get<Engine::GameObject>(tiles, fmt::format("secretItem{}", i + 1))->GetOrAddComponent<ActivitySecretsItem>());
    // The order kept here decides which location a tile shows, since RefreshSecretList pairs tile
    // i with record i.
    for (ActivitySecretsItem* tile : placed) {
        tile->Bind();
        secretItem_.emplace_back(tile);
    }
    taskBtn_ = P::Get<Engine::Button>(this, "taskBtn");
    todayBtn_ = P::Get<Engine::Button>(this, "todayBtn");
    todayBubble_ = P::Get<Engine::Button>(this, "todayBubble", P::kHidden);
    todayBubbleText_ = P::Get<Engine::Text>(this, "todayBubble/todayBubbleText");
    helpBtn_ = P::Get<Engine::Button>(this, "helpBtn");
    checkBtn_ = P::Get<Engine::Button>(this, "checkBtn", P::kHidden);
    P::ImageOf(checkBtn_.Get());
    keyImage_ = P::Get<Engine::Image>(this, "checkBtn/keyImage");
    keyNum_ = P::Get<Engine::Text>(this, "checkBtn/keyNum");
    rewardBtn_ = P::Get<Engine::Button>(this, "rewardBtn");
    collecting_ = P::Get<Engine::GameObject>(this, "collection/collecting", P::kHidden);
    collectionNum_ = P::Get<Engine::Text>(this, "collection/collecting/collectionNum");
    collected_ = P::Get<Engine::GameObject>(this, "collection/collected", P::kHidden);
    coverMask_ = P::Get<Engine::Button>(this, "coverMask", P::kHidden);
    P::ImageOf(coverMask_.Get());
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
}

void ActivitySecretsPanel::RegisterUIEvent() {
    // The top bar's handlers go through a Ref and test it, so a call that comes after the panel is
    // gone does nothing.
    Engine::Ref<ActivitySecretsPanel> self(this);
    if (auto* bar = PanelParts::Get<CommonTopBarInfo>(gameObject(), "topRoot"))
        bar->InitTopbar(
            this, [self] { if (auto* p = self.Get()) p->CloseSelf(false); },
            [self] { if (auto* p = self.Get()) p->CloseSelf(false); });
    // The top bar leaves its back button to the screen that owns it.
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(taskBtn_.Get(), this, [] {
        UIMgr::OpenPanel<ActivitySecretsTaskPanel>(UILevel::Level2, {}, {}, {}, false, true);
    });
    auto openToday = [] {
        UIMgr::OpenPanel<ActivitySecretsTodayPanel>(UILevel::Level2, std::make_shared<ActivitySecretsTodayPanelData>(), {}, {},
                                                    false, true);
    };
    UIInput::AddOnClickEvent(todayBtn_.Get(), this, openToday);
    UIInput::AddOnClickEvent(todayBubble_.Get(), this, openToday);
    UIInput::AddOnClickEvent(helpBtn_.Get(), this, [] {
        auto help = std::make_shared<TipsHelpPanelData>();
        help->type = 1;
        help->content = DocModel::Instance().GetDocContentById(kHelpDoc);
        UIMgr::OpenPanel<TipsHelpPanel>(UILevel::Level3, help);
    });
    UIInput::AddOnClickEvent(checkBtn_.Get(), this, [this] { OncheckBtnClick(); });
    UIInput::AddOnClickEvent(rewardBtn_.Get(), this, [] {
        UIMgr::OpenPanel<ActivitySecretsRewardPanel>(UILevel::Level2, {}, {}, {}, false, true);
    });
    // A tap on the mask leaves reveal mode with nothing revealed. CheckAnimIn makes the mask
    // tappable only when its own animation has ended.
    UIInput::AddOnClickEvent(coverMask_.Get(), this, [this] { StartCheckAnimOut(); });
    subscriptions_.Listen<&ActivitySecretsPanel::OnActivitySecretsDataUpdate>(GameSystemEvents::OnActivitySecretsDataUpdate, this);
}

void ActivitySecretsPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    SecretsEvent* family = SecretsEvent::Current();
    // Without a current event the record is null, and Refresh then returns at once.
    _secretsData = family ? family->GetActivityOfSecrets() : nullptr;
    Refresh();
}

void ActivitySecretsPanel::OnClose() {
    UIPanel::OnClose();
    // With nothing left to do here, the event's badge on the main screen goes.
    if (_secretsData && KeepsBadge(*_secretsData)) return;
    // Without a record it is unknown whether anything is left to do, so the badge is not reported
    // as seen.
    if (!_secretsData) return;
    ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, SecretsEvent::kActivityId);
}

void ActivitySecretsPanel::ClearUIComponents() {
    secretItem_.clear();
    backBtn_.Reset();
    taskBtn_.Reset();
    todayBtn_.Reset();
    todayBubble_.Reset();
    todayBubbleText_.Reset();
    helpBtn_.Reset();
    checkBtn_.Reset();
    keyImage_.Reset();
    keyNum_.Reset();
    rewardBtn_.Reset();
    collecting_.Reset();
    collectionNum_.Reset();
    collected_.Reset();
    coverMask_.Reset();
}

void ActivitySecretsPanel::Refresh() {
    if (!_secretsData) return;  // nothing fetched: nothing to show
    RefreshSpd();
    RefreshSecretList();
    RefreshProgress();
    RefreshKeyNum();
    RefreshFreeTips();
}

void ActivitySecretsPanel::RefreshSpd() {
    ActivitySecrets& d = *_secretsData;
    // -1 stands for no dialogue. Both ids are copied before the resets below, which make a later
    // Refresh on this same record open nothing.
    const int first = static_cast<int>(d.firstSP());
    const int ending = static_cast<int>(d.endingSP());
    // Each dialogue plays once per record the server sends.
    if (first != -1) d.set_firstSP(-1);
    if (ending != -1) d.set_endingSP(-1);
    if (first != -1 && ending != -1) {
        // One dialogue screen plays one dialogue: the ending follows the introduction.
        Engine::Ref<ActivitySecretsPanel> self(this);
        // With first 12 and ending 15, dialogue 12 opens now and its end opens 15. If the panel is
        // gone by then, 15 is not opened.
        OpenSpd(first, [self, ending] {
            if (auto* p = self.Get()) p->OpenSpd(ending, nullptr);
        });
        return;
    }
    if (first != -1) OpenSpd(first, nullptr);
    if (ending != -1) OpenSpd(ending, nullptr);
}

void ActivitySecretsPanel::RefreshSecretList() {
    const ActivitySecrets& d = *_secretsData;
    const auto& list = d.all_secrets_data();
    // A missing list counts as zero locations. Tiles past the end of the list get a null record,
    // which hides them: with nine tiles and seven records the last two disappear.
    const std::size_t locations = list ? list->size() : 0;
    Engine::Ref<ActivitySecretsPanel> self(this);
    // Each tile stores this action, so it holds a Ref to the panel rather than a bare pointer.
    auto click = [self](const std::shared_ptr<SecretsTask>& task) {
        if (auto* p = self.Get()) p->OnSecretItemClick(task);
    };
    for (std::size_t i = 0; i < secretItem_.size(); ++i)
        if (ActivitySecretsItem* tile = secretItem_[i].Get())
            tile->InitData(i < locations ? (*list)[i] : nullptr, click, LayerSortIndex());
    Badge(taskBtn_.Get(), AnyStatus(d.all_long_jm_task(), 1), kTaskBadge);
}

void ActivitySecretsPanel::RefreshProgress() {
    const ActivitySecrets& d = *_secretsData;
    // One test drives both the badge and the glow on the reward button, so they come and go
    // together.
    const bool claimable = AnyStatus(d.all_collect_task(), 1) || AnyStatus(d.all_jm_secrets_task(), 1);
    Badge(rewardBtn_.Get(), claimable, kRewardBadge);
    if (Engine::Button* reward = rewardBtn_.Get())
        UIEffects::SetEffectActive(kRewardEffect, reward->transform(), LayerSortIndex(), claimable);
    // From 1 to 8 the count is shown, so 5 reads "5/9"; from 9 on the finished mark replaces it,
    // and at 0 both are hidden.
    const auto n = d.sj_secrets_num();
    PanelParts::SetShown(collecting_.Get(), n >= 1 && n <= 8);
    PanelParts::SetShown(collected_.Get(), n >= 9);
    if (n >= 1 && n <= 8) PanelParts::SetText(collectionNum_.Get(), fmt::format("{}/9", n));
}

void ActivitySecretsPanel::RefreshKeyNum() {
    const ActivitySecrets& d = *_secretsData;
    Engine::Button* check = checkBtn_.Get();
    if (!check) return;
    // The button is there only while some location is at status 3. Otherwise it is hidden and its
    // number, tint and hint are left as they were.
    const bool waiting = AnyLocation(d, 3);
    PanelParts::SetShown(check, waiting);
    if (waiting) {
        PanelParts::SetText(keyNum_.Get(), std::to_string(d.jm_count()));
        // Without a key the button turns dark but is still shown, because a tap on it then leads
        // to the prompt in OncheckBtnClick.
        const bool hasKey = d.jm_count() >= 1;
        Tint(PanelParts::ImageOf(check), hasKey);
        Tint(keyImage_.Get(), hasKey);
        UIEffects::SetEffectActive(kHint, check->transform(), LayerSortIndex(), hasKey);
    }
    // Comes last so that the layout is worked out with the new number and visibility.
    UIChildren::FixLayoutGroup(check->gameObject());
}

void ActivitySecretsPanel::RefreshFreeTips() {
    const ActivitySecrets& d = *_secretsData;
    // This case has to return early: the general badge rule below would clear the badge again when
    // no day task is claimable and no location is at status 2.
    if (d.qt_day_id() <= 0 && d.sj_secrets_num() <= 8 && d.qt_day_num() >= 1) {
        PanelParts::SetShown(todayBubble_.Get(), true);
        PanelParts::SetText(todayBubbleText_.Get(), DocModel::Instance().GetDocContentById(kBubbleDoc));
        Badge(todayBtn_.Get(), true, kTaskBadge);
        return;
    }
    Badge(todayBtn_.Get(), DayTaskClaimable(d) || AnyLocation(d, 2), kTaskBadge);
    PanelParts::SetShown(todayBubble_.Get(), false);
}

void ActivitySecretsPanel::OpenSpd(int spdId, std::function<void()> ended) {
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = spdId;
    // Callers may pass nullptr for ended, hence the test before the call. The dialogue's int
    // argument is not used, and moving ended into the closure keeps it alive as long as the
    // dialogue data.
    data->EndingCallback = [ended = std::move(ended)](int) {
        if (ended) ended();
    };
    UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data, false);
}

void ActivitySecretsPanel::OncheckBtnClick() {
    if (!_secretsData) return;
    // Only a hub with at least one secret and no keys gets the prompt: three secrets and no key
    // open it, three secrets and one key start reveal mode.
    if (_secretsData->sj_secrets_num() < 1 || _secretsData->jm_count() != 0) {
        StartCoroutine(CheckAnimIn());
        return;
    }
    UIMgr::OpenPanel<ActivitySecretsMessagePanel>(UILevel::Level2, {}, {}, {}, false, true);
}

void ActivitySecretsPanel::PlayAnimation(std::string_view state) {
    if (Engine::Animator* anim = animator_.Get()) anim->Play(state);
}

// Enters reveal mode. The mask is shown at once but cannot be tapped until the switch animation is
// over, so the way out cannot be started from it too early. _isCovering is set last; until then
// OnSecretItemClick still opens the detail panel.
Engine::Routine ActivitySecretsPanel::CheckAnimIn() {
    if (Engine::Button* mask = coverMask_.Get()) {
        mask->gameObject()->SetActive(true);
        mask->SetInteractable(false);
    }
    PlayAnimation("ActivitySecrets_Switch01");
    co_await Engine::WaitSeconds(kSwitchSeconds);
    // The Ref is read again after the wait, because the button may have gone while the coroutine
    // was suspended.
    if (Engine::Button* mask = coverMask_.Get()) mask->SetInteractable(true);
    PlayAnimation("ActivitySecrets_Stay");
    _isCovering = true;
}

void ActivitySecretsPanel::StartCheckAnimOut() { StartCoroutine(CheckAnimOut()); }

// Both a tap on the mask and a chosen secret end up here. The mask is hidden and _isCovering
// cleared only after the wait, when the switch animation has had its time.
Engine::Routine ActivitySecretsPanel::CheckAnimOut() {
    PlayAnimation("ActivitySecrets_Switch02");
    co_await Engine::WaitSeconds(kSwitchSeconds);
    PanelParts::SetShown(coverMask_.Get(), false);
    PlayAnimation("ActivitySecrets_Stay");
    _isCovering = false;
}

namespace {

// The detail panel gets the same record object, not a copy, so it sees a status that was set to 4
// just before.
void OpenDetail(const std::shared_ptr<SecretsTask>& task) {
    auto detail = std::make_shared<ActivitySecretsDetailPanelData>();
    detail->secretTask = task;
    UIMgr::OpenPanel<ActivitySecretsDetailPanel>(UILevel::Level2, detail, {}, {}, false, true);
}

}  // namespace

void ActivitySecretsPanel::OnSecretItemClick(const std::shared_ptr<SecretsTask>& task) {
    if (!task) return;
    // The mode, not the tile's status, decides what a tap does: the same tile opens its detail
    // here and requests a reveal below.
    if (!_isCovering) {
        OpenDetail(task);
        return;
    }
    const int id = static_cast<int>(task->id());
    ShowLog(fmt::format("揭秘 : {}", id));
    SecretsEvent* family = SecretsEvent::Current();
    if (family) {
        Engine::Ref<ActivitySecretsPanel> self(this);
        // task is captured by value, so the record lives until the reply. Its status is set even
        // if the panel has gone meanwhile; only the dialogue needs the panel.
        family->RequestJMSecret(id, [self, task] {
            ActivitySecretsPanel* panel = self.Get();
            // The record holds the reveal until the server's next record arrives.
            task->set_status(4);
            const ActivitySecretsNews* news = ActivitySecretsNewsModel::Instance().GetActivitySecretsNewsById(static_cast<int>(task->id()));
            if (!panel) return;
            // The detail opens when the dialogue ends. The status is already 4 by then, so the
            // panel is opened with a revealed record.
            panel->OpenSpd(news ? news->answerSp : 0, [task] { OpenDetail(task); });
        });
    }
    // Runs without waiting for the reply, and also when there is no current event to ask.
    StartCheckAnimOut();
}

void ActivitySecretsPanel::OnActivitySecretsDataUpdate(int, const EventArgs&) {
    SecretsEvent* family = SecretsEvent::Current();
    Record fresh = family ? family->GetActivityOfSecrets() : nullptr;
    // An update that brings no record leaves the shown one in place.
    if (!fresh) return;
    // Has to run before the assignment below, which replaces the old record it compares with.
    const int newIncomId = GetNewIncomId(_secretsData.get(), *fresh);
    _secretsData = fresh;
    // Refresh comes before the animation, since it is what switches the tile on and shows its news
    // at status 3.
    Refresh();
    ShowLog(fmt::format("newIncomId : {}", newIncomId));
    if (newIncomId == -1 || !fresh->all_secrets_data()) return;
    const auto& list = *fresh->all_secrets_data();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The id is turned back into a position, because tiles are matched by position: if id 1003
        // sits at index 2, the third tile plays the animation.
        if (!list[i] || list[i]->id() != newIncomId) continue;
        ShowLog(fmt::format("new incom secretIdx : {} {}", i, newIncomId));
        ActivitySecretsItem* tile = i < secretItem_.size() ? secretItem_[i].Get() : nullptr;
        if (tile && tile->content())
            if (auto* anim = tile->content()->gameObject()->GetComponent<Engine::Animator>()) anim->Play("ActivitySecretsItem_Appear");
        break;
    }
}

ActivitySecretsItem* ActivitySecretsPanel::secretItem(int index) const {
    // The sign is tested before the cast, where -1 would become a huge index. An index out of
    // range gives null, so callers must test the result.
    return index >= 0 && index < static_cast<int>(secretItem_.size()) ? secretItem_[static_cast<std::size_t>(index)].Get() : nullptr;
}

Engine::Button* ActivitySecretsPanel::taskBtn() const { return taskBtn_.Get(); }
Engine::Button* ActivitySecretsPanel::todayBtn() const { return todayBtn_.Get(); }
Engine::Button* ActivitySecretsPanel::todayBubble() const { return todayBubble_.Get(); }
Engine::Text* ActivitySecretsPanel::todayBubbleText() const { return todayBubbleText_.Get(); }
Engine::Button* ActivitySecretsPanel::helpBtn() const { return helpBtn_.Get(); }
Engine::Button* ActivitySecretsPanel::checkBtn() const { return checkBtn_.Get(); }
Engine::Image* ActivitySecretsPanel::keyImage() const { return keyImage_.Get(); }
Engine::Text* ActivitySecretsPanel::keyNum() const { return keyNum_.Get(); }
Engine::Button* ActivitySecretsPanel::rewardBtn() const { return rewardBtn_.Get(); }
Engine::GameObject* ActivitySecretsPanel::collecting() const { return collecting_.Get(); }
Engine::Text* ActivitySecretsPanel::collectionNum() const { return collectionNum_.Get(); }
Engine::GameObject* ActivitySecretsPanel::collected() const { return collected_.Get(); }
Engine::Button* ActivitySecretsPanel::coverMask() const { return coverMask_.Get(); }
Engine::Button* ActivitySecretsPanel::backBtn() const { return backBtn_.Get(); }

}  // namespace Norvane
