/*
 * Shows the player's invitation record and turns taps on tasks and puzzle pieces into requests to
 * ActivityProxy. UpdateInfo is the centre: it takes the current record from the proxy, keeps it in
 * invitationCodeData and redraws keys, task marks, hints and the event badge from it. InitUI runs
 * it once the views are loaded, and the update event runs it again after that. The click handlers
 * check the kept record before they send anything, and their callbacks reach the views through
 * Refs that may have become empty.
 */
#include "events/invitation/InviationCodePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityHelpPanel.h"
#include "events/ActivityProxy.h"
#include "events/invitation/InviationCodePuzzleRewardView.h"
#include "events/invitation/InviationCodePuzzleView.h"
#include "events/invitation/InviationCodeReachView.h"
#include "items/rewards/RewardExtension.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/EnterInvitationActivateData.h"
#include "protocol/SprotoType/RewardDataDetail.h"
#include "protocol/SprotoType/TaskDataDetail.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <string>

namespace Norvane {

NORVANE_REGISTER_PANEL(InviationCodePanel)

namespace {

// Does nothing for a null part or an object without an Animator, so callers can pass the result of
// Ref::Get directly.
void Trigger(Engine::Component* part, std::string_view name) {
    if (!part) return;
    if (auto* animator = part->gameObject()->GetComponent<Engine::Animator>()) animator->SetTrigger(name);
}

// Switches the object off and on again (an effect plays from its start).
void Replay(Engine::GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    go->SetActive(true);
}

}  // namespace

// One static slot serves the whole program. It is returned by reference so that the code owning
// the share pop-up can assign to it, and whatever is assigned stays until it is replaced.
std::function<void(InviationCodePanel::ShareRequest)>& InviationCodePanel::ShareOpener() {
    static std::function<void(ShareRequest)> opener;
    return opener;
}

// Returns a copy of the first entry with this id and skips null entries. Since a null record or
// list also ends in the state 1 default, callers can read the state without checking for a record.
// States seen in this screen are 1 for not done, 2 for keys waiting to be taken and 3 for taken.
SprotoType::TaskDataDetail InviationCodePanel::GetTaskData(const Record* data, int id) {
    if (data && data->task_state())
        for (const auto& t : *data->task_state())
            if (t && t->id() == id) return *t;
    SprotoType::TaskDataDetail none;
    none.set_id(id);
    none.set_state(1);
    return none;
}

// Works as GetTaskData does, but the default state 0 stands for a piece still closed. Code here
// tests against 0 only, so every other state counts as opened.
SprotoType::RewardDataDetail InviationCodePanel::GetRewardData(const Record* data, int id) {
    if (data && data->reward_state())
        for (const auto& r : *data->reward_state())
            if (r && r->id() == id) return *r;
    SprotoType::RewardDataDetail none;
    none.set_id(id);
    none.set_state(0);
    return none;
}

// Checks keys first, then tasks at state 2, then the final piece. With no keys, no such task,
// pieces 1001 to 1006 at state 1 and 1007 at 0, the answer is true. Without a reward list every
// piece reads 0, so the six do not count as open and the last check gives false.
bool InviationCodePanel::HasHint(const Record* data) {
    if (!data) return false;
    if (data->gold_key() >= 1 || data->silver_key() >= 1) return true;
    if (data->task_state())
        for (const auto& t : *data->task_state())
            if (t && t->state() == 2) return true;
    // The final piece waits once the six others are open.
    bool sixOpen = true;
    // Runs from 1001 to 1006; the final piece, 1007, is left out and tested separately below.
    for (int id = kFirstPieceId; id < kFinalPieceId; ++id)
        if (GetRewardData(data, id).state() == 0) sixOpen = false;
    return sixOpen && GetRewardData(data, kFinalPieceId).state() == 0;
}

void InviationCodePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<InviationCodePanelData>(data);
    // A panel opened by name brings no InviationCodePanelData, so an empty one takes its place.
    if (!mData) mData = std::make_shared<InviationCodePanelData>();
    // The callbacks made below can run after the panel has been closed. They hold this Ref and
    // check it instead of capturing the bare pointer.
    Engine::Ref<InviationCodePanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                                    [self] {
                                                                        if (InviationCodePanel* p = self.Get()) p->OnBack();
                                                                    }),
                                                   transform());
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    silver_num_ = PanelParts::Get<Engine::Text>(this, "silver_num");
    gold_num_ = PanelParts::Get<Engine::Text>(this, "gold_num");
    enter_inviation_code_ = PanelParts::Get<Engine::Button>(this, "enter_inviation_code");
    share_inviation_code_ = PanelParts::Get<Engine::Button>(this, "share_inviation_code");
    my_inviation_code_ = PanelParts::Get<Engine::Button>(this, "my_inviation_code");

    // The puzzle, each piece with its effect.
    Engine::GameObject* content = PanelParts::Get<Engine::GameObject>(this, "puzzie_view_content");
    puzzleView_ = InviationCodePuzzleView::Load(content ? content->transform() : nullptr);
    if (InviationCodePuzzleView* puzzle = puzzleView_.Get())
        for (std::size_t i = 0; i < puzzle->puzzles.size(); ++i) {
            InviationCodePuzzleRewardView* piece = puzzle->puzzles[i].Get();
            if (!piece) continue;
            piece->Init();
            // Effect names count from 1 while the index counts from 0, so the piece at index 0
            // gets "puzzle_1_Eff".
            UIEffects::AddEffect("puzzle_" + std::to_string(i + 1) + "_Eff", piece->transform(), this);
            Replay(piece->gameObject());
        }

    for (int task = kFirstTask; task <= kLastTask; ++task) {
        // Task ids map to template names by their distance from the first: 1001 is "reach_1" and
        // 1006 is "reach_6".
        auto* view = PanelParts::Get<InviationCodeReachView>(this, "reach_" + std::to_string(task - kFirstTask + 1));
        view->Bind();
        reachViews[task] = view;
    }
    // The order matters here. UpdateInfo reads through proxy and fills invitationCodeData, which
    // the two loops below use to decide what each view gets.
    proxy = ProxyManager::GetProxy<ActivityProxy>();
    UpdateInfo();

    for (auto& [task, ref] : reachViews) {
        InviationCodeReachView* view = ref.Get();
        if (!view) continue;
        const SprotoType::TaskDataDetail state = GetTaskData(invitationCodeData.get(), task);
        view->Init(state);
        if (state.state() == 2 && view->reach_icon.Get())
            UIEffects::AddEffect("inviation_stay", view->reach_icon->transform(), this);
        // A C++17 lambda cannot capture a structured binding by name, so the id is copied into a
        // plain int first.
        const int id = task;
        UIInput::AddOnClickEvent(view->button.Get(), this, [self, id] {
            if (InviationCodePanel* p = self.Get()) p->OnTaskClick(id);
        }, true);
    }
    if (InviationCodePuzzleView* puzzle = puzzleView_.Get())
        for (const auto& ref : puzzle->puzzles) {
            InviationCodePuzzleRewardView* piece = ref.Get();
            if (!piece) continue;
            // Only pieces still closed get a click handler; opened ones are hidden so that the
            // picture behind them shows. This choice is made here and not in UpdateInfo, which
            // changes the hints and leaves the pieces' visibility alone.
            if (GetRewardData(invitationCodeData.get(), piece->id).state() == 0) {
                // The piece has its own Ref, as it can disappear separately from the panel.
                // OnPuzzleClick accepts the null that results.
                Engine::Ref<InviationCodePuzzleRewardView> p(piece);
                UIInput::AddOnClickEvent(piece->button.Get(), this, [self, p] {
                    if (InviationCodePanel* panel = self.Get()) panel->OnPuzzleClick(p.Get());
                }, true);
            } else {
                piece->gameObject()->SetActive(false);
            }
        }

    // Both key effects are created once and kept switched off. OnTaskClick plays the fitting one
    // through Replay when a task's keys have been taken.
    silver_efx = UIEffects::AddEffect("inviation_get_02", silver_num_.Get() ? silver_num_->transform() : nullptr, this);
    gold_efx = UIEffects::AddEffect("inviation_get_04", gold_num_.Get() ? gold_num_->transform() : nullptr, this);
    if (Engine::GameObject* e = silver_efx.Get()) e->SetActive(false);
    if (Engine::GameObject* e = gold_efx.Get()) e->SetActive(false);
    Trigger(this, "open");
}

// The two pop-ups are opened by their registered names, so this file needs neither of their
// headers. The last line ties the screen to the invitation update, which is how a push reaches
// UpdateInfo while the panel is open.
void InviationCodePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(help_.Get(), this, [] { ActivityHelpPanel::Open(ActivityHelpPanel::kInvitationCodeHelp); });
    UIInput::AddOnClickEvent(enter_inviation_code_.Get(), this,
                                [] { UIMgr::OpenPanel("InviationCodeEnterCodePanel", UILevel::Level2); });
    UIInput::AddOnClickEvent(share_inviation_code_.Get(), this, [this] { Share(); });
    UIInput::AddOnClickEvent(my_inviation_code_.Get(), this,
                                [] { UIMgr::OpenPanel("InviationCodeSharePanel", UILevel::Level2); });
    subscriptions_.Listen<&InviationCodePanel::OnInvitationCodeUpdate>(GameSystemEvents::OnInvitationCodeUpdate, this);
}

void InviationCodePanel::OnBack() { CloseSelf(true); }

void InviationCodePanel::OnInvitationCodeUpdate(int, const EventArgs&) { UpdateInfo(); }

// Goes by the loaded pieces, skipping the final one by its index and any that are missing, whereas
// HasHint goes by the fixed ids. It reads invitationCodeData, so the record must be refreshed
// first, as UpdateInfo does. Without a puzzle the answer is false.
bool InviationCodePanel::AllSixOpen() const {
    InviationCodePuzzleView* puzzle = puzzleView_.Get();
    if (!puzzle) return false;
    for (std::size_t i = 0; i < puzzle->puzzles.size(); ++i) {
        const InviationCodePuzzleRewardView* piece = puzzle->puzzles[i].Get();
        if (!piece || static_cast<int>(i) == InviationCodePuzzleView::kFinalPiece) continue;
        if (GetRewardData(invitationCodeData.get(), piece->id).state() == 0) return false;
    }
    return true;
}

void InviationCodePanel::UpdateInfo() {
    // The shared pointer is kept in the member, so the record stays alive for the raw pointer used
    // below and for taps that come later.
    invitationCodeData = proxy ? proxy->GetInvitationCodeData() : nullptr;
    const Record* data = invitationCodeData.get();
    PanelParts::SetText(gold_num_.Get(), std::to_string(data ? data->gold_key() : 0));
    PanelParts::SetText(silver_num_.Get(), std::to_string(data ? data->silver_key() : 0));
    // The enter-code button is offered while the first task is at state 1. As GetTaskData falls
    // back to 1, it also shows when there is no record yet or the list lacks that task.
    PanelParts::SetShown(enter_inviation_code_.Get(), GetTaskData(data, kFirstTask).state() == 1);
    for (auto& [task, ref] : reachViews) {
        InviationCodeReachView* view = ref.Get();
        if (!view) continue;
        const SprotoType::TaskDataDetail state = GetTaskData(data, task);
        view->Init(state);
        if (state.state() == 2 && view->reach_icon.Get())
            UIEffects::AddEffect("inviation_stay", view->reach_icon->transform(), this);
    }
    if (InviationCodePuzzleView* puzzle = puzzleView_.Get()) {
        for (const auto& ref : puzzle->puzzles) {
            InviationCodePuzzleRewardView* piece = ref.Get();
            if (!piece) continue;
            // Switched off before anything else, so a piece without table data cannot keep a hint
            // from an earlier draw.
            PanelParts::SetShown(piece->hint.Get(), false);
            if (!piece->data) continue;
            // Type 1 needs a silver key and type 2 a gold one; other types get no hint. With 2
            // silver and 0 gold keys, pieces of type 1 show their hint and those of type 2 do not.
            const bool held = piece->data->type == 1 ? data && data->silver_key() > 0
                              : piece->data->type == 2 ? data && data->gold_key() > 0
                                                         : false;
            PanelParts::SetShown(piece->hint.Get(), held);
        }
        // Exactly one of the final piece's two tips is on: the first while some of the six are
        // closed, the second once all are open.
        const bool allOpen = AllSixOpen();
        PanelParts::SetShown(puzzle->puzzle_7_tips.Get(), !allOpen);
        PanelParts::SetShown(puzzle->puzzle_7_reward_tips.Get(), allOpen);
    }
    // The badge is cleared only when no key, no waiting task and no final piece is left. Since
    // this sits in UpdateInfo, simply opening the screen can clear it, and so can a later push.
    if (!HasHint(data)) ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, kActivityId);
}

// Only state 2 goes to the server. A task at 1, at 3 or missing from the list is dropped without a
// message, and so is every tap when there is no proxy.
void InviationCodePanel::OnTaskClick(int taskId) {
    if (!proxy || GetTaskData(invitationCodeData.get(), taskId).state() != 2) return;
    Engine::Ref<InviationCodePanel> self(this);
    proxy->RequestInvitationCodeTaskComplete(taskId, [self, taskId] {
        InviationCodePanel* panel = self.Get();
        if (!panel) return;
        // Tasks 1001 and 1002 play the silver effects; 1003 to 1006 play the gold ones.
        const bool silver = taskId == kFirstTask || taskId == kFirstTask + 1;
        Replay((silver ? panel->silver_efx : panel->gold_efx).Get());
        InviationCodeReachView* view = panel->reachView(taskId);
        if (!view) return;
        UIEffects::AddEffect(silver ? "inviation_get_01" : "inviation_get_03", view->transform(), panel);
        // The view may be destroyed during the half second, so the delayed swap of the icons
        // checks its own Ref again.
        Engine::Ref<InviationCodeReachView> v(view);
        Engine::Delay(
            0.5,
            [v] {
                if (InviationCodeReachView* mark = v.Get()) {
                    PanelParts::SetShown(mark->reach_icon.Get(), false);
                    PanelParts::SetShown(mark->complete_icon.Get(), true);
                }
            },
            Engine::DelayOptions().Unscaled().Target(view));
        // The listeners go when the request's callback runs, not at the tap, so until then the
        // button still answers. Afterwards a further tap cannot ask for the same keys again.
        if (Engine::Button* b = view->button.Get()) b->onClick.RemoveAllListeners();
    });
}

// The checks run in a fixed order, key first and then the rule for the final piece, and the first
// that fails shows its toast and stops. Only a piece that passes both leads to a request.
void InviationCodePanel::OnPuzzleClick(InviationCodePuzzleRewardView* piece) {
    if (!piece || !proxy) return;
    const Record* data = invitationCodeData.get();
    // A piece without table data, or with a type other than 1 and 2, passes this block without a
    // key.
    if (piece->data) {
        if (piece->data->type == 1 && (!data || data->silver_key() < 1)) {
            MessageTips::Show(kNoSilverKey);
            return;
        }
        if (piece->data->type == 2 && (!data || data->gold_key() < 1)) {
            MessageTips::Show(kNoGoldKey);
            return;
        }
    }
    // The final piece is held back as long as any other listed piece is at state 0. With 1001 at 1
    // and 1002 at 0 the toast appears and nothing is sent.
    if (piece->lastPuzzle && data && data->reward_state())
        for (const auto& r : *data->reward_state())
            if (r && r->id() != kFinalPieceId && r->state() == 0) {
                MessageTips::Show(kOpenTheSixFirst);
                return;
            }
    Engine::Ref<InviationCodePuzzleRewardView> p(piece);
    // Only the piece is captured, not the panel, so the reward box appears even if the screen was
    // closed in the meantime. The "unlock" animation waits until the box is answered, while the
    // piece's listeners are removed as soon as the items arrive.
    proxy->RequestInvitationCodeGetReward(piece->id, [p](const ActivityProxy::Items& items) {
        MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items), [p](MsgBoxBtnType) {
            Trigger(p.Get(), "unlock");
        });
        if (InviationCodePuzzleRewardView* opened = p.Get())
            if (Engine::Button* b = opened->button.Get()) b->onClick.RemoveAllListeners();
    });
}

void InviationCodePanel::Share() {
    const Record* data = invitationCodeData.get();
    ShareRequest request;
    request.shareId = kShareId;
    // A record with other_share of 1 or more selects the later tip; a lower value or no record
    // selects the first one.
    request.tipDoc = data && data->other_share() >= 1 ? kShareTipAfter : kShareTipBefore;
    // Captures nothing and looks the proxy up again, because the pop-up may call it after this
    // panel has closed. The request uses an empty code and the flag 1, which sets it apart from a
    // typed friend's code.
    request.onShared = [] {
        ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>();
        if (events) events->RequestEnterInvitationCode(std::string(), 1, [] { MessageTips::Show(kShareReported); });
    };
    // Calling an empty std::function throws, so the slot is tested before use.
    if (!ShareOpener()) {
        ShowLog("the share pop-up is not in this program; nothing is shared");
        return;
    }
    ShareOpener()(std::move(request));
}

// Uses find because operator[] would add an empty entry and cannot be called on a const map. Null
// means either an unknown task or a view that no longer exists.
InviationCodeReachView* InviationCodePanel::reachView(int taskId) const {
    const auto it = reachViews.find(taskId);
    return it == reachViews.end() ? nullptr : it->second.Get();
}

Engine::GameObject* InviationCodePanel::enterButton() const {
    Engine::Button* b = enter_inviation_code_.Get();
    return b ? b->gameObject() : nullptr;
}
Engine::Text* InviationCodePanel::silverNum() const { return silver_num_.Get(); }
Engine::Text* InviationCodePanel::goldNum() const { return gold_num_.Get(); }

// Drops the view references but keeps the record and the proxy. After this the getters return
// null, and the loops over the views and pieces have nothing to visit.
void InviationCodePanel::ClearUIComponents() {
    puzzleView_.Reset();
    reachViews.clear();
    silver_efx.Reset();
    gold_efx.Reset();
    help_.Reset();
    enter_inviation_code_.Reset();
    share_inviation_code_.Reset();
    my_inviation_code_.Reset();
    silver_num_.Reset();
    gold_num_.Reset();
    commonInfo_.Reset();
}

InviationCodePuzzleView* InviationCodePanel::puzzleView() const { return puzzleView_.Get(); }

}  // namespace Norvane
