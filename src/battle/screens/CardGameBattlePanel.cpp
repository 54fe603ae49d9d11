/*
 * Runs one card battle on screen, from building the board to reporting the result. InitUI binds
 * the parts and calls StartGame, which starts the turn loop as a coroutine. In each turn SomeoneDo
 * fills _pos, _cardId and _isSkip, Do places the card and CheckRule fights its neighbours, while
 * the battle object holds the cells, the decks and the cursor. The player's move comes from
 * DropCardToBoard, which sets the _moveNext flag the loop waits for. After the last turn
 * HandleResult sends the report for the mode, and the reply opens a settlement whose closing leads
 * to closing this screen.
 */
#include "battle/screens/CardGameBattlePanel.h"

#include "battle/data/CardGameProxy.h"
#include "battle/data/CardsModel.h"
#include "battle/data/MissionModel.h"
#include "battle/data/MissionType.h"
#include "battle/model/CardGameBoardLayout.h"
#include "battle/model/CardGameCaptureRule.h"
#include "battle/model/CardGameFactory.h"
#include "battle/screens/CardGameBattlePanelData.h"
#include "battle/screens/CardGameCombatSettlementPanel.h"
#include "battle/screens/CardGameCombatSettlementPanelData.h"
#include "battle/screens/CardGameHealingSettlementPanelData.h"
#include "battle/screens/OpenPanelByName.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameChessBoard.h"
#include "battle/views/CardGameFightingCardItem.h"
#include "battle/views/IFightingAnimator.h"
#include "battle/views/UObjectPool.h"
#include "chat/whisper/WhisperBubble.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/Developer.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guide/GuidePanel.h"
#include "guide/RectGuideCtrl.h"
#include "mail/DialogItems.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/GuideActionModel.h"
#include "ui/dialogs/HelpPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Norvane {
namespace {

// Opened by name and not by type, so this panel needs only the settlement's data header and can
// carry on when the open fails.
constexpr const char* kHealingSettlement = "CardGameHealingSettlementPanel";

// The modes fall into two families, and most displays depend on which one is running. A mode
// outside both, such as the 0 that mode() gives without a stage, belongs to neither.
bool IsCapture(int mode) {
    return mode == static_cast<int>(MissionType::HealingSpace) || mode == static_cast<int>(MissionType::Dreamland);
}
bool IsValue(int mode) {
    return mode == static_cast<int>(MissionType::Cognize) || mode == static_cast<int>(MissionType::Memory);
}

// A part that was not found is passed over, so callers need no check of their own.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void OpenSettlement(std::shared_ptr<CardGameCombatSettlementPanelData> data) {
    UIMgr::OpenPanel<CardGameCombatSettlementPanel>(UILevel::Level2, std::move(data), {}, {}, false, false);
}

// The answer of a finished Gold or Memory battle that beat `beaten` cards: its settlement, whose
// close closes the battle.
CardGameProxy::StatusItemsCallback SettlementOfBeaten(Engine::Ref<CardGameBattlePanel> self, int beaten, int cardsId) {
    // Runs when the reply arrives, which may be after the player has left. It therefore holds a
    // Ref and not this, and stops unless the panel still exists and is open.
    return [self, beaten, cardsId](int status, const CardGameProxy::ItemList& items) {
        CardGameBattlePanel* panel = self.Get();
        if (!panel || !panel->IsOpen()) return;
        auto data = std::make_shared<CardGameCombatSettlementPanelData>();
        data->result = status == 1 ? 1 : 0;
        data->cardId = cardsId;
        data->hitcount = beaten;
        data->rewards = items;
        // The screen is checked again here because it may have closed while the settlement was up.
        data->callback = [self] {
            if (CardGameBattlePanel* p = self.Get(); p && p->IsOpen()) p->CloseSelf(false);
        };
        OpenSettlement(std::move(data));
    };
}

}  // namespace

// Gives 0 until StartGame has found the stage, so code that depends on the mode must run after
// that.
int CardGameBattlePanel::mode() const { return _MissionInfo ? _MissionInfo->type : 0; }

Engine::Transform* CardGameBattlePanel::dragRoot() const { return dragRoot_.Get(); }

Engine::GameObject* CardGameBattlePanel::part(const std::string& name) const {
    return gameObject() ? PanelParts::Find<Engine::GameObject>(gameObject(), name) : nullptr;
}

// The strings are paths inside the panel's object tree, so an object renamed or moved there must
// be changed here as well. Each field set here is cleared in ClearUIComponents; keep the two lists
// in step.
void CardGameBattlePanel::BindParts() {
    Engine::GameObject* root = gameObject();
    bg = PanelParts::Get<Engine::RawImage>(root, "bg");
    topRoot = PanelParts::Get<CommonTopBarInfo>(root, "topRoot");
    helpBtn = PanelParts::Get<Engine::GameObject>(root, "helpBtn");
    chessboardroot = PanelParts::Get<Engine::Transform>(root, "chessboardroot");
    enemycardbg = PanelParts::Get<Engine::GameObject>(root, "enemycardbg");
    enemycardroot = PanelParts::Get<Engine::Transform>(root, "enemycardroot");
    enemyNumbg = PanelParts::Get<Engine::GameObject>(root, "enemyNumbg");
    enemyNum = PanelParts::Get<Engine::Text>(root, "enemyNumbg/enemyNum");
    enemyTalk = PanelParts::Get<WhisperBubble>(root, "enemyTalk");
    chrLoopListView = PanelParts::Get<Engine::LoopListView>(root, "chrLoopListView");
    dragRoot_ = PanelParts::Get<Engine::Transform>(root, "dragRoot");
    playeranchor = PanelParts::Get<Engine::Transform>(root, "playeranchor");
    playerTalk = PanelParts::Get<WhisperBubble>(root, "playeranchor/playerTalk");
    healingInfoRoot = PanelParts::Get<Engine::GameObject>(root, "healingInfoRoot");
    fightingInfoRoot = PanelParts::Get<Engine::GameObject>(root, "fightingInfoRoot");
    fightingRight = PanelParts::Get<Engine::GameObject>(root, "fightingInfoRoot/fightingRight");
    rewardcardroot = PanelParts::Get<Engine::Transform>(root, "fightingInfoRoot/fightingRight/rewardcardroot");
    rewardcount = PanelParts::Get<Engine::Text>(root, "fightingInfoRoot/fightingRight/rewardcount");
    fightingLeft = PanelParts::Get<Engine::GameObject>(root, "fightingInfoRoot/fightingLeft");
    handcount = PanelParts::Get<Engine::Text>(root, "fightingInfoRoot/fightingLeft/handcount");
}

void CardGameBattlePanel::InitUI(const UIDataPtr& data) {
    // Comes before StartGame, which reads the stage and both decks from mData.
    mData = UIData::As<CardGameBattlePanelData>(data);
    BindParts();
    Engine::Ref<CardGameBattlePanel> self(this);
    if (Engine::LoopListView* list = chrLoopListView.Get()) {
        // The list starts with no rows because the decks are not loaded yet; RefreshPlayerView
        // sets the count later. The list keeps this callback, so it goes through a Ref and gives
        // no row once the panel is gone.
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            CardGameBattlePanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    }
    UIEffects::InitPanelEffect(transform(), LayerSortIndex());
    StartGame();
}

// The back button runs the same handler as the Escape key in Update, so both ways out behave
// alike.
void CardGameBattlePanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot.Get())
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { OnBackBtnClick(); });
    if (Engine::GameObject* help = helpBtn.Get())
        UIInput::AddOnClickEvent(help->GetOrAddComponent<Engine::Button>(), this, [this] { OnHelpBtnClick(); });
}

// Drops just the references that BindParts made. Cards rented from the pool are not in this list,
// because OnClose has to hand them back.
void CardGameBattlePanel::ClearUIComponents() {
    bg = nullptr;
    topRoot = nullptr;
    helpBtn = nullptr;
    chessboardroot = nullptr;
    enemycardbg = nullptr;
    enemycardroot = nullptr;
    enemyNumbg = nullptr;
    enemyNum = nullptr;
    enemyTalk = nullptr;
    chrLoopListView = nullptr;
    dragRoot_ = nullptr;
    playeranchor = nullptr;
    playerTalk = nullptr;
    healingInfoRoot = nullptr;
    fightingInfoRoot = nullptr;
    fightingRight = nullptr;
    rewardcardroot = nullptr;
    rewardcount = nullptr;
    fightingLeft = nullptr;
    handcount = nullptr;
}

// Play is driven by callbacks and the turn loop, so a framework message is logged as an error and
// dropped.
void CardGameBattlePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameBattlePanel:] framework messages are not supported ({})", eventId);
}

// ---- set-up ----

void CardGameBattlePanel::StartGame() {
    // The early returns below leave _gameStarted false and the loop unstarted, so PlayerCanDoChess
    // keeps answering false.
    _MissionInfo = MissionModel::Instance().GetMissionById(mData->missionId);
    if (!_MissionInfo) {
        ShowLog(fmt::format("no stage {}; the battle cannot start", mData->missionId));
        return;
    }
    _cardProxy = ProxyManager::GetProxy<CardGameProxy>();
    const int type = _MissionInfo->type;
    // The battle has to be built before any view, since the board view is given the address of its
    // cells and the counters read its decks.
    if (!battle.Start(type, mData->playerDeckCardLst, mData->enemyDeckCardLst)) {
        ShowLog(fmt::format("the board of stage {} (mode {}) cannot be built", _MissionInfo->id, type));
        return;
    }
    _gameStarted = true;

    // The board view is made only if there is none yet. Without a template the battle still runs,
    // because each use of the view below tests for it first.
    if (!_CardGameChessBoard) {
        auto tpl = Engine::Resources::LoadTemplate(CardGameChessBoard::kTemplate);
        Engine::GameObject* go =
            tpl ? Engine::Instantiate(*tpl, chessboardroot ? chessboardroot->gameObject() : gameObject()) : nullptr;
        if (go) {
            go->SetName("CardGameChessBoard");
            go->transform()->SetLocalPosition({0, 0, 0});
            go->transform()->SetLocalScale({1, 1, 1});
            _CardGameChessBoard = go->GetOrAddComponent<CardGameChessBoard>();
        } else {
            ShowLog(fmt::format("no board template {}", CardGameChessBoard::kTemplate));
        }
    }
    if (CardGameChessBoard* board = _CardGameChessBoard.Get()) {
        // The layout and the locked sides are dereferenced without a test, which relies on Start
        // having accepted the same mode above.
        board->InitChessBoard(&battle.board(), *CardGameBoardLayout::LayoutOf(type),
                              *CardGameBoardLayout::LockedSidesOf(type), _MissionInfo, LayerSortIndex(),
                              CardGameFactory::CreateFightingAnimator(type));
        board->InitCanDrop(battle.board());
    }
    // Picks _EnemyMainCardId, which the speech code uses later, and must therefore run before the
    // first turn.
    InitEnemy();
    if (CardGameChessBoard* board = _CardGameChessBoard.Get())
        for (int i = 0; i < static_cast<int>(battle.board().size()); ++i) board->RefreshChessBoardImmediately(i);
    RefreshPlayerView();
    RefreshEnemyView();
    RefreshOtherInfo();
    // Started last, so the cells and counters are already drawn when the first turn begins.
    StartCoroutine(StartGameLoop());
}

// ---- the turn loop ----

Engine::Routine CardGameBattlePanel::StartGameLoop() {
    // One pass is one turn. The cursor moves on only at the end, because Do and CheckRule still
    // need it to name the side that placed the card.
    int result = 0;
    while (true) {
        co_await Engine::WaitSeconds(kTurnWait);
        co_await SomeoneDo();
        co_await Do(battle.cursor(), _pos, _cardId, _isSkip);
        RefreshPlayerView();
        RefreshEnemyView();
        RefreshOtherInfo();
        // After a skip _pos is -1, and CheckRule then does nothing but wait a frame.
        co_await CheckRule(_pos);
        // Asked after the fights, since they can change who owns a cell or how many enemy cards
        // are left.
        if (battle.IsFinished()) {
            result = battle.Result();
            break;
        }
        battle.NextTurn();
        // The guide's hook runs after NextTurn and so sees the side about to move. An answer of -1
        // leaves the cursor alone. HealingHook and ValueHook both return the cursor they find, so
        // their real effect is on chessGuide.
        if (_HandleCursorChanged) {
            const int next = _HandleCursorChanged();
            if (next != -1) battle.set_cursor(next);
        }
    }
    // Stored before the closing speech and its wait, so the result can be read while they run.
    finishedResult = result;
    // Only the capture modes end with a word from the enemy; the value modes go straight to the
    // report.
    if (IsCapture(mode())) {
        // The row may be missing, in which case the bubble gets an empty line.
        const Cards* enemy = CardsModel::Instance().GetCard(_EnemyMainCardId);
        if (result == CardGameCaptureRule::kWon) {
            Talk(enemyTalk.Get(), enemy ? enemy->sentenceWin : std::string());
            UIEffects::SetEffectActive(kWinEffect, enemycardbg ? enemycardbg->transform() : nullptr, LayerSortIndex(),
                                        true);
            co_await Engine::WaitSeconds(kWinWait);
        } else {
            Talk(enemyTalk.Get(), enemy ? enemy->sentenceLose : std::string());
            co_await Engine::WaitSeconds(kLossWait);
        }
    }
    HandleResult(result);
}

Engine::Routine CardGameBattlePanel::SomeoneDo() {
    // The last turn's move is cleared first. A _moveNext left true would end the player's wait at
    // once, and an old _pos would fight from the wrong cell.
    _moveNext = false;
    _isSkip = false;
    _cardId = -1;
    _pos = -1;
    if (battle.cursor() == CardGameBattle::kPlayer) {
        co_await WaitPlayerDo();
    } else if (battle.cursor() == CardGameBattle::kComputer) {
        // The computer's move is worked out in this call, so there is nothing to await.
        WaitAIDo();
    } else {
        _isSkip = true;  // nobody's turn: nothing is placed
    }
}

Engine::Routine CardGameBattlePanel::WaitPlayerDo() {
    Engine::Log::Info("Wait for player do chess");
    // Opens the gate that DropCardToBoard and PlayerCanDoChess test. It is set before the refresh,
    // so the hand's rows are filled again with the gate already open.
    _waitForPlayerDo = true;
    RefreshPlayerView();
    // With no card left no drop can ever set _moveNext, so waiting would hang the loop. Both
    // fields then stay -1 and the turn counts as a skip.
    if (!battle.playerDeck().empty()) {
        Engine::WaitUntil moved([this] { return _moveNext; });
        co_await moved;
    }
    _isSkip = _pos == -1 && _cardId == -1;
    // Closed before the card is placed, so a second card cannot be dropped while the first one is
    // shown and fights.
    _waitForPlayerDo = false;
    RefreshPlayerView();
}

void CardGameBattlePanel::WaitAIDo() {
    Engine::Log::Info("Wait for ai do chess");
    // Both values come back through the arguments, and a pair of -1 means the computer has no
    // move.
    battle.ComputerMove(_pos, _cardId);
    _isSkip = _pos == -1 && _cardId == -1;
}

Engine::Routine CardGameBattlePanel::Do(int type, int pos, int cardId, bool skip) {
    Engine::Log::Info("type do: {} - {} - {} - {}", type, pos, cardId, skip);
    if (!skip) {
        // The model is changed first and the board view then shows the cell at pos.
        battle.Place(type, pos, cardId);
        if (CardGameChessBoard* board = _CardGameChessBoard.Get()) co_await board->DoCardToBoard(pos);
        co_await Engine::NextFrame();
    } else {
        _moveNext = true;
        co_await Engine::NextFrame();
    }
}

Engine::Routine CardGameBattlePanel::CheckRule(int posId) {
    if (posId != -1) {
        // Read before the first await, so the speech below goes to the side that placed the card.
        const int side = battle.cursor();
        bool fought = false;
        std::array<CardGameNeighbour, 4> neighbours;
        const int count = CardGameCardHelper::GetNeighbours(posId, neighbours);
        for (int i = 0; i < count; ++i) {
            const CardGameNeighbour n = neighbours[static_cast<std::size_t>(i)];
            // The fight is settled in the model first; r then tells the view which outcome to
            // show. Each animation is awaited, so several fights of one card play one after
            // another in neighbour order.
            const int r = battle.Fight(posId, n);
            // 0 means that no fight took place, as with a free cell or a card of the same side, so
            // there is nothing to show.
            if (r == 0) continue;
            fought = true;
            if (CardGameChessBoard* board = _CardGameChessBoard.Get())
                co_await board->DoFighting(posId, n.side, n.boardId, n.facingSide, r);
        }
        // Spoken once after all fights, however many there were, and only in the capture modes.
        if (IsCapture(mode()) && fought) {
            if (side == CardGameBattle::kPlayer) PlayerTalk(_cardId, posId);
            else EnemyTalk();
        }
    }
    co_await Engine::NextFrame();
}

// ---- the outcome ----

bool CardGameBattlePanel::IsOpen() const { return !closed_ && !IsDestroyed() && !IsDestroying(); }

// Each mode has its own request, and closing the screen hangs on the reply. An unknown mode is
// only logged, so the screen then stays open until the player leaves.
void CardGameBattlePanel::HandleResult(int result) {
    switch (static_cast<MissionType>(mode())) {
    case MissionType::HealingSpace: HandleHealingResult(result); break;
    case MissionType::Cognize: HandleGoldResult(result); break;
    case MissionType::Memory: HandleExpResult(result); break;
    case MissionType::Dreamland: HandleDreamResult(result); break;
    default: ShowLog(fmt::format("no report for mode {}", mode())); break;
    }
}

void CardGameBattlePanel::HandleHealingResult(int result) {
    if (!_cardProxy || !_MissionInfo) return;
    const bool won = result == CardGameCaptureRule::kWon;
    // Copied because the callbacks below run later, some of them after this panel has closed, and
    // they still need the stage's ids.
    const Mission stage = *_MissionInfo;
    Engine::Ref<CardGameBattlePanel> self(this);
    _cardProxy->RequestFinishHealing(stage.id, won ? 1 : 0, [self, won, stage] {
        CardGameBattlePanel* panel = self.Get();
        if (!panel || !panel->IsOpen()) return;  // the player left while the report was on its way
        auto data = std::make_shared<CardGameCombatSettlementPanelData>();
        data->result = won ? 1 : 0;
        // -1 stands for no card; a healing win shows its card in the second settlement instead.
        data->cardId = -1;
        data->callback = [self, won, stage] {
            auto closeBattle = [self] {
                if (CardGameBattlePanel* p = self.Get(); p && p->IsOpen()) p->CloseSelf(false);
            };
            // A loss ends here. A win goes on to the healing settlement, and the battle closes
            // after that one.
            if (!won) {
                closeBattle();
                return;
            }
            auto settlement = std::make_shared<CardGameHealingSettlementPanelData>();
            settlement->cardId = stage.cardsId;
            // The battle closes first and the event goes out after it. The event is sent even if
            // the panel is already gone, because only closeBattle depends on the panel. Its
            // arguments are chr and then id, an order that listeners rely on.
            settlement->callback = [closeBattle, stage] {
                closeBattle();
                QEventSystem::SendEvent(GameSystemEvents::OnCardGameHealingSuccess,
                                        EventArgs{std::vector<std::int32_t>{stage.chr, stage.id}});
            };
            // A copy of the callback, so the same ending can be run directly when the panel does
            // not open.
            std::function<void()> next = settlement->callback;
            // Without the healing space's settlement in this build the battle ends as after it.
            if (!OpenPanelByName(kHealingSettlement, UILevel::Level2, settlement, false, false)) next();
        };
        OpenSettlement(std::move(data));
    });
}

// The result counts the enemy cards that were not beaten. ReportValue turns it, together with the
// stage's moneyCards, into the number that is both reported and shown in the settlement as
// hitcount.
void CardGameBattlePanel::HandleGoldResult(int result) {
    if (!_cardProxy || !_MissionInfo) return;
    const int beaten = CardGameBattle::ReportValue(mode(), _MissionInfo->moneyCards, result);
    _cardProxy->RequestFinishGold(_MissionInfo->id, beaten,
                                  SettlementOfBeaten(Engine::Ref<CardGameBattlePanel>(this), beaten, _MissionInfo->cardsId));
}

// Follows the same path as HandleGoldResult with another request, so a change to one probably
// belongs in the other too.
void CardGameBattlePanel::HandleExpResult(int result) {
    if (!_cardProxy || !_MissionInfo) return;
    const int beaten = CardGameBattle::ReportValue(mode(), _MissionInfo->moneyCards, result);
    _cardProxy->RequestFinishExp(_MissionInfo->id, beaten,
                                  SettlementOfBeaten(Engine::Ref<CardGameBattlePanel>(this), beaten, _MissionInfo->cardsId));
}

// Unlike healing, the reply carries items. A win shows them in a reward box after the settlement,
// and the battle closes from the box's button.
void CardGameBattlePanel::HandleDreamResult(int result) {
    if (!_cardProxy || !_MissionInfo) return;
    const bool won = result == CardGameCaptureRule::kWon;
    Engine::Ref<CardGameBattlePanel> self(this);
    _cardProxy->RequestFinishDream(_MissionInfo->id, won ? 1 : 0, [self, won](const CardGameProxy::ItemList& items) {
        CardGameBattlePanel* panel = self.Get();
        if (!panel || !panel->IsOpen()) return;
        auto data = std::make_shared<CardGameCombatSettlementPanelData>();
        data->result = won ? 1 : 0;
        data->cardId = -1;
        // The items are captured by value, because the settlement may be closed long after the
        // reply's list is gone.
        data->callback = [self, won, items] {
            auto closeBattle = [self] {
                if (CardGameBattlePanel* p = self.Get(); p && p->IsOpen()) p->CloseSelf(false);
            };
            if (!won) {
                closeBattle();
                return;
            }
            std::vector<DialogItem> rewards = DialogItemsOf(items);
            // A box without rewards is never shown, and so could not close the screen.
            if (rewards.empty()) {
                closeBattle();
                return;
            }
            MessageBox::ShowReward(std::string(), std::string(), std::move(rewards),
                                   [closeBattle](MsgBoxBtnType) { closeBattle(); });
        };
        OpenSettlement(std::move(data));
    });
}

void CardGameBattlePanel::OnClose() {
    // Set first, so that IsOpen is false for any reply or callback that arrives from here on.
    closed_ = true;
    if (CardGameCard* enemy = _EnemyCard.Get()) CardGamePool::RecycleObj(enemy);
    // The reference is dropped after recycling, because the pool may rent the same card to another
    // owner.
    _EnemyCard = nullptr;
    if (CardGameChessBoard* board = _CardGameChessBoard.Get()) board->RecycleChessBoardCard();
    if (CardGameCard* reward = _rewardShowCard.Get()) CardGamePool::RecycleObj(reward);
    _rewardShowCard = nullptr;
    // The hand's views too: the rows go with the screen, and a view destroyed with them would be
    // lost to the pool.
    if (Engine::GameObject* root = gameObject())
        for (CardGameFightingCardItem* row : root->GetComponentsInChildren<CardGameFightingCardItem>(true))
            row->RecycleCard();
}

// ---- the hand and the displays ----

Engine::LoopListViewItem* CardGameBattlePanel::OnGetItemByIndex(Engine::LoopListView* listView, int index) {
    const std::vector<int>& deck = battle.playerDeck();
    // An index outside the deck gets no row, which covers a list that asks while the deck is
    // shrinking.
    if (!listView || index < 0 || index >= static_cast<int>(deck.size())) return nullptr;
    Engine::LoopListViewItem* item = listView->NewListViewItem(kHandRow);
    if (!item) return nullptr;
    // Named by place (CardGameFightingCardItem1 on the left), so a console path names one card.
    item->gameObject()->SetName(fmt::format("{}{}", kHandRow, index + 1));
    auto* row = item->GetOrAddComponent<CardGameFightingCardItem>();
    // The list reuses its rows, so the flag makes InitItem run once per row, while the panel and
    // card data below are set on each call.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
    }
    row->SetPanel(this);
    row->SetItemData(std::any(deck[static_cast<std::size_t>(index)]), index, -1);
    return item;
}

// Returns only the rows the list is showing now, which may be fewer than the cards in the deck.
// Without a list the result is empty.
std::vector<CardGameFightingCardItem*> CardGameBattlePanel::HandRows() const {
    std::vector<CardGameFightingCardItem*> rows;
    Engine::LoopListView* list = chrLoopListView.Get();
    for (int i = 0; list && i < list->shownItemCount(); ++i)
        if (Engine::LoopListViewItem* item = list->GetShownItemAt(i))
            if (auto* row = item->GetComponent<CardGameFightingCardItem>()) rows.push_back(row);
    return rows;
}

void CardGameBattlePanel::RefreshPlayerView() {
    Engine::LoopListView* list = chrLoopListView.Get();
    if (!list) return;
    const std::size_t count = battle.playerDeck().size();
    // A deck longer than kHandSize shows only its first cards, and later ones appear as the deck
    // shrinks. The count can then stay the same while the cards differ, which is why the shown
    // rows are refilled as well.
    list->SetListItemCount(static_cast<int>(std::min(count, CardGameBattle::kHandSize)), false);
    list->RefreshAllShownItem();
}

void CardGameBattlePanel::InitEnemy() {
    if (!_EnemyCard)
        if (CardGamePool* pool = CardGamePool::Instance()) _EnemyCard = pool->Rent(enemycardroot.Get());
    // A cardsId of -1 means the stage names no card of its own, and the card from the opening data
    // stands in for it.
    _EnemyMainCardId = _MissionInfo && _MissionInfo->cardsId != -1 ? _MissionInfo->cardsId : mData->mainCardId;
    if (CardGameCard* enemy = _EnemyCard.Get())
        enemy->Init(_EnemyMainCardId, nullptr, IsCapture(mode()) ? CardGameCard::kHypnotised : CardGameCard::kKeepGlows,
                    -1, nullptr);
    if (IsValue(mode())) {
        SetShown(enemyNumbg, true);
        // The starting number comes from the stage; RefreshEnemyView replaces it with the live
        // count.
        if (Engine::Text* n = enemyNum.Get()) n->SetText(std::to_string(_MissionInfo ? _MissionInfo->moneyCards : 0));
    } else {
        SetShown(enemyNumbg, false);
    }
}

int CardGameBattlePanel::CountEnemyCells() const {
    const CardGameBoard& board = battle.board();
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](const CardGameCardBoardInfo& c) {
        return c.board_type == CardGameCardBoardInfo::kEnemy;
    }));
}

void CardGameBattlePanel::RefreshEnemyView() {
    if (!IsValue(mode())) {
        SetShown(enemyNumbg, false);
        return;
    }
    SetShown(enemyNumbg, true);
    // The same sum that the value rule gives as its result: 3 cards in the deck and 1 on the board
    // show 4.
    if (Engine::Text* n = enemyNum.Get())
        n->SetText(std::to_string(static_cast<int>(battle.enemyDeck().size()) + CountEnemyCells()));
}

void CardGameBattlePanel::RefreshOtherInfo() {
    if (!IsValue(mode())) {
        SetShown(healingInfoRoot, true);
        SetShown(fightingInfoRoot, false);
        return;
    }
    // Rented on the first refresh and kept until OnClose, so later turns reuse the same card.
    if (!_rewardShowCard) {
        if (CardGamePool* pool = CardGamePool::Instance()) _rewardShowCard = pool->Rent(rewardcardroot.Get());
        if (CardGameCard* reward = _rewardShowCard.Get())
            reward->Init(_MissionInfo ? _MissionInfo->cardsId : -1, nullptr, 0, -1, nullptr);
    }
    SetShown(healingInfoRoot, false);
    SetShown(fightingInfoRoot, true);
    // With moneyCards 5, 3 cards in the deck and 1 on the board, the text is x1.
    const int beaten = (_MissionInfo ? _MissionInfo->moneyCards : 0) - static_cast<int>(battle.enemyDeck().size()) -
                       CountEnemyCells();
    if (Engine::Text* t = rewardcount.Get()) t->SetText(fmt::format("x{}", beaten));
    // Hidden until at least one card is beaten, so x0 is not shown.
    SetShown(fightingRight, beaten > 0);
    if (Engine::Text* t = handcount.Get()) t->SetText(std::to_string(battle.playerDeck().size()));
}

// The cursor alone is not enough: it still names the player while the placed card is shown and
// fights. _waitForPlayerDo narrows this to the time when a drop is accepted.
bool CardGameBattlePanel::PlayerCanDoChess() const {
    return _gameStarted && battle.cursor() == CardGameBattle::kPlayer && _waitForPlayerDo;
}

void CardGameBattlePanel::OnDraging(Dragable*) {
    CardGameChessBoard* board = _CardGameChessBoard.Get();
    if (!board) return;
    CardGameCardBoard* hovered = nullptr;
    // Takes the first hit whose drop target accepts the pointer. That target may not be a board
    // cell, and then hovered stays null and no cell is highlighted.
    for (const Engine::RaycastResult& hit : Engine::EventSystem::RaycastAll(Engine::Input::mousePosition())) {
        Engine::GameObject* go = hit.gameObject.Get();
        Dropable* target = go ? go->GetComponent<Dropable>() : nullptr;
        if (!target || !target->CanDrop({hit.worldPosition.x, hit.worldPosition.y})) continue;
        hovered = go->GetComponent<CardGameCardBoard>();
        break;
    }
    CardGameBoard& cells = battle.board();
    for (CardGameCardBoardInfo& cell : cells) {
        if (cell.board_state != CardGameCardBoardInfo::kEmpty) continue;
        // While a card is dragged, each empty cell is marked as a preview in the battle's own
        // data. EasyCardGameAI weighs only cells of type none, so DropCardToBoard has to undo
        // these marks.
        if (cell.board_type == CardGameCardBoardInfo::kNone) cell.board_type = CardGameCardBoardInfo::kDropPreview;
        CardGameCardBoard* view = board->cell(cell.boardId);
        const CardGameCardBoardInfo* shown = hovered ? hovered->boardInfo() : nullptr;
        // The cell under the pointer goes back to none and gets the highlight; the others lose
        // theirs. This is repeated on each drag event, so the highlight follows the pointer.
        if (shown && shown->boardId == cell.boardId && shown->board_state == CardGameCardBoardInfo::kEmpty &&
            (shown->board_type == CardGameCardBoardInfo::kDropPreview || shown->board_type == CardGameCardBoardInfo::kNone)) {
            cell.board_type = CardGameCardBoardInfo::kNone;
            UIEffects::SetEffectActive(kFrameHighlight, hovered->transform(), LayerSortIndex(), true);
        } else if (view) {
            UIEffects::SetEffectActive(kFrameHighlight, view->transform(), LayerSortIndex(), false);
        }
        board->RefreshChessBoardImmediately(cell.boardId);
    }
}

bool CardGameBattlePanel::DropCardToBoard(Dragable* dragable, CardGameCard* card, CardGameCardBoard* board) {
    CardGameChessBoard* chess = _CardGameChessBoard.Get();
    // The previews and highlights are cleared before any test, so a refused drop leaves no marks
    // either.
    if (chess) {
        for (CardGameCardBoardInfo& cell : battle.board()) {
            if (cell.board_state != CardGameCardBoardInfo::kEmpty) continue;
            if (cell.board_type == CardGameCardBoardInfo::kNone || cell.board_type == CardGameCardBoardInfo::kDropPreview) {
                cell.board_type = CardGameCardBoardInfo::kNone;
                if (CardGameCardBoard* view = chess->cell(cell.boardId))
                    UIEffects::SetEffectActive(kFrameHighlight, view->transform(), LayerSortIndex(), false);
            }
            chess->RefreshChessBoardImmediately(cell.boardId);
        }
    }
    // Refuses a drop outside the player's wait or away from a cell. Nothing has been moved or
    // taken at this point.
    if (!_waitForPlayerDo || !card || !board || !board->boardInfo()) return false;
    const int pos = board->boardInfo()->boardId;
    const int cardId = card->Id();
    // The last test before changes begin; below it the card's view, the cell and the deck are all
    // altered.
    if (!battle.CanPlayerPlace(pos, cardId)) return false;
    // A card that has been placed must not be picked up again.
    if (dragable) dragable->SetEnabled(false);
    Dropable* target = board->dropable();
    Engine::Transform* point = target && target->dropPoint ? target->dropPoint.Get() : board->transform();
    // With false the card does not keep its world position; the local values set next put it
    // exactly on the point.
    card->transform()->SetParent(point, false);
    card->transform()->SetLocalPosition({0, 0, 0});
    card->transform()->SetLocalScale({1, 1, 1});
    board->TakeCard(card);
    // Takes the card out of the deck only. The cell's record is filled later, when the loop wakes
    // and Do calls Place.
    battle.TakePlayerCard(cardId);
    // WaitPlayerDo reads _pos and _cardId once it sees this flag, so all three have to be set in
    // the same call.
    _moveNext = true;
    _pos = pos;
    _cardId = cardId;
    return true;
}

// ---- speech ----

void CardGameBattlePanel::Talk(WhisperBubble* bubble, const std::string& line) {
    // The bubble grows in, holds the line a second and shrinks away; a new line replaces it.
    if (bubble) bubble->SetBubbleScale(1, line, kBubbleSeconds);
}

void CardGameBattlePanel::PlayerTalk(int cardId, int pos) {
    CardGameChessBoard* board = _CardGameChessBoard.Get();
    CardGameCardBoard* cell = board ? board->cell(pos) : nullptr;
    // Moves the anchor, and the bubble under it, to the placed card before the line starts.
    // Without a cell the bubble stays where it was.
    if (Engine::Transform* anchor = playeranchor.Get(); anchor && cell) anchor->SetPosition(cell->transform()->position());
    const Cards* row = CardsModel::Instance().GetCard(cardId);
    Talk(playerTalk.Get(), row ? row->sentenceTauntFriend : std::string());
}

void CardGameBattlePanel::EnemyTalk() {
    Engine::Log::Info("Enemy talk 123");
    Engine::Log::Info("Enemy talk {}", _EnemyMainCardId);
    Engine::Log::Info("Enemy talk {}", _EnemyMainCardId);
    // The line belongs to the enemy's main card chosen in InitEnemy, not to the card it has just
    // placed, and the bubble stays in its fixed place.
    const Cards* row = CardsModel::Instance().GetCard(_EnemyMainCardId);
    Talk(enemyTalk.Get(), row ? row->sentenceTaunt : std::string());
}

// ---- buttons and keys ----

void CardGameBattlePanel::OnBackBtnClick() {
    // A second press while the screen is closing is ignored. Leaving this way sends no result.
    if (!IsOpen()) return;
    CloseSelf(false);
}

void CardGameBattlePanel::OnHelpBtnClick() {
    std::string picture;
    // Both capture modes share one picture, while each value mode has its own. Any other mode
    // opens no help at all.
    switch (static_cast<MissionType>(mode())) {
    case MissionType::HealingSpace:
    case MissionType::Dreamland: picture = "img_clean_Desc01"; break;
    case MissionType::Cognize: picture = "img_clean_Desc02"; break;
    case MissionType::Memory: picture = "img_clean_Desc03"; break;
    default: return;
    }
    auto data = std::make_shared<HelpPanelData>();
    data->picName = picture;
    UIMgr::OpenPanel<HelpPanel>(UILevel::Level3, data, {}, {}, false, false);
}

void CardGameBattlePanel::Update() {
    UIPanel::Update();
    if (!IsOpen()) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        OnBackBtnClick();
        // Stops here because the screen is already closing, and later input should not act on it.
        return;
    }
#if NORVANE_DEVELOPER
    // The developer's win and loss keys of the capture battles (a report at once; the turn loop
    // goes on).
    if (Engine::Input::GetKey(Engine::KeyCode::LeftShift)) {
        const int won = CardGameCaptureRule::kWon, lost = CardGameCaptureRule::kLost;
        if (Engine::Input::GetShortcutDown(Engine::KeyCode::W) || Engine::Input::GetShortcutDown(Engine::KeyCode::Q)) {
            // W is tested first, so it decides when both keys go down in the same frame.
            const int result = Engine::Input::GetShortcutDown(Engine::KeyCode::W) ? won : lost;
            if (mode() == static_cast<int>(MissionType::HealingSpace)) HandleHealingResult(result);
            else if (mode() == static_cast<int>(MissionType::Dreamland)) HandleDreamResult(result);
        }
    }
#endif
}

// ---- guide ----

bool CardGameBattlePanel::IsBoardGuide(int actionId) {
    return actionId == kHealingGuide || actionId == kGoldGuide || actionId == kExpGuide;
}

// Called by the turn loop just after the cursor moves. Once the player is to move again after the
// first round, it sets chessGuide to 1, which lets HandleGuideStart report the step as ready. The
// turn order is not changed.
int CardGameBattlePanel::HealingHook() {
    if (mode() == static_cast<int>(MissionType::HealingSpace) && battle.cursor() == CardGameBattle::kPlayer) {
        if (battle.roundTimes() > 1) chessGuide = 1;
        return CardGameBattle::kPlayer;
    }
    return battle.cursor();
}

// The counterpart of HealingHook for the two value modes.
int CardGameBattlePanel::ValueHook() {
    if (IsValue(mode()) && battle.cursor() == CardGameBattle::kPlayer) {
        if (battle.roundTimes() > 1) chessGuide = 1;
        return CardGameBattle::kPlayer;
    }
    return battle.cursor();
}

bool CardGameBattlePanel::HandleGuideStart(const GuideAction* action) {
    const GuideAction* step = action;
    if (!step) return false;
    if (IsBoardGuide(step->id)) {
        // chessGuide is -1 when no board step runs, 0 while one waits for play to go on and 1 when
        // the wait is over. The set-up inside therefore runs once, even if the step is asked about
        // many times.
        if (chessGuide == -1) {
            chessGuide = 0;
            if (CommonTopBarInfo* bar = topRoot.Get()) bar->gameObject()->SetActive(false);
            if (GuidePanel* guide = UIMgr::GetPanel<GuidePanel>()) {
                if (RectGuideCtrl* mask = guide->rectMask.Get()) mask->gameObject()->SetActive(false);
                if (Engine::Button* button = guide->maskBtn.Get()) button->gameObject()->SetActive(false);
            }
            if (!_HandleCursorChanged) {
                Engine::Ref<CardGameBattlePanel> self(this);
                const bool healing = step->id == kHealingGuide;
                // Keeps a flag and not the step, since the hook lives longer than this call. If
                // the panel is gone it answers -1, which the loop takes as no change.
                _HandleCursorChanged = [self, healing] {
                    CardGameBattlePanel* panel = self.Get();
                    if (!panel) return -1;
                    return healing ? panel->HealingHook() : panel->ValueHook();
                };
            }
        }
        // False until a hook has set 1, so the step has to be asked about again later.
        return chessGuide == 1;
    }
    const std::string& data = step->actionUIData;
    const int m = mode();
    // Other steps are ready at once if their tag fits the running mode: "money" fits mode 2 only,
    // while "-1" or an empty tag fits any mode.
    return (data == "healing" && m == 1) || (data == "money" && m == 2) || (data == "exp" && m == 3) ||
           (data == "lovestate" && m == 4) || data == "-1" || data.empty();
}

bool CardGameBattlePanel::HandleGuideStepOver(const GuideAction* action) {
    const GuideAction* step = action;
    if (step && IsBoardGuide(step->id)) {
        // Removes the hook and resets the state, so a later board step sets itself up from the
        // start.
        _HandleCursorChanged = nullptr;
        if (CommonTopBarInfo* bar = topRoot.Get()) bar->gameObject()->SetActive(true);
        chessGuide = -1;
    }
    return true;
}

// Whichever part a step names, the guide gets the rectangle of the whole panel.
Engine::RectTransform* CardGameBattlePanel::HandleGuideUIData(const GuideAction*, const std::string&) {
    return rectTransform();
}

// These accessors return null while their part or card does not exist; enemyCard, for one, is null
// before InitEnemy and again after OnClose.
CardGameChessBoard* CardGameBattlePanel::chessBoard() const { return _CardGameChessBoard.Get(); }
CardGameCard* CardGameBattlePanel::enemyCard() const { return _EnemyCard.Get(); }
CardGameCard* CardGameBattlePanel::rewardShowCard() const { return _rewardShowCard.Get(); }
Engine::LoopListView* CardGameBattlePanel::handList() const { return chrLoopListView.Get(); }
Engine::Text* CardGameBattlePanel::enemyNumText() const { return enemyNum.Get(); }
Engine::Text* CardGameBattlePanel::rewardcountText() const { return rewardcount.Get(); }
Engine::Text* CardGameBattlePanel::handcountText() const { return handcount.Get(); }
WhisperBubble* CardGameBattlePanel::enemyTalkBubble() const { return enemyTalk.Get(); }
WhisperBubble* CardGameBattlePanel::playerTalkBubble() const { return playerTalk.Get(); }

NORVANE_REGISTER_PANEL(CardGameBattlePanel)

}  // namespace Norvane
