/*
 * Lets the player fill answer slots with unlocked words and sends the full set to the server for a
 * verdict. InitUI binds the parts, collects the offered words, keeps as many slots as the question
 * needs and builds a selection view for each word. A tap opens the confirm panel, whose button
 * puts the word into the first empty slot or takes it out again; the add that fills the last slot
 * sends the request. The verdict leads through an optional dialogue and an animation to OnCorrect,
 * which closes the panel, or OnWrong, which empties the slots.
 */
#include "storymodes/detective/DetectiveAnswerPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/util/StringHelper.h"
#include "engine/media/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "storymodes/detective/CommonDetective.h"
#include "storymodes/detective/DetectiveAnswerSelectionView.h"
#include "storymodes/detective/DetectiveAnswerWordView.h"
#include "storymodes/detective/DetectiveMysteryModel.h"
#include "storymodes/detective/DetectiveNodeExtension.h"
#include "storymodes/detective/DetectiveNodeModel.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "storymodes/detective/DetectiveUi.h"
#include "story/spd/StandingPicDialog.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

namespace Norvane {

using namespace detective;

namespace {

// The slots in the order they fill: answer_1, answer_3, answer_2, answer_4.
constexpr int kFillOrder[] = {1, 3, 2, 4};

}  // namespace

void DetectiveAnswerPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DetectiveAnswerPanelData>(data);
    Engine::GameObject* root = gameObject();
    // Callbacks capture this Ref and test it when they run, because a tap, a reply or the end of a
    // dialogue can come after the panel is gone.
    Engine::Ref<DetectiveAnswerPanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                      [self] {
                                                          if (auto* panel = self.Get()) panel->OnBack();
                                                      }),
                                     transform());
    animator_ = root->GetOrAddComponent<Engine::Animator>();
    cover_ = PanelParts::Get<Engine::RawImage>(root, "cover");
    UIEffects::AddEffect("Effect_BG_BagPanel", cover_->transform(), this);
    title_ = PanelParts::Get<Engine::Image>(root, "title");
    question_title_ = PanelParts::Get<Engine::Text>(root, "question_title");
    question_text_ = PanelParts::Get<Engine::Text>(root, "question_text");
    // slots_ holds every slot by number, with answer_1 at index 0. answers_, filled further down,
    // holds just the slots in use, in fill order.
    slots_.clear();
    for (int i = 1; i <= kSlots; ++i) {
        auto* slot = PanelParts::Get<DetectiveAnswerWordView>(root, fmt::format("answers/answer_{}", i));
        slot->Bind();
        slots_.emplace_back(slot);
    }
    selection_temple_ = PanelParts::Get<DetectiveAnswerSelectionView>(root, "selections/selection_temple");
    // Hidden at once, so the bare template does not show if the method returns early; the filled
    // views are shown one by one.
    SetShown(selection_temple_.Get(), false);
    confirm_panel_ = PanelParts::Get<Engine::GameObject>(root, "confirm_panel");
    confirm_cover_ = PanelParts::Get<Engine::Button>(root, "confirm_panel/confirm_cover");
    confirm_title_ = PanelParts::Get<Engine::Text>(root, "confirm_panel/confirm_title");
    confirm_photo_ = PanelParts::Get<Engine::Image>(root, "confirm_panel/confirm_photo_content/confirm_photo");
    confirm_text_ = PanelParts::Get<Engine::Text>(root, "confirm_panel/confirm_text");
    confirm_ = PanelParts::Get<Engine::Button>(root, "confirm_panel/confirm");
    confirm_label_ = PanelParts::Get<Engine::Image>(root, "confirm_panel/confirm/confirm_label");

    const DetectiveTheme* theme = mData->theme;
    const DetectiveMystery* question = mData->question;
    // Tested after the parts are bound, so the back button works even on a panel without a
    // question and HideConfirm has its panel to hide.
    if (!theme || !question) {
        ShowLog("opened without its chapter or question; nothing to answer");
        HideConfirm();
        return;
    }
    // A sort of 3 asks for the sprite Detective_txt_Chaptername_03.
    SetSprite(title_.Get(), "Detective_txt_Chaptername_0" + std::to_string(theme->sort));
    if (Engine::Text* t = question_title_.Get()) t->SetText(question->questionDes);
    if (Engine::Text* t = question_text_.Get()) t->SetText(question->clueDes);

    offered_.clear();
    // -1 offers every unlocked word of the chapter. Any other value is a list of ids such as
    // "21;22", whose order the selections keep.
    if (question->availableNode == "-1") {
        for (const DetectiveNode* w : DetectiveNodeModel::Instance().GetDetectiveNodesByThemeId(theme->id))
            if (CommonDetective::IsDetectiveNoteItemUnlock(w->id)) offered_.push_back(w);
    } else {
        for (int id : StringHelper::String2IdList(question->availableNode, ';')) {
            const DetectiveNode* w = DetectiveNodeModel::Instance().GetDetectiveNodeById(id);
            // A listed word that has no row or is still locked is left out, so fewer words can be
            // offered than are listed.
            if (w && CommonDetective::IsDetectiveNoteItemUnlock(id)) offered_.push_back(w);
        }
    }

    // The number of ids sets the number of slots: "21;22" leaves two. The ids themselves are not
    // compared here, as the verdict comes from the server.
    const int n = static_cast<int>(StringHelper::String2IdList(question->answerNode1, ';').size());
    answers_.clear();
    for (int number : kFillOrder) answers_.push_back(slots_[static_cast<std::size_t>(number - 1)]);
    // Runs from the back because erase moves the later entries down. With n = 2 it removes index 3
    // (answer_4) and index 2 (answer_2), which leaves answer_1 and answer_3.
    for (int i = kSlots - 1; i >= 0; --i) {
        DetectiveAnswerWordView* slot = answers_[static_cast<std::size_t>(i)].Get();
        if (i < n) {
            slot->Unset();
        } else {
            SetShown(slot, false);
            answers_.erase(answers_.begin() + i);
        }
    }

    selections_.clear();
    UIRows::FillGroupView<DetectiveAnswerSelectionView>(
        selection_temple_.Get(), static_cast<int>(offered_.size()), [this](int i, DetectiveAnswerSelectionView* view) {
            view->Bind();
            SetShown(view, true);
            const DetectiveNode* w = offered_[static_cast<std::size_t>(i)];
            // Both texts get the same name below; the word's type decides which of the two
            // backgrounds is visible.
            SetShown(DetectiveAnswerSelectionView::Background(view->main_text.Get()), w->type == DetectiveNodeModel::kMainWord);
            SetShown(DetectiveAnswerSelectionView::Background(view->sub_text.Get()), w->type == DetectiveNodeModel::kSubWord);
            if (Engine::Text* t = view->main_text.Get()) t->SetText(w->name);
            if (Engine::Text* t = view->sub_text.Get()) t->SetText(w->name);
            view->SetDisplayed(false);
            view->SetSelected(false);
            Engine::Ref<DetectiveAnswerPanel> self(this);
            UIInput::AddOnClickEvent(
                view->button.Get(), this,
                [self, w] {
                    if (auto* panel = self.Get()) panel->OnSelectionTap(w);
                },
                true);
            // Keyed by the row's address, so later lookups need the pointer from the table model
            // and not a copy of the row.
            selections_[w] = view;
        });
    HideConfirm();
    // Wrong answers are counted from each InitUI on, so the choice of dialogue starts over as
    // well.
    wrongCount_ = 0;
}

void DetectiveAnswerPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(confirm_cover_.Get(), this, [this] { Onconfirm_coverClick(); });
}

// Takes the number in the part's name, not the fill position: 2 means answer_2, which is the third
// to fill. A number out of range, or a call before the slots are bound, gives null.
DetectiveAnswerWordView* DetectiveAnswerPanel::slot(int number) const {
    if (number < 1 || number > static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<std::size_t>(number - 1)].Get();
}

// The map is keyed by pointer, so finding a word by id means walking through it.
DetectiveAnswerSelectionView* DetectiveAnswerPanel::selection(int wordId) const {
    for (const auto& [word, view] : selections_)
        if (word && word->id == wordId) return view.Get();
    return nullptr;
}

// Works as a toggle: tapping the displayed word again closes the confirm panel. Otherwise the
// other marks are cleared first, so that at most one word is displayed.
void DetectiveAnswerPanel::OnSelectionTap(const DetectiveNode* word) {
    auto it = selections_.find(word);
    if (it == selections_.end() || !it->second) return;
    DetectiveAnswerSelectionView* view = it->second.Get();
    if (view->IsDisplayed()) {
        view->SetDisplayed(false);
        SetShown(confirm_panel_.Get(), false);
        return;
    }
    for (auto& [w, v] : selections_)
        if (v) v->SetDisplayed(false);
    view->SetDisplayed(true);
    ShowConfirm(word);
}

// Used for taps on a selection and on a filled slot. A slot passes whatever data it holds, so a
// null word has to be accepted.
void DetectiveAnswerPanel::ShowConfirm(const DetectiveNode* word) {
    if (!word) return;
    if (Engine::Text* t = confirm_title_.Get()) t->SetText(word->name);
    Engine::Image* photo = confirm_photo_.Get();
    Engine::GameObject* photoParent =
        photo && photo->transform()->parent() ? photo->transform()->parent()->gameObject() : nullptr;
    // The same panel serves picture words and described words, so each branch must hide the
    // other's part as well as show its own.
    if (word->nodeType == DetectiveNodeModel::kPicture) {
        const std::string sprite = DetectiveNodeExtension::GetPictureSprite(*word);
        if (!sprite.empty() && photo) photo->SetSprite(sprite);
        SetShown(photoParent, true);
        SetShown(confirm_text_.Get(), false);
    } else {
        if (Engine::Text* t = confirm_text_.Get()) t->SetText(word->nodeDesc);
        SetShown(confirm_text_.Get(), true);
        SetShown(photoParent, false);
    }
    auto it = selections_.find(word);
    // Chosen once for both label and action: a word not yet selected will be added, a selected one
    // removed. The flag is captured, so the button does what its label says.
    const bool adding = it == selections_.end() || !it->second || !it->second->IsSelected();
    SetSprite(confirm_label_.Get(), adding ? "Detective_txt_selectEntry" : "Detective_txt_cancel");
    Engine::Ref<DetectiveAnswerPanel> self(this);
    UIInput::AddOnClickEvent(
        confirm_.Get(), this,
        [self, word, adding] {
            if (auto* panel = self.Get()) panel->Confirm(word, adding);
        },
        true);
    SetShown(confirm_panel_.Get(), true);
    if (Engine::Text* t = confirm_text_.Get()) {
        // Comes after the text is set and the panel is shown, and goes from the inner group to its
        // parent, whose layout can depend on the inner size.
        UIChildren::FixLayoutGroup(t->gameObject());
        if (t->transform()->parent()) UIChildren::FixLayoutGroup(t->transform()->parent()->gameObject());
    }
}

// An add uses the first empty slot and then checks for a full answer; a removal frees the slot and
// sends nothing. If no slot is empty, an add changes nothing, but the confirm panel still closes.
void DetectiveAnswerPanel::Confirm(const DetectiveNode* word, bool adding) {
    auto it = selections_.find(word);
    DetectiveAnswerSelectionView* view = it == selections_.end() ? nullptr : it->second.Get();
    if (adding) {
        for (const auto& ref : answers_) {
            DetectiveAnswerWordView* slot = ref.Get();
            // Removals can leave a gap, and the next add fills it: with answer_1 and answer_2
            // taken and answer_3 emptied, the new word goes into answer_3.
            if (!slot || slot->data) continue;
            slot->Set(word);
            Engine::Ref<DetectiveAnswerPanel> self(this);
            Engine::Ref<DetectiveAnswerWordView> slotRef(slot);
            UIInput::AddOnClickEvent(
                slot->button.Get(), this,
                [self, slotRef] {
                    // Reads the data at the time of the click, because the slot may hold a
                    // different word by then.
                    if (auto* panel = self.Get())
                        if (auto* s = slotRef.Get()) panel->ShowConfirm(s->data);
                },
                true);
            if (view) view->SetSelected(true);
            // Comes after the slot and its mark are set, since the check reads the slots and
            // counts this one as filled.
            CheckAnswers();
            break;
        }
    } else {
        for (const auto& ref : answers_) {
            DetectiveAnswerWordView* slot = ref.Get();
            if (!slot || !slot->data || slot->data->id != word->id) continue;
            slot->Unset();
            if (view) view->SetSelected(false);
            break;
        }
    }
    HideConfirm();
}

// Clears the displayed marks along with the panel. If a mark stayed, the next tap on that word
// would only close the panel instead of opening it.
void DetectiveAnswerPanel::HideConfirm() {
    for (auto& [w, v] : selections_)
        if (v) v->SetDisplayed(false);
    SetShown(confirm_panel_.Get(), false);
}

void DetectiveAnswerPanel::Onconfirm_coverClick() { HideConfirm(); }

// Returns at the first empty slot, so nothing is sent until all are filled. The ids follow the
// fill order: with three slots they come from answer_1, answer_3 and answer_2.
void DetectiveAnswerPanel::CheckAnswers() {
    std::vector<int> noteIds;
    for (const auto& ref : answers_) {
        DetectiveAnswerWordView* slot = ref.Get();
        if (!slot || !slot->data) return;
        noteIds.push_back(slot->data->id);
    }
    if (!mData->theme || !mData->question) return;
    Engine::Ref<DetectiveAnswerPanel> self(this);
    // A refused request calls nothing back. The slots then stay filled, and the player can take a
    // word out and add one to send again.
    CommonDetective::RequestAnswerDetectiveQuestion(mData->theme->id, mData->question->id, noteIds, [self](bool right) {
        if (auto* panel = self.Get()) panel->OnAnswered(right);
    });
}

void DetectiveAnswerPanel::OnAnswered(bool right) {
    // CheckAnswers tested the question before it sent the request, so it is read here without
    // another null test.
    const DetectiveMystery* question = mData->question;
    Engine::Ref<DetectiveAnswerPanel> self(this);
    if (right) {
        const int dialogue = question->correctDialogue;
        // The finish request and the event do not depend on the panel and go out even if it closed
        // during the dialogue. They use captured values, because SetTrigger may close the panel
        // before they run.
        StandingPicDialog::Start(UILevel::Level2, dialogue, [self, dialogue, question](int) {
            if (auto* panel = self.Get()) panel->SetTrigger("correct");
            CommonDetective::RequestFinishDetectiveSPDS(dialogue);
            QEventSystem::SendEvent(GameSystemEvents::OnDetectiveQuestionFinish, EventArgs{question});
        });
        return;
    }
    ++wrongCount_;
    int dialogue = 0;
    bool found = false;
    // Each match overwrites the one before, so with ascending keys the highest key not above the
    // count wins. With keys 1 and 3, the first two wrong answers use entry 1 and later ones entry
    // 3. The flag, not the dialogue id, records whether a key matched.
    for (const auto& [k, d] : StringHelper::String2IdDict(question->incorrectDialogue))
        if (k <= wrongCount_) {
            dialogue = d;
            found = true;
        }
    if (!found) {
        SetTrigger("wrong");
        return;
    }
    // The slots stay filled while the dialogue runs; they are emptied once the wrong reaction
    // ends.
    StandingPicDialog::Start(UILevel::Level2, dialogue, [self](int) {
        if (auto* panel = self.Get()) panel->SetTrigger("wrong");
    });
}

void DetectiveAnswerPanel::SetTrigger(const char* name) {
    // The reactions end by calling OnCorrect / OnWrong through their animation events; without
    // a controller that can play them the end is called at once.
    Engine::Animator* a = animator_.Get();
    if (a && a->HasParameter(name)) {
        a->SetTrigger(name);
        return;
    }
    // Compares the text and not the pointers. Any name other than "correct" takes the wrong path.
    if (std::string_view(name) == "correct") OnCorrect();
    else OnWrong();
}

void DetectiveAnswerPanel::OnCorrect() { OnBack(); }

// The selection must be found before Unset, since the slot's data is the key. The slots stay in
// answers_ and wrongCount_ keeps its value, so the next try starts empty but can bring a later
// dialogue.
void DetectiveAnswerPanel::OnWrong() {
    for (const auto& ref : answers_) {
        DetectiveAnswerWordView* slot = ref.Get();
        if (!slot || !slot->data) continue;
        auto it = selections_.find(slot->data);
        if (it != selections_.end() && it->second) it->second->SetSelected(false);
        slot->Unset();
    }
}

void DetectiveAnswerPanel::OnBack() { CloseSelf(false); }

void DetectiveAnswerPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(std::move(texture));
    // Reads the texture back from the base class, because the argument has been moved from.
    // Without a texture the cover gets an empty name.
    if (auto* image = cover_.Get()) image->SetTexture(blurTexture() ? blurTexture()->name() : std::string());
}

// Drops the references to the parts but leaves mData, offered_ and wrongCount_ alone. A callback
// that still reaches the panel afterwards finds null parts and empty lists, which is why the
// handlers test them before use.
void DetectiveAnswerPanel::ClearUIComponents() {
    animator_ = nullptr;
    cover_ = nullptr;
    title_ = confirm_photo_ = confirm_label_ = nullptr;
    question_title_ = question_text_ = confirm_title_ = confirm_text_ = nullptr;
    selection_temple_ = nullptr;
    confirm_panel_ = nullptr;
    confirm_cover_ = confirm_ = nullptr;
    answers_.clear();
    slots_.clear();
    selections_.clear();
}

Engine::GameObject* DetectiveAnswerPanel::confirm_panel() const { return confirm_panel_.Get(); }
Engine::Button* DetectiveAnswerPanel::confirm() const { return confirm_.Get(); }
Engine::Image* DetectiveAnswerPanel::confirm_label() const { return confirm_label_.Get(); }
Engine::Animator* DetectiveAnswerPanel::animator() const { return animator_.Get(); }

NORVANE_REGISTER_PANEL(DetectiveAnswerPanel)

}  // namespace Norvane
