/*
 * Lists the unlocked main words of a chapter that still have locked sub-words, and lets the player
 * open one to deduce the rest. UpdateInfo builds the rows and UpdateDeductInfo draws a single row
 * with its found sub-words and its steps. A tap on a row goes through ShowDeduct to
 * ShowDeductAnimation, and a tap on the cover leads to CloseDeduct. The word that is open is kept
 * in curDeductWordViews_, which also decides whether a data update redraws one row or the whole
 * list. Tweens carry the panel as their target, so closing the screen can stop them together.
 */
#include "storymodes/detective/DetectiveDeductionPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/util/RandomHelper.h"
#include "core/util/StringHelper.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "storymodes/detective/CommonDetective.h"
#include "storymodes/detective/DetectiveDeductionWordView.h"
#include "storymodes/detective/DetectiveNodeExtension.h"
#include "storymodes/detective/DetectiveNodeModel.h"
#include "storymodes/detective/DetectiveProcessModel.h"
#include "storymodes/detective/DetectiveThemeModel.h"
#include "storymodes/detective/DetectiveUi.h"
#include "story/spd/StandingPicDialog.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

#include <numeric>

namespace Norvane {

using namespace detective;

namespace {

constexpr Engine::Color kDoneLabel{1, 1, 1, 0.3f};
constexpr Engine::Color kOpenLabel{1, 1, 1, 1};
// The height at which the detail box rests while a word is open; CloseDeduct brings it back to 0.
constexpr float kDetailRaise = 32;

// An empty list counts as all unlocked, so a main word without sub-words is treated as finished:
// it gets no row.
bool AllUnlocked(const std::vector<const DetectiveNode*>& words) {
    for (const DetectiveNode* w : words)
        if (!CommonDetective::IsDetectiveNoteItemUnlock(w->id)) return false;
    return true;
}

// A done step's icon: its type's icon in grey.
const char* DoneIconOf(int processType) {
    switch (processType) {
        case 1: return "Detective_icon_Derive_Check_gray";
        case 2: return "Detective_icon_Derive_discuss_gray";
        case 3: return "Detective_icon_Derive_ask_gray";
        default: return "";
    }
}

// Gives null for a null component or a transform of another kind, so callers can pass an unchecked
// Get() and test only the result.
Engine::RectTransform* RectOf(Engine::Component* c) {
    return c ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}

}  // namespace

void DetectiveDeductionPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DetectiveDeductionPanelData>(data);
    icons_ = {{1, "Detective_icon_Derive_Check"}, {2, "Detective_icon_Derive_discuss"}, {3, "Detective_icon_Derive_ask"}};
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::RawImage>(root, "cover");
    word_list_ = PanelParts::Get<Engine::ScrollRect>(root, "word_list");
    word_temple_ = PanelParts::Get<DetectiveDeductionWordView>(root, "word_list/content/word_temple");
    arrow_ = PanelParts::Get<Engine::GameObject>(root, "arrow");
    deduct_ = PanelParts::Get<Engine::GameObject>(root, "deduct");
    detail_reference_ = PanelParts::Get<Engine::Transform>(root, "deduct/detail_reference");
    deduct_cover_ = PanelParts::Get<Engine::Button>(root, "deduct/deduct_cover");
    deduct_cover_label_ = PanelParts::Get<Engine::GameObject>(root, "deduct/deduct_cover/deduct_cover_label");
    detail_ = PanelParts::Get<Engine::CanvasGroup>(root, "deduct/detail");
    detail_title_ = PanelParts::Get<Engine::Text>(root, "deduct/detail/title_bg/detail_title");
    detail_text_ = PanelParts::Get<Engine::Text>(root, "deduct/detail/detail_text");
    detail_photo_ = PanelParts::Get<Engine::Image>(root, "deduct/detail/photo/detail_photo");
    photoParent_ = PanelParts::Get<Engine::GameObject>(root, "deduct/detail/photo");
    end_ = PanelParts::Get<Engine::Button>(root, "end");
    // The template itself stays hidden; UpdateInfo shows each row it fills.
    SetShown(word_temple_.Get(), false);

    // Canvases inside the screen draw above its own canvas.
    if (Engine::Canvas* own = RootCanvas())
        for (Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>(true))
            if (canvas != own) canvas->SetSortingOrder(canvas->sortingOrder() + own->sortingOrder());

    SetShown(word_list_.Get(), true);
    SetShown(deduct_.Get(), true);
    SetShown(deduct_cover_label_.Get(), false);
    SetShown(detail_.Get(), false);
    // The rows must exist before the loop below, which fades them in one after another: row 0
    // starts at once and row 3 after 0.3 seconds.
    UpdateInfo();
    for (std::size_t i = 0; i < mainWordViews_.size(); ++i) {
        Engine::CanvasGroup* group = mainWordViews_[i] ? mainWordViews_[i]->canvasGroup.Get() : nullptr;
        if (!group) continue;
        group->SetAlpha(0);
        Engine::UiTweens::Fade(group, 1, 0.2f).SetDelay(static_cast<float>(i) * 0.1f).SetTarget(this);
    }
}

void DetectiveDeductionPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(end_.Get(), this, [this] { OnendClick(); });
    subscriptions_.Listen<&DetectiveDeductionPanel::OnDetectiveDataUpdate>(GameSystemEvents::OnDetectiveDataUpdate, this);
}

// While a word is open only its row is redrawn. Rebuilding the list would drop that word as soon
// as its last sub-word is found, and would put the row back in its place in the middle of the
// deduction.
void DetectiveDeductionPanel::OnDetectiveDataUpdate(int, const EventArgs&) {
    if (DetectiveDeductionWordView* open = curDeductWordViews_.Get()) UpdateDeductInfo(open);
    else UpdateInfo();
}

void DetectiveDeductionPanel::UpdateInfo() {
    std::vector<const DetectiveNode*> words;
    if (const DetectiveTheme* chapter = mData->data)
        words = DetectiveNodeModel::Instance().GetDetectiveNodesByThemeId(chapter->id, DetectiveNodeModel::kMainWord);
    else ShowLog("opened without a chapter; no words");
    // Goes from the back so that an erase moves only words already checked. A word stays if it is
    // unlocked itself and at least one sub-word is not: with two of three found it is listed, with
    // three of three it is gone.
    for (std::size_t i = words.size(); i-- > 0;) {
        const DetectiveNode* w = words[i];
        if (!CommonDetective::IsDetectiveNoteItemUnlock(w->id) || AllUnlocked(DetectiveNodeExtension::GetSubWords(*w)))
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Emptied first, because the fill below appends each row; old entries would otherwise stay in
    // the fades of ShowDeductAnimation and CloseDeduct.
    mainWordViews_.clear();
    UIRows::FillGroupView<DetectiveDeductionWordView>(
        word_temple_.Get(), static_cast<int>(words.size()), [&](int i, DetectiveDeductionWordView* view) {
            view->Bind();
            SetShown(view, true);
            // The word must be set before UpdateDeductInfo, which returns without drawing when a
            // row has none.
            view->data = words[static_cast<std::size_t>(i)];
            if (Engine::Text* t = view->main_word.Get()) t->SetText(view->data->name);
            UpdateDeductInfo(view);
            Engine::RectTransform* image = view->buttonRect();
            // Even rows keep the position they have and odd rows go to the origin, which staggers
            // the list. The result is stored because CloseDeduct moves the button back to it after
            // ShowDeductAnimation has carried it away.
            view->orgPosition = i % 2 == 0 && image ? image->anchoredPosition() : Engine::Vector2{0, 0};
            if (image) image->SetAnchoredPosition(view->orgPosition);
            // The tap holds references and looks them up when it runs, so a panel or row that is
            // gone by then is not touched; ShowDeduct accepts a null view.
            Engine::Ref<DetectiveDeductionPanel> self(this);
            Engine::Ref<DetectiveDeductionWordView> viewRef(view);
            UIInput::AddOnClickEvent(
                view->button.Get(), this,
                [self, viewRef] {
                    if (auto* panel = self.Get()) panel->ShowDeduct(viewRef.Get());
                },
                true);
            mainWordViews_.emplace_back(view);
        });
    Engine::RectTransform* list = RectOf(word_list_.Get());
    Engine::RectTransform* content = word_temple_.Get() ? RectOf(word_temple_->transform()->parent()) : nullptr;
    // The arrow shows only when the rows do not fit: with equal heights, or when either rectangle
    // is missing, it stays hidden.
    SetShown(arrow_.Get(), list && content && list->rect().height < content->rect().height);
}

// Redraws a row from the current unlock state and can be called again on the same row. Each part
// is hidden first and then shown only if it is needed, so nothing from an earlier drawing stays
// visible.
void DetectiveDeductionPanel::UpdateDeductInfo(DetectiveDeductionWordView* view) {
    if (!view || !view->data) return;
    view->Bind();
    std::vector<const DetectiveNode*> found;
    for (const DetectiveNode* w : DetectiveNodeExtension::GetSubWords(*view->data))
        if (CommonDetective::IsDetectiveNoteItemUnlock(w->id)) found.push_back(w);

    for (auto& slot : view->sub_words) SetShown(slot.line.Get(), false);
    std::vector<int> positions(view->sub_words.size());
    std::iota(positions.begin(), positions.end(), 0);
    const std::vector<int> drawn =
        RandomHelper::GetRandom(positions, static_cast<int>(std::min(found.size(), view->sub_words.size())));
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        auto& slot = view->sub_words[static_cast<std::size_t>(drawn[k])];
        SetShown(slot.line.Get(), true);
        if (Engine::Text* t = slot.text.Get()) t->SetText(found[k]->name);
    }

    for (auto& detail : view->sub_word_details) SetShown(detail.Get(), false);
    for (int processId : StringHelper::String2IdList(view->data->process, ';')) {
        const DetectiveProcess* process = DetectiveProcessModel::Instance().GetDetectiveProcessById(processId);
        if (!process) {
            ShowLog(fmt::format("process {} of word {} has no row; left out", processId, view->data->id));
            continue;
        }
        // Step types count from 1 and the buttons from 0, so type 1 uses button 0. Type 0 would
        // give -1, which is why both ends are checked. Two steps of one type share a button, and
        // the later one's name replaces the earlier.
        const int slot = process->processType - 1;
        if (slot < 0 || slot >= static_cast<int>(view->sub_word_details.size())) {
            ShowLog(fmt::format("process {} has type {}, which has no button; left out", process->id, process->processType));
            continue;
        }
        DetectiveDeductionSubWordView* detail = view->sub_word_details[static_cast<std::size_t>(slot)].Get();
        if (!detail) continue;
        const std::vector<int> ids = StringHelper::String2IdList(process->subnodeId, ';');
        // A step is done when each of its words is unlocked; one locked word keeps it open, and a
        // step without words counts as done.
        bool done = true;
        for (int id : ids)
            if (!CommonDetective::IsDetectiveNoteItemUnlock(id)) done = false;
        if (Engine::Button* b = detail->button.Get())
            SetSprite(b->gameObject()->GetOrAddComponent<Engine::Image>(),
                      done ? "Detective_icon_Derive_methodbg_gray" : "Detective_icon_Derive_methodbg", false);
        SetSprite(detail->icon.Get(), done ? std::string(DoneIconOf(process->processType)) : icons_[process->processType], false);
        if (Engine::Text* t = detail->label.Get()) {
            t->SetText(process->processName);
            t->SetColor(done ? kDoneLabel : kOpenLabel);
        }
        SetShown(detail->describe_temple.Get(), false);
        // Shown before its words are written: the rows an earlier drawing wrote are found (and
        // replaced) only in a shown view.
        SetShown(detail, true);
        // Only a done step lists its words, so the names of words still to be found are not given
        // away. An id without a row keeps its line but leaves the text blank.
        if (done) {
            UIRows::FillGroupView<Engine::Text>(detail->describe_temple.Get(), static_cast<int>(ids.size()),
                                                    [&](int j, Engine::Text* text) {
                                                        text->gameObject()->SetActive(true);
                                                        const DetectiveNode* w = DetectiveNodeModel::Instance().GetDetectiveNodeById(
                                                            ids[static_cast<std::size_t>(j)]);
                                                        text->SetText(w ? w->name : std::string());
                                                    });
        } else if (Engine::Button* b = detail->button.Get()) {
            // One start per drawing: the tap removes itself.
            b->onClick.RemoveAllListeners();
            // Copied, so the tap needs neither the row of the step nor this call's variables when
            // it runs later.
            const int dialogue = process->dialogue;
            Engine::Ref<Engine::Button> buttonRef(b);
            b->onClick.AddListener([dialogue, buttonRef] {
                StandingPicDialog::Start(UILevel::Level2, dialogue, [](int) {});
                // Removed last, because this drops the very listener that is running, with the
                // values it captured. The button gets its tap back when the row is next drawn with
                // the step still open.
                if (Engine::Button* button = buttonRef.Get()) button->onClick.RemoveAllListeners();
            });
        }
    }
}

void DetectiveDeductionPanel::ShowDeduct(DetectiveDeductionWordView* view) {
    if (!view || !view->data) return;
    // UpdateInfo lists no finished words, but a word whose last sub-word was found while it was
    // open keeps its row after closing. Tapping it again ends here with a tip.
    if (AllUnlocked(DetectiveNodeExtension::GetSubWords(*view->data))) {
        TipDoc(kDocNothingToDeduce);
        return;
    }
    // Set before the animation starts; from here on, data updates redraw only this row.
    curDeductWordViews_ = view;
    const DetectiveNode& word = *view->data;
    if (Engine::Text* t = detail_title_.Get()) t->SetText(word.name);
    // A picture word shows its photo and any other word its description. Each branch hides the
    // other's part, since the same detail box serves every word in turn.
    if (word.nodeType == DetectiveNodeModel::kPicture) {
        const std::string sprite = DetectiveNodeExtension::GetPictureSprite(word);
        if (!sprite.empty())
            if (Engine::Image* photo = detail_photo_.Get()) photo->SetSprite(sprite);
        SetShown(photoParent_.Get(), true);
        SetShown(detail_text_.Get(), false);
    } else {
        if (Engine::Text* t = detail_text_.Get()) t->SetText(word.nodeDesc);
        SetShown(detail_text_.Get(), true);
        SetShown(photoParent_.Get(), false);
    }
    // The text's layout is rebuilt before its parent's, as the parent's size can depend on it.
    // Both run after the new text is set and the right part is shown.
    if (Engine::Text* t = detail_text_.Get()) {
        UIChildren::FixLayoutGroup(t->gameObject());
        if (t->transform()->parent()) UIChildren::FixLayoutGroup(t->transform()->parent()->gameObject());
    }
    if (Engine::Text* title = detail_title_.Get())
        if (auto* parent = RectOf(title->transform()->parent())) parent->SetAnchoredPosition({0, 0});
    ShowDeductAnimation(view);
}

void DetectiveDeductionPanel::ShowDeductAnimation(DetectiveDeductionWordView* view) {
    if (Engine::Animator* a = view->animator.Get()) {
        a->SetTrigger("enter");
        // Clears an exit still waiting from a quick close, which would otherwise play after the
        // enter and undo it. CloseDeduct does the same the other way round.
        a->ResetTrigger("exit");
    }
    for (const auto& ref : mainWordViews_) {
        DetectiveDeductionWordView* other = ref.Get();
        if (!other || other == view || !other->canvasGroup) continue;
        Engine::Ref<DetectiveDeductionWordView> otherRef(other);
        // The other rows' buttons are hidden only once their fade has ended, so they vanish
        // smoothly and then cannot be tapped behind the open word.
        Engine::UiTweens::Fade(other->canvasGroup.Get(), 0, 0.1f).SetTarget(this).OnComplete([otherRef] {
            if (auto* v = otherRef.Get()) SetShown(v->button.Get(), false);
        });
    }
    // The move aims at a world position, because the reference point lies under another parent
    // than the button. The way back in CloseDeduct uses the stored anchored position instead.
    if (Engine::RectTransform* image = view->buttonRect(); image && detail_reference_)
        Engine::Tweens::Move(image, detail_reference_->position(), kMoveTime).SetDelay(0.5f).SetTarget(this);
    if (Engine::CanvasGroup* detail = detail_.Get()) {
        // Shown before the fade, since CloseDeduct and InitUI leave the box inactive.
        SetShown(detail, true);
        Engine::UiTweens::Fade(detail, 1, 0.5f).SetTarget(this);
        if (auto* rect = RectOf(detail)) {
            Engine::Vector2 to = rect->anchoredPosition();
            // Only the height changes; x is taken from the current position.
            to.y = kDetailRaise;
            Engine::UiTweens::AnchorPos(rect, to, 0.5f).SetTarget(this);
        }
    }
    SetShown(deduct_cover_label_.Get(), true);
    if (Engine::Button* cover = deduct_cover_.Get()) {
        // Old listeners go first, so that opening several words in a row leaves a single close on
        // the cover.
        cover->onClick.RemoveAllListeners();
        Engine::Ref<DetectiveDeductionPanel> self(this);
        cover->onClick.AddListener([self] {
            if (auto* panel = self.Get()) panel->CloseDeduct();
        });
    }
}

// Reverses ShowDeductAnimation: the other rows return, the button goes home and the detail box
// sinks and fades. Without an open word the row steps are skipped, but the box and the cover are
// still reset.
void DetectiveDeductionPanel::CloseDeduct() {
    DetectiveDeductionWordView* view = curDeductWordViews_.Get();
    if (view) {
        if (Engine::Animator* a = view->animator.Get()) {
            a->SetTrigger("exit");
            a->ResetTrigger("enter");
        }
        for (std::size_t i = 0; i < mainWordViews_.size(); ++i) {
            DetectiveDeductionWordView* other = mainWordViews_[i].Get();
            if (!other || other == view) continue;
            // The button is made active before the fade, or the row would fade in with nothing to
            // see. The delay grows with the row number: row 0 starts after 0.5 seconds and row 2
            // after 0.7. The open word keeps its number, which leaves a gap in the sequence.
            SetShown(other->button.Get(), true);
            if (other->canvasGroup)
                Engine::UiTweens::Fade(other->canvasGroup.Get(), 1, 0.1f)
                    .SetDelay(static_cast<float>(i) * 0.1f + 0.5f)
                    .SetTarget(this);
        }
        if (Engine::RectTransform* image = view->buttonRect())
            Engine::UiTweens::AnchorPos(image, view->orgPosition, kMoveTime).SetDelay(0.5f).SetTarget(this);
    }
    if (Engine::CanvasGroup* detail = detail_.Get()) {
        Engine::Ref<Engine::CanvasGroup> detailRef(detail);
        Engine::UiTweens::Fade(detail, 0, 0.5f).SetTarget(this).OnComplete([detailRef] {
            // The box becomes inactive only after its fade, and the reference covers the case that
            // it is gone by then.
            if (auto* d = detailRef.Get()) SetShown(d, false);
        });
        if (auto* rect = RectOf(detail)) {
            Engine::Vector2 to = rect->anchoredPosition();
            to.y = 0;
            Engine::UiTweens::AnchorPos(rect, to, 0.5f).SetTarget(this);
        }
    }
    // From here a data update rebuilds the whole list again. The row itself was needed until now
    // for the tweens above.
    curDeductWordViews_ = nullptr;
    SetShown(deduct_cover_label_.Get(), false);
    // Leaves the cover without a tap until the next word is opened, so a second tap during the
    // closing animation does not start it again.
    if (Engine::Button* cover = deduct_cover_.Get()) cover->onClick.RemoveAllListeners();
}

void DetectiveDeductionPanel::OnendClick() { CloseSelf(false); }

void DetectiveDeductionPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    // The base call comes first because the line after it reads the name from blurTexture(), not
    // from the argument, which has been moved away.
    UIPanel::InitBlurTexture(std::move(texture));
    if (auto* image = cover_.Get()) image->SetTexture(blurTexture() ? blurTexture()->name() : std::string());
}

void DetectiveDeductionPanel::OnHide() {
    UIPanel::OnHide();
    // A hidden screen stops following data updates. OnClose ends the subscription as well, so it
    // does not depend on a hide having come first.
    subscriptions_.End(GameSystemEvents::OnDetectiveDataUpdate);
}

void DetectiveDeductionPanel::OnClose() {
    // Stops the fades and moves that were started with this panel as their target, before the base
    // class closes the screen, so none of them runs on afterwards.
    Engine::Tweens::KillTarget(this);
    UIPanel::OnClose();
    subscriptions_.End(GameSystemEvents::OnDetectiveDataUpdate);
}

void DetectiveDeductionPanel::ClearUIComponents() {
    cover_ = nullptr;
    word_list_ = nullptr;
    word_temple_ = nullptr;
    arrow_ = deduct_ = deduct_cover_label_ = photoParent_ = nullptr;
    detail_reference_ = nullptr;
    deduct_cover_ = end_ = nullptr;
    detail_ = nullptr;
    detail_title_ = detail_text_ = nullptr;
    detail_photo_ = nullptr;
    mainWordViews_.clear();
    curDeductWordViews_ = nullptr;
}

// Null while no word is open.
DetectiveDeductionWordView* DetectiveDeductionPanel::curDeductWordViews() const { return curDeductWordViews_.Get(); }
Engine::Button* DetectiveDeductionPanel::deduct_cover() const { return deduct_cover_.Get(); }
Engine::GameObject* DetectiveDeductionPanel::arrow() const { return arrow_.Get(); }

NORVANE_REGISTER_PANEL(DetectiveDeductionPanel)

}  // namespace Norvane
