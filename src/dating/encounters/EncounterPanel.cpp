/*
 * Shows one character's encounter chapters in fixed slots and starts their dialogues. InitUI
 * collects the links and anchors, and UpdateChapter then fills the slots from the character's
 * rows, so that order matters. Playing a dialogue reports its end to the server; the data update
 * that follows animates the unlock from the slot remembered in curView_ and refreshes the steps,
 * speech and result through UpdataOther. The confirm and result buttons play the scene and result
 * rows, which need no slot. Chapter states come from CommonEncounters whenever they are needed and
 * are not stored here.
 */
#include "dating/encounters/EncounterPanel.h"

#include "dating/CommonEncounters.h"
#include "dating/DatingViews.h"
#include "dating/encounters/EncounterChapterView.h"
#include "dating/encounters/EncounterPanelData.h"
#include "dating/tables/EncounterModel.h"

#include "core/events/GameSystemEvents.h"
#include "core/time/TimeManager.h"
#include "core/util/StringHelper2.h"
#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/store/ItemProxy.h"
#include "navigation/CommonJumpPanel.h"
#include "protocol/SprotoType/EncounterChapterData.h"
#include "protocol/SprotoType/EncounterData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "tables/CharacterModel.h"
#include "tables/DocModel.h"
#include "tables/GuideActionModel.h"
#include "tables/TexIconModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

#include <array>

namespace Norvane {

using DatingViews::SetShown;

namespace {

constexpr std::array<const char*, 4> kTitleNames{"encounter_img_titletxt_tavin", "encounter_img_titletxt_quen",
                                                 "encounter_img_titletxt_mirel", "encounter_img_titletxt_sorra"};
// As read in this panel, state 0 is locked, any other value is open and 2 is completed.
constexpr int kCompleted = 2;
constexpr int kGuideScene = 1050001;

bool IsCharacterGuide(int id) { return id == 1050101 || id == 1050201 || id == 1050301 || id == 1050401; }

// A missing item proxy counts as owning none, so the confirm button then leads to the jump page
// and not to the scene.
int ItemCount(int itemId) {
    auto* items = ProxyManager::GetProxy<ItemProxy>();
    return items ? items->GetItemCount(itemId) : 0;
}

}  // namespace

int EncounterPanel::GetCharacterId() const { return mData ? mData->chr : 0; }

int EncounterPanel::ChapterState(int chapterId) const {
    return CommonEncounters::GetEncounterChapterData(GetCharacterId(), chapterId)->state();
}

void EncounterPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<EncounterPanelData>(data);
    // Opened without matching data, the panel gets an empty object, so mData is set from here on.
    if (!mData) mData = std::make_shared<EncounterPanelData>();
    const int chr = GetCharacterId();
    links_.clear();
    chapterReferences_.clear();
    for (int i = 0; i < kSlots; ++i) {
        // Links and anchors share one index: link i and anchor i both belong to slot i, and
        // UpdateChapter relies on it.
        links_.emplace_back(PanelParts::Get<Engine::Animator>(gameObject(), "links/link" + std::to_string(i)));
        chapterReferences_.emplace_back(
            PanelParts::Get<Engine::GameObject>(gameObject(), "chapterAnchors/anchor" + std::to_string(i)));
    }
    // Nested effect canvases stay above the screen.
    if (auto* own = gameObject()->GetComponent<Engine::Canvas>())
        for (Engine::Canvas* nested : gameObject()->GetComponentsInChildren<Engine::Canvas>(true))
            if (nested != own) nested->SetSortingOrder(nested->sortingOrder() + own->sortingOrder());
    for (int i = 0; i < kSlots; ++i)
        if (Engine::Animator* link = links_[static_cast<std::size_t>(i)].Get()) {
            // Effect names count from 1 while slots count from 0, so link0 gets
            // Effect_Dream_UnlockLine01.
            UIEffects::AddEffect("Effect_Dream_UnlockLine0" + std::to_string(i + 1), link->transform(), this);
            // Switching the link off and on after the effect is attached makes its components
            // start again with the effect already below them; doing it before would miss the
            // effect.
            link->gameObject()->SetActive(false);
            link->gameObject()->SetActive(true);
        }
    // The effects must be on the template before UpdateChapter hands it to FillGroupView. They
    // start inactive.
    Engine::GameObject* templ = PanelParts::Get<Engine::GameObject>(gameObject(), "chapterTemplate");
    for (const char* effect : {"Effect_Dream_Unlock", "Effect_Dream_Lock"})
        if (Engine::GameObject* e = UIEffects::AddEffect(effect, templ->transform(), this)) e->SetActive(false);
    if (Engine::Transform* confirmParent =
            PanelParts::Get<Engine::GameObject>(gameObject(), "confirmRoot/confirmBtn")->transform()->parent())
        UIEffects::AddEffect("Effect_BG_Dream", confirmParent, this);
    // The callback holds a Ref and tests it, so a click that arrives after the panel is gone does
    // nothing.
    Engine::Ref<EncounterPanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                      [self] {
                                                          if (EncounterPanel* p = self.Get()) p->OnBack();
                                                      }),
                                     PanelParts::Get<Engine::GameObject>(gameObject(), "topRoot")->transform());

    auto* title = PanelParts::Get<Engine::Image>(gameObject(), "title");
    // The range check guards the array index: character 3 takes entry 2. Any other id leaves the
    // title picture as it is.
    if (chr >= 1 && chr <= 4) {
        DatingViews::SetAtlasSprite(title, kTitleNames[static_cast<std::size_t>(chr - 1)]);
        title->SetNativeSize();
    }
    const Character* row = CharacterModel::Instance().GetCharacterById(chr);
    // Without a character row the name is empty and the pronoun falls to the second form.
    PanelParts::Get<Engine::Text>(gameObject(), "confirmRoot/confirmTips/text")
        ->SetText(fmt::format(fmt::runtime(kConfirmTips), row ? row->name : std::string(),
                              row && row->sexual == "男" ? "他" : "她"));
    PanelParts::Get<Engine::RawImage>(gameObject(), "characterBtn")
        ->SetTexture("Textures/Texture/Character/encounter_img_Drawing0" + std::to_string(chr));
    DatingViews::SetAtlasSprite(PanelParts::Get<Engine::Image>(gameObject(), "steps/step1Caption"),
                                chr == 1 || chr == 2 ? "encounter_img_txt" : "encounter_img_txt2");
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "bubble"), false);
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "confirmRoot/confirmTips"), false);
    // The template is hidden before the slots are filled, which is why UpdateChapter activates
    // each view itself.
    SetShown(templ, false);
    UpdateChapter();
    UpdataOther();
    redPointData = chr;
}

void EncounterPanel::RegisterUIEvent() {
    auto bind = [this](const char* path, std::function<void()> action) {
        UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(gameObject(), path), this, std::move(action));
    };
    bind("confirmRoot/confirmBtn", [this] { OnconfirmClick(); });
    bind("resultBtn", [this] { OnresultClick(); });
    bind("characterBtn", [this] { OncharacterClick(); });
    subscriptions_.Listen<&EncounterPanel::OnEncounterDataUpdate>(GameSystemEvents::OnEncounterDataUpdate, this);
}

// Puts each slot's animator in its starting state, "on" for an open chapter and "off" for a locked
// one. Slots whose view no longer exists are skipped.
void EncounterPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    for (auto& [id, ref] : chapterViews_) {
        EncounterChapterView* view = ref.Get();
        if (!view) continue;
        const int state = ChapterState(id);
        SetShown(view->locked.Get(), state == 0);
        if (Engine::Animator* a = view->chapter_animator.Get()) a->SetTrigger(state != 0 ? "on" : "off");
    }
}

// Cancels the pending hide timers of ShowForAWhile, which are registered with this panel as their
// target.
void EncounterPanel::OnClose() { Engine::KillDelayedTarget(this); }

void EncounterPanel::ClearUIComponents() {
    Engine::KillDelayedTarget(this);
    chapterViews_.clear();
    curView_ = nullptr;
    links_.clear();
    chapterReferences_.clear();
}

void EncounterPanel::UpdateChapter() {
    const int chr = GetCharacterId();
    const auto rows = EncounterModel::Instance().GetEncountersByCharacterId(chr);
    chapterViews_.clear();
    auto* templ = PanelParts::Get<EncounterChapterView>(gameObject(), "chapterTemplate");
    // The slots show the character's first rows; a slot without a row stays empty.
    const int count = std::min<int>(static_cast<int>(chapterReferences_.size()), static_cast<int>(rows.size()));
    UIRows::FillGroupView<EncounterChapterView>(templ, count, [&](int i, EncounterChapterView* view) {
        // The row belongs to the model and rows holds only pointers, so the address kept in
        // view->data stays usable after the local vector is gone.
        const Encounter& row = *rows[static_cast<std::size_t>(i)];
        const int state = ChapterState(row.id);
        // The parts are used right below, so they are bound here and not left to Awake, which may
        // not have run yet.
        view->Bind();
        view->gameObject()->SetActive(true);
        if (Engine::GameObject* anchor = chapterReferences_[static_cast<std::size_t>(i)].Get()) {
            // Passing false and zeroing the local position places the view exactly on its anchor,
            // wherever the template stood.
            view->transform()->SetParent(anchor->transform(), false);
            view->transform()->SetLocalPosition({0, 0, 0});
        }
        // A slot may have no link; its lock mark and line text then stay null, and later uses test
        // for that.
        Engine::Animator* link = links_[static_cast<std::size_t>(i)].Get();
        view->data = &row;
        view->link_animator = link;
        view->next_locked = link ? PanelParts::Get<Engine::GameObject>(link->gameObject(), "line/line/lock") : nullptr;
        view->line_text = link ? PanelParts::Get<Engine::Text>(link->gameObject(), "text") : nullptr;
        if (const TexIcon* icon = TexIconModel::Instance().GetTexIconById(row.resource))
            view->bg->SetSprite("Textures/Texture/Encounter/" + icon->picName);
        view->title->SetText(row.name);
        SetShown(view->titlePlate(), state != 0);
        SetShown(view->enter->gameObject(), state != 0);
        SetShown(view->locked.Get(), state == 0);
        view->locked_text->SetText(std::string(kLockPrefix) + row.lockText);
        // The link describes the way to the next chapter: its lock stays until this chapter is
        // completed, and then the text takes its place.
        SetShown(view->next_locked.Get(), state != kCompleted);
        if (Engine::Text* t = view->line_text.Get()) {
            SetShown(t->gameObject(), state == kCompleted);
            t->SetText(row.uiText);
        }
        Engine::Ref<EncounterPanel> self(this);
        Engine::Ref<EncounterChapterView> viewRef(view);
        UIInput::AddOnClickEvent(
            view->enter.Get(), this,
            [self, viewRef] {
                EncounterPanel* p = self.Get();
                EncounterChapterView* v = viewRef.Get();
                if (!p || !v || !v->data) return;
                p->OpenChapterDialogue(*v->data);
                // Remembers the slot being played, so that the data update after the dialogue
                // knows where to run the unlock animation.
                p->curView_ = v;
            },
            true);
        // Keyed by row id, so OnShow can ask for the state and OnEncounterDataUpdate can find the
        // next chapter by nextId.
        chapterViews_[row.id] = view;
    });
}

void EncounterPanel::UpdataOther() {
    const int chr = GetCharacterId();
    // The default speech, kept only while no row is open. Each open row overwrites it in the loop,
    // so the last open one wins: states 2, 1, 0 show the second row's text.
    std::string speech = DocModel::Instance().GetDocContentById(kSpeechDocBase + chr);
    for (const Encounter* row : EncounterModel::Instance().GetEncountersByCharacterId(chr)) {
        const int state = ChapterState(row->id);
        if (state >= 1) speech = row->charText;
        if (row->type == EncounterModel::kSceneType) {
            // All step parts are hidden first, then the branch below turns on what applies, so
            // nothing remains from an earlier refresh.
            for (const char* step : {"steps/step1", "steps/step1Caption", "steps/step2", "steps/step3"})
                SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), step), false);
            // Row ids are built from the character: for character 2 these are 204, 205 and 206.
            const bool first = ChapterState(chr * 100 + 4) == kCompleted;
            const bool second = ChapterState(chr * 100 + 5) == kCompleted;
            const bool third = ChapterState(chr * 100 + 6) == kCompleted;
            // The furthest completed row decides. With 204 and 205 completed but not 206, only
            // step2 shows; with 204 alone, step1 shows together with its caption.
            if (third) {
                SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "steps/step3"), true);
            } else if (second) {
                SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "steps/step2"), true);
            } else {
                SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "steps/step1"), true);
                SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "steps/step1Caption"), first);
            }
        } else if (row->type == EncounterModel::kResultType) {
            SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "resultBtn"), state != 0);
            SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "resultLabel"), state == kCompleted);
            SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "resultDate"), state == kCompleted);
            SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), "resultNotYet"), state != kCompleted);
        }
    }
    PanelParts::Get<Engine::Text>(gameObject(), "bubble/text")->SetText(speech);
    auto record = CommonEncounters::GetEncounterData(chr);
    // A missing record gives time 0 and hence a meaningless date, but resultDate is shown only
    // once the result row is completed.
    const DateTime formed = TimeManager::GetCurrentDateTime(record ? record->cp_time() : 0);
    PanelParts::Get<Engine::Text>(gameObject(), "resultDate")
        ->SetText(fmt::format("{0}/{1}/{2}", formed.Year(), formed.Month(), formed.Day()));
}

// A completed chapter opens as a replay, with the back button and the record flag; a first play
// has neither.
void EncounterPanel::OpenChapterDialogue(const Encounter& row) {
    const bool replay = ChapterState(row.id) == kCompleted;
    auto data = std::make_shared<StandingPicDialogPanelData>();
    data->m_SPDialogMsgBody.Id = row.dialogueId;
    data->showBack = replay;
    data->isRecord = replay;
    // The callback copies the id and captures neither row nor panel, so it can still run after
    // this panel has closed.
    const int dialogue = row.dialogueId;
    // Reported after every play, whatever ending was reached.
    data->EndingCallback = [dialogue](int) { CommonEncounters::RequestFinishEncounterSPDialog(dialogue); };
    UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2, data);
}

void EncounterPanel::OnEncounterDataUpdate(int, const EventArgs&) {
    // Only a slot's enter button sets curView_; the confirm and result buttons clear it, so an
    // update after their dialogues skips the animation and goes straight to UpdataOther.
    if (EncounterChapterView* view = curView_.Get(); view && view->data) {
        if (Engine::Text* t = view->line_text.Get()) SetShown(t->gameObject(), true);
        if (Engine::Animator* a = view->link_animator.Get()) a->SetTrigger("unlock");
        auto next = chapterViews_.find(view->data->nextId);
        // The next slot opens only if it exists and its state is already above 0. A nextId without
        // a slot simply finds nothing.
        if (next != chapterViews_.end() && next->second.Get() && ChapterState(view->data->nextId) > 0) {
            EncounterChapterView* n = next->second.Get();
            SetShown(n->enter->gameObject(), true);
            SetShown(n->locked.Get(), false);
            SetShown(n->titlePlate(), true);
            if (Engine::Animator* a = n->chapter_animator.Get()) a->SetTrigger("unlock");
        }
    }
    UpdataOther();
}

void EncounterPanel::OnBack() { CloseSelf(false); }

// Walks the rows in order: chapter rows met so far feed done, and the first scene row decides and
// returns. Chapters must therefore come before the scene in the table, or they are not counted.
void EncounterPanel::OnconfirmClick() {
    curView_ = nullptr;
    bool done = true;
    for (const Encounter* row : EncounterModel::Instance().GetEncountersByCharacterId(GetCharacterId())) {
        if (row->type == EncounterModel::kChapterType) {
            done = done && ChapterState(row->id) > 1;
            continue;
        }
        if (row->type != EncounterModel::kSceneType) continue;
        // Three outcomes: unfinished chapters show the tip; a completed scene, or at least one of
        // its item, plays the dialogue; otherwise the jump page for this character opens.
        if (!done) {
            ShowForAWhile("confirmRoot/confirmTips");
        } else if (ChapterState(row->id) == kCompleted || ItemCount(row->item) >= 1) {
            OpenChapterDialogue(*row);
        } else {
            CommonJumpPanel::Open(kJumpBase + GetCharacterId(), UILevel::AlwayTop);
        }
        return;
    }
}

// Plays the first result row and ignores later ones. It does not check the state, since
// UpdataOther shows the button only when that state is not 0.
void EncounterPanel::OnresultClick() {
    curView_ = nullptr;
    for (const Encounter* row : EncounterModel::Instance().GetEncountersByCharacterId(GetCharacterId()))
        if (row->type == EncounterModel::kResultType) {
            OpenChapterDialogue(*row);
            return;
        }
}

void EncounterPanel::OncharacterClick() { ShowForAWhile("bubble"); }

void EncounterPanel::ShowForAWhile(const std::string& path) {
    SetShown(PanelParts::Get<Engine::GameObject>(gameObject(), path), true);
    Engine::Ref<EncounterPanel> self(this);
    // The delay runs on unscaled time, so the tip also disappears while game time is slowed or
    // stopped. Target(this) is what lets OnClose and ClearUIComponents cancel it.
    Engine::Delay(
        kTipsSeconds,
        [self, path] {
            if (EncounterPanel* p = self.Get()) SetShown(PanelParts::Get<Engine::GameObject>(p, path), false);
        },
        Engine::DelayOptions().Unscaled().Target(this));
}

// True while row chr * 100 + 4 is completed, row + 5 is not, and exactly count of that second
// row's item are owned. For character 1 these are rows 104 and 105. Owning two satisfies neither
// guide flag, as they ask for 0 and 1; a missing row counts as 0 owned.
bool EncounterPanel::ChaptersDoneAndItemCount(int count) const {
    const int chr = GetCharacterId();
    if (ChapterState(chr * 100 + 4) != kCompleted || ChapterState(chr * 100 + 5) == kCompleted) return false;
    const Encounter* scene = EncounterModel::Instance().GetEncounterById(chr * 100 + 5);
    const int owned = scene ? ItemCount(scene->item) : 0;
    return owned == count;
}

bool EncounterPanel::GuideFlag() const { return ChaptersDoneAndItemCount(0); }
bool EncounterPanel::GuideFlag2() const { return ChaptersDoneAndItemCount(1); }

// Tells whether a guide step may start here. Steps this panel does not know, and a null step, are
// let through; the scene step needs the item count to be 0, a character step needs it to be 1.
bool EncounterPanel::HandleGuideStart(const GuideAction* action) {
    const GuideAction* step = action;
    if (!step) return true;
    if (step->id == kGuideScene) return GuideFlag();
    if (IsCharacterGuide(step->id)) {
        int chr = -1;
        if (!StringHelper2::TryParseInt(step->actionUIData, chr)) chr = -1;
        // Text that is not a number becomes -1 and fails the first test. That test also keeps a 0
        // from matching a panel opened without data, whose character id is 0.
        return chr >= 1 && chr == GetCharacterId() && GuideFlag2();
    }
    return true;
}

// Whatever the action or name, the guide is given the whole panel as its area.
Engine::RectTransform* EncounterPanel::HandleGuideUIData(const GuideAction*, const std::string&) {
    return rectTransform();
}

NORVANE_REGISTER_PANEL(EncounterPanel)

}  // namespace Norvane
