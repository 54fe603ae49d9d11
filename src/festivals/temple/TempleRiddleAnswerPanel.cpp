/*
 * Lets the player answer one riddle by tapping words into a row of slots. InitUI creates an empty
 * slot for each answer word and a shuffled grid of words to choose from; OnWordClick fills the
 * slots from the left and OnresetClick empties them. Submitting becomes possible once the last
 * slot is filled. OnsubmitClick then judges the answer with IsRight, sends the verdict through
 * ActivityProxy and, on the reply, shows the result. Tapping the result leads to the reward box,
 * whose closing runs the same animated exit as the cover.
 */
#include "festivals/temple/TempleRiddleAnswerPanel.h"

#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/util/RandomHelper.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/temple/ActivityTempleRiddleQAExtension.h"
#include "festivals/temple/ActivityTempleRiddleQAModel.h"
#include "festivals/temple/ActivityTempleRiddleWordModel.h"
#include "festivals/temple/TempleHelpPanel.h"
#include "festivals/temple/TempleRiddlePanel.h"
#include "festivals/temple/TempleWordView.h"
#include "items/rewards/RewardExtension.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"

#include <string>

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleRiddleAnswerPanel)

void TempleRiddleAnswerPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<TempleRiddleAnswerPanelData>(data);
    // Without data the panel still builds, with an empty question, no slots and no words.
    if (!mData) mData = std::make_shared<TempleRiddleAnswerPanelData>();
    TempleWordView::RegisterType();
    animator = gameObject()->GetComponent<Engine::Animator>();
    cover_ = PanelParts::Get<Engine::Button>(this, "cover");
    help_ = PanelParts::Get<Engine::Button>(this, "help");
    riddle_bg_ = PanelParts::Get<Engine::Button>(this, "riddle_bg");
    reset_ = PanelParts::Get<Engine::Button>(this, "reset");
    submit_ = PanelParts::Get<Engine::Button>(this, "submit");
    result_panel_ = PanelParts::Get<Engine::Button>(this, "result_panel", PanelParts::kHidden);
    result_correct_ = PanelParts::Get<Engine::Image>(this, "result_panel/result_correct", PanelParts::kHidden);
    result_wrong_ = PanelParts::Get<Engine::Image>(this, "result_panel/result_wrong", PanelParts::kHidden);
    riddle_num_ = PanelParts::Get<Engine::Text>(this, "riddle_num");
    label_ = PanelParts::Get<Engine::Text>(this, "label");
    question_ = PanelParts::Get<Engine::Text>(this, "question");
    submit_cost_ = PanelParts::Get<Engine::Text>(this, "submit/submit_cost");
    selected_temple_ = PanelParts::Get<TempleWordView>(this, "answers/selected_temple", PanelParts::kHidden);
    word_temple_ = PanelParts::Get<TempleWordView>(this, "words/word_temple", PanelParts::kHidden);

    ActivityProxy* proxy = ProxyManager::GetProxy<ActivityProxy>();
    // The panel keeps the record it found at opening. Replies and pushes swap in a new record, so
    // the count and cost displayed here, and those checked on submit, stay those of this one.
    templeData = proxy ? proxy->GetTempleData() : nullptr;
    PanelParts::SetText(riddle_num_.Get(), std::to_string(templeData ? templeData->riddle_count() : 0));
    PanelParts::SetText(label_.Get(), DocModel::Instance().GetDocContentById(TempleRiddlePanel::kLabelDoc));
    const ActivityTempleRiddleQA* row = mData->data;
    PanelParts::SetText(question_.Get(), row ? row->question : std::string());

    // The fill callback below appends, so slots from an earlier fill must go first. IsRight relies
    // on entry i of this list being the slot for answer word i.
    answerViews_.clear();
    const auto answer = row ? ActivityTempleRiddleQAExtension::GetAnswerWords(*row) : ActivityTempleRiddleQAExtension::Words{};
    UIRows::FillGroupView<TempleWordView>(selected_temple_.Get(), static_cast<int>(answer.size()),
                                              [this](int, TempleWordView* slot) {
                                                  slot->Bind();
                                                  // A slot with null data is what OnWordClick takes as
                                                  // free, so each one has to start that way.
                                                  slot->SetWord(nullptr);
                                                  answerViews_.emplace_back(slot);
                                              });
    // Shuffled so that the order of the words in the row gives no hint of the answer. The list is
    // a local captured by reference below, which is sound only while the fill callback runs inside
    // this call.
    const auto grid = RandomHelper::RandomSort(row ? ActivityTempleRiddleQAExtension::GetWords(*row)
                                                   : ActivityTempleRiddleQAExtension::Words{});
    UIRows::FillGroupView<TempleWordView>(word_temple_.Get(), static_cast<int>(grid.size()),
                                              [this, &grid](int i, TempleWordView* cell) {
                                                  cell->Bind();
                                                  cell->SetWord(grid[static_cast<std::size_t>(i)]);
                                                  // The click handler keeps a Ref to its cell, and
                                                  // OnWordClick ignores the tap if that yields null.
                                                  Engine::Ref<TempleWordView> ref(cell);
                                                  UIInput::AddOnClickEvent(cell->button.Get(), this, [this, ref] {
                                                      OnWordClick(ref.Get());
                                                  }, true);
                                              });
    PanelParts::SetText(submit_cost_.Get(), std::to_string(templeData ? templeData->riddle_consume() : 0));
    // Stays disabled until OnWordClick fills the last slot. A riddle with no slots therefore can
    // never be submitted.
    if (Engine::Button* s = submit_.Get()) s->SetInteractable(false);
    PanelParts::SetShown(result_panel_.Get(), false);
}

void TempleRiddleAnswerPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(cover_.Get(), this, [this] { OncoverClick(); });
    UIInput::AddOnClickEvent(help_.Get(), this, [this] { OnhelpClick(); });
    UIInput::AddOnClickEvent(riddle_bg_.Get(), this, [this] { Onriddle_bgClick(); });
    UIInput::AddOnClickEvent(reset_.Get(), this, [this] { OnresetClick(); });
    UIInput::AddOnClickEvent(submit_.Get(), this, [this] { OnsubmitClick(); });
}

// Puts the tapped word into the first free slot. The cell itself is left unchanged, so one word
// can be entered more than once. With three slots, the first two taps fill slots 0 and 1, the
// third fills slot 2 and enables submit, and a fourth finds no room and does nothing.
void TempleRiddleAnswerPanel::OnWordClick(TempleWordView* cell) {
    if (!cell) return;
    for (std::size_t i = 0; i < answerViews_.size(); ++i) {
        TempleWordView* slot = answerViews_[i].Get();
        if (!slot || slot->data) continue;
        slot->SetWord(cell->data);
        // Slots fill from the left and are only emptied all together, so filling the last one
        // means the whole row is full. Clearing single slots would break this test.
        if (i + 1 == answerViews_.size())
            if (Engine::Button* s = submit_.Get()) s->SetInteractable(true);
        return;
    }
}

void TempleRiddleAnswerPanel::OnresetClick() {
    for (auto& ref : answerViews_)
        if (TempleWordView* slot = ref.Get()) slot->SetWord(nullptr);
    // With the row empty again, submit must wait for the last slot once more.
    if (Engine::Button* s = submit_.Get()) s->SetInteractable(false);
}

// Compares word ids position by position, so order counts: for an answer with ids 5, 9, the slots
// 9, 5 fail at the first position. A missing row, a differing number of slots or an empty slot
// also counts as wrong.
bool TempleRiddleAnswerPanel::IsRight() const {
    if (!mData->data) return false;
    const auto answer = ActivityTempleRiddleQAExtension::GetAnswerWords(*mData->data);
    if (answer.size() != answerViews_.size()) return false;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const TempleWordView* slot = answerViews_[i].Get();
        if (!slot || !slot->data || slot->data->id != answer[i]->id) return false;
    }
    return true;
}

void TempleRiddleAnswerPanel::OnsubmitClick() {
    // A count equal to the cost is enough: 1 try at a cost of 1 goes on, while 0 shows the tip and
    // leaves the filled slots and the button as they were.
    if (!templeData || templeData->riddle_count() < templeData->riddle_consume()) {
        MessageTips::Show(kTooFewTriesDoc);
        return;
    }
    ActivityProxy* proxy = ProxyManager::GetProxy<ActivityProxy>();
    if (!proxy || !mData->data) return;
    // Disabled before the request goes out, so a second tap while the reply is pending cannot send
    // the answer twice.
    if (Engine::Button* s = submit_.Get()) s->SetInteractable(false);
    // Judged now and captured by value, because the reset button still works during the wait and
    // could empty the slots before the reply arrives.
    const bool right = IsRight();
    Engine::Ref<TempleRiddleAnswerPanel> self(this);
    proxy->RequestActivityTempleRiddleResult(
        static_cast<int>(templeData->riddle_group()), mData->data->id, right, [self, right](const ActivityProxy::Items& items) {
            // The reply may arrive after the panel has closed, hence the Ref in place of this.
            TempleRiddleAnswerPanel* p = self.Get();
            if (!p) return;
            // Both marks are set before their parent panel appears, so it never shows with the
            // wrong one.
            PanelParts::SetShown(p->result_correct_.Get(), right);
            PanelParts::SetShown(p->result_wrong_.Get(), !right);
            PanelParts::SetShown(p->result_panel_.Get(), true);
            // The handler is attached only here because it needs the items from the reply; they
            // are copied into it, as the tap comes after this callback has returned.
            UIInput::AddOnClickEvent(p->result_panel_.Get(), p, [self, items] {
                TempleRiddleAnswerPanel* panel = self.Get();
                if (!panel) return;
                // Blocks further taps so that the reward box opens once.
                if (Engine::Button* r = panel->result_panel_.Get()) r->SetInteractable(false);
                // Whichever button ends the box, the panel then leaves by the same route as a tap
                // on the cover.
                MessageBox::ShowReward(std::string(), std::string(), RewardExtension::ToDialogItems(items), [self](MsgBoxBtnType) {
                    if (TempleRiddleAnswerPanel* q = self.Get()) q->OncoverClick();
                });
            }, true);
        });
}

void TempleRiddleAnswerPanel::OncoverClick() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("exit");
    // The wait leaves time for the exit animation. The callback holds a bare this, so it depends
    // on OnClose cancelling calls targeted at the panel.
    Engine::Delay(kCloseSeconds, [this] { CloseSelf(true); }, Engine::DelayOptions().Target(this));
}

void TempleRiddleAnswerPanel::OnhelpClick() { TempleHelpPanel::Open(TempleHelpPanel::kRiddleHelp); }
void TempleRiddleAnswerPanel::Onriddle_bgClick() { TempleHelpPanel::Open(TempleHelpPanel::kRiddleRules); }

std::vector<TempleWordView*> TempleRiddleAnswerPanel::answerViews() const {
    std::vector<TempleWordView*> out;
    // A slot that no longer exists gives a null entry rather than being skipped, so positions
    // still match the answer.
    for (const auto& ref : answerViews_) out.push_back(ref.Get());
    return out;
}

// The cells are not stored anywhere in the panel; they are looked up beside the template they were
// made from.
std::vector<TempleWordView*> TempleRiddleAnswerPanel::wordCells() const { return RowsBeside(word_temple_.Get()); }

void TempleRiddleAnswerPanel::OnClose() {
    UIPanel::OnClose();
    // Tells the riddle list that the answer screen is closing, whichever way it closes, unless the
    // list is itself gone.
    if (TempleRiddlePanel* riddles = UIMgr::GetPanel<TempleRiddlePanel>(); riddles && !riddles->IsDestroyed())
        riddles->OnAnswerClosed();
    // The target must be the panel itself, matching the one given in OncoverClick; killing by game
    // object, as the tweens are below, would name a different target.
    Engine::KillDelayedTarget(this);
    Engine::Tweens::KillTarget(gameObject());
}

void TempleRiddleAnswerPanel::ClearUIComponents() {
    // Drops the slots along with the parts, so answerViews() returns an empty list from here on.
    answerViews_.clear();
    animator.Reset();
    cover_.Reset();
    help_.Reset();
    riddle_bg_.Reset();
    reset_.Reset();
    submit_.Reset();
    result_panel_.Reset();
    riddle_num_.Reset();
    label_.Reset();
    question_.Reset();
    submit_cost_.Reset();
    selected_temple_.Reset();
    word_temple_.Reset();
    result_correct_.Reset();
    result_wrong_.Reset();
}

Engine::Button* TempleRiddleAnswerPanel::submit() const { return submit_.Get(); }
Engine::Button* TempleRiddleAnswerPanel::reset() const { return reset_.Get(); }
Engine::Button* TempleRiddleAnswerPanel::cover() const { return cover_.Get(); }
Engine::Button* TempleRiddleAnswerPanel::result_panel() const { return result_panel_.Get(); }
Engine::Image* TempleRiddleAnswerPanel::result_correct() const { return result_correct_.Get(); }
Engine::Image* TempleRiddleAnswerPanel::result_wrong() const { return result_wrong_.Get(); }
Engine::Text* TempleRiddleAnswerPanel::question() const { return question_.Get(); }
Engine::Text* TempleRiddleAnswerPanel::riddle_num() const { return riddle_num_.Get(); }
Engine::Text* TempleRiddleAnswerPanel::submit_cost() const { return submit_cost_.Get(); }

void TempleRiddleAnswerPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", ClassName(), eventId);
}

}  // namespace Norvane
