/*
 * Prepares one stage of the card battle: it shows the player's deck against the enemy's card or
 * board, then starts the battle or finishes the stage at once. RefreshCardData takes the deck from
 * the proxy and picks the page; RefreshData then draws the enemy deck, fills that page through
 * InitChrTable (modes 1 and 4) or InitComTable (modes 2 and 3) and decides whether the stage is
 * playable. The start handlers check playable, the deck and the plays left before OpenBattle
 * passes both decks on. Card views come from CardGamePool and go back in OnClose.
 */
#include "battle/screens/CardGameHealingEntrancePanel.h"

#include "ui/panels/PanelParts.h"
#include "battle/data/CardGameProxy.h"
#include "battle/data/CardsModel.h"
#include "battle/data/DeckCardModel.h"
#include "battle/data/DeckModel.h"
#include "battle/data/MissionModel.h"
#include "battle/data/MissionType.h"
#include "battle/data/RandomDeckCardModel.h"
#include "battle/model/CardGameBoardLayout.h"
#include "battle/screens/CardGameBattlePanel.h"
#include "battle/screens/CardGameBattlePanelData.h"
#include "battle/screens/CardGameCombatSettlementPanel.h"
#include "battle/screens/CardGameCombatSettlementPanelData.h"
#include "battle/screens/CardGameHealingEntrancePanelData.h"
#include "battle/screens/CardGameLibraryPanel.h"
#include "battle/screens/CardGameLibraryPanelData.h"
#include "battle/screens/CardGamePlays.h"
#include "battle/screens/CardGameTabs.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardDeckItem.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameChessBoard.h"
#include "battle/views/UObjectPool.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "items/store/ItemProxy.h"
#include "mail/DialogItems.h"
#include "protocol/SprotoType/DHEachDataDetail.h"
#include "protocol/SprotoType/DreamEachData.h"
#include "protocol/SprotoType/GoldAndEXPEachData.h"
#include "protocol/SprotoType/LYMJEachCardGroup.h"
#include "tables/DocModel.h"
#include "ui/dialogs/HelpPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(CardGameHealingEntrancePanel)

namespace {

constexpr Engine::Vector2 kSlotRow{130, 180};

// A null list becomes an empty deck. The ids are copied, so the panel's deck does not change along
// with the proxy's record.
std::vector<int> CopyIds(const sproto::List<std::int32_t>& ids) {
    return ids ? std::vector<int>(ids->begin(), ids->end()) : std::vector<int>{};
}

struct DreamFragment {
    const char* icon;
    int itemId;
};
// Indexed by character number minus one, so the order matters: character 2 takes slot 1, with
// icon_dream_dreamfragment06 and item 29101.
constexpr std::array<DreamFragment, 4> kDreamFragments{{{"icon_dream_dreamfragment05", 19101},
                                                        {"icon_dream_dreamfragment06", 29101},
                                                        {"icon_dream_dreamfragment07", 39101},
                                                        {"icon_dream_dreamfragment08", 49101}}};

// Colours the button's own picture and, where there is one, the picture of its child "img", so
// that both parts show the same state.
void Tint(Engine::Button* button, bool white) {
    if (!button) return;
    const Engine::Color colour = white ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
    PanelParts::ImageOf(button)->SetColor(colour);
    if (Engine::GameObject* img = PanelParts::Find<Engine::GameObject>(button->gameObject(), "img"))
        if (auto* image = img->GetComponent<Engine::Image>()) image->SetColor(colour);
}

}  // namespace

// Looks the part up by path on each call and stores nothing, so the texts and buttons reached this
// way need no line in ClearUIComponents.
Engine::Text* CardGameHealingEntrancePanel::text(const char* name) const {
    return PanelParts::Get<Engine::Text>(gameObject(), name);
}

Engine::Button* CardGameHealingEntrancePanel::button(const char* name) const {
    return PanelParts::Get<Engine::Button>(gameObject(), name);
}

// Binds the parts and chooses the page; the contents are drawn by RefreshData in OnShow.
// RefreshCardData has to run before SetTable, because it sets _typeIndex. A missing Mission row is
// only logged here: _Mission stays null, and RefreshData stops on it.
void CardGameHealingEntrancePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardGameHealingEntrancePanelData>(data);
    _cardProxy = ProxyManager::GetProxy<CardGameProxy>();
    for (const char* name : {"closeBtn", "helpBtn", "startHealingBtn", "startMemoryBtn", "quickFinishBtn", "editorDeckBtn"})
        button(name);
    typeTableGroup = PanelParts::Get<TableGroup>(this, "typeTableGroup");
    chrLoopListView = PanelParts::List(this, "chrLoopListView", {700, 200});
    dreamframeroot = PanelParts::Get<Engine::GameObject>(this, "dreamframeroot", PanelParts::kHidden);
    dreamframeicon = PanelParts::Get<Engine::Image>(this, "dreamframeroot/dreamframeicon");
    enemyNumbg = PanelParts::Get<Engine::GameObject>(this, "enemyNumbg", PanelParts::kHidden);
    cardroot = PanelParts::Get<Engine::Transform>(this, "cardroot");
    chessroot = PanelParts::Get<Engine::Transform>(this, "chessroot");

    Engine::LoopListView* list = chrLoopListView.Get();
    if (list) {
        // The arrangement is set only while the list is not yet initialised, and so before
        // InitListView below.
        if (!list->initialized()) list->SetArrangement(Engine::LoopListView::Arrangement::LeftToRight);
        PanelParts::RowTemplate<CardGameCardDeckItem>(list, CardGameCardDeckItem::kTemplate, kSlotRow,
                                                      [](CardGameCardDeckItem& row) {
                                                          CardGameCardDeckItem::BuildParts(row.gameObject());
                                                      });
        Engine::Ref<CardGameHealingEntrancePanel> self(this);
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            CardGameHealingEntrancePanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    }
    if (TableGroup* group = typeTableGroup.Get()) {
        EnsureCardGameTabs(group, 2,
                           {PanelParts::Get<TableView>(group->gameObject(), "page0"),
                            PanelParts::Get<TableView>(group->gameObject(), "page1")});
        // No click callback is given, because the page follows from the mode and is chosen in code
        // with SetTable.
        group->InitChild(0, nullptr);
    }
    _Mission = MissionModel::Instance().GetMissionById(mData->missionId);
    if (!_Mission) ShowLog(fmt::format("stage {} has no Mission row", mData->missionId));
    RefreshCardData();
    if (TableGroup* group = typeTableGroup.Get()) group->SetTable(_typeIndex);
    PanelParts::SetShown(enemyNumbg.Get(), _typeIndex == 1);
}

void CardGameHealingEntrancePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(button("closeBtn"), this, [this] { OncloseBtnClick(); });
    UIInput::AddOnClickEvent(button("helpBtn"), this, [this] { OnHelpBtnClick(); });
    UIInput::AddOnClickEvent(button("startHealingBtn"), this, [this] { OnStartHealingBtnClick(); });
    UIInput::AddOnClickEvent(button("startMemoryBtn"), this, [this] { OnStartMemoryBtnClick(); });
    UIInput::AddOnClickEvent(button("quickFinishBtn"), this, [this] { OnQuickFinishBtnClick(); });
    UIInput::AddOnClickEvent(button("editorDeckBtn"), this, [this] { OnEditorDeckBtnClick(); });
    subscriptions_.Listen<&CardGameHealingEntrancePanel::OnCardGameDataUpdate>(GameSystemEvents::OnCardGameDataUpdate, this);
}

// The deck comes first: RefreshData draws from _curEditorDeck and the rarity counts, and in the
// other order it would show the deck from before the update.
void CardGameHealingEntrancePanel::OnCardGameDataUpdate(int, const EventArgs&) {
    ShowLog("OnCardGameDataUpdate");
    RefreshCardData();
    RefreshData();
}

void CardGameHealingEntrancePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RefreshData();
}

// Modes 1 and 4 use the deck of one character and page 0, modes 2 and 3 a deck per mode and page
// 1. When the proxy has no character deck, the deck already held is kept; without a gold or exp
// record it is emptied. Only page 1 shows the rarity counts, so modes 1 and 4 return before
// counting.
void CardGameHealingEntrancePanel::RefreshCardData() {
    const int mode = mData->type;
    if (mode == 1 || mode == 4) {
        if (auto deck = _cardProxy ? _cardProxy->GetChrCards(mData->chr) : nullptr) _curEditorDeck = CopyIds(deck->id_list());
        _typeIndex = 0;
        return;
    }
    if (mode == 2 || mode == 3) {
        auto shared = !_cardProxy ? nullptr : mode == 2 ? _cardProxy->GetGoldStageInfo() : _cardProxy->GetExpStageInfo();
        _curEditorDeck = shared ? CopyIds(shared->cardgroup()) : std::vector<int>{};
        _typeIndex = 1;
    }
    // Counted from zero on each run, since updates repeat it. Rarities 0, 1, 1 and 3 give nowCount
    // 1, rCount 2, srCount 0 and ssrCount 1. A card without a table row, or with another rarity,
    // is left out, so the total in InitComTable can be smaller than the deck.
    nowCount = rCount = srCount = ssrCount = 0;
    for (int id : _curEditorDeck) {
        const Cards* card = CardsModel::Instance().GetCardsById(id);
        switch (card ? card->rare : -1) {
            case 0: ++nowCount; break;
            case 1: ++rCount; break;
            case 2: ++srCount; break;
            case 3: ++ssrCount; break;
            default: break;
        }
    }
}

// Works out the enemy side and redraws the page of the mode. playable is cleared first and set
// again only when an enemy deck was found, so an early return for a missing Mission row leaves
// both start handlers without effect.
void CardGameHealingEntrancePanel::RefreshData() {
    playable = false;
    if (!_Mission) return;
    const Mission& stage = *_Mission;
    const DocModel& docs = DocModel::Instance();
    _EnemyShowCardId = stage.cardsId;
    const int mode = mData->type;
    switch (mode) {
        case 1: {
            InitChrTable(CardGameCard::kInfected);
            const DeckCard* deck = DeckCardModel::Instance().GetDeckCardById(stage.deck1);
            if (!deck) ShowLog(fmt::format("stage {} has no DeckCard row {}", stage.id, stage.deck1));
            // Mode 1 takes its enemy deck from a fixed table row, with the card ids separated by
            // semicolons; the other modes ask RandomDeckCardModel.
            _EnemyDeckCard = deck ? StringHelper::String2IdList(deck->deckCards, ';') : std::vector<int>{};
            playable = deck != nullptr;
            PanelParts::SetText(text("missionDesc"), docs.GetDocContentById(7608));
            ShowRewardText();
            PanelParts::SetShown(dreamframeroot.Get(), false);
            PanelParts::SetShown(button("quickFinishBtn"), false);
            break;
        }
        case 2:
        case 3: {
            // The deck is asked for again on each refresh, and the battle gets the one from the
            // last refresh. Only mode 2 passes the stage's moneyCards on; mode 3 passes -1.
            _EnemyDeckCard = RandomDeckCardModel::Instance().GetRandomCards(stage.deck1, mode, mode == 2 ? stage.moneyCards : -1);
            playable = !_EnemyDeckCard.empty();
            if (!playable) ShowLog(fmt::format("stage {} has no RandomDeckCard row {}", stage.id, stage.deck1));
            InitComTable();
            PanelParts::SetText(text("missionDesc"), docs.GetDocContentById(mode == 2 ? 7609 : 7610));
            ShowRewardText();
            PanelParts::SetShown(dreamframeroot.Get(), false);
            ShowQuickFinishState();
            break;
        }
        case 4: {
            _EnemyDeckCard = RandomDeckCardModel::Instance().GetRandomCards(stage.deck1, 4, -1);
            playable = !_EnemyDeckCard.empty();
            if (!playable) ShowLog(fmt::format("stage {} has no RandomDeckCard row {}", stage.id, stage.deck1));
            else _EnemyShowCardId = _EnemyDeckCard.back();
            InitChrTable(0);
            PanelParts::SetText(text("missionDesc"), docs.GetDocContentById(7611));
            ShowRewardText();
            PanelParts::SetShown(dreamframeroot.Get(), true);
            ShowQuickFinishState();
            // Keeps the index within the four entries; for another character number the icon and
            // count stay as they were.
            if (mData->chr >= 1 && mData->chr <= 4) {
                const DreamFragment& fragment = kDreamFragments[static_cast<std::size_t>(mData->chr - 1)];
                PanelParts::SetAtlasSprite(dreamframeicon.Get(), fragment.icon);
                const ItemProxy* bag = ProxyManager::GetProxy<ItemProxy>();
                const int count = bag ? bag->GetItemCount(fragment.itemId) : 0;
                PanelParts::SetText(text("dreamframeroot/dreamcount"), fmt::format("{}", count));
            }
            break;
        }
        default: return;
    }
    // Only a stage whose rows are all there can be started.
    PanelParts::SetShown(button("startHealingBtn"), playable && _typeIndex == 0);
    // _typeIndex is either 0 or 1 for the modes handled here, so at most one of the two start
    // buttons is shown.
    PanelParts::SetShown(button("startMemoryBtn"), playable && _typeIndex == 1);
}

// "-1" in the table means no reward text and is shown as an empty one. _Mission is used untested,
// so this may run only after RefreshData has checked it.
void CardGameHealingEntrancePanel::ShowRewardText() {
    PanelParts::SetText(text("rewarddesc"), _Mission->rewardDoc == "-1" ? std::string() : _Mission->rewardDoc);
}

// Only the colour tells whether the quick finish is open. The button is shown either way, and
// OnQuickFinishBtnClick tests mopup again and answers with a toast.
void CardGameHealingEntrancePanel::ShowQuickFinishState() {
    Engine::Button* quick = button("quickFinishBtn");
    PanelParts::SetShown(quick, true);
    auto stage = _cardProxy ? _cardProxy->GetStageInfo(_Mission->id) : nullptr;
    Tint(quick, stage && stage->mopup() == 1);
}

// Fills page 0. The enemy's card view is rented on the first run and reused until OnClose returns
// it; without the test each data update would rent one more. Its Dragable is switched off because
// the card is only for show.
void CardGameHealingEntrancePanel::InitChrTable(int infected) {
    if (!_CardGameCard)
        if (CardGamePool* pool = CardGamePool::Instance()) {
            _CardGameCard = pool->Rent(cardroot.Get());
            if (CardGameCard* view = _CardGameCard.Get())
                if (auto* drag = view->GetComponent<Dragable>()) drag->SetEnabled(false);
        }
    if (mData->type == 1) {
        // Mode 1 shows no count of daily plays, and OnStartHealingBtnClick asks for none in that
        // mode either.
        PanelParts::SetText(text("tips2"), std::string());
    } else if (mData->type == 4) {
        auto dream = _cardProxy ? _cardProxy->GetDreamlandStageInfo() : nullptr;
        day_left_count = dream ? dream->day_num() : 0;
        day_can_buy_count = dream ? dream->day_buy_num() : 0;
        PanelParts::SetText(text("tips2"), fmt::format("今日剩余次数:{}", day_left_count));
    }
    // The list gets one slot per card of a full character deck, however many cards the deck holds
    // now; OnGetItemByIndex fills the rest with card id 0.
    unlockCount = CardGameProxy::CharacterDeckSize;
    if (CardGameCard* view = _CardGameCard.Get()) view->Init(_EnemyShowCardId, nullptr, infected, -1, nullptr);
    if (Engine::LoopListView* list = chrLoopListView.Get()) {
        list->SetListItemCount(unlockCount, true);
        list->RefreshAllShownItem();
    }
}

// Fills page 1: rarity counts, deck size, plays left and the board preview. It relies on the
// counts from the last RefreshCardData.
void CardGameHealingEntrancePanel::InitComTable() {
    PanelParts::SetText(text("nowcount"), fmt::format("{}", nowCount));
    PanelParts::SetText(text("ssrcount"), fmt::format("{}", ssrCount));
    PanelParts::SetText(text("srcount"), fmt::format("{}", srCount));
    PanelParts::SetText(text("rcount"), fmt::format("{}", rCount));
    int next = 0;
    // unlockCount serves as the required deck size here and is also named in the toast for an
    // incomplete deck. With 12 cards counted and 15 required the text reads 12/15 in colour 1;
    // colour 0 is used only when the two are equal.
    unlockCount = DeckModel::Instance().GetUnLockCount(mData->type, _cardProxy ? _cardProxy->GetMyCards() : nullptr, next);
    const int total = nowCount + rCount + srCount + ssrCount;
    PanelParts::SetText(text("cardcount"), fmt::format("牌组数量<color={}>{}/{}</color>",
                                                       txtColCfg[total == unlockCount ? 0 : 1], total, unlockCount));
    auto shared = !_cardProxy ? nullptr : mData->type == 2 ? _cardProxy->GetGoldStageInfo() : _cardProxy->GetExpStageInfo();
    day_left_count = shared ? shared->day_num() : 0;
    day_can_buy_count = shared ? shared->day_buy_num() : 0;
    PanelParts::SetText(text("tips"), fmt::format("今日剩余次数:{}", day_left_count));
    // The board is made on the first run and kept for later refreshes. If its template cannot be
    // loaded, the reference stays null and the page is drawn without a preview.
    if (!_CardGameChessBoard) {
        auto tpl = Engine::Resources::LoadTemplate(CardGameChessBoard::kTemplate);
        Engine::GameObject* go = tpl ? Engine::Instantiate(*tpl, chessroot.Get() ? chessroot->gameObject() : gameObject()) : nullptr;
        if (go) {
            go->SetName("CardGameChessBoard");
            go->transform()->SetLocalPosition({0, 0, 0});
            go->transform()->SetLocalScale({1, 1, 1});
            _CardGameChessBoard = go->GetOrAddComponent<CardGameChessBoard>();
        }
    }
    // The cards of the last refresh are taken off before the cells are rebuilt. InitChessBoard
    // below receives the address of previewBoard_, so the vector is a member and not a local that
    // would end with this method.
    if (CardGameChessBoard* board = _CardGameChessBoard.Get()) board->RecycleChessBoardCard();
    previewBoard_.clear();
    for (int i = 0; i < 9; ++i) {
        CardGameCardBoardInfo cell;
        cell.boardId = i;
        cell.set_cardId(-1);
        cell.board_type = CardGameCardBoardInfo::kNone;
        cell.board_state = CardGameCardBoardInfo::kEmpty;
        cell.missionId = -1;
        // Cell 4 is the middle one of 0 to 8 and alone holds a card, the enemy's; the other eight
        // stay empty.
        if (i == 4) {
            cell.set_cardId(_EnemyShowCardId);
            cell.board_type = CardGameCardBoardInfo::kEnemy;
        }
        previewBoard_.push_back(std::move(cell));
    }
    PanelParts::SetText(text("enemyNumbg/enemyNum"), fmt::format("x{}", _Mission->moneyCards));
    if (CardGameChessBoard* board = _CardGameChessBoard.Get()) {
        board->InitChessBoard(&previewBoard_, *CardGameBoardLayout::LayoutOf(mData->type),
                              *CardGameBoardLayout::LockedSidesOf(mData->type), nullptr, 0, nullptr);
        // A preview: no card is laid on it.
        for (int i = 0; i < 9; ++i) {
            board->RefreshChessBoardImmediately(i);
            if (CardGameCardBoard* cell = board->cell(i)) cell->SetBoardCanDrop(false);
        }
    }
}

// The index is not checked against the deck's length, because slots beyond it are wanted: in a
// deck of 6 cards, index 5 shows the last card and index 6 gets card id 0. Dragging is off, as the
// deck is edited on the library screen.
Engine::LoopListViewItem* CardGameHealingEntrancePanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    if (!list || index < 0) return nullptr;
    Engine::LoopListViewItem* item = list->NewListViewItem(CardGameCardDeckItem::kTemplate);
    if (!item) return nullptr;
    item->gameObject()->SetName(fmt::format("{}{}", CardGameCardDeckItem::kTemplate, index + 1));
    auto* row = item->GetOrAddComponent<CardGameCardDeckItem>();
    row->SetPanel(this);
    CGDeckListData slot;
    slot.cardId = index < static_cast<int>(_curEditorDeck.size()) ? _curEditorDeck[static_cast<std::size_t>(index)] : 0;
    slot.initCanDrag = false;
    row->SetItemData(std::any(slot), index, -1);
    return item;
}

// Starts modes 1 and 4, of which only mode 4 needs a play left. Without one, the handler passes
// itself to the purchase as the continuation; when called again it repeats all checks, so a deck
// changed meanwhile is tested too.
void CardGameHealingEntrancePanel::OnStartHealingBtnClick() {
    if (!playable) return;
    if (!DeckComplete()) {
        MessageTips::Show(DocModel::Instance().GetDocFormatById(7601, unlockCount));
        return;
    }
    if (mData->type == 4 && day_left_count < 1) {
        Engine::Ref<CardGameHealingEntrancePanel> self(this);
        FullEnergy([self] {
            if (CardGameHealingEntrancePanel* p = self.Get()) p->OnStartHealingBtnClick();
        });
        return;
    }
    OpenBattle();
}

// The counterpart for modes 2 and 3. Both have daily plays, so the count is checked without asking
// for the mode.
void CardGameHealingEntrancePanel::OnStartMemoryBtnClick() {
    if (!playable) return;
    if (!DeckComplete()) {
        MessageTips::Show(DocModel::Instance().GetDocFormatById(7601, unlockCount));
        return;
    }
    if (day_left_count < 1) {
        Engine::Ref<CardGameHealingEntrancePanel> self(this);
        FullEnergy([self] {
            if (CardGameHealingEntrancePanel* p = self.Get()) p->OnStartMemoryBtnClick();
        });
        return;
    }
    OpenBattle();
}

// The battle's record gets its own copies of both decks, since this panel closes right after
// opening the battle. mainCardId is the card shown here, which in mode 4 comes from the enemy
// deck.
void CardGameHealingEntrancePanel::OpenBattle() {
    auto data = std::make_shared<CardGameBattlePanelData>();
    data->missionId = mData->missionId;
    data->playerDeckCardLst = _curEditorDeck;
    data->enemyDeckCardLst = _EnemyDeckCard;
    data->mainCardId = _EnemyShowCardId;
    UIMgr::OpenPanel<CardGameBattlePanel>(UILevel::Level2, data, {}, {}, false, true);
    CloseSelf(false);
}

void CardGameHealingEntrancePanel::FullEnergy(std::function<void()> continuation) {
    CardGamePlays::Buy(mData->type, std::move(continuation));
}

// Requires mopup 1 first, so a purchase is not offered for a stage that cannot be finished this
// way. Mode 1 has no quick finish and returns before the plays are looked at.
void CardGameHealingEntrancePanel::OnQuickFinishBtnClick() {
    if (!_Mission || !_cardProxy) return;
    auto stage = _cardProxy->GetStageInfo(_Mission->id);
    if (!stage || stage->mopup() != 1) {
        MessageTips::Show(std::string(kNotPerfect));
        return;
    }
    if (mData->type == 1) return;
    Engine::Ref<CardGameHealingEntrancePanel> self(this);
    if (day_left_count < 1) {
        FullEnergy([self] {
            if (CardGameHealingEntrancePanel* p = self.Get()) p->OnQuickFinishBtnClick();
        });
        return;
    }
    const int cardId = _Mission->cardsId;
    const int hitcount = _Mission->moneyCards;
    // The two numbers are captured by value and the panel not at all, so the answer may arrive
    // after this panel has closed. A status other than 1 opens nothing.
    auto settle = [cardId, hitcount](int status, const CardGameProxy::ItemList& items) {
        if (status != 1) return;
        auto data = std::make_shared<CardGameCombatSettlementPanelData>();
        data->result = 1;
        // With result 1 the settlement screen chooses its effect by this id:
        // "Effect_CardGame_Win01" for -1, otherwise "Effect_CardGame_Win02". A moneyCards of 3 is
        // shown there as X3.
        data->cardId = cardId;
        data->hitcount = hitcount;
        data->rewards = items;
        UIMgr::OpenPanel<CardGameCombatSettlementPanel>(UILevel::Level2, data, {}, {}, false, false);
    };
    switch (mData->type) {
        case 2: _cardProxy->RequestFinishGold(mData->missionId, 999, settle); break;
        case 3: _cardProxy->RequestFinishExp(mData->missionId, 999, settle); break;
        case 4:
            // The Dreamland answer carries items but no status, and they are shown in a reward box
            // instead of the settlement screen.
            _cardProxy->RequestFinishDream(mData->missionId, 999, [](const CardGameProxy::ItemList& items) {
                MessageBox::ShowReward(std::string(), std::string(), DialogItemsOf(items));
            });
            break;
        default: break;
    }
}

// The library counts its tabs from 0: character 3 becomes chrTableIndex 2, mode 2 becomes
// typeTableIndex 1 and mode 3 becomes 2, while modes 1 and 4 share 0.
void CardGameHealingEntrancePanel::OnEditorDeckBtnClick() {
    auto data = std::make_shared<CardGameLibraryPanelData>();
    data->chrTableIndex = mData->chr - 1;
    data->typeTableIndex = mData->type == 2 ? 1 : mData->type == 3 ? 2 : 0;
    data->showEditor = true;
    data->fromEditor = true;
    UIMgr::OpenPanel<CardGameLibraryPanel>(UILevel::Level2, data, {}, {}, false, true);
}

// Goes by the type in the Mission row and not by the mode of the open record. Without a row the
// type is 0, which has no help text, so nothing opens.
void CardGameHealingEntrancePanel::OnHelpBtnClick() {
    const int type = _Mission ? _Mission->type : 0;
    const int doc = type == 1 ? 7607 : type == 2 ? 7604 : type == 3 ? 7605 : type == 4 ? 7606 : 0;
    if (doc == 0) return;
    auto data = std::make_shared<HelpPanelData>();
    data->content = DocModel::Instance().GetDocContentById(doc);
    UIMgr::OpenPanel<HelpPanel>(UILevel::Level3, data, {}, {}, false, false);
}

void CardGameHealingEntrancePanel::OncloseBtnClick() { CloseSelf(false); }

// Pooled card views have to go back before the panel's objects are destroyed, or the pool would
// lose them. Each reference is cleared after its view is returned, so that the same view is not
// handed back twice.
void CardGameHealingEntrancePanel::OnClose() {
    if (CardGameCard* view = _CardGameCard.Get()) CardGamePool::RecycleObj(view);
    _CardGameCard = nullptr;
    if (CardGameChessBoard* board = _CardGameChessBoard.Get()) board->RecycleChessBoardCard();
    // The slots' views go back too: the rows go with the panel.
    if (Engine::GameObject* root = gameObject())
        for (CardGameCardDeckItem* row : root->GetComponentsInChildren<CardGameCardDeckItem>(true)) {
            if (CardGameCard* view = row->_CardGameCard.Get()) CardGamePool::RecycleObj(view);
            row->_CardGameCard = nullptr;
        }
}

// Covers the parts bound in InitUI; the rented card view is not among them, as OnClose returns and
// clears it.
void CardGameHealingEntrancePanel::ClearUIComponents() {
    typeTableGroup = nullptr;
    chrLoopListView = nullptr;
    dreamframeroot = nullptr;
    dreamframeicon = nullptr;
    enemyNumbg = nullptr;
    cardroot = nullptr;
    chessroot = nullptr;
}

void CardGameHealingEntrancePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameHealingEntrancePanel:] framework messages are not supported ({})", eventId);
}

Engine::LoopListView* CardGameHealingEntrancePanel::deckList() const { return chrLoopListView.Get(); }
CardGameCard* CardGameHealingEntrancePanel::enemyCard() const { return _CardGameCard.Get(); }
CardGameChessBoard* CardGameHealingEntrancePanel::boardPreview() const { return _CardGameChessBoard.Get(); }

}  // namespace Norvane
