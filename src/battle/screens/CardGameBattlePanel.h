#pragma once
// The screen on which one card battle is played against the computer, in any mode, opened by the
// stage pop-up on Level2:
//
//   auto data = std::make_shared<CardGameBattlePanelData>();
//   data->missionId = 101;
//   data->playerDeckCardLst = {1101, 1102, 1103, 1104, 1105};
//   data->enemyDeckCardLst = {2001, 2002, 2003, 2004};
//   UIMgr::OpenPanel<CardGameBattlePanel>(UILevel::Level2, data);
//
// InitUI sets the battle up (the stage, the battle model of the mode with its rule and opponent,
// the board view with the mode's fight animator, the player's deck shuffled when it holds more
// than five cards, the enemy's main card) and starts the turn loop, one routine for the whole
// battle: each turn waits 0.01 s, takes the move of the side whose turn it is (the player drags a
// card of the hand onto a free cell; the computer moves in the frame its turn begins), places the
// card (the placing animation, then a frame), refreshes the hand and the counters, plays the
// placed card's fights against its neighbours in the order up, right, down, left (each fight's
// animation awaited; only the placed card attacks), then asks the rule whether the battle is
// over, else hands the turn on (the guide's hook may name the next side). A side without cards
// skips. At the end of a capture battle the enemy's main card speaks its line (3 s after a win,
// with the win effect, 1 s after a loss); then the outcome goes to the server and, when the reply
// succeeds, the result screens open on Level2:
//
//   mode 1 healing    PCardPurification (1 won, 0 lost) -> combat settlement -> won: healing
//                     settlement -> the screen closes, OnCardGameHealingSuccess {chr, stage}
//   mode 2, 3         PDHGoldGame / PDHEXPdGame (enemy cards beaten) -> combat settlement
//   mode 4 dreamland  PDHDreamGame (1 won, 0 lost) -> combat settlement -> won: the reward box
//
// A refused report opens nothing (the finished board stays; the player leaves by the back
// button). A reply that arrives after the screen closed opens nothing. Leaving (the back button,
// Escape) closes the screen at once; the turn loop ends with it and nothing is reported.
//
// The hand is the first five cards of the deck, rows of the list chrLoopListView (rows named
// CardGameFightingCardItem1 to 5, from the left). Developer builds also take Left Shift with W
// (a won healing or dreamland battle reported at once) or Q (a lost one).
//
// Parts by path: bg, topRoot (CommonTopBarInfo), helpBtn, chessboardroot, enemycardbg,
// enemycardroot, enemyNumbg, enemyNumbg/enemyNum, enemyTalk, chrLoopListView, dragRoot,
// playeranchor, playeranchor/playerTalk, healingInfoRoot, fightingInfoRoot,
// fightingInfoRoot/fightingRight, fightingInfoRoot/fightingRight/rewardcardroot,
// fightingInfoRoot/fightingRight/rewardcount, fightingInfoRoot/fightingLeft,
// fightingInfoRoot/fightingLeft/handcount. Missing parts are made empty.
#include "battle/model/CardGameBattle.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class LoopListView;
class LoopListViewItem;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Norvane {

struct Mission;
class CardGameBattlePanelData;
class CardGameCard;
class CardGameCardBoard;
class CardGameChessBoard;
class CardGameFightingCardItem;
class CardGameProxy;
class CommonTopBarInfo;
class Dragable;
class WhisperBubble;

class CardGameBattlePanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameBattlePanel";
    static constexpr const char* kHandRow = "CardGameFightingCardItem";
    static constexpr const char* kFrameHighlight = "Effect_HypnosisFrame";
    static constexpr const char* kWinEffect = "Effect_RedTopBroken";
    // Board guides: the healing battle's and the value battles'.
    static constexpr int kHealingGuide = 960004;
    static constexpr int kGoldGuide = 1030004;
    static constexpr int kExpGuide = 1000004;
    static constexpr double kTurnWait = 0.01;
    static constexpr double kWinWait = 3.0;
    static constexpr double kLossWait = 1.0;
    static constexpr float kBubbleSeconds = 1.0f;

    // ---- battle state (read by the hand, the guide and tests) ----
    std::shared_ptr<CardGameBattlePanelData> mData;
    const Mission* _MissionInfo = nullptr;
    CardGameProxy* _cardProxy = nullptr;
    // The battle as data: board, decks, rule, opponent, cursor, turns completed.
    CardGameBattle battle;
    int _EnemyMainCardId = -1;
    bool _gameStarted = false;
    int _pos = -1;
    int _cardId = -1;
    bool _isSkip = false;
    bool _moveNext = false;
    bool _waitForPlayerDo = false;
    // Asked after every turn; may give the next cursor (-1: keep it). Set by the guide support.
    std::function<int()> _HandleCursorChanged;
    int chessGuide = -1;  // -1 idle, 0 a board guide waits, 1 it may begin
    // The result of the finished battle (-1 while it is played).
    int finishedResult = -1;

    int _cursor() const { return battle.cursor(); }
    int _roundTimes() const { return battle.roundTimes(); }
    const std::vector<int>& _curPlayerDeck() const { return battle.playerDeck(); }
    const std::vector<int>& _curEnemyDeck() const { return battle.enemyDeck(); }
    CardGameBoard& _chessboardInfo() { return battle.board(); }
    int mode() const;

    // ---- the hand and the displays ----
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* listView, int index);
    void RefreshPlayerView();
    void InitEnemy();
    void RefreshEnemyView();
    void RefreshOtherInfo();
    // The player may drag a card now: the battle runs, it is the player's turn and the loop waits.
    bool PlayerCanDoChess() const;
    // Every frame of a drag: the free cells show the drop preview, the one under the pointer the
    // highlight.
    void OnDraging(Dragable* dragable);
    // The end of a drag (card and board null when it ended outside a cell): clears the marks;
    // true when the move is taken (the card view goes to the cell, the turn loop places it).
    bool DropCardToBoard(Dragable* dragable, CardGameCard* card, CardGameCardBoard* board);
    void PlayerTalk(int cardId, int pos);
    void EnemyTalk();
    void OnBackBtnClick();
    void OnHelpBtnClick();

    // ---- outcome ----
    void HandleResult(int result);
    void HandleHealingResult(int result);
    void HandleGoldResult(int result);
    void HandleExpResult(int result);
    void HandleDreamResult(int result);

    // ---- guide ----
    bool HandleGuideStart(const GuideAction* action) override;
    bool HandleGuideStepOver(const GuideAction* action) override;
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;
    static bool IsBoardGuide(int actionId);
    int HealingHook();
    int ValueHook();

    // ---- parts ----
    CardGameChessBoard* chessBoard() const;
    CardGameCard* enemyCard() const;
    CardGameCard* rewardShowCard() const;
    Engine::Transform* dragRoot() const;
    Engine::LoopListView* handList() const;
    // The hand rows shown, from the left.
    std::vector<CardGameFightingCardItem*> HandRows() const;
    Engine::GameObject* part(const std::string& name) const;
    Engine::Text* enemyNumText() const;
    Engine::Text* rewardcountText() const;
    Engine::Text* handcountText() const;
    WhisperBubble* enemyTalkBubble() const;
    WhisperBubble* playerTalkBubble() const;

    void ProcessMsg(int eventId, QMsg* msg) override;

    // The screen is still open (a reply's continuation checks it).
    bool IsOpen() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;
    void Update() override;

private:
    void BindParts();
    void StartGame();
    Engine::Routine StartGameLoop();
    Engine::Routine SomeoneDo();
    Engine::Routine WaitPlayerDo();
    void WaitAIDo();
    Engine::Routine Do(int type, int pos, int cardId, bool skip);
    Engine::Routine CheckRule(int posId);
    // Shows a line on a speech bubble (grows, stays a second, shrinks).
    void Talk(WhisperBubble* bubble, const std::string& line);
    int CountEnemyCells() const;

    Engine::Ref<CardGameChessBoard> _CardGameChessBoard;
    Engine::Ref<CardGameCard> _EnemyCard;
    Engine::Ref<CardGameCard> _rewardShowCard;

    Engine::Ref<Engine::RawImage> bg;
    Engine::Ref<CommonTopBarInfo> topRoot;
    Engine::Ref<Engine::GameObject> helpBtn;
    Engine::Ref<Engine::Transform> chessboardroot;
    Engine::Ref<Engine::GameObject> enemycardbg;
    Engine::Ref<Engine::Transform> enemycardroot;
    Engine::Ref<Engine::GameObject> enemyNumbg;
    Engine::Ref<Engine::Text> enemyNum;
    Engine::Ref<WhisperBubble> enemyTalk;
    Engine::Ref<Engine::LoopListView> chrLoopListView;
    Engine::Ref<Engine::Transform> dragRoot_;
    Engine::Ref<Engine::Transform> playeranchor;
    Engine::Ref<WhisperBubble> playerTalk;
    Engine::Ref<Engine::GameObject> healingInfoRoot;
    Engine::Ref<Engine::GameObject> fightingInfoRoot;
    Engine::Ref<Engine::GameObject> fightingRight;
    Engine::Ref<Engine::Transform> rewardcardroot;
    Engine::Ref<Engine::Text> rewardcount;
    Engine::Ref<Engine::GameObject> fightingLeft;
    Engine::Ref<Engine::Text> handcount;
    bool closed_ = false;
};

}  // namespace Norvane
