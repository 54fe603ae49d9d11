/*
 * Runs the page of one character's dream cards: a row of previews, the chosen card's cover with
 * its chapters and surprises, and the buttons that spend fragments, play dialogues or mark a
 * favourite. InitUI pairs each table row with its record in cards_, sorts them and selects the
 * first; from then on curIndex_ names the card the handlers act on. A server reply first refreshes
 * the records with UpdateCardData and then redraws from them, since the drawing methods read only
 * what cards_ holds. Callbacks that can outlive the page hold a Ref to it and test it before use.
 */
#include "storymodes/dream/DreamMainPanel.h"

#include "core/events/GameSystemEvents.h"
#include "engine/DelayedCalls.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/followups/DreamCardReceivedPanelData.h"
#include "mail/AtlasIcon.h"
#include "protocol/SprotoType/DreamCardData.h"
#include "story/spd/StandingPicDialog.h"
#include "storymodes/dream/CommonDreamCard.h"
#include "storymodes/dream/DreamCardChapterView.h"
#include "storymodes/dream/DreamCardInfoPanel.h"
#include "storymodes/dream/DreamCardModel.h"
#include "storymodes/dream/DreamCardPreviewView.h"
#include "storymodes/dream/DreamCardReceivedPanel.h"
#include "storymodes/dream/DreamCardsPanel.h"
#include "storymodes/dream/DreamChapterModel.h"
#include "storymodes/dream/DreamSurpriseView.h"
#include "storymodes/dream/SweetDreamPanel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/widgets/UIRows.h"
#include "ui/widgets/GroupRows.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <charconv>

namespace Norvane {

NORVANE_REGISTER_PANEL(DreamMainPanel)

namespace {

constexpr const char* kCardFolder = "Textures/Texture/DreamCards/";
constexpr const char* kDynamicFolder = "Prefabs/DreamCards/";
constexpr float kPortraitShape = 0.5622189f;  // 750 / 1334

// Both forms of Shown, like SetText below, skip a null part, so a layout that lacks an optional
// piece still draws the rest.
void Shown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void Shown(C* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void SetText(Engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}
void Toast(int docId) { MessageTips::Show(DocModel::Instance().GetDocContentById(docId)); }

// Accepts a number with spaces around it and one leading plus, which from_chars itself would
// refuse. The whole remaining text must be consumed: " +12.5 " gives 12.5, while "12px" or an
// empty text returns false. On false the value in out must not be used.
bool ParseFloat(std::string_view text, float& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Sorts a copy, so the table's own order stays as it is for callers that need it. Chapters with
// the same sort keep their table order.
std::vector<const DreamChapter*> SortedChapters(int cardId) {
    auto chapters = DreamChapterModel::Instance().GetDreamChaptersById(cardId);
    std::stable_sort(chapters.begin(), chapters.end(), [](auto* a, auto* b) { return a->sort < b->sort; });
    return chapters;
}

// The cover shows the share of locked chapters; a card without chapters shows none.
void DrawCover(Engine::RectTransform* cover, float fullHeight, const DreamCard& card, const SprotoType::DreamCardData& r) {
    if (!cover) return;
    // The chapterNum test also guards the division below against zero.
    const bool shown = r.stage() != CommonDreamCard::kComplete && card.chapterNum > 0;
    cover->gameObject()->SetActive(shown);
    if (!shown) return;
    Engine::Vector2 size = cover->sizeDelta();
    // Only the height changes. With a full height of 400, four chapters and a schedule of 1, the
    // cover is 400 * 3 / 4 = 300 high; at schedule 4 it is 0.
    size.y = fullHeight * static_cast<float>(card.chapterNum - r.schedule()) / static_cast<float>(card.chapterNum);
    cover->SetSizeDelta(size);
}

}  // namespace

// One number ranks by stage, then schedule, then id: stage 1, schedule 2, id 305 gives 120305,
// ahead of any card at stage 1, schedule 1. This holds while schedule stays below 10 and id below
// 10000, since a larger value would spill into the next rank. A card without a record ranks as 0.
int DreamMainPanel::Card::priority() const {
    return info ? info->stage() * 100000 + info->schedule() * 10000 + info->id() : 0;
}

// Needs exactly one comma with a number on each side: "12, -30" gives {12, -30}. Anything else,
// such as "12" or "1,2,3", falls back to {0, 0} rather than to a half-read point.
Engine::Vector2 DreamMainPanel::ParsePosition(std::string_view position) {
    const auto comma = position.find(',');
    if (comma == std::string_view::npos || position.find(',', comma + 1) != std::string_view::npos) return {0, 0};
    float x = 0, y = 0;
    if (!ParseFloat(position.substr(0, comma), x) || !ParseFloat(position.substr(comma + 1), y)) return {0, 0};
    return {x, y};
}

// The picture number is the character id plus 4, so character 1 uses icon_dream_dreamfragment05.
std::string DreamMainPanel::GetFragmentIcon(int chr) { return "icon_dream_dreamfragment0" + std::to_string(chr + 4); }

void DreamMainPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DreamMainPanelData>(data);
    // Absent or foreign data is replaced by a default object, so mData is not null for the rest of
    // the setup.
    if (!mData) mData = std::make_shared<DreamMainPanelData>();
    Engine::GameObject* root = gameObject();
    previewTemple_ = PanelParts::Get<DreamCardPreviewView>(root, "previews/card_preview_temple");
    chapterTemple_ = PanelParts::Get<DreamCardChapterView>(root, "card_cover/chapters/chapter_temple");
    surpriseTemple_ = PanelParts::Get<DreamSurpriseView>(root, "card_cover/surprises/card_surprise_temple");
    animator_ = PanelParts::Get<Engine::Animator>(root, "cardAnimator");
    if (auto* preview = previewTemple_.Get()) {
        preview->Bind();
        // The height is taken from the template before any preview is drawn. DrawCover resizes
        // covers as a share of this value; measuring a cover already drawn would shrink it again
        // on each redraw.
        if (preview->cover) fullCoverHeight_ = preview->cover->sizeDelta().y;
    }

    // The back button's callback keeps a Ref, not this, and closes the page only if it still
    // exists.
    Engine::Ref<DreamMainPanel> self(this);
    CommonInfoView::CreateCommonInfo(CommonInfoConfig(CommonInfoConfig::BackOnly,
                                                      [self] {
                                                          if (auto* p = self.Get()) p->CloseSelf(false);
                                                      }),
                                     transform());

    // The inner canvases sort above the page's own.
    if (Engine::Canvas* own = root->GetComponent<Engine::Canvas>()) {
        // The page's own canvas is skipped because adding its order to itself would double it and
        // shift the canvases handled after it. With the page at 20, an inner canvas at 3 ends at
        // 23.
        for (Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>(true))
            if (canvas != own) canvas->SetSortingOrder(canvas->sortingOrder() + own->sortingOrder());
    }

    if (auto* cover = PanelParts::Get<Engine::Transform>(root, "card_cover")) {
        // Each effect is moved to the first place among the cover's children, so the click effect,
        // added second, ends up ahead of the other one.
        for (const char* effect : {"Effect_Dream_Card", "Effect_Dream_CardClick"})
            if (Engine::GameObject* e = UIEffects::AddEffect(effect, cover, this)) e->transform()->SetAsFirstSibling();
    }
    if (auto* chapter = chapterTemple_.Get()) {
        chapter->Bind();
        // Adds an effect under the given parent and leaves it hidden. The idle one is switched by
        // DrawChapter according to the chapter's state, the unlock one by the reply in
        // OnUnlockPartClick.
        auto addHidden = [this](const char* name, Engine::GameObject* parent) -> Engine::GameObject* {
            if (!parent) return nullptr;
            Engine::GameObject* e = UIEffects::AddEffect(name, parent->transform(), this);
            if (e) e->SetActive(false);
            return e;
        };
        chapter->efxStay = addHidden(DreamCardChapterView::kIdleEffect, chapter->point.Get());
        chapter->efxUnlock = addHidden(DreamCardChapterView::kUnlockEffect, chapter->locked.Get());
    }
    if (auto* bg = PanelParts::Get<Engine::Transform>(root, "bg")) UIEffects::AddEffect("Effect_BG_Dream", bg, this);
    if (Engine::Animator* animator = animator_.Get()) {
        animator->gameObject()->SetActive(false);
        animator->gameObject()->SetActive(true);
    }

    const Item* fragment = ItemModel::Instance().GetFragmentItem(chr());
    if (!fragment) ShowLog("no fragment item for character " + std::to_string(chr()));
    // An id of 0 stands for no fragment item; the page still opens.
    fragmentId_ = fragment ? fragment->id : 0;
    // A page opened without a character has no fragments and so no fragment icon.
    const std::string icon = chr() > 0 ? GetFragmentIcon(chr()) : std::string();
    for (const char* name : {"fragment_icon", "unlock_part_fragment_icon", "unlock_fragment_icon"})
        if (auto* image = PanelParts::Get<Engine::Image>(root, name); image && !icon.empty()) SetAtlasIcon(image, icon);
    SetText(PanelParts::Get<Engine::Text>(root, "fragment_num"), std::to_string(CommonDreamCard::FragmentCount(chr())));

    cards_.clear();
    // Every card of the character gets an entry, obtained or not, because a card without a record
    // receives a placeholder. The views stay empty until the previews are built below.
    for (const DreamCard* card : DreamCardModel::Instance().GetDreamCardsByCharacter(chr()))
        cards_.push_back({card, CommonDreamCard::RecordOrPlaceholder(card->id, chr()), {}});
    // The order is settled before the previews are built and must not change later: preview i
    // draws cards_[i], its click handler keeps the number i, and curIndex_ is a position in the
    // same list.
    std::stable_sort(cards_.begin(), cards_.end(), [](const Card& a, const Card& b) { return a.priority() > b.priority(); });
    if (cards_.empty()) ShowLog("character " + std::to_string(chr()) + " has no dream card");

    UIRows::FillGroupView<DreamCardPreviewView>(
        previewTemple_.Get(), static_cast<int>(cards_.size()), [this](int i, DreamCardPreviewView* view) {
            // Bind runs before the view's parts, such as its button and cover, are used.
            view->Bind();
            Card& card = cards_[static_cast<std::size_t>(i)];
            card.view = view;
            DrawPreview(card, true);
            UIInput::AddOnClickEvent(view->button.Get(), this, [this, i] { Select(i); }, true);
        });
    // Comes after the previews are built, because the selection frame is part of a preview's view.
    if (!cards_.empty()) Select(0);

    // Prepares the area for the moving picture: centred across, stretched over the parent's full
    // height, and placed last among its siblings so that it covers them.
    if (auto* area = PanelParts::Get<Engine::RectTransform>(root, "card_dynamic")) {
        area->SetAnchorMin({0.5f, 0});
        area->SetAnchorMax({0.5f, 1});
        const int width = std::max(1, Engine::Screen::width());
        // The screen height is converted to units in which the screen is 750 wide, then multiplied
        // by the portrait shape. A 1080 by 1920 screen gives 1920 * 750 / 1080 = 1333.3 and a
        // width of about 750; at 1080 by 2400 the width is about 937. The max above keeps a
        // reported width of 0 out of the division. The second size is 0 because the anchors
        // already set the height.
        area->SetSizeDelta({static_cast<float>(Engine::Screen::height()) * (750.0f / static_cast<float>(width)) * kPortraitShape, 0});
        area->SetAsLastSibling();
    }
}

void DreamMainPanel::RegisterUIEvent() {
    Engine::GameObject* root = gameObject();
    // Ties a button, found by name under the page, to a handler that takes no arguments.
    auto bind = [this, root](const char* name, void (DreamMainPanel::*fn)()) {
        UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(root, name), this, [this, fn] { (this->*fn)(); }, true);
    };
    bind("card_detail", &DreamMainPanel::OnDetailClick);
    bind("card_favorite", &DreamMainPanel::OnFavoriteClick);
    bind("unlock", &DreamMainPanel::OnUnlockClick);
    bind("unlock_part", &DreamMainPanel::OnUnlockPartClick);
    bind("unlock_dlalog", &DreamMainPanel::PlayCurSPDialogue);
    bind("card_display", &DreamMainPanel::OnDisplayClick);
    bind("menu", &DreamMainPanel::OnMenuClick);
    bind("sweet_dream", &DreamMainPanel::OnSweetDreamClick);
    // A tap on the cover only hides the area. The picture made for it stays there until
    // OnDisplayClick replaces it.
    UIInput::AddOnClickEvent(
        PanelParts::Get<Engine::Button>(root, "card_dynamic/card_dynamic_cover"), this,
        [this] { Shown(PanelParts::Get<Engine::GameObject>(gameObject(), "card_dynamic"), false); }, true);
    subscriptions_.Listen<&DreamMainPanel::OnDreamCardUpdate>(GameSystemEvents::OnDreamCardUpdate, this);
    subscriptions_.Listen<&DreamMainPanel::OnPackageDataUpdate>(GameSystemEvents::OnPackageDataUpdate, this);
}

// Cancels the delayed calls aimed at this page, such as the pause after a chapter unlock, which
// would otherwise redraw after the views are let go. The cards and their records stay; just the
// references to UI objects are dropped.
void DreamMainPanel::ClearUIComponents() {
    Engine::KillDelayedTarget(this);
    for (Card& card : cards_) card.view = nullptr;
    chapterViews_.clear();
    dynamicCard_ = nullptr;
    previewTemple_ = nullptr;
    chapterTemple_ = nullptr;
    surpriseTemple_ = nullptr;
    animator_ = nullptr;
}

// Returns a pointer into cards_, or null when no valid card is selected, as on a page whose
// character has no cards. Handlers test it first and copy what a later callback needs.
DreamMainPanel::Card* DreamMainPanel::Current() {
    if (curIndex_ < 0 || curIndex_ >= static_cast<int>(cards_.size())) return nullptr;
    return &cards_[static_cast<std::size_t>(curIndex_)];
}

// Clears all frames before setting one, so two previews are not marked at once. An index out of
// range stops after the clearing and leaves curIndex_ unchanged.
void DreamMainPanel::Select(int index) {
    for (Card& card : cards_)
        if (auto* view = card.view.Get()) Shown(view->selected.Get(), false);
    if (index < 0 || index >= static_cast<int>(cards_.size())) return;
    if (auto* view = cards_[static_cast<std::size_t>(index)].view.Get()) Shown(view->selected.Get(), true);
    // Must be set before UpdateCardInfo, which finds its card through Current.
    curIndex_ = index;
    UpdateCardInfo();
}

// Turns a card id into its position in the sorted list and selects that. An id the character does
// not have leaves the shown card in place, with no frame marked.
void DreamMainPanel::SwitchToCard(int id) {
    for (Card& card : cards_)
        if (auto* view = card.view.Get()) Shown(view->selected.Get(), false);
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i].data && cards_[i].data->id == id) {
            Select(static_cast<int>(i));
            return;
        }
}

// The built flag is true just for the first drawing, which sets the thumbnail and hides the frame.
// Later redraws pass false, otherwise the selected card would lose its frame; they update the tag,
// the cover and the hint, which depend on the record and the fragments.
void DreamMainPanel::DrawPreview(Card& card, bool built) {
    DreamCardPreviewView* view = card.view.Get();
    if (!view || !card.data || !card.info) return;
    if (built) {
        if (auto* image = view->card.Get()) image->SetSprite(kCardFolder + card.data->thumbnail);
        Shown(view->selected.Get(), false);
    }
    Shown(view->tag.Get(), card.info->stage() == CommonDreamCard::kObtained);
    DrawCover(view->cover.Get(), fullCoverHeight_, *card.data, *card.info);
    Shown(view->hint.Get(), CommonDreamCard::BadgeOn(*card.data, *card.info, CommonDreamCard::FragmentCount(chr())));
}

void DreamMainPanel::UpdateCurPreview() {
    if (Card* card = Current()) DrawPreview(*card, false);
    SetText(PanelParts::Get<Engine::Text>(gameObject(), "fragment_num"), std::to_string(CommonDreamCard::FragmentCount(chr())));
}

// Fetches the records again but neither sorts nor draws, so the previews keep their positions
// until the page is opened anew. Callers follow it with the redraws they need.
void DreamMainPanel::UpdateCardData() {
    for (Card& card : cards_)
        if (card.data) card.info = CommonDreamCard::RecordOrPlaceholder(card.data->id, chr());
}

// Draws both prices, the card's and the next chapter's; the caller must pass a card with data and
// record. With 20 fragments and a cost of 30 the button image turns black and the number red. This
// changes colours only: the buttons still take taps, and their handlers compare the count again
// and show a message.
void DreamMainPanel::DrawCosts(const Card& card, const std::vector<const DreamChapter*>& chapters, int fragments) {
    Engine::GameObject* root = gameObject();
    const int cardCost = CommonDreamCard::ParseFragmentNum(card.data->consume);
    const bool cardShort = fragments < cardCost;
    if (auto* image = PanelParts::Get<Engine::Image>(root, "unlock")) image->SetColor(cardShort ? Engine::Color(0, 0, 0, 1) : Engine::Color(1, 1, 1, 1));
    if (auto* num = PanelParts::Get<Engine::Text>(root, "unlock/unlock_fragment_num")) {
        num->SetText(std::to_string(cardCost));
        num->SetColor(cardShort ? kShortRed : Engine::Color(1, 1, 1, 1));
    }
    const DreamChapter* next = CommonDreamCard::NextChapter(chapters, card.info->schedule());
    // When no chapter is left the cost is 0 and the part button is not drawn as short.
    const int partCost = next ? CommonDreamCard::ParseFragmentNum(next->consume) : 0;
    const bool partShort = fragments < partCost;
    if (auto* image = PanelParts::Get<Engine::Image>(root, "unlock_part")) image->SetColor(partShort ? Engine::Color(0, 0, 0, 1) : Engine::Color(1, 1, 1, 1));
    if (auto* num = PanelParts::Get<Engine::Text>(root, "unlock_part/unlock_part_fragment_num")) {
        num->SetText(std::to_string(partCost));
        num->SetColor(partShort ? kShortRed255 : Engine::Color(1, 1, 1, 1));
    }
}

void DreamMainPanel::OnPackageDataUpdate(int, const EventArgs&) {
    // A purchase's reply comes before the bag's push: what the fragments pay for is drawn again
    // once the bag holds the new count.
    for (Card& card : cards_) DrawPreview(card, false);
    // UpdateCardInfo is not called here, since it would rebuild the chapter rows and fire the card
    // switch animation for a mere change in the count.
    const int fragments = CommonDreamCard::FragmentCount(chr());
    SetText(PanelParts::Get<Engine::Text>(gameObject(), "fragment_num"), std::to_string(fragments));
    if (const Card* card = Current(); card && card->data && card->info)
        DrawCosts(*card, SortedChapters(card->data->id), fragments);
}

// Redraws everything about the selected card from its row and record, including the chapter and
// surprise rows. The previews are not touched; UpdateCurPreview does that part.
void DreamMainPanel::UpdateCardInfo() {
    Card* card = Current();
    if (!card || !card->data || !card->info) return;
    Engine::GameObject* root = gameObject();
    const DreamCard& row = *card->data;
    const SprotoType::DreamCardData& r = *card->info;
    const auto chapters = SortedChapters(row.id);
    const int fragments = CommonDreamCard::FragmentCount(chr());

    SetText(PanelParts::Get<Engine::Text>(root, "card_name"), row.name);
    if (auto* image = PanelParts::Get<Engine::Image>(root, "card_cover/card_image")) image->SetSprite(kCardFolder + row.staticCG);
    // Details are offered once the card is obtained; the favourite and display buttons wait until
    // it is complete.
    Shown(PanelParts::Get<Engine::GameObject>(gameObject(), "card_detail"), r.stage() != CommonDreamCard::kNotObtained);
    Shown(PanelParts::Get<Engine::GameObject>(gameObject(), "card_favorite"), r.stage() == CommonDreamCard::kComplete);
    Shown(PanelParts::Get<Engine::GameObject>(gameObject(), "card_display"), r.stage() == CommonDreamCard::kComplete);
    Shown(PanelParts::Get<Engine::GameObject>(gameObject(), "card_favorite/card_favorite_icon"), r.favorite() == 1);
    if (Engine::Animator* animator = animator_.Get()) {
        // Both numbers are set before the trigger, so the transition it starts sees the new card's
        // values.
        animator->SetInteger("total_chapter", row.chapterNum);
        animator->SetInteger("unlock_chapter", r.schedule());
        animator->SetTrigger("switch_card");
    }

    // Before a card is obtained, acquireType picks one of two parts: 1 shows the button that
    // spends fragments, 2 shows the text saying where the card comes from. Any other value shows
    // neither.
    Shown(PanelParts::Get<Engine::GameObject>(gameObject(), "unlock"),
          r.stage() == CommonDreamCard::kNotObtained && row.acquireType == 1);
    Shown(PanelParts::Get<Engine::GameObject>(gameObject(), "unlock_other"),
          r.stage() == CommonDreamCard::kNotObtained && row.acquireType == 2);
    SetText(PanelParts::Get<Engine::Text>(root, "unlock_other/unlock_other_label"), "未开启梦境\n此梦境获取途径：" + row.acquireDesc);
    DrawCosts(*card, chapters, fragments);
    RefreshDialogButtons();

    // DrawChapter appends to this list, so it is emptied first; otherwise views from earlier
    // drawings would pile up.
    chapterViews_.clear();
    // Filled by the chapter pass and read by the surprise pass, so the two must keep this order.
    // The row callbacks hold these locals by reference and therefore have to run before
    // FillGroupView returns.
    std::vector<const DreamChapter*> surprises;
    UIRows::FillGroupView<DreamCardChapterView>(
        chapterTemple_.Get(), static_cast<int>(chapters.size()), [&](int i, DreamCardChapterView* view) {
            view->Bind();
            DrawChapter(view, *chapters[static_cast<std::size_t>(i)], r, surprises);
        });

    UIRows::FillGroupView<DreamSurpriseView>(
        surpriseTemple_.Get(), static_cast<int>(surprises.size()), [&](int i, DreamSurpriseView* view) {
            view->Bind();
            const DreamChapter& chapter = *surprises[static_cast<std::size_t>(i)];
            if (auto* icon = view->icon.Get()) icon->SetAnchoredPosition(ParsePosition(chapter.position));
            if (auto* dialog = view->dialog.Get()) {
                dialog->SetText(chapter.eggDes);
                // Each surprise text starts hidden; its own button shows it, and a tap on the card
                // image hides them all.
                dialog->gameObject()->SetActive(false);
            }
            Engine::Ref<DreamSurpriseView> ref(view);
            UIInput::AddOnClickEvent(view->button.Get(), this, [ref] {
                if (auto* v = ref.Get()) Shown(v->dialog.Get(), true);
            }, true);
        });
    UIInput::AddOnClickEvent(PanelParts::Get<Engine::Button>(root, "card_cover/card_image"), this, [this] {
        // The rows are looked up at the tap rather than captured, so the handler works on those
        // present then.
        for (DreamSurpriseView* v : surpriseViews()) Shown(v->dialog.Get(), false);
    }, true);
}

// Draws one chapter row from its place relative to the record's schedule. For an obtained card at
// schedule 2, chapters 1 and 2 look normal, 3 is the one that can be unlocked next, and 4 onward
// carry the lock. A card not obtained locks every chapter, and a complete one locks none. Unlocked
// chapters with a surprise are added to the list for the pass that follows.
void DreamMainPanel::DrawChapter(DreamCardChapterView* view, const DreamChapter& chapter,
                                 const SprotoType::DreamCardData& r, std::vector<const DreamChapter*>& surprises) {
    // Lets the unlock reply find this row again by chapter id.
    view->data = &chapter;
    const int stage = r.stage();
    const int schedule = r.schedule();
    const bool unlocked = stage != CommonDreamCard::kNotObtained && schedule >= chapter.sort;
    if (auto* num = view->chapter_num.Get()) SetAtlasIcon(num, "dram_txt_chapter0" + std::to_string(chapter.sort));
    Shown(view->message.Get(), unlocked && chapter.dialogue > 0);
    Shown(view->surprise.Get(), false);
    const DreamChapter* tapped = &chapter;
    // The tap uses the stage and schedule as drawn, so the rows have to be drawn again after a
    // change of the record for taps to follow it.
    UIInput::AddOnClickEvent(view->button.Get(), this, [this, tapped, stage, schedule] {
        OnChapterClick(tapped, stage, schedule);
    }, true);
    // An eggDes of "-1" means the chapter has no surprise.
    if (unlocked && chapter.eggDes != "-1") surprises.push_back(&chapter);

    bool normal = true, locked = false, next = false;
    if (stage == CommonDreamCard::kNotObtained) {
        locked = true;
    } else if (stage == CommonDreamCard::kObtained && chapter.sort == schedule + 1) {
        normal = false;
        next = true;
    } else if (stage == CommonDreamCard::kObtained && chapter.sort > schedule + 1) {
        // normal stays true here, so the lock is shown together with the usual chapter part; only
        // the next chapter replaces that part.
        locked = true;
    }
    Shown(view->chapter.Get(), normal);
    Shown(view->locked.Get(), locked);
    Shown(view->unlocking.Get(), next);
    Shown(view->efxStay.Get(), !locked);
    chapterViews_.emplace_back(view);
}

// At schedule 3, a tap on chapter 4 does nothing. Chapter 3 goes through Start if a dialogue is
// still waiting and the card was not complete when drawn, and its end clears the waiting mark.
// Chapters 1 and 2, or 3 once its dialogue has been played, go through StartRecord, which leaves
// the record alone.
void DreamMainPanel::OnChapterClick(const DreamChapter* chapter, int stage, int schedule) {
    if (!chapter || chapter->sort >= schedule + 1) return;
    Card* card = Current();
    // A shared pointer is kept because UpdateCardData may put another record into the card while
    // the dialogue plays; the callback's record must stay alive until then.
    std::shared_ptr<SprotoType::DreamCardData> record = card ? card->info : nullptr;
    if (record && record->SPDialogue() >= 1 && chapter->sort >= schedule && stage != CommonDreamCard::kComplete) {
        Engine::Ref<DreamMainPanel> self(this);
        StandingPicDialog::Start(UILevel::Level2, chapter->SPDialogue, [record, self](int) {
            record->set_SPDialogue(-1);
            if (auto* p = self.Get()) p->OnWaitingDialoguePlayed();
        });
        return;
    }
    StandingPicDialog::StartRecord(UILevel::Level2, chapter->SPDialogue, nullptr, nullptr, true);
}

// Plays the dialogue waiting on the selected card, or does nothing when none waits. That makes it
// fit both for the button and for the calls that follow an unlock.
void DreamMainPanel::PlayCurSPDialogue() {
    Card* card = Current();
    if (!card || !card->info || card->info->SPDialogue() < 1) return;
    std::shared_ptr<SprotoType::DreamCardData> record = card->info;
    Engine::Ref<DreamMainPanel> self(this);
    StandingPicDialog::Start(UILevel::Level2, record->SPDialogue(), [record, self](int) {
        // A value below 1 counts as nothing waiting, so -1 keeps the dialogue from being offered
        // again.
        record->set_SPDialogue(-1);
        if (auto* p = self.Get()) p->OnWaitingDialoguePlayed();
    });
}

void DreamMainPanel::OnWaitingDialoguePlayed() {
    // Nothing waits any more: the chapter's buttons change with the preview.
    UpdateCurPreview();
    RefreshDialogButtons();
}

// For an obtained card exactly one of the two buttons shows: the dialogue button while one waits,
// else the button for the next chapter. The waiting dialogue thus comes before the next purchase.
// Other stages show neither.
void DreamMainPanel::RefreshDialogButtons() {
    const Card* card = Current();
    const bool obtained = card && card->info && card->info->stage() == CommonDreamCard::kObtained;
    const int waiting = card && card->info ? card->info->SPDialogue() : 0;
    Shown(PanelParts::Get<Engine::GameObject>(gameObject(), "unlock_part"), obtained && waiting < 1);
    Shown(PanelParts::Get<Engine::GameObject>(gameObject(), "unlock_dlalog"), obtained && waiting > 0);
}

void DreamMainPanel::OnUnlockClick() {
    Card* card = Current();
    if (!card || !card->data) return;
    if (CommonDreamCard::FragmentCount(chr()) < CommonDreamCard::ParseFragmentNum(card->data->consume)) {
        Toast(kDocShort);
        return;
    }
    Engine::Ref<Engine::Button> button(PanelParts::Get<Engine::Button>(gameObject(), "unlock"));
    // Disabled until the reply, so a second tap cannot send the same purchase again. The success
    // and the failure callback both enable it.
    if (auto* b = button.Get()) b->SetInteractable(false);
    // The id is copied because the reply arrives later, when the pointer from Current may no
    // longer suit.
    const int cardId = card->data->id;
    Engine::Ref<DreamMainPanel> self(this);
    CommonDreamCard::RequestActivationCard(
        cardId,
        [self, button, cardId] {
            if (auto* b = button.Get()) b->SetInteractable(true);
            DreamMainPanel* p = self.Get();
            if (!p) return;
            auto data = std::make_shared<DreamCardReceivedPanelData>();
            data->cardId = cardId;
            // The card's first dialogue starts when the received panel reports its end, not on top
            // of it.
            data->endCallback = [self] {
                if (auto* page = self.Get()) page->PlayCurSPDialogue();
            };
            UIMgr::OpenPanel<DreamCardReceivedPanel>(UILevel::Level2, data, {}, {}, false, true);
            // The records are refreshed first, since both redraws and the dialogue that follows
            // read them from cards_.
            p->UpdateCardData();
            p->UpdateCardInfo();
            p->UpdateCurPreview();
        },
        [button] {
            if (auto* b = button.Get()) b->SetInteractable(true);
        });
}

// Buys the next chapter of the selected card. A successful reply shows the unlock effect, waits,
// then redraws and plays the waiting dialogue.
void DreamMainPanel::OnUnlockPartClick() {
    Card* card = Current();
    if (!card || !card->data || !card->info) return;
    int chapterId = 0, cost = 0;
    // Table order here, as the server's chapter list is.
    if (const DreamChapter* next = CommonDreamCard::NextChapter(DreamChapterModel::Instance().GetDreamChaptersById(card->data->id),
                                                                card->info->schedule())) {
        chapterId = next->id;
        cost = CommonDreamCard::ParseFragmentNum(next->consume);
    }
    if (CommonDreamCard::FragmentCount(chr()) < cost) {
        Toast(kDocShort);
        return;
    }
    Engine::Ref<Engine::Button> button(PanelParts::Get<Engine::Button>(gameObject(), "unlock_part"));
    if (auto* b = button.Get()) b->SetInteractable(false);
    Engine::Ref<DreamMainPanel> self(this);
    CommonDreamCard::RequestActivationChapter(
        chapterId,
        [self, button, chapterId] {
            DreamMainPanel* p = self.Get();
            if (!p) return;
            // Rows are matched by chapter id, so if another card was selected meanwhile, no row
            // matches and no effect is shown.
            for (auto& ref : p->chapterViews_)
                if (auto* v = ref.Get(); v && v->data && v->data->id == chapterId) Shown(v->efxUnlock.Get(), true);
            // The pause gives the effect time before UpdateCardInfo rebuilds the rows. It ignores
            // the game's time scale and is tied to the page, so ClearUIComponents can cancel it.
            // The button stays disabled throughout.
            Engine::Delay(
                kUnlockPause,
                [self, button] {
                    if (auto* b = button.Get()) b->SetInteractable(true);
                    DreamMainPanel* page = self.Get();
                    if (!page) return;
                    page->UpdateCardData();
                    page->UpdateCardInfo();
                    page->UpdateCurPreview();
                    page->PlayCurSPDialogue();
                },
                Engine::DelayOptions().Unscaled().Target(p));
        },
        [button] {
            if (auto* b = button.Get()) b->SetInteractable(true);
        });
}

// Toggles the favourite mark of the selected card. The wanted state is fixed at the tap and
// carried into the reply, so message and icon match what was asked.
void DreamMainPanel::OnFavoriteClick() {
    Card* card = Current();
    if (!card || !card->data || !card->info) return;
    const bool marking = card->info->favorite() < 1;
    // Marks on other cards are cleared by requests of their own, sent before the new mark, so that
    // one favourite remains. Taking a mark off needs no such step.
    if (marking)
        for (const Card& other : cards_)
            if (other.info && other.data && other.info->favorite() > 0)
                CommonDreamCard::RequestFavoriteCard(other.data->id, 0, [] {});
    Engine::Ref<Engine::Button> button(PanelParts::Get<Engine::Button>(gameObject(), "card_favorite"));
    if (auto* b = button.Get()) b->SetInteractable(false);
    Engine::Ref<DreamMainPanel> self(this);
    CommonDreamCard::RequestFavoriteCard(
        card->data->id, marking ? 1 : 0,
        [self, button, marking] {
            if (auto* b = button.Get()) b->SetInteractable(true);
            Toast(marking ? kDocMarked : kDocCleared);
            DreamMainPanel* p = self.Get();
            if (!p) return;
            p->UpdateCardData();
            // Only the icon changes, so it is set directly instead of redrawing the card and its
            // chapters.
            Shown(PanelParts::Get<Engine::GameObject>(p, "card_favorite/card_favorite_icon"), marking);
        },
        [button] {
            if (auto* b = button.Get()) b->SetInteractable(true);
        });
}

void DreamMainPanel::OnDisplayClick() {
    Card* card = Current();
    Engine::GameObject* area = PanelParts::Get<Engine::GameObject>(gameObject(), "card_dynamic");
    if (!card || !card->data || !area) return;
    // The earlier picture is destroyed first, so repeated taps do not stack pictures in the area.
    if (Engine::GameObject* old = dynamicCard_.Get()) Engine::Destroy(old);
    dynamicCard_ = nullptr;
    if (auto tpl = Engine::Resources::LoadTemplate(kDynamicFolder + card->data->dynamicCG)) {
        Engine::GameObject* made = Engine::Instantiate(*tpl, area);
        if (made) {
            if (auto* rect = made->GetComponent<Engine::RectTransform>()) {
                // Size, position and scale are reset so the picture follows the area rather than
                // the values stored in its template.
                rect->SetSizeDelta({0, 0});
                rect->SetAnchoredPosition({0, 0});
            }
            made->transform()->SetLocalScale({1, 1, 1});
            made->transform()->SetLocalPosition({0, 0, 0});
            // First among the children, which keeps the cover button that closes the area in front
            // of the picture.
            made->transform()->SetAsFirstSibling();
            dynamicCard_ = made;
        }
    } else {
        // A picture that cannot be loaded is only logged; the area opens anyway and its cover can
        // still close it.
        ShowLog("no moving picture " + card->data->dynamicCG);
    }
    area->SetActive(true);
}

void DreamMainPanel::OnDetailClick() {
    Card* card = Current();
    if (!card || !card->data) return;
    auto data = std::make_shared<DreamCardInfoPanelData>();
    data->data = card->data;
    data->info = card->info;
    UIMgr::OpenPanel<DreamCardInfoPanel>(UILevel::Level2, data, {}, {}, false, true);
}

void DreamMainPanel::OnMenuClick() {
    auto data = std::make_shared<DreamCardsPanelData>();
    data->chr = chr();
    UIMgr::OpenPanel<DreamCardsPanel>(UILevel::Level2, data, {}, {}, false, true);
}

void DreamMainPanel::OnSweetDreamClick() { UIMgr::OpenPanel<SweetDreamPanel>(UILevel::Level1, {}, {}, {}, true, false); }

// Takes over the new records and corrects just the two dialogue buttons. The chapter rows are left
// to the unlock replies, so this event does not cut their effect short.
void DreamMainPanel::OnDreamCardUpdate(int, const EventArgs&) {
    UpdateCardData();
    RefreshDialogButtons();
}

std::vector<DreamSurpriseView*> DreamMainPanel::surpriseViews() const {
    return RowsBeside(surpriseTemple_.Get());
}

}  // namespace Norvane
