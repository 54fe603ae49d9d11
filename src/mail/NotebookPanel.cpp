/*
 * Builds the notebook from the notes handed over at opening: each note is joined with its tip and
 * document rows, the tips are grouped by document, and each document gets a tab. The entrance ends
 * by pressing a tab, and a press runs the switch sequences, which swap the cards while the page is
 * folded away. Revealing an unread card claims its reward and updates the card, the tab and the
 * title without waiting for the reply. Callbacks hold references and check them, since the panel
 * may be gone when they run.
 */
#include "mail/NotebookPanel.h"

#include "core/services/ProxyManager.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "mail/AtlasIcon.h"
#include "mail/DialogItems.h"
#include "mail/NoteDocumentModel.h"
#include "mail/NoteExtension.h"
#include "mail/NoteProxy.h"
#include "mail/NoteTipModel.h"
#include "mail/NotebookItemView.h"
#include "mail/NotebookTabView.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/NoteData.h"
#include "protocol/SprotoType/PGetNoteReward.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {
namespace {

// Shown in place of a document's name until a key tip of it has been read.
constexpr const char* kUnknownTitle = "???";

// Accepts null, so callers can pass what a reference gives without checking it first.
void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The first key tip of the sorted tips, or none.
const NoteInfo* FirstKeyTip(const NotesInfo& doc) {
    // The tips are sorted with the highest state first, so of two key tips in states 1 and 2 the
    // read one is found.
    for (const NoteInfo& info : doc.infos)
        if (info.data && info.data->keyTip) return &info;
    return nullptr;
}

}  // namespace

void NotebookPanel::InitUI(const UIDataPtr& uiData) {
    mData = UIData::As<NotebookPanelData>(uiData);
    Engine::GameObject* root = gameObject();
    cover_ = PanelParts::Get<Engine::RawImage>(root, "cover");
    notes_ = PanelParts::Get<Engine::RectTransform>(root, "notes");
    title_ = PanelParts::Get<Engine::Text>(root, "notes/title");
    note_empty_ = PanelParts::Get<Engine::Transform>(root, "notes/note_empty")->gameObject();
    note_mask_ = PanelParts::Get<Engine::RectTransform>(root, "notes/note_mask");
    note_content_ = PanelParts::Get<Engine::CanvasGroup>(root, "notes/note_mask/note_content");
    note_temple_ = PanelParts::Get<NotebookItemView>(root, "notes/note_mask/note_content/note_temple");
    tab_place_1_ = PanelParts::Get<Engine::RectTransform>(root, "tab_place_1");
    tab_place_2_ = PanelParts::Get<Engine::RectTransform>(root, "tab_place_2");
    tabs_mask_ = PanelParts::Get<Engine::RectTransform>(root, "tabs_mask");
    tab_line_ = PanelParts::Get<Engine::RectTransform>(root, "tabs_mask/tab_line");
    tab_content_ = PanelParts::Get<Engine::Transform>(root, "tabs_mask/tab_content")->gameObject();
    tab_temple_ = PanelParts::Get<NotebookTabView>(root, "tabs_mask/tab_content/tab_temple");

    // The top bar's callback holds a reference, not `this`, so a press after the panel is gone
    // does nothing.
    Engine::Ref<NotebookPanel> self(this);
    commonInfo_ = CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                                    [self] {
                                                                        if (auto* panel = self.Get()) panel->OnbackClick();
                                                                    }),
                                                   transform());
    if (auto* page = notes_.Get()) {
        auto* coverCanvas = PanelParts::Get<Engine::Canvas>(page->gameObject(), "bg/cover");
        const int base = RootCanvas() ? RootCanvas()->sortingOrder() : 0;
        // The template's order is relative to the panel: 2 in the template under a root canvas at
        // 100 becomes 102. The base is added to the current value, so this may run only once for
        // each cover.
        coverCanvas->SetSortingOrder(coverCanvas->sortingOrder() + base);
    }
    // Comes last, as it fills the tabs and starts the animation on the parts found above.
    BuildModel();
}

// Rebuilds the groups from the notes, sorts them, makes the tabs and starts the entrance. A null
// note list gives an empty notebook.
void NotebookPanel::BuildModel() {
    const NoteTipModel& tips = NoteTipModel::Instance();
    const NoteDocumentModel& documents = NoteDocumentModel::Instance();
    data.clear();
    if (mData->notes) {
        for (const auto& note : *mData->notes) {
            if (!note) continue;
            // A card needs the tip row and a tab needs the document row, so a note that lacks
            // either is logged and left out, and the rest are still shown.
            const NoteTip* tip = tips.GetNoteTipById(note->id());
            if (!tip) {
                ShowLog(fmt::format("note {} has no tip row; left out", note->id()));
                continue;
            }
            const NoteDocument* document = documents.GetNoteDocumentById(tip->documentID);
            if (!document) {
                ShowLog(fmt::format("tip {} names document {}, which has no row; left out", tip->id, tip->documentID));
                continue;
            }
            // Documents are compared by the address of their row, which works because the rows all
            // come from the same model.
            auto doc = std::find_if(data.begin(), data.end(), [&](const NotesInfo& d) { return d.document == document; });
            if (doc == data.end()) {
                data.push_back(NotesInfo{document, {}, NotesInfo{}.time, {}});
                // Adding an element can move the vector's storage, so the iterator has to be taken
                // again.
                doc = data.end() - 1;
            }
            doc->infos.push_back(NoteInfo{tip, note->state(), 0});
            // Read tips come first, then unread, then locked: states 1, 2, 0 become 2, 1, 0. The
            // times are all 0 here, so tips of equal state keep the order in which the notes came.
            std::stable_sort(doc->infos.begin(), doc->infos.end(), [](const NoteInfo& a, const NoteInfo& b) {
                if (a.state != b.state) return a.state > b.state;
                return a.time > b.time;
            });
        }
    }
    SetShown(note_empty_.Get(), data.empty());
    for (NotesInfo& doc : data) {
        // Starts again from the default and goes down to the earliest time among the document's
        // tips.
        doc.time = NotesInfo{}.time;
        for (const NoteInfo& info : doc.infos) doc.time = std::min(doc.time, info.time);
    }
    // The lowest weight comes first, so the document with the highest weight ends up at the back;
    // that is the one the entrance opens.
    std::stable_sort(data.begin(), data.end(), [](const NotesInfo& a, const NotesInfo& b) {
        const int wa = a.Weight(), wb = b.Weight();
        if (wa != wb) return wa < wb;
        return a.time < b.time;
    });
    if (NotebookTabView* templ = tab_temple_.Get()) {
        UIRows::FillGroupView<NotebookTabView>(templ, static_cast<int>(data.size()),
                                                   [this](int i, NotebookTabView* tab) { BindTab(i, tab); });
        // The template serves only as the pattern for the tabs and must not show up as one itself.
        templ->gameObject()->SetActive(false);
    }
    UIChildren::FixLayoutGroup(tab_content_.Get());
    // The page has no document yet; SwitchPage shows the title again once it has one.
    if (auto* t = title_.Get()) t->gameObject()->SetActive(false);
    if (auto* templ = note_temple_.Get()) templ->gameObject()->SetActive(false);
    // Its completion presses a tab through the view that BindTab stores, so the tabs must be bound
    // by now.
    PlayEnterAnimation();
}

// Fills the tab for data[index] and links the two: the tab knows its document row, and the group
// knows its tab. `data` must keep its order while the tabs are bound.
void NotebookPanel::BindTab(int index, NotebookTabView* tab) {
    NotesInfo& doc = data[static_cast<std::size_t>(index)];
    SetShown(tab->place_holder(), false);
    tab->SetTitles(doc.document->name);
    tab->document = doc.document;
    doc.view = tab;
    SetShown(tab->hint(), false);
    // Each tab goes in front of those bound before it, so binding 0, 1, 2 leaves them as 2, 1, 0.
    tab->transform()->SetAsFirstSibling();
    // The effect is made on the picture and then moved under the light, so that it shows and hides
    // with it. Without a light it stays on the picture.
    if (Engine::GameObject* chip = UIEffects::AddEffect(kChipEffect, tab->normal(), this); chip && tab->light())
        chip->transform()->SetParent(tab->light()->transform(), false);
    const NoteInfo* key = FirstKeyTip(doc);
    // Takes back the name set above unless a key tip has been read. Looking at the first key tip
    // is enough, because the sort puts the read ones first.
    if (!key || key->state != NoteProxy::kRead) tab->SetTitles(kUnknownTitle);
    // The hint marks a document that still has an unread tip.
    SetShown(tab->hint(), doc.HasTipOfState(NoteProxy::kUnread));
    Engine::Ref<NotebookPanel> self(this);
    Engine::Ref<NotebookTabView> pressed(tab);
    UIInput::AddOnClickEvent(tab->button(), this, [self, pressed] {
        if (auto* panel = self.Get()) panel->OnTabClick(pressed.Get());
    });
}

// Slides the page in from the right and the tab strip in from the left, then opens the document at
// the back of the list.
void NotebookPanel::PlayEnterAnimation() {
    Engine::RectTransform* page = notes_.Get();
    Engine::RectTransform* strip = tabs_mask_.Get();
    if (!page || !strip) return;
    // Both parts are put outside their places before the tweens start, since the tweens run from
    // the current position to zero.
    page->SetAnchoredPosition({550, 0});
    strip->SetAnchoredPosition({-190, 0});
    Engine::UiTweens::AnchorPos(page, {0, 0}, kEnterTime);
    Engine::Ref<NotebookPanel> self(this);
    Engine::UiTweens::AnchorPos(strip, {0, 0}, kEnterTime).OnComplete([self] {
        NotebookPanel* panel = self.Get();
        // An empty notebook has no tab to press, and back() must not be called on an empty list.
        if (!panel || panel->data.empty()) return;
        panel->OnTabClick(panel->data.back().view.Get());
    });
}

// Moves the pressed tab's picture to the page and swaps the page's cards. Three sequences run side
// by side with the same two durations, one for the mask's width, one for the content's fade and
// one for the picture, so their halves meet at the same moment.
void NotebookPanel::OnTabClick(NotebookTabView* tab) {
    // Pressing the open tab again would only fold and unfold the same page.
    if (!tab || tab == currentTag_.Get()) return;
    // Stops a switch that is still running; its sequences would otherwise pull at the same mask,
    // content and pictures as the new ones.
    Engine::Tweens::Kill(kTweenId);
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kTabSound, false, false, 1);
    // Puts every tab back to its resting look, including the one pressed before, whose picture was
    // moved out of the tab.
    for (NotesInfo& doc : data) {
        NotebookTabView* other = doc.view.Get();
        if (!other) continue;
        SetShown(other->place_holder(), false);
        SetShown(other->light(), false);
        if (Engine::RectTransform* picture = other->normal()) {
            picture->SetParent(other->transform(), false);
            picture->SetAnchoredPosition({0, 0});
        }
        // Putting the picture back makes it the last child, so the button is moved behind it in
        // the child order to stay on top and take presses.
        if (Engine::Button* b = other->button()) b->transform()->SetAsLastSibling();
    }
    // The fog of the old page goes at once, and the list is emptied for the effects of the next
    // page.
    for (auto& effect : fog_efxs) SetShown(effect.Get(), false);
    fog_efxs.clear();

    // The placeholder stands in the tab while its picture is away.
    SetShown(tab->place_holder(), true);
    Engine::RectTransform* picture = tab->normal();
    if (picture && tab_line_ && tab_line_->parent()) {
        // Keeps the world position, so the picture starts its move from where it was seen.
        picture->SetParent(tab_line_->parent(), true);
        picture->SetAsLastSibling();
    }

    if (Engine::RectTransform* mask = note_mask_.Get()) {
        // Only the width is animated; the height is carried through both steps.
        const float height = mask->sizeDelta().y;
        Engine::Tweens::NewSequence()
            .Append(Engine::UiTweens::SizeDelta(mask, {0, height}, kSwitchOut))
            .Append(Engine::UiTweens::SizeDelta(mask, {kMaskWidth, height}, kSwitchIn))
            .SetId(kTweenId);
    }
    if (Engine::CanvasGroup* content = note_content_.Get()) {
        Engine::Tweens::NewSequence()
            .Append(Engine::UiTweens::Fade(content, 0, kSwitchOut))
            .Append(Engine::UiTweens::Fade(content, 1, kSwitchIn))
            .SetId(kTweenId);
    }
    // This sequence also carries the page swap, between the picture's two moves.
    if (picture) {
        Engine::Ref<NotebookPanel> self(this);
        Engine::Ref<NotebookTabView> pressed(tab);
        // Copied now, so the callback needs only the panel and not the tab.
        const int documentId = tab->document ? tab->document->id : 0;
        // The targets are world positions, as the picture has just changed its parent. If a place
        // is missing, the picture's own position is used and that step does not move it.
        const Engine::Vector3 first = tab_place_1_ ? tab_place_1_->position() : picture->position();
        const Engine::Vector3 second = tab_place_2_ ? tab_place_2_->position() : picture->position();
        Engine::Tweens::NewSequence()
            .Append(Engine::Tweens::Move(picture, first, kSwitchOut))
            .AppendCallback([self, documentId] {
                // Runs after the first half, when the mask has no width and the content has faded
                // out, so the change of cards is not seen.
                if (auto* panel = self.Get()) panel->SwitchPage(documentId);
            })
            .Append(Engine::Tweens::Move(picture, second, kSwitchIn))
            .AppendCallback([pressed] {
                // The light waits until the picture has reached its second place.
                if (auto* t = pressed.Get()) SetShown(t->light(), true);
            })
            .SetId(kTweenId);
    }
    // Takes the content back to the top, so a new page does not open at the scroll position of the
    // last one.
    if (Engine::CanvasGroup* content = note_content_.Get())
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(content->transform()))
            rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    // From here on a press on this tab is ignored until another tab is pressed.
    currentTag_ = tab;
}

// The result points into `data` and holds only until that list is rebuilt or reordered. Null means
// that the document has no tip in the notebook.
NotesInfo* NotebookPanel::FindDocument(int documentId) {
    for (NotesInfo& doc : data)
        if (doc.document && doc.document->id == documentId) return &doc;
    return nullptr;
}

// Fills the page with one document's title and cards. It runs in the middle of the switch, while
// the page is folded.
void NotebookPanel::SwitchPage(int documentId) {
    if (documentId == curDocid) return;
    // SetTabState uses this id to tell which document is on the page.
    curDocid = documentId;
    NotesInfo* doc = FindDocument(documentId);
    if (!doc) return;
    if (auto* t = title_.Get()) {
        t->gameObject()->SetActive(true);
        t->SetText(doc->HasKeyTipOfState(NoteProxy::kRead) ? doc->document->name : kUnknownTitle);
    }
    if (CommonInfoView* bar = commonInfo_.Get()) bar->ClearAnims(false);
    if (NotebookItemView* templ = note_temple_.Get()) {
        // Binding works on a copy of the tips. The lambda borrows that copy by reference, so it
        // may be called only before this block ends.
        const std::vector<NoteInfo> infos = doc->infos;
        UIRows::FillGroupView<NotebookItemView>(templ, static_cast<int>(infos.size()),
                                                    [this, &infos](int i, NotebookItemView* card) {
                                                        BindCard(infos[static_cast<std::size_t>(i)], card);
                                                    });
        templ->gameObject()->SetActive(false);
    }
    // The cards have their final texts only now, so the layout is worked out last.
    if (auto* content = note_content_.Get()) UIChildren::FixLayoutGroup(content->gameObject());
}

// Shows one tip according to its state: below 1 the card is hidden, at 1 it lies under fog with a
// button to reveal it, and otherwise it is open with its icon shown.
void NotebookPanel::BindCard(const NoteInfo& info, NotebookItemView* card) {
    if (info.state < NoteProxy::kUnread || !info.data) {
        card->gameObject()->SetActive(false);
        return;
    }
    const NoteTip& tip = *info.data;
    // Reveal reads the tip from the card, so this has to be set before the button can be pressed.
    card->data = &tip;
    if (auto* t = card->title()) t->SetText(tip.name);
    if (auto* t = card->detail()) {
        // The tip's text is passed as an argument, not as the format itself, so braces in it stay
        // plain text.
        t->SetText(fmt::format("<line-indent=52>{0}", tip.content));
        // The new text changes the height needed, so the box around it is laid out again.
        if (t->transform()->parent()) UIChildren::FixLayoutGroup(t->transform()->parent()->gameObject());
    }
    if (Engine::Image* icon = card->name()) {
        SetIcon(icon, NoteExtension::GetNoteCharacterIcon(tip));
        // Has to follow the icon, as the size comes from the sprite that is set.
        icon->SetNativeSize();
    }
    if (info.state == NoteProxy::kUnread) {
        Engine::RectTransform* fogArea = card->fog();
        Engine::GameObject* effect = UIEffects::AddEffect(kFogEffect, fogArea, this);
        if (effect) {
            // Stays hidden until the delayed call has placed and scaled it.
            effect->SetActive(false);
            // Remembered so that the next tab press can hide it.
            fog_efxs.emplace_back(effect);
            Engine::Ref<Engine::GameObject> effectRef(effect);
            Engine::Ref<Engine::RectTransform> areaRef(fogArea);
            // The fog is fitted to the area's size as it is after the delay, not as it is while
            // the cards are still being filled. The delay runs on unscaled time and is tied to the
            // card; the effect and the area are checked again, since either may be gone by then.
            Engine::Delay(
                kFogDelay,
                [effectRef, areaRef] {
                    Engine::GameObject* e = effectRef.Get();
                    Engine::RectTransform* area = areaRef.Get();
                    if (!e || !area) return;
                    Engine::GameObject* fog = PanelParts::Find<Engine::GameObject>(e, "Effect_ECT");
                    Engine::GameObject* finger = PanelParts::Find<Engine::GameObject>(e, "Effect_ECT/Note_img_Click_eff");
                    // An effect with a rectangle is placed by its anchor, any other by its local
                    // position.
                    if (auto* rect = dynamic_cast<Engine::RectTransform*>(e->transform())) rect->SetAnchoredPosition({0, 0});
                    else e->transform()->SetLocalPosition({0, 0, 0});
                    if (finger) finger->transform()->SetParent(area, true);
                    if (fog) {
                        fog->transform()->SetLocalPosition({0, 0, 0});
                        const Engine::Rect r = area->rect();
                        // The area's size is used directly as the scale: an area of 600 by 200
                        // gives (600, 200), and the depth keeps its value.
                        fog->transform()->SetLocalScale({r.width, r.height, fog->transform()->localScale().z});
                    }
                    if (finger && fog) {
                        finger->transform()->SetParent(fog->transform(), false);
                        finger->transform()->SetLocalPosition({0, 0, 0});
                    }
                    e->SetActive(true);
                },
                Engine::DelayOptions().Unscaled().Target(card));
        }
        // The character stays hidden on an unread card; Reveal shows it.
        if (Engine::Image* icon = card->name()) icon->gameObject()->SetActive(false);
        Engine::Ref<NotebookPanel> self(this);
        Engine::Ref<NotebookItemView> cardRef(card);
        // Only unread cards get this handler, so opening a read card cannot claim again.
        UIInput::AddOnClickEvent(card->button(), this, [self, cardRef] {
            if (auto* panel = self.Get()) panel->Reveal(cardRef.Get());
        });
    } else {
        if (Engine::RectTransform* fogArea = card->fog()) fogArea->gameObject()->SetActive(false);
        if (Engine::Image* icon = card->name()) icon->gameObject()->SetActive(true);
    }
    // Reverses the order as with the tabs. The tips come sorted with read ones first, so when they
    // are bound in that order the unread cards end up in front.
    card->transform()->SetAsFirstSibling();
}

// Opens an unread card: claims the reward, marks the tip read, updates the tab, and plays the fog
// away.
void NotebookPanel::Reveal(NotebookItemView* card) {
    if (!card || !card->data) return;
    const NoteTip& tip = *card->data;
    // Must come before SetTabState, which reads the tips' states to decide on the hint and the
    // name.
    SetState(tip.id, NoteProxy::kRead);
    SetTabState(tip.documentID, NoteProxy::kRead);
    // The fog area is not switched off here; its own animation makes the fog disappear.
    if (Engine::RectTransform* fogArea = card->fog())
        if (auto* animator = fogArea->gameObject()->GetComponentInChildren<Engine::Animator>(true))
            animator->SetTrigger("disappear");
    if (Engine::Image* icon = card->name()) icon->gameObject()->SetActive(true);
    // The page's title changes at once when a key tip is read; other tips leave it alone.
    if (tip.keyTip)
        if (NotesInfo* doc = FindDocument(tip.documentID); doc && title_)
            title_->SetText(doc->document->name);
    // Without its button the card cannot be pressed twice, so one claim is sent for it.
    if (Engine::Button* b = card->button()) b->gameObject()->SetActive(false);
}

// Sends the claim and changes the state in the panel's own groups without waiting for the answer.
// The list held by NoteProxy is not changed here.
void NotebookPanel::SetState(int tipId, int state) {
    if (auto* notesService = ProxyManager::GetProxy<NoteProxy>()) {
        Engine::Ref<NotebookPanel> self(this);
        // The reply can come after the panel has closed, so it is handled only if the panel still
        // exists and is not destroyed.
        notesService->RequestGetNoteReward(tipId, [self](const RecordPtr& reply) {
            if (auto* panel = self.Get(); panel && !panel->IsDestroyed()) panel->SprotoGetNoteRewardHandler(reply);
        });
    }
    const NoteTip* tip = NoteTipModel::Instance().GetNoteTipById(tipId);
    NotesInfo* doc = tip ? FindDocument(tip->documentID) : nullptr;
    if (!doc) return;
    // The tips are not sorted again, so the cards keep their places while the player reads.
    for (NoteInfo& info : doc->infos)
        if (info.data && info.data->id == tipId) info.state = state;
}

// Brings the tab's hint and name up to date, but only for the document on the page.
void NotebookPanel::SetTabState(int documentId, int state) {
    NotesInfo* shown = FindDocument(curDocid);
    NotesInfo* doc = FindDocument(documentId);
    if (!shown || shown != doc) return;
    NotebookTabView* tab = shown->view.Get();
    if (!tab) return;
    SetShown(tab->hint(), false);
    // With two unread tips the hint survives the first reveal and goes out with the second.
    if (shown->HasTipOfState(NoteProxy::kUnread)) SetShown(tab->hint(), true);
    if (shown->HasKeyTipOfState(state)) tab->SetTitles(shown->document->name);
}

void NotebookPanel::SprotoGetNoteRewardHandler(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetNoteReward::response>(reply);
    // A reply of another type counts as refused, just like a nonzero result. An accepted one shows
    // a message for each item and leaves the notebook open.
    if (rsp && rsp->result() == 0) {
        if (rsp->data())
            for (const auto& item : *rsp->data())
                if (item) MessageTips::Show(DialogItemOf(*item));
        return;
    }
    // Refused: the notebook closes and drops what it set on screen.
    UIMgr::ClosePanel(this, false);
}

void NotebookPanel::OnbackClick() { UIMgr::ClosePanel(this, false); }

void NotebookPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    // The base class has to take the texture first: the parameter is moved away here, and the
    // cover reads blurTexture() afterwards.
    UIPanel::InitBlurTexture(std::move(texture));
    // The cover takes its picture by name; an empty name stands for no texture.
    if (auto* image = cover_.Get()) image->SetTexture(blurTexture() ? blurTexture()->name() : std::string());
}

void NotebookPanel::OnHide() {
    UIPanel::OnHide();
    // Stops a switch in progress, so its page swap does not run on a hidden panel.
    Engine::Tweens::Kill(kTweenId);
}

void NotebookPanel::OnClose() {
    UIPanel::OnClose();
    // Closing stops the switch as well, before its callbacks can reach the closed panel.
    Engine::Tweens::Kill(kTweenId);
}

// Drops the references to the template's parts; the accessors for these parts give null from then
// on.
void NotebookPanel::ClearUIComponents() {
    cover_ = nullptr;
    notes_ = tab_place_1_ = tab_place_2_ = note_mask_ = tabs_mask_ = tab_line_ = nullptr;
    title_ = nullptr;
    note_empty_ = tab_content_ = nullptr;
    note_content_ = nullptr;
    note_temple_ = nullptr;
    tab_temple_ = nullptr;
}

// Collects the cards from the template's siblings in their child order. The template itself and
// cards being destroyed are left out, while hidden cards of locked tips are included.
std::vector<NotebookItemView*> NotebookPanel::Cards() const {
    std::vector<NotebookItemView*> cards;
    NotebookItemView* templ = note_temple_.Get();
    Engine::Transform* parent = templ ? templ->transform()->parent() : nullptr;
    if (!parent) return cards;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject* child = parent->GetChild(i)->gameObject();
        auto* card = child->GetComponent<NotebookItemView>();
        if (card && card != templ && !card->IsDestroying()) cards.push_back(card);
    }
    return cards;
}

NotebookTabView* NotebookPanel::currentTag() const { return currentTag_.Get(); }
Engine::Text* NotebookPanel::title() const { return title_.Get(); }
Engine::GameObject* NotebookPanel::note_empty() const { return note_empty_.Get(); }
Engine::RectTransform* NotebookPanel::notes() const { return notes_.Get(); }
Engine::RectTransform* NotebookPanel::tabs_mask() const { return tabs_mask_.Get(); }
Engine::RectTransform* NotebookPanel::note_mask() const { return note_mask_.Get(); }
Engine::CanvasGroup* NotebookPanel::note_content() const { return note_content_.Get(); }
CommonInfoView* NotebookPanel::commonInfo() const { return commonInfo_.Get(); }

NORVANE_REGISTER_PANEL(NotebookPanel)

}  // namespace Norvane
