/*
 * Draws the current group of three riddles from the temple record held by the proxy and sends a
 * tapped lantern either to a tip with its question or to the answer screen. Redrawing and noticing
 * a new group are separate steps: UpdateInfo draws whatever the record says, while lastGroup
 * remembers the group already presented. Record updates only redraw, so a group that arrives with
 * an answer is still seen as new when OnAnswerClosed compares the two. A refresh requested here
 * takes over the new group itself, and the group change is not played again for it.
 */
#include "festivals/temple/TempleRiddlePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/temple/ActivityTempleRiddleQAModel.h"
#include "festivals/temple/TempleHelpPanel.h"
#include "festivals/temple/TemplePanel.h"
#include "festivals/temple/TempleRiddleAnswerPanel.h"
#include "festivals/temple/TempleSimpleTipPanel.h"
#include "protocol/ActivityRules.h"
#include "protocol/SprotoType/ActivityRiddleData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "tables/DocModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

#include <string>

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleRiddlePanel)

namespace {

// Accepts null because the delayed step in CheckChangeGroup may run after the buttons are gone.
void SetInteractable(Engine::Button* button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void TempleRiddlePanel::InitUI(const UIDataPtr&) {
    proxy = ProxyManager::GetProxy<ActivityProxy>();
    animator = gameObject()->GetComponent<Engine::Animator>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    riddle_bg_ = PanelParts::Get<Engine::Button>(this, "riddle_bg");
    // The array index is zero-based and the part names one-based: i = 0 binds question_1 and its
    // child question_1/question_1_state.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "question_" + std::to_string(i + 1);
        questions_[static_cast<std::size_t>(i)] = PanelParts::Get<Engine::Button>(this, name);
        states_[static_cast<std::size_t>(i)] = PanelParts::Get<Engine::Image>(this, name + "/" + name + "_state", PanelParts::kHidden);
    }
    next_ = PanelParts::Get<Engine::Button>(this, "next");
    next_free_ = PanelParts::Get<Engine::Button>(this, "next_free");
    riddle_num_ = PanelParts::Get<Engine::Text>(this, "riddle_num");
    label_ = PanelParts::Get<Engine::Text>(this, "label");
    next_cost_ = PanelParts::Get<Engine::Text>(this, "next/next_cost");
    const SprotoType::ActivityTempleData* d = proxy ? proxy->GetTempleData().get() : nullptr;
    // The group held at opening counts as already presented. Without a record it is -1, so the
    // first group CheckChangeGroup meets that differs from -1 counts as new.
    lastGroup = d ? static_cast<int>(d->riddle_group()) : -1;
}

void TempleRiddlePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    UIInput::AddOnClickEvent(help_.Get(), this, [this] { OnhelpClick(); });
    UIInput::AddOnClickEvent(riddle_bg_.Get(), this, [this] { Onriddle_bgClick(); });
    // The handler gets the one-based lantern number, so i = 2 calls OnQuestionClick(3).
    for (int i = 0; i < 3; ++i)
        UIInput::AddOnClickEvent(questions_[static_cast<std::size_t>(i)].Get(), this, [this, i] { OnQuestionClick(i + 1); });
    UIInput::AddOnClickEvent(next_.Get(), this, [this] { OnnextClick(); });
    // Both refresh buttons share one handler, and the request does not say which of them was
    // pressed.
    UIInput::AddOnClickEvent(next_free_.Get(), this, [this] { OnnextClick(); });
    subscriptions_.Listen<&TempleRiddlePanel::OnTempleDataUpdate>(GameSystemEvents::OnTempleDataUpdate, this);
}

void TempleRiddlePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    UpdateInfo();
}

// Leaves lastGroup alone. Taking the new group here would make CheckChangeGroup find no difference
// later and skip the group change.
void TempleRiddlePanel::OnTempleDataUpdate(int, const EventArgs&) { UpdateInfo(); }

// Can run at any time while the screen is up, with or without a record: without one the tries and
// the price read 0 and the paid button shows.
void TempleRiddlePanel::UpdateInfo() {
    const SprotoType::ActivityTempleData* d = proxy ? proxy->GetTempleData().get() : nullptr;
    PanelParts::SetText(riddle_num_.Get(), std::to_string(d ? d->riddle_count() : 0));
    // A group of any other size is not shown: the marks stay as they are.
    if (ActivityRules::RiddleStatesShown(d))
        for (std::size_t i = 0; i < 3; ++i)
            if (const auto& riddle = (*d->riddle_data())[i]) UpdateQuestionState(states_[i].Get(), *riddle);
    PanelParts::SetText(next_cost_.Get(), std::to_string(d ? d->riddle_refresh_consume() : 0));
    const int freeRefresh = d ? static_cast<int>(d->is_free_refresh_riddle()) : 0;
    // The two conditions are complementary, so exactly one refresh button shows: 0 gives the paid
    // one, 1 or more the free one.
    PanelParts::SetShown(next_.Get(), freeRefresh < 1);
    PanelParts::SetShown(next_free_.Get(), freeRefresh > 0);
    PanelParts::SetText(label_.Get(), DocModel::Instance().GetDocContentById(kLabelDoc));
}

void TempleRiddlePanel::UpdateQuestionState(Engine::Image* mark, const SprotoType::ActivityRiddleData& riddle) {
    if (!mark) return;
    // State 0 means unanswered and hides the mark, 1 shows the right mark, and any other value
    // shows the wrong one.
    if (riddle.state() == 0) {
        mark->gameObject()->SetActive(false);
        return;
    }
    // The sprite is set before the mark becomes active, so a mark that was hidden never appears
    // with its previous picture.
    mark->SetSprite(riddle.state() == 1 ? kRightMark : kWrongMark);
    mark->gameObject()->SetActive(true);
}

// Must run after UpdateInfo, as in OnAnswerClosed, because it overrides the marks just drawn. With
// lastGroup 1 and a record of group 2, all three lanterns show the right mark at once, the refresh
// animation starts at 0.6 s, and at 1.3 s the marks hide and the buttons work again.
void TempleRiddlePanel::CheckChangeGroup() {
    const SprotoType::ActivityTempleData* d = proxy ? proxy->GetTempleData().get() : nullptr;
    if (!d || d->riddle_group() == lastGroup) return;
    // Taken before the animation starts, so a second call for the same group returns early and
    // does not start the timers again.
    lastGroup = static_cast<int>(d->riddle_group());
    // Both buttons are locked, not just the visible one, because an update during the change may
    // swap which of them shows.
    SetInteractable(next_.Get(), false);
    SetInteractable(next_free_.Get(), false);
    for (auto& ref : states_)
        if (Engine::Image* mark = ref.Get()) {
            mark->SetSprite(kRightMark);
            mark->gameObject()->SetActive(true);
        }
    // Not tied to the screen: each step only touches what still exists.
    Engine::Ref<Engine::Animator> a = animator;
    Engine::Delay(kGroupRefreshSeconds, [a] {
        if (Engine::Animator* anim = a.Get()) anim->SetTrigger("refresh");
    });
    // Copies of the references are captured, not `this`, so the step can outlive the screen.
    std::array<Engine::Ref<Engine::Image>, 3> marks = states_;
    Engine::Ref<Engine::Button> next = next_, nextFree = next_free_;
    Engine::Delay(kGroupDoneSeconds, [marks, next, nextFree] {
        for (const auto& ref : marks)
            if (Engine::Image* mark = ref.Get()) mark->gameObject()->SetActive(false);
        SetInteractable(next.Get(), true);
        SetInteractable(nextFree.Get(), true);
    });
}

void TempleRiddlePanel::OnQuestionClick(int index) {
    const SprotoType::ActivityTempleData* d = proxy ? proxy->GetTempleData().get() : nullptr;
    // A record with fewer riddles than lanterns is possible: with two riddles, index 3 stops here
    // instead of reading past the list.
    if (!d || !d->riddle_data() || static_cast<int>(d->riddle_data()->size()) < index || index < 1) return;
    const auto& entry = (*d->riddle_data())[static_cast<std::size_t>(index - 1)];
    const ActivityTempleRiddleQA* row = entry ? ActivityTempleRiddleQAModel::Instance().GetActivityTempleRiddleQAById(entry->id()) : nullptr;
    if (!row) {
        ShowLog("no riddle row for lantern " + std::to_string(index));
        return;
    }
    // Only state 1 counts as solved. A lantern answered wrong (state 2) goes on to the answer
    // screen, just like an unanswered one.
    if (entry->state() == 1) {
        TempleSimpleTipPanel::Open("题目", row->question);
        return;
    }
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("exit");
    // The wait lets the exit animation play first. The call is tied to this screen, so closing it
    // within the 0.5 s cancels the opening through KillDelayedTarget in OnClose.
    Engine::Delay(kOpenAnswerSeconds, [row] {
        auto data = std::make_shared<TempleRiddleAnswerPanelData>();
        data->data = row;
        UIMgr::OpenPanel<TempleRiddleAnswerPanel>(UILevel::Level2, data);
    }, Engine::DelayOptions().Target(this));
}

void TempleRiddlePanel::OnnextClick() {
    if (!proxy) return;
    // The reply may arrive after the screen is gone, so the callback holds a reference and checks
    // it before touching a member.
    Engine::Ref<TempleRiddlePanel> self(this);
    proxy->RequestRefreshActivityTempleRiddleData([self] {
        TempleRiddlePanel* p = self.Get();
        if (!p) return;
        if (Engine::Animator* a = p->animator.Get()) a->SetTrigger("refresh");
        p->UpdateInfo();
        // Marks the requested group as presented. Without this, the next answer screen to close
        // would play the group change for a group the player has already seen.
        if (const auto& d = p->proxy->GetTempleData()) p->lastGroup = static_cast<int>(d->riddle_group());
    });
}

// The order matters: "enter" undoes the "exit" of OnQuestionClick, UpdateInfo draws the new
// record, and CheckChangeGroup then puts its marks over that drawing.
void TempleRiddlePanel::OnAnswerClosed() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("enter");
    UpdateInfo();
    CheckChangeGroup();
}

void TempleRiddlePanel::OncoverClick() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("exit");
    // Tied to this screen like the opening in OnQuestionClick, so the captured `this` is not used
    // once OnClose has cancelled the call.
    Engine::Delay(kCloseSeconds, [this] { CloseSelf(false); }, Engine::DelayOptions().Target(this));
}

void TempleRiddlePanel::OnhelpClick() { TempleHelpPanel::Open(TempleHelpPanel::kRiddleHelp); }
void TempleRiddlePanel::Onriddle_bgClick() { TempleHelpPanel::Open(TempleHelpPanel::kRiddleRules); }

// Takes the one-based number used in the part names; 0 or 4 gives null.
Engine::Button* TempleRiddlePanel::question(int index) const {
    return index >= 1 && index <= 3 ? questions_[static_cast<std::size_t>(index - 1)].Get() : nullptr;
}

Engine::Image* TempleRiddlePanel::questionState(int index) const {
    return index >= 1 && index <= 3 ? states_[static_cast<std::size_t>(index - 1)].Get() : nullptr;
}

void TempleRiddlePanel::OnClose() {
    UIPanel::OnClose();
    TemplePanel::NotifySubPanelClosed();
    // Cancels the pending calls that capture `this` or are targeted at it. The two steps of
    // CheckChangeGroup have no target and run on, guarded by their own references.
    Engine::KillDelayedTarget(this);
    Engine::Tweens::KillTarget(gameObject());
}

// Drops the part references only; proxy and lastGroup keep their values until InitUI sets them
// again.
void TempleRiddlePanel::ClearUIComponents() {
    animator.Reset();
    cover_.Reset();
    help_.Reset();
    riddle_bg_.Reset();
    next_.Reset();
    next_free_.Reset();
    for (auto& q : questions_) q.Reset();
    for (auto& s : states_) s.Reset();
    riddle_num_.Reset();
    label_.Reset();
    next_cost_.Reset();
}

Engine::Button* TempleRiddlePanel::next() const { return next_.Get(); }
Engine::Button* TempleRiddlePanel::next_free() const { return next_free_.Get(); }
Engine::Button* TempleRiddlePanel::cover() const { return cover_.Get(); }
Engine::Button* TempleRiddlePanel::help() const { return help_.Get(); }
Engine::Button* TempleRiddlePanel::riddle_bg() const { return riddle_bg_.Get(); }
Engine::Text* TempleRiddlePanel::riddle_num() const { return riddle_num_.Get(); }
Engine::Text* TempleRiddlePanel::label() const { return label_.Get(); }
Engine::Text* TempleRiddlePanel::next_cost() const { return next_cost_.Get(); }

void TempleRiddlePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", ClassName(), eventId);
}

}  // namespace Norvane
