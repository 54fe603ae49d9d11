/*
 * Shows the player's battle cards by character and rarity and, in an area rising from the bottom
 * edge, lets one of three kinds of deck be edited and saved. InitUI binds the parts, gives the
 * lists their row providers, reads cards and decks, then drives a first tab click that fills the
 * card list. Tab handlers swap _curListData or copy a stored deck into _curEditorDeck, which
 * SelectCard and DeselectCard change and OnConfirmDeckBtnClick sends to CardGameProxy.
 * isDeckSelecting marks unsaved edits and holds the deck tabs until they are saved or dropped. The
 * providers read these vectors by index, so set them before a list's count.
 */
#include "battle/screens/CardGameLibraryPanel.h"

#include "ui/panels/PanelParts.h"
#include "articles/service/ArticleProxy.h"
#include "battle/data/CardGameProxy.h"
#include "battle/data/CardsModel.h"
#include "battle/data/DeckModel.h"
#include "battle/screens/CardGameCardInfoPanel.h"
#include "battle/screens/CardGameCardInfoPanelData.h"
#include "battle/screens/CardGameLibraryPanelData.h"
#include "battle/screens/CardGameTabs.h"
#include "battle/views/CGDeckListData.h"
#include "battle/views/CardGameCardDeckItem.h"
#include "battle/views/CardGameLibraryCardItem.h"
#include "battle/views/CardGameListTitle.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DHCardData.h"
#include "protocol/SprotoType/GoldAndEXPEachData.h"
#include "protocol/SprotoType/LYMJEachCardGroup.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/Dropable.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(CardGameLibraryPanel)

namespace {

constexpr int kTabSound = 2118;
constexpr float kMove = 0.2f;
// Anchored heights of the editing area. In the layout BindParts sets up without a template the
// area is 460 high with its pivot at the bottom, so at -700 its top edge lies at -240, below the
// screen's edge.
constexpr float kEditorShown = 0, kEditorHidden = -700;
// Distance of the card list's lower edge from the bottom. While editing, 465.6 keeps the list just
// clear of an editing area 460 high, with 5.6 to spare.
constexpr float kListBottomEditing = 465.6f, kListBottomBrowsing = 132.9f;
constexpr Engine::Vector2 kCardRow{690, 323};
constexpr Engine::Vector2 kCard{220, 300};
constexpr Engine::Vector2 kTitleRow{690, 88};
constexpr Engine::Vector2 kSlotRow{130, 180};
// These names tie two places together: BindParts registers the row templates under them and
// OnGetItemByIndex asks the list for rows by them. They are also the stem of each row object's
// name, as in "CardGameMultiItem4".
constexpr const char* kCardRowTemplate = "CardGameMultiItem";
constexpr const char* kTitleTemplate = "CardGameListTitle";
constexpr const char* kSpacerTemplate = "EmptySpaceListItem";

// A null list gives an empty deck. The result is a copy of its own, so editing a deck leaves the
// received protocol data as it was.
std::vector<int> CopyIds(const sproto::List<std::int32_t>& ids) {
    return ids ? std::vector<int>(ids->begin(), ids->end()) : std::vector<int>{};
}

void PlayTabSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kTabSound, false, false, 1);
}

// Yields the row component of a list item, adding it when the item has none yet; a null item gives
// null, which the callers test.
template <class T>
T* RowOf(Engine::LoopListViewItem* item) {
    return item ? item->GetOrAddComponent<T>() : nullptr;
}

}  // namespace

// Sorts the cards into four rarity buckets, then lays each non-empty bucket out as one title, its
// lines of up to three cards and one spacer. Cards of one rarity keep the order they have in the
// input. Seven SSR cards and nothing else give five rows: a title, three lines and a spacer.
std::vector<CardGameLibraryPanel::Row> CardGameLibraryPanel::BuildCardList(
    int chr, const std::vector<std::shared_ptr<SprotoType::DHCardData>>& cards) {
    const ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    // By rarity: 3 SSR, 2 SR, 1 R, 0 modern.
    std::array<std::vector<std::shared_ptr<SprotoType::DHCardData>>, 4> byRare;
    for (const auto& card : cards) {
        if (!card) continue;
        const Cards* row = CardsModel::Instance().GetCardsById(card->id());
        const ArticleAttr* story = row ? ArticleAttrModel::Instance().GetArticleAttrById(row->articleId) : nullptr;
        // A card without its rows is left out.
        if (!row || !story || story->chr != chr) continue;
        // The story must also be found through ArticleProxy. Without that proxy no card passes and
        // the character's list is empty.
        if (!articles || !articles->GetArticleById(row->articleId)) continue;
        // rare becomes an array index on the next line, so a value outside 0 to 3 has to be
        // dropped here.
        if (row->rare < 0 || row->rare > 3) continue;
        byRare[static_cast<std::size_t>(row->rare)].push_back(card);
    }
    std::vector<Row> rows;
    // The order of the pairs is the order on screen. Title types are not rarities: SSR is rarity 3
    // but title type 1. The types must stay within 0 to 3, the range by which OnGetItemByIndex
    // knows a title.
    const std::pair<int, int> order[] = {{3, 1}, {2, 2}, {1, 3}, {0, 0}};  // rarity, title type
    for (const auto& [rare, titleType] : order) {
        const auto& group = byRare[static_cast<std::size_t>(rare)];
        if (group.empty()) continue;
        auto title = std::make_shared<CGLibraryListData>();
        title->type = titleType;
        // The number of card lines under the title, rounded up: 7 cards give (7 + 2) / 3 = 3
        // lines, 6 cards give 8 / 3 = 2.
        title->childCount = static_cast<int>((group.size() + 2) / 3);
        rows.push_back(title);
        for (std::size_t i = 0; i < group.size(); i += 3) {
            auto line = std::make_shared<CGLibraryListData>();
            line->type = CGLibraryListData::kCards;
            // The end is capped at the group's size, so the last line may hold one or two cards:
            // with 7 cards the third line starts at 6 and takes only that one.
            line->cardData.assign(group.begin() + static_cast<std::ptrdiff_t>(i),
                                  group.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, group.size())));
            rows.push_back(line);
        }
        auto spacer = std::make_shared<CGLibraryListData>();
        spacer->type = CGLibraryListData::kSpacer;
        spacer->SetItemHeight(CGLibraryListData::kSpacerHeight);
        rows.push_back(spacer);
    }
    return rows;
}

// Fills the part references and registers the row templates. It must run before InitListView in
// InitUI, as the row providers ask the lists for items by template name.
void CardGameLibraryPanel::BindParts() {
    Engine::GameObject* root = gameObject();
    bg = PanelParts::Get<Engine::RawImage>(root, "bg");
    topRoot = PanelParts::Get<CommonTopBarInfo>(root, "topRoot");
    tableGroup = PanelParts::Get<TableGroup>(this, "tableGroup");
    // Without a template: the card list fills the screen above the editing area, which rises
    // from the bottom edge, and the removal area lies over the list.
    const bool plain = !PanelParts::Find<Engine::GameObject>(root, "listRoot");
    // plain has to be settled before this call: Get supplies a listRoot even where Find saw none,
    // so a later test would never choose the default layout below.
    listRoot = PanelParts::Get<Engine::RectTransform>(this, "listRoot");
    listview = PanelParts::List(this, "listRoot/listview", {700, 700});
    editorDeckBtn = PanelParts::Get<Engine::Button>(this, "editorDeckBtn");
    editorRoot = PanelParts::Get<Engine::RectTransform>(this, "editorRoot");
    // Hidden from the start; ShowDropArea switches it on and off.
    removeCardFromDeck = PanelParts::Get<Engine::GameObject>(this, "removeCardFromDeck", PanelParts::kHidden);
    if (plain) {
        if (Engine::RectTransform* rect = listRoot.Get()) {
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetOffsetMin({0, kListBottomBrowsing});
            rect->SetOffsetMax({0, 0});
        }
        if (auto* rect = listview ? dynamic_cast<Engine::RectTransform*>(listview->transform()) : nullptr) {
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
        }
        if (Engine::RectTransform* rect = editorRoot.Get()) {
            rect->SetAnchorMin({0.5f, 0});
            rect->SetAnchorMax({0.5f, 0});
            rect->SetPivot({0.5f, 0});
            rect->SetSizeDelta({750, 460});
        }
        if (auto* rect = removeCardFromDeck ? dynamic_cast<Engine::RectTransform*>(removeCardFromDeck->transform()) : nullptr) {
            rect->SetAnchoredPosition({0, 200});
            rect->SetSizeDelta({700, 400});
        }
    }
    if (Engine::GameObject* area = removeCardFromDeck.Get()) {
        area->GetOrAddComponent<Engine::Image>()->SetRaycastTarget(true);  // the removal drop target
        area->GetOrAddComponent<Dropable>();
    }
    typeTableGroup = PanelParts::Get<TableGroup>(this, "editorRoot/typeTableGroup");
    chrTableGroup = PanelParts::Get<TableGroup>(this, "editorRoot/chrTableGroup");
    chrLoopListView = PanelParts::List(this, "editorRoot/chrLoopListView", {700, 200});
    comLoopListView = PanelParts::List(this, "editorRoot/comLoopListView", {700, 200});
    cardcount = PanelParts::Get<Engine::Text>(this, "editorRoot/cardcount");
    confirmEditorDeckBtn = PanelParts::Get<Engine::Button>(this, "editorRoot/confirmEditorDeckBtn");
    exitEditorDeckBtn = PanelParts::Get<Engine::Button>(this, "editorRoot/exitEditorDeckBtn");
    dragRoot_ = PanelParts::Get<Engine::Transform>(this, "dragRoot");

    PanelParts::RowTemplate<MultiDataItem>(listview.Get(), kCardRowTemplate, kCardRow, [](MultiDataItem& line) {
        for (int i = 0; i < 3; ++i) {
            // The three cells are named by their column, "0" to "2", and OnGetItemByIndex pairs
            // cell i with card i of the line.
            Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(&line, std::to_string(i));
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform())) {
                rect->SetSizeDelta(kCard);
                // Columns sit at -230, 0 and 230. With cards 220 wide that leaves gaps of 10 and a
                // total of 680, which fits the row's 690.
                rect->SetAnchoredPosition({(static_cast<float>(i) - 1) * 230, 0});
            }
            cell->GetOrAddComponent<Engine::Image>();
            cell->GetOrAddComponent<Engine::Button>();
            cell->AddComponent<CardGameLibraryCardItem>();
            PanelParts::Get<Engine::Transform>(cell, "cardroot");
        }
    });
    // A title's background hangs from the title's top edge down behind its group's rows (it
    // grows with the group) and takes no tap, so it lies on no row of the group above; the
    // title's text fills the title row.
    PanelParts::RowTemplate<CardGameListTitle>(listview.Get(), kTitleTemplate, kTitleRow, [](CardGameListTitle& row) {
        Engine::Image* back = PanelParts::Get<Engine::Image>(&row, "bg");
        back->SetRaycastTarget(false);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(back->transform())) {
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({1, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetSizeDelta({0, kTitleRow.y});
            rect->SetAnchoredPosition({0, 0});
        }
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(PanelParts::Get<Engine::Text>(&row, "title")->transform())) {
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
        }
    });
    // A spacer is blank room between groups: nothing to tap.
    PanelParts::RowTemplate<EmptySpaceListItem>(listview.Get(), kSpacerTemplate, {690, 24}, [](EmptySpaceListItem& row) {
        if (auto* button = row.gameObject()->GetComponent<Engine::Button>()) button->SetEnabled(false);
        if (auto* image = row.gameObject()->GetComponent<Engine::Image>()) image->SetRaycastTarget(false);
    });
    // Both slot lists run left to right and use the same slot template, so SlotItem can serve
    // either of them.
    for (Engine::LoopListView* slots : {chrLoopListView.Get(), comLoopListView.Get()}) {
        if (!slots) continue;
        slots->SetArrangement(Engine::LoopListView::Arrangement::LeftToRight);
        PanelParts::RowTemplate<CardGameCardDeckItem>(slots, CardGameCardDeckItem::kTemplate, kSlotRow,
                                                      [](CardGameCardDeckItem& row) {
                                                          CardGameCardDeckItem::BuildParts(row.gameObject());
                                                      });
    }
}

// Rereads every stored deck from the proxy; a missing proxy or record gives empty decks.
// Characters 1 to 4 are reset first, so one without a group in the new data ends up with an empty
// deck and not its former one. _curEditorDeck is a separate copy and is not touched, which keeps
// unsaved edits through a data update.
void CardGameLibraryPanel::ReadDecks() {
    auto gold = _cardProxy ? _cardProxy->GetGoldStageInfo() : nullptr;
    auto exp = _cardProxy ? _cardProxy->GetExpStageInfo() : nullptr;
    _rzCards = gold ? CopyIds(gold->cardgroup()) : std::vector<int>{};
    _jyCards = exp ? CopyIds(exp->cardgroup()) : std::vector<int>{};
    _chrCardsDeck.clear();
    for (int chr = 1; chr <= 4; ++chr) _chrCardsDeck[chr] = {};
    if (_cardProxy)
        if (const auto& groups = _cardProxy->GetChrCards())
            for (const auto& group : *groups)
                if (group) _chrCardsDeck[group->chr()] = CopyIds(group->id_list());
}

// The order matters: parts, then row providers, then tab handlers, then data, and only then the
// tab clicks that draw from that data. The lists begin with a count of 0, so nothing is shown
// until a handler sets one.
void CardGameLibraryPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardGameLibraryPanelData>(data);
    // Tab indices run from 0 to 3 while characters run from 1 to 4, so index 2 shows _chrCards[3].
    // A value out of range in the open record leaves the panel's own default in place.
    if (mData->chrTableIndex >= 0 && mData->chrTableIndex <= 3) _curChrTableIndex = mData->chrTableIndex;
    if (mData->typeTableIndex >= 0 && mData->typeTableIndex <= 2) _curTypeTableIndex = mData->typeTableIndex;
    _curchrDeckTableIndex = _curChrTableIndex;
    BindParts();
    // The callbacks hold a Ref and ask it for the panel each time, so a call that comes after the
    // panel is gone does nothing or returns null.
    Engine::Ref<CardGameLibraryPanel> self(this);
    if (Engine::LoopListView* list = listview.Get()) {
        // So large a distance keeps rows that leave the view from being recycled. A title's
        // background reaches down behind the rows of its group, so it is still needed when the
        // title itself has scrolled out of sight.
        list->SetRecycleDistance(2147483648.0f, 2147483648.0f);
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            CardGameLibraryPanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    }
    if (Engine::LoopListView* list = chrLoopListView.Get())
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            CardGameLibraryPanel* panel = self.Get();
            return panel ? panel->OnGetChrItemByIndex(view, index) : nullptr;
        });
    if (Engine::LoopListView* list = comLoopListView.Get())
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            CardGameLibraryPanel* panel = self.Get();
            return panel ? panel->OnGetComItemByIndex(view, index) : nullptr;
        });
    if (TableGroup* group = tableGroup.Get()) {
        EnsureCardGameTabs(group, 4);
        group->InitChild(_curChrTableIndex, [self](int i) {
            if (CardGameLibraryPanel* p = self.Get()) p->OnChrTableClick(i);
        });
    }
    if (TableGroup* group = typeTableGroup.Get()) {
        EnsureCardGameTabs(group, 3);
        group->InitChild(_curTypeTableIndex, [self](int i) {
            if (CardGameLibraryPanel* p = self.Get()) p->OnEditorTypeTableClick(i);
        });
    }
    if (TableGroup* group = chrTableGroup.Get()) {
        EnsureCardGameTabs(group, 4);
        group->InitChild(_curchrDeckTableIndex, [self](int i) {
            if (CardGameLibraryPanel* p = self.Get()) p->OnEditorChrTableClick(i);
        });
    }
    _cardProxy = ProxyManager::GetProxy<CardGameProxy>();
    if (_cardProxy)
        if (const auto& cards = _cardProxy->GetMyCards()) _allCards.assign(cards->begin(), cards->end());
    ReadDecks();
    // Built only while the map is empty. The loop makes an entry for each of the four characters,
    // even one without cards, so after one pass the map is no longer empty and a repeated InitUI
    // keeps the lists.
    if (_chrCards.empty())
        for (int chr = 1; chr <= 4; ++chr) _chrCards[chr] = BuildCardList(chr, _allCards);
    ShowLog(fmt::format("_curChrTableIndex : {} {}", _curChrTableIndex, mData->chrTableIndex));
    MoveEditor(false, false);
    SetListBottom(kListBottomBrowsing, false);
    // Goes through the tab click so that the same path as a tap, OnChrTableClick and
    // RefreshListViewData, fills the card list.
    if (TableGroup* group = tableGroup.Get()) group->OnTableClick(_curChrTableIndex);
    if (mData->showEditor) {
        MoveEditor(true, false);
        // Must be false before the type tab is clicked below, because OnEditorTypeTableClick turns
        // a click away while edits are pending. isShowEditorDeck is set early too, since
        // IsCardUsing and CanDragCard answer as for a closed editor without it.
        isDeckSelecting = false;
        isShowEditorDeck = true;
        UpdateConfirmState();
        SetListBottom(kListBottomEditing, false);
        if (TableGroup* group = typeTableGroup.Get()) group->OnTableClick(_curTypeTableIndex);
        RefreshShownCards();
    }
}

void CardGameLibraryPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot.Get()) {
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { CloseSelf(false); });
        UIInput::AddOnClickEvent(bar->homeBtn(), this, [this] { CloseSelf(false); });
    }
    UIInput::AddOnClickEvent(editorDeckBtn.Get(), this, [this] { OnEditorDeckBtnClick(); });
    UIInput::AddOnClickEvent(confirmEditorDeckBtn.Get(), this, [this] { OnConfirmDeckBtnClick(); });
    UIInput::AddOnClickEvent(exitEditorDeckBtn.Get(), this, [this] { OnExitEditorDeckBtnClick(); });
    subscriptions_.Listen<&CardGameLibraryPanel::OnCardGameDataUpdate>(GameSystemEvents::OnCardGameDataUpdate, this);
}

void CardGameLibraryPanel::OnCardGameDataUpdate(int, const EventArgs&) {
    // The stored decks anew; the edited deck, the counts and the card lists stay.
    ReadDecks();
    // The slots are drawn from _curEditorDeck, which ReadDecks leaves alone, so this redraw keeps
    // an edit in progress.
    RefreshSlots();
}

// ---- the card list ----

void CardGameLibraryPanel::OnChrTableClick(int index) {
    PlayTabSound();
    // A character deck belongs to the character shown, so with unsaved edits the tab is put back.
    // The other two deck kinds are not bound to a character, and there the card list may be
    // switched in the middle of an edit. SetTable must not call the tab handler: isDeckSelecting
    // is still true, so this branch would call itself without end.
    if (isDeckSelecting && _curTypeTableIndex == 0) {
        if (TableGroup* group = tableGroup.Get()) group->SetTable(_curChrTableIndex);
        MessageTips::Show(7603);
        return;
    }
    RefreshListViewData(index, true);
    // Set only while character decks are edited; it brings the editor to the same character.
    // Called after the refresh, so _curChrTableIndex is already the new index.
    if (chrTableListener) chrTableListener(_curChrTableIndex);
}

// Shows the list of character index + 1. refreshReposMark overrides repos for one call: -1 leaves
// the choice to the caller, 0 keeps the scroll position, 1 returns to the start. With a mark of 0
// and repos true, as when the editor opens on a character deck, the list stays where it was.
void CardGameLibraryPanel::RefreshListViewData(int index, bool repos) {
    const int mark = refreshReposMark;
    // Reset at once so that the override does not last into the next tab change.
    refreshReposMark = -1;
    _curChrTableIndex = index;
    // Set before the count, because OnGetItemByIndex reads _curListData as the list asks for its
    // rows.
    _curListData = _chrCards[index + 1];
    if (Engine::LoopListView* list = listview.Get()) {
        list->SetListItemCount(static_cast<int>(_curListData.size()), (mark == -1 && repos) || mark == 1);
        list->RefreshAllShownItem();
    }
}

void CardGameLibraryPanel::RefreshShownCards() {
    if (Engine::LoopListView* list = listview.Get()) list->RefreshAllShownItem();
}

// Redraws without setting a count. The number of slots comes from the unlocked or total count and
// not from the deck's size, so adding or removing a card changes only what the slots show.
void CardGameLibraryPanel::RefreshSlots() {
    if (Engine::LoopListView* list = _curLoopList.Get()) list->RefreshAllShownItem();
}

Engine::LoopListViewItem* CardGameLibraryPanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(_curListData.size())) return nullptr;
    const Row& r = _curListData[static_cast<std::size_t>(index)];
    Engine::LoopListViewItem* item = nullptr;
    // Titles are told by their type, 0 to 3. This test comes first, so kCards and kSpacer must lie
    // outside that range or their rows would be drawn as titles.
    if (r->type >= 0 && r->type <= 3) {
        item = list->NewListViewItem(kTitleTemplate);
        if (auto* row = RowOf<CardGameListTitle>(item)) row->SetItemData(std::any(r), index, -1);
        if (item) item->gameObject()->SetName(fmt::format("{}{}", kTitleTemplate, index));
    } else if (r->type == CGLibraryListData::kSpacer) {
        item = list->NewListViewItem(kSpacerTemplate);
        if (auto* row = RowOf<EmptySpaceListItem>(item))
            row->SetItemData(std::any(std::static_pointer_cast<ICellHeight>(r)), index, -1);
        if (item) item->gameObject()->SetName(fmt::format("{}{}", kSpacerTemplate, index));
    } else {
        item = list->NewListViewItem(kCardRowTemplate);
        auto* line = RowOf<MultiDataItem>(item);
        if (!line) return item;
        item->gameObject()->SetName(fmt::format("{}{}", kCardRowTemplate, index));
        // The cells are gathered once per row object; a row that is used again already has them.
        if (line->items.empty()) line->GetChild();
        for (std::size_t i = 0; i < line->items.size(); ++i) {
            auto* cell = dynamic_cast<CardGameLibraryCardItem*>(line->items[i].Get());
            if (!cell) continue;
            // A line with fewer than three cards hides the cells left over, and a reused row gets
            // them back when its new line is full.
            const bool shown = i < r->cardData.size();
            cell->gameObject()->SetActive(shown);
            if (!shown) continue;
            if (!item->isInitHandlerCalled()) {
                cell->InitItem();
                Engine::Ref<CardGameLibraryPanel> self(this);
                cell->onItemClick = [self](int i, const std::any& data) {
                    if (CardGameLibraryPanel* p = self.Get()) p->OnCardClick(i, data);
                };
            }
            cell->SetPanel(this);
            cell->SetItemData(std::any(r->cardData[i]), index, -1);
        }
        item->SetInitHandlerCalled(true);
    }
    // Sibling order follows list order, so a title comes before the rows of its group and its long
    // background is drawn behind them.
    if (item) item->transform()->SetSiblingIndex(index);
    return item;
}

void CardGameLibraryPanel::OnCardClick(int, const std::any& clickData) {
    // The pointer form of any_cast gives null on another type instead of throwing, so foreign
    // click data is ignored.
    const auto* card = std::any_cast<std::shared_ptr<SprotoType::DHCardData>>(&clickData);
    if (!card || !*card) return;
    auto data = std::make_shared<CardGameCardInfoPanelData>();
    data->cardId = (*card)->id();
    data->state = _cardProxy ? _cardProxy->GetCardState(data->cardId) : -1;
    UIMgr::OpenPanel<CardGameCardInfoPanel>(UILevel::Level2, data, {}, {}, false, false);
}

// ---- the editing area ----

void CardGameLibraryPanel::RefreshEditorChrTable(int index, bool repos) {
    _curchrDeckTableIndex = index;
    _curEditorDeck = _chrCardsDeck[index + 1];
    // Only unlocked slots are listed for a character deck, so both counts are equal and no locked
    // slots appear.
    _curEditorDeckCount = _curEditorDeckTotalCount = DeckModel::Instance().GetUnLockCount(index + 1);
    _curLoopList = chrLoopListView;
    PanelParts::SetShown(chrLoopListView.Get(), true);
    PanelParts::SetShown(comLoopListView.Get(), false);
    if (Engine::LoopListView* list = chrLoopListView.Get()) {
        list->SetListItemCount(_curEditorDeckCount, repos);
        list->RefreshAllShownItem();
    }
    if (TableGroup* group = tableGroup.Get()) group->SetTable(index);
    RefreshListViewData(index, repos);
}

// Shared by both slot lists. Slot objects are named from 1, unlike the rows of the card list,
// which are named from 0: index 0 gets the suffix 1.
Engine::LoopListViewItem* CardGameLibraryPanel::SlotItem(Engine::LoopListView* list, int index, const CGDeckListData& slot) {
    if (!list || index < 0) return nullptr;
    Engine::LoopListViewItem* item = list->NewListViewItem(CardGameCardDeckItem::kTemplate);
    auto* row = RowOf<CardGameCardDeckItem>(item);
    if (!row) return item;
    item->gameObject()->SetName(fmt::format("{}{}", CardGameCardDeckItem::kTemplate, index + 1));
    row->SetPanel(this);
    row->SetItemData(std::any(slot), index, -1);
    return item;
}

Engine::LoopListViewItem* CardGameLibraryPanel::OnGetChrItemByIndex(Engine::LoopListView* list, int index) {
    CGDeckListData slot;
    // Slots past the end of the deck get card 0, the empty slot: a deck of 5 with 8 slots shows
    // cards at 0 to 4 and empty slots at 5 to 7.
    slot.cardId = index < static_cast<int>(_curEditorDeck.size()) ? _curEditorDeck[static_cast<std::size_t>(index)] : 0;
    slot.initCanDrag = true;
    return SlotItem(list, index, slot);
}

Engine::LoopListViewItem* CardGameLibraryPanel::OnGetComItemByIndex(Engine::LoopListView* list, int index) {
    CGDeckListData slot;
    slot.nextUnlock = _curEditorDeckNextUnlockCount;
    slot.initCanDrag = true;
    const int cards = static_cast<int>(_curEditorDeck.size());
    // Four zones by index. With 6 cards, 8 unlocked slots and 12 in total, 0 to 5 hold cards, 6
    // and 7 are empty, 8 is the next to unlock and 9 to 11 are locked.
    if (index < cards) slot.cardId = _curEditorDeck[static_cast<std::size_t>(index)];
    else if (index < _curEditorDeckCount) slot.cardId = 0;
    else slot.state = index == _curEditorDeckCount ? CGDeckListData::kNextLocked : CGDeckListData::kLocked;
    return SlotItem(list, index, slot);
}

// Chooses the kind of deck to edit: 0 a character's deck, 1 _rzCards, 2 _jyCards. A change is
// turned away while there are unsaved edits, since each branch overwrites _curEditorDeck.
void CardGameLibraryPanel::OnEditorTypeTableClick(int index) {
    if (isDeckSelecting) {
        if (TableGroup* group = typeTableGroup.Get()) group->SetTable(_curTypeTableIndex);
        MessageTips::Show(7603);
        return;
    }
    _curTypeTableIndex = index;
    if (index == 0) {
        // The click below ends in RefreshListViewData with repos true; the mark of 0 overrules
        // that, so the card list does not jump when the editor opens on the character already
        // shown.
        refreshReposMark = 0;
        _curchrDeckTableIndex = _curChrTableIndex;
        if (TableGroup* group = chrTableGroup.Get()) group->OnTableClick(_curchrDeckTableIndex);
        chrTableListener = [this](int i) { OnChrTableChangedListener(i); };
        PanelParts::SetShown(cardcount.Get(), false);
        RefreshShownCards();
        return;
    }
    if (index == 1 || index == 2) {
        // These decks do not follow the character, so a card tab must now change the card list
        // only and leave the slots alone.
        chrTableListener = nullptr;
        // DeckModel counts modes from 1, so the mode is the tab index plus one, the same number
        // OnConfirmDeckBtnClick sends as the deck's kind.
        const int mode = index == 1 ? 2 : 3;
        _curEditorDeck = index == 1 ? _rzCards : _jyCards;
        _curEditorDeckCount = DeckModel::Instance().GetUnLockCount(mode, _cardProxy ? _cardProxy->GetMyCards() : nullptr,
                                                                   _curEditorDeckNextUnlockCount);
        _curEditorDeckTotalCount = DeckModel::Instance().GetTotalCount(mode);
        _curLoopList = comLoopListView;
        PanelParts::SetShown(chrLoopListView.Get(), false);
        PanelParts::SetShown(comLoopListView.Get(), true);
        if (Engine::LoopListView* list = comLoopListView.Get()) {
            list->SetListItemCount(_curEditorDeckTotalCount, true);
            list->RefreshAllShownItem();
            const int count = static_cast<int>(_curEditorDeck.size());
            // An unfinished deck scrolls to where cards are still wanted: 6 cards of 8 move to
            // slot 2, so the last four cards come first and the empty slots follow. Four cards or
            // fewer stay at 0, and a full deck is not moved.
            if (count != _curEditorDeckCount) list->MovePanelToItemIndex(count > 4 ? count - 4 : 0);
        }
        PanelParts::SetShown(cardcount.Get(), true);
        PanelParts::SetText(cardcount.Get(), fmt::format("{}/{}", _curEditorDeck.size(), _curEditorDeckCount));
    }
    RefreshShownCards();
}

void CardGameLibraryPanel::OnEditorChrTableClick(int index) {
    if (isDeckSelecting) {
        if (TableGroup* group = chrTableGroup.Get()) group->SetTable(_curchrDeckTableIndex);
        MessageTips::Show(7603);
        return;
    }
    RefreshEditorChrTable(index, true);
}

// Runs when a card tab is tapped while character decks are edited. SetTable only moves the
// editor's own tab; the deck is loaded by the call after it.
void CardGameLibraryPanel::OnChrTableChangedListener(int index) {
    if (TableGroup* group = chrTableGroup.Get()) group->SetTable(index);
    RefreshEditorChrTable(index, true);
}

// True while the editor is open and the card is not in the deck yet. SelectCard appends without
// looking for the id, so this test is what keeps a card from entering a deck twice.
bool CardGameLibraryPanel::CanDragCard(int cardId) const {
    return isShowEditorDeck && std::find(_curEditorDeck.begin(), _curEditorDeck.end(), cardId) == _curEditorDeck.end();
}

// Three answers: -1 with the editor closed, 0 for a card outside the edited deck, 1 for a card in
// it.
int CardGameLibraryPanel::IsCardUsing(int cardId) const {
    if (!isShowEditorDeck) return -1;
    const auto at = std::find(_curEditorDeck.begin(), _curEditorDeck.end(), cardId);
    std::string deck;
    for (int id : _curEditorDeck) deck += fmt::format("{},", id);
    ShowLog(fmt::format("curDeck {} {} {} ", cardId, at == _curEditorDeck.end() ? -1 : at - _curEditorDeck.begin(), deck));
    return at == _curEditorDeck.end() ? 0 : 1;
}

// Adds the card to the end of the working copy only; nothing is stored until the deck is
// confirmed. Setting isDeckSelecting locks the deck tabs and lights the confirm button.
void CardGameLibraryPanel::SelectCard(int cardId) {
    ShowLog(fmt::format("select card id : {}", cardId));
    isDeckSelecting = true;
    _curEditorDeck.push_back(cardId);
    RefreshShownCards();
    RefreshSlots();
    UpdateConfirmState();
    UpdateCardCount();
}

// Takes the card out of the working copy. The later cards close up: removing 7 from 5, 7, 9 leaves
// 5, 9, and the slot that held 9 becomes empty.
void CardGameLibraryPanel::DeselectCard(int cardId) {
    ShowLog(fmt::format("deselect card id : {}", cardId));
    isDeckSelecting = true;
    if (auto at = std::find(_curEditorDeck.begin(), _curEditorDeck.end(), cardId); at != _curEditorDeck.end())
        _curEditorDeck.erase(at);
    RefreshShownCards();
    RefreshSlots();
    UpdateConfirmState();
    UpdateCardCount();
}

void CardGameLibraryPanel::ShowDropArea(bool active) { PanelParts::SetShown(removeCardFromDeck.Get(), active); }

Engine::Transform* CardGameLibraryPanel::dragRoot() const { return dragRoot_.Get(); }

void CardGameLibraryPanel::UpdateCardCount() {
    // Character decks have no counter: OnEditorTypeTableClick hides it for them.
    if (_curTypeTableIndex == 0) return;
    PanelParts::SetText(cardcount.Get(), fmt::format("{}/{}", _curEditorDeck.size(), _curEditorDeckCount));
}

void CardGameLibraryPanel::UpdateConfirmState() {
    Engine::Button* confirm = confirmEditorDeckBtn.Get();
    if (!confirm) return;
    // The colour tints the button's image: white shows it as it is, black darkens it when there is
    // nothing to save. The button still takes taps, and OnConfirmDeckBtnClick ignores them.
    const Engine::Color colour = isDeckSelecting ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
    PanelParts::ImageOf(confirm)->SetColor(colour);
    if (Engine::GameObject* img = PanelParts::Find<Engine::GameObject>(confirm->gameObject(), "img"))
        if (auto* image = img->GetComponent<Engine::Image>()) image->SetColor(colour);
}

// Saves only an edited deck that fills its unlocked slots exactly; with 8 unlocked, 7 cards bring
// up tip 7601 and the edits stay. Both tab indices go out plus one, as character and kind.
void CardGameLibraryPanel::OnConfirmDeckBtnClick() {
    if (!isDeckSelecting || !_cardProxy) return;
    if (static_cast<int>(_curEditorDeck.size()) != _curEditorDeckCount) {
        MessageTips::Show(DocModel::Instance().GetDocFormatById(7601, _curEditorDeckCount));
        return;
    }
    Engine::Ref<CardGameLibraryPanel> self(this);
    _cardProxy->RequestSaveDeck(_curchrDeckTableIndex + 1, _curTypeTableIndex + 1, _curEditorDeck, [self](bool saved) {
        CardGameLibraryPanel* panel = self.Get();
        // After a failed save isDeckSelecting stays true, so the edits are kept, the tabs stay
        // locked and the player can confirm again.
        if (!saved || !panel) return;
        MessageTips::Show(7602);
        if (panel->mData->fromEditor) {
            panel->CloseSelf(false);
            return;
        }
        panel->isDeckSelecting = false;
        panel->UpdateConfirmState();
        panel->RefreshShownCards();
        panel->RefreshSlots();
    });
}

void CardGameLibraryPanel::MoveEditor(bool shown, bool animated) {
    Engine::RectTransform* rect = editorRoot.Get();
    if (!rect) return;
    // Stops a move still under way. A hiding tween left running would pull against the new one
    // and, on ending, switch off an editor that has just been shown again.
    Engine::Tweens::Kill(kTweenId);
    // Parked below the screen's edge the editor is hidden: it shows as it starts to rise.
    if (shown) rect->gameObject()->SetActive(true);
    const Engine::Vector2 end{rect->anchoredPosition().x, shown ? kEditorShown : kEditorHidden};
    if (!animated) {
        rect->SetAnchoredPosition(end);
        if (!shown) rect->gameObject()->SetActive(false);
        return;
    }
    // The tween runs on after this method returns, so its callbacks reach the area through a Ref
    // and do nothing once it is gone.
    Engine::Ref<Engine::RectTransform> target(rect);
    auto tween = Engine::Tweens::To([target] { return target ? target->anchoredPosition() : Engine::Vector2{}; },
                                    [target](Engine::Vector2 v) {
                                        if (Engine::RectTransform* r = target.Get()) r->SetAnchoredPosition(v);
                                    },
                                    end, kMove)
                     .SetId(kTweenId)
                     .SetTarget(rect);
    // While sinking, the area stays active and is switched off only at the end; switched off at
    // once it would vanish without moving.
    if (!shown)
        tween.OnComplete([target] {
            if (Engine::RectTransform* r = target.Get()) r->gameObject()->SetActive(false);
        });
}

void CardGameLibraryPanel::SetListBottom(float bottom, bool animated) {
    Engine::RectTransform* rect = listRoot.Get();
    if (!rect) return;
    if (!animated) {
        // Only the lower edge moves; the left offset is carried over because SetOffsetMin sets
        // both.
        rect->SetOffsetMin({rect->offsetMin().x, bottom});
        return;
    }
    Engine::Ref<Engine::RectTransform> target(rect);
    Engine::Tweens::To([target] { return target ? target->offsetMin().y : 0.0f; },
                       [target](float v) {
                           if (Engine::RectTransform* r = target.Get()) r->SetOffsetMin({r->offsetMin().x, v});
                       },
                       bottom, kMove)
        .SetTarget(rect);
}

void CardGameLibraryPanel::OnEditorDeckBtnClick() {
    // Keeps the card list's scroll position through the refresh that opening a character deck sets
    // off.
    refreshReposMark = 0;
    _curchrDeckTableIndex = _curChrTableIndex;
    // Reloads the stored deck of that kind: earlier unsaved edits are gone.
    isDeckSelecting = false;
    MoveEditor(true, true);
    // Relies on isDeckSelecting having been cleared above, or the click would be turned away and
    // the old working copy would stay.
    if (TableGroup* group = typeTableGroup.Get()) group->OnTableClick(_curTypeTableIndex);
    isShowEditorDeck = true;
    UpdateConfirmState();
    SetListBottom(kListBottomEditing, true);
    // isShowEditorDeck was still false while the tab click redrew the cards, so they are drawn
    // once more now that CanDragCard and IsCardUsing answer for an open editor.
    RefreshShownCards();
}

// Leaves without saving. A panel opened for the editor closes altogether; otherwise it returns to
// browsing, and the edits go when the next opening loads the stored deck over _curEditorDeck.
void CardGameLibraryPanel::OnExitEditorDeckBtnClick() {
    if (mData->fromEditor) {
        CloseSelf(false);
        return;
    }
    SetListBottom(kListBottomBrowsing, true);
    // Without this a card tab tapped while browsing would go on loading decks into the hidden
    // editor.
    chrTableListener = nullptr;
    MoveEditor(false, true);
    isDeckSelecting = false;
    isShowEditorDeck = false;
    UpdateConfirmState();
    RefreshShownCards();
}

void CardGameLibraryPanel::OnBeforeDestroy() {
    // Ends the editor's move before the panel's objects go.
    Engine::Tweens::Kill(kTweenId);
    UIPanel::OnBeforeDestroy();
}

void CardGameLibraryPanel::ClearUIComponents() {
    bg = nullptr;
    topRoot = nullptr;
    tableGroup = nullptr;
    listRoot = nullptr;
    listview = nullptr;
    editorDeckBtn = nullptr;
    editorRoot = nullptr;
    removeCardFromDeck = nullptr;
    typeTableGroup = nullptr;
    chrTableGroup = nullptr;
    chrLoopListView = nullptr;
    comLoopListView = nullptr;
    // Points at one of the two slot lists released above, so it has to be dropped along with them;
    // slotList and RefreshSlots then find null.
    _curLoopList = nullptr;
    cardcount = nullptr;
    confirmEditorDeckBtn = nullptr;
    exitEditorDeckBtn = nullptr;
    dragRoot_ = nullptr;
}

void CardGameLibraryPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameLibraryPanel:] framework messages are not supported ({})", eventId);
}

Engine::LoopListView* CardGameLibraryPanel::cardList() const { return listview.Get(); }
Engine::LoopListView* CardGameLibraryPanel::slotList() const { return _curLoopList.Get(); }
Engine::Text* CardGameLibraryPanel::cardCountText() const { return cardcount.Get(); }
TableGroup* CardGameLibraryPanel::cardTabs() const { return tableGroup.Get(); }
TableGroup* CardGameLibraryPanel::typeTabs() const { return typeTableGroup.Get(); }
TableGroup* CardGameLibraryPanel::chrDeckTabs() const { return chrTableGroup.Get(); }

}  // namespace Norvane
