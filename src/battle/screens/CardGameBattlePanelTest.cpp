// The battle screen against the fault-injecting test server, played as a player would: hand
// cards dragged onto cells, the computer's turns, fights, the end of the battle, its report and
// the result screens; the hand, the counters, the drop marks, the guide's board hook, the keys and
// the replay of a seed.
#include "battle/BattleScreenTestSupport.h"
#include "battle/data/MissionModel.h"
#include "battle/model/CardGameCaptureRule.h"
#include "battle/screens/CardGameBattlePanel.h"
#include "battle/screens/CardGameBattlePanelData.h"
#include "battle/screens/CardGameCombatSettlementPanel.h"
#include "battle/screens/CardGameCombatSettlementPanelData.h"
#include "battle/screens/CardGameHealingSettlementPanelData.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameChessBoard.h"
#include "battle/views/CardGameFightingCardItem.h"
#include "chat/whisper/WhisperBubble.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Developer.h"
#include "engine/Finder.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PDHDreamGame.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "tables/GuideActionModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/Dragable.h"

namespace Norvane {

// The healing space's settlement as this test stands it in: it keeps its open record and runs
// the record's continuation when the test closes it.
class HealingSettlementStandIn : public UIPanel {
public:
    std::shared_ptr<CardGameHealingSettlementPanelData> data;
    void CloseAsTheButtonWould() {
        auto next = data ? data->callback : nullptr;
        CloseSelf(false);
        if (next) next();
    }

protected:
    void OnShow(const UIDataPtr& d) override {
        UIPanel::OnShow(d);
        data = UIData::As<CardGameHealingSettlementPanelData>(d);
    }
};
// The won-healing test writes a blueprint whose component type is this class's name, so the class
// is registered under that name like a real panel.
NORVANE_REGISTER_PANEL(HealingSettlementStandIn)

namespace {

using namespace battletest;
using SprotoType::PCardPurification;

// Fixture that drives one battle screen. A test opens a battle with Open, then alternates
// WaitForPlayer and Drop, or leaves both to PlayToTheEnd, and reads the outcome from the panel,
// the server's received messages and the settlement screen.
class CardGameBattlePanelTest : public BattleScreenTest {
protected:
    // Opens the screen, runs one frame and keeps the panel for the other helpers. The result is
    // null if the screen did not open, which is why the tests wrap the call in ASSERT_TRUE. The
    // order of the decks matters: the first player card is the first card of the hand.
    CardGameBattlePanel* Open(int missionId, std::vector<int> player, std::vector<int> enemy) {
        auto data = std::make_shared<CardGameBattlePanelData>();
        data->missionId = missionId;
        data->playerDeckCardLst = std::move(player);
        data->enemyDeckCardLst = std::move(enemy);
        UIMgr::OpenPanel<CardGameBattlePanel>(UILevel::Level2, data);
        world.StepFrames(1);
        panel = UIMgr::GetPanel<CardGameBattlePanel>();
        return panel.Get();
    }
    // A finishedResult of -1 means the battle is still running. A panel that has gone counts as
    // finished too, so the waits below end when the screen closes; a test that then reads the
    // panel must know it is still open.
    bool Finished() const { return !panel || panel->finishedResult != -1; }
    // The wait also stops when the battle ends, so the second check is needed: true means only
    // that the player may place a card now, and false covers both an ended battle and a timeout.
    bool WaitForPlayer(double seconds = 30) {
        return StepUntil([&] { return Finished() || panel->PlayerCanDoChess(); }, seconds) && !Finished();
    }
    // Null for an index past the hand, which shrinks as the deck runs out, or for a row that holds
    // no card view.
    CardGameCard* HandCard(std::size_t i) {
        auto rows = panel->HandRows();
        return i < rows.size() ? rows[i]->_CardGameCard.Get() : nullptr;
    }
    Engine::GameObject* CellObject(int pos) { return panel->chessBoard()->cell(pos)->gameObject(); }
    // The first free cell next to an enemy card, else the first free cell.
    static int Choose(const CardGameBoard& board) {
        // With one enemy card on centre cell 4 and the rest free, cell 0 is remembered as the
        // first free cell but has no enemy beside it; cell 1 borders cell 4 and is returned. With
        // no enemy on the board the answer is 0, and on a full board it stays -1.
        int first = -1;
        std::array<CardGameNeighbour, 4> around;
        for (const auto& cell : board) {
            if (cell.board_state != CardGameCardBoardInfo::kEmpty) continue;
            if (first == -1) first = cell.boardId;
            // Only the first n entries of the array belong to this cell. It is reused from cell to
            // cell, so entries past n may be left over from an earlier one.
            const int n = CardGameCardHelper::GetNeighbours(cell.boardId, around);
            for (int i = 0; i < n; ++i)
                if (board[static_cast<std::size_t>(around[static_cast<std::size_t>(i)].boardId)].board_type ==
                    CardGameCardBoardInfo::kEnemy)
                    return cell.boardId;
        }
        return first;
    }
    // Drags the first card of the hand onto the cell; true when the screen took the move.
    bool Drop(int pos) {
        // Call this in the player's turn. The move counts as taken once the player may no longer
        // place a card, or once the battle is over; outside the player's turn that condition
        // already holds and a true result would prove nothing.
        CardGameCard* card = HandCard(0);
        if (!card) return false;
        DragOnto(card->gameObject(), CellObject(pos));
        return StepUntil([&] { return Finished() || !panel->PlayerCanDoChess(); }, 1);
    }
    // Plays every turn of the player until the battle is over.
    bool PlayToTheEnd(int (*choose)(const CardGameBoard&) = &Choose) {
        // The limit of 20 turns makes a battle that never ends fail instead of hanging. Nine cells
        // with the sides alternating need at most five player moves, so a capture battle stays
        // well below it.
        for (int turns = 0; turns < 20 && !Finished(); ++turns) {
            // WaitForPlayer returns false both when the battle ended and when time ran out; the
            // final Finished call tells the two apart. A refused drop fails at once.
            if (!WaitForPlayer(60)) break;
            if (!Drop(choose(panel->_chessboardInfo()))) return false;
        }
        return Finished();
    }
    // The settlement open now, or null.
    static CardGameCombatSettlementPanel* Settlement() { return UIMgr::GetPanel<CardGameCombatSettlementPanel>(); }
    void CloseSettlement() {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // own checks.
        ASSERT_NE(Settlement(), nullptr);
        world.Step(1.05);  // its close button takes taps after 1 s
        world.Press(Settlement()->closeButton()->gameObject());
        world.StepFrames(2);
    }
    // Goes through all received messages and keeps the last purification report, so after several
    // battles it gives the newest one. Null when none has been received.
    std::shared_ptr<PCardPurification::request> LastReport() {
        std::shared_ptr<PCardPurification::request> last;
        for (const auto& r : server.Received())
            if (r.tag == PCardPurification::Tag) last = std::dynamic_pointer_cast<PCardPurification::request>(r.record);
        return last;
    }

    // A reference that reads as null once the screen is destroyed; the tests use this to check
    // that the screen has closed.
    Engine::Ref<CardGameBattlePanel> panel;
};

// Five cards against four fill the nine cells exactly, so both decks run out with the last
// placement and the battle ends on a full board.
TEST_F(CardGameBattlePanelTest, ACaptureBattleOfFiveAgainstFourEndsAfterTheNinthPlacement) {
    server.SetHandler(PCardPurification::Tag, Answer<PCardPurification>(0));
    ASSERT_TRUE(Open(101, {99, 88, 77, 66, 55}, {11, 22, 33, 44}));
    EXPECT_EQ(panel->HandRows().size(), 5u);
    EXPECT_EQ(panel->enemyCard()->Id(), 99) << "the stage's card";
    EXPECT_TRUE(panel->enemyCard()->redEffect->activeSelf()) << "hypnotised in the capture modes";
    EXPECT_FALSE(panel->part("enemyNumbg")->activeSelf());
    EXPECT_TRUE(panel->part("healingInfoRoot")->activeSelf());
    EXPECT_FALSE(panel->part("fightingInfoRoot")->activeSelf());
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_TRUE(world.LogContains("drag 99 ")) << "the hand's drag handle took the drags";

    const std::vector<Placement> placed = Placements();
    ASSERT_EQ(placed.size(), 9u);
    // The player starts, so even indexes are side 1 and odd ones side 2: index 0 is the player's
    // first card, index 8 the player's fifth.
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].side, i % 2 == 0 ? 1 : 2) << "turn " << i + 1;
    EXPECT_TRUE(panel->_curPlayerDeck().empty());
    EXPECT_TRUE(panel->_curEnemyDeck().empty());
    EXPECT_EQ(panel->HandRows().size(), 0u);
    const int result = panel->finishedResult;
    // Either outcome is accepted here. The checks below follow it: the enemy's line, and a report
    // that carries 1 for a win and 0 for a loss.
    ASSERT_TRUE(result == CardGameCaptureRule::kWon || result == CardGameCaptureRule::kLost) << result;

    // The enemy's last line, then the report.
    EXPECT_EQ(panel->enemyTalkBubble()->toyTalkDesc()->text(), result == CardGameCaptureRule::kWon ? "win 99" : "lose 99");
    ASSERT_TRUE(StepUntil([&] { return Settlement() != nullptr; }, 5));
    auto report = LastReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->mission_id(), 101);
    EXPECT_EQ(report->result(), result == CardGameCaptureRule::kWon ? 1 : 0);
    EXPECT_EQ(server.CountOf(PCardPurification::Tag), 1u);
}

TEST_F(CardGameBattlePanelTest, AWonHealingShowsBothSettlementsThenClosesAndPosts) {
    // The healing settlement is replaced by a minimal blueprint under the same panel name, so the
    // battle opens it as usual while the test holds its record and decides when it closes. It must
    // be written before the panel is first opened.
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Blueprints/UI/CardGameHealingSettlementPanel.json",
                       R"({"name": "CardGameHealingSettlementPanel", "components": [{"type": "RectTransform"},
                           {"type": "HealingSettlementStandIn"}]})");
    std::vector<std::vector<std::int32_t>> healed;
    // Collects the id list of each post, so the test can check both that nothing is posted too
    // early and that exactly one post follows.
    EventToken listen = QEventSystem::Subscribe(GameSystemEvents::OnCardGameHealingSuccess, [&](int, const EventArgs& a) {
        if (auto* ids = EventArg::Get<std::vector<std::int32_t>>(a, 0)) healed.push_back(*ids);
    });
    ASSERT_TRUE(Open(101, {99, 88, 77, 66, 99}, {11, 11, 11, 11}));
    ASSERT_TRUE(PlayToTheEnd());
    ASSERT_EQ(panel->finishedResult, CardGameCaptureRule::kWon);
    EXPECT_NE(Engine::FindChild(panel->part("enemycardbg"), CardGameBattlePanel::kWinEffect), nullptr)
        << "the win effect shows over the enemy's card";
    ASSERT_TRUE(StepUntil([&] { return Settlement() != nullptr; }, 5));
    EXPECT_EQ(LastReport()->result(), 1);

    CardGameCombatSettlementPanel* combat = Settlement();
    EXPECT_EQ(combat->mData->result, 1);
    // A healing hands no card to the combat settlement. With result 1 and card -1 that screen
    // takes its plain victory outcome.
    EXPECT_EQ(combat->mData->cardId, -1);
    CloseSettlement();
    auto* standIn = dynamic_cast<HealingSettlementStandIn*>(UIMgr::GetPanel("CardGameHealingSettlementPanel"));
    ASSERT_NE(standIn, nullptr) << "the healing settlement follows the combat settlement";
    EXPECT_EQ(standIn->data->cardId, 99);
    EXPECT_TRUE(panel) << "the battle screen waits for it";
    EXPECT_TRUE(healed.empty());
    // The battle screen is still open and nothing has been posted up to here; both the close and
    // the post hang on this continuation. The checks before and after it pin that order.
    standIn->CloseAsTheButtonWould();
    world.StepFrames(2);
    EXPECT_FALSE(panel) << "closed";
    EXPECT_EQ(healed, (std::vector<std::vector<std::int32_t>>{{2, 101}})) << "{chr, stage}";
}

TEST_F(CardGameBattlePanelTest, ALostHealingClosesAfterTheCombatSettlement) {
    std::size_t posts = 0;
    // Only a won healing posts this event, so the counter has to stay at 0 to the end.
    EventToken listen = QEventSystem::Subscribe(GameSystemEvents::OnCardGameHealingSuccess, [&](int, const EventArgs&) { ++posts; });
    ASSERT_TRUE(Open(101, {11, 22, 11, 22, 11}, {99, 88, 77, 66}));
    ASSERT_TRUE(PlayToTheEnd());
    ASSERT_EQ(panel->finishedResult, CardGameCaptureRule::kLost);
    // The enemy's line in its speech bubble: grown in 0.4 s, held 1 s, shrunk away in 0.4 s.
    WhisperBubble* bubble = panel->enemyTalkBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->toyTalkDesc()->text(), "lose 99");
    // Read right after the battle ended, when the bubble has only begun to grow.
    EXPECT_LT(bubble->transform()->localScale().x, 0.2f);
    // The steps land inside each phase: 0.45 s is past the 0.4 s of growth, 1.35 s is still before
    // the hold ends at 1.4 s, and 1.95 s is past the end of the shrinking at 1.8 s.
    world.Step(0.45);
    EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 1);
    world.Step(0.9);
    EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 1);
    world.Step(0.6);
    EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 0);
    ASSERT_TRUE(StepUntil([&] { return Settlement() != nullptr; }, 5));
    EXPECT_EQ(LastReport()->result(), 0);
    EXPECT_EQ(Settlement()->mData->result, 0);
    EXPECT_EQ(Settlement()->titleImage()->sprite(), "Healing_txt_failure");
    CloseSettlement();
    // No healing settlement comes between after a loss: closing the combat settlement closes the
    // battle as well.
    EXPECT_FALSE(panel);
    EXPECT_EQ(posts, 0u);
}

TEST_F(CardGameBattlePanelTest, WithBothDecksEmptyAndACellFreeTheBattleEndsToo) {
    // One player card and no enemy card: after the first drop neither side can place anything
    // although eight cells are free.
    ASSERT_TRUE(Open(101, {99}, {}));
    ASSERT_TRUE(WaitForPlayer());
    ASSERT_TRUE(Drop(4));
    ASSERT_TRUE(StepUntil([&] { return Finished(); }, 10)) << "the turns would only pass for ever";
    EXPECT_EQ(Placements().size(), 1u);
    // Holding the only card on the board does not win the capture; this ending counts as lost.
    EXPECT_EQ(panel->finishedResult, CardGameCaptureRule::kLost);
    ASSERT_TRUE(StepUntil([&] { return server.CountOf(PCardPurification::Tag) == 1; }, 5));
}

TEST_F(CardGameBattlePanelTest, AValueBattleReportsTheEnemyCardsBeatenAndCountsThemOnScreen) {
    auto items = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    for (int id : {2, 3}) {
        auto item = std::make_shared<SprotoType::ItemData>();
        item->set_item_id(id);
        item->set_count(10);
        items->push_back(item);
    }
    // The handler keeps its own shared pointer to the items, so the list lives as long as the
    // handler. Status 1 and the two items are what the settlement is expected to show later.
    server.SetHandler(SprotoType::PDHGoldGame::Tag, Answer<SprotoType::PDHGoldGame>(0, [items](auto& rsp) {
                          rsp.set_status(1);
                          rsp.set_items(items);
                      }));
    // In this mode the enemy starts on the board: of its five cards one is on the centre and four
    // stay in the deck, and the counter shows both together, 5.
    ASSERT_TRUE(Open(201, {99, 99, 99}, {11, 11, 11, 11, 11}));
    EXPECT_EQ(panel->_chessboardInfo()[4].cardId(), 11) << "the enemy's first card is on the centre";
    EXPECT_TRUE(panel->part("enemyNumbg")->activeSelf());
    EXPECT_EQ(panel->enemyNumText()->text(), "5");
    EXPECT_EQ(panel->rewardShowCard()->Id(), 55);
    EXPECT_EQ(panel->rewardcountText()->text(), "x0");
    EXPECT_FALSE(panel->part("fightingInfoRoot/fightingRight")->activeSelf());
    EXPECT_EQ(panel->handcountText()->text(), "3");

    ASSERT_TRUE(WaitForPlayer());
    // Cell 1 borders the centre, so this card meets the enemy card there at once.
    ASSERT_TRUE(Drop(1));
    ASSERT_TRUE(WaitForPlayer());
    // The player beat one; the computer put the next on the centre: 3 in the deck, 1 on the board.
    EXPECT_EQ(panel->_curEnemyDeck().size(), 3u);
    EXPECT_EQ(panel->_chessboardInfo()[4].board_type, CardGameCardBoardInfo::kEnemy);
    // The counter adds the deck and the board: 3 + 1 = 4. The reward counter is the other side of
    // it, 5 - 4 = 1.
    EXPECT_EQ(panel->enemyNumText()->text(), "4");
    EXPECT_EQ(panel->rewardcountText()->text(), "x1");
    EXPECT_TRUE(panel->part("fightingInfoRoot/fightingRight")->activeSelf());
    EXPECT_EQ(panel->handcountText()->text(), "2");

    // The player's two remaining cards both go to cell 7, which borders the centre too.
    ASSERT_TRUE(PlayToTheEnd([](const CardGameBoard&) { return 7; }));
    // In a value battle finishedResult is the number of enemy cards left, not a won or lost code.
    // The report turns it round: 5 - 2 = 3 cards beaten.
    EXPECT_EQ(panel->finishedResult, 2) << "two enemy cards left";
    ASSERT_TRUE(StepUntil([&] { return Settlement() != nullptr; }, 5));
    // LastReport looks only for the purification message, so the gold report is searched for here
    // in the same way.
    std::shared_ptr<SprotoType::PDHGoldGame::request> report;
    for (const auto& r : server.Received())
        if (r.tag == SprotoType::PDHGoldGame::Tag) report = std::dynamic_pointer_cast<SprotoType::PDHGoldGame::request>(r.record);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->mission_id(), 201);
    EXPECT_EQ(report->card_num(), 3) << "moneyCards 5 less the 2 left";
    // A reference into the open settlement's own record, so everything is read from it before
    // CloseSettlement.
    const auto& shown = *Settlement()->mData;
    EXPECT_EQ(shown.result, 1);
    EXPECT_EQ(shown.cardId, 55);
    EXPECT_EQ(shown.hitcount, 3);
    ASSERT_TRUE(shown.rewards);
    EXPECT_EQ(shown.rewards->size(), 2u);
    CloseSettlement();
    EXPECT_FALSE(panel);
}

TEST_F(CardGameBattlePanelTest, ARefusedReportOpensNothingAndALateReplyNeither) {
    // Code 7 gets a row of its own in the error table before the server answers with it.
    errorRows[7] = ErrorCodeRow{};
    server.SetHandler(PCardPurification::Tag, Answer<PCardPurification>(7));
    ASSERT_TRUE(Open(101, {99}, {}));
    ASSERT_TRUE(WaitForPlayer());
    ASSERT_TRUE(Drop(0));
    // Waiting for the report alone would not be enough: the reply must have been handled as well,
    // or the settlement could be missing only because the answer is still on its way.
    ASSERT_TRUE(StepUntil([&] { return server.CountOf(PCardPurification::Tag) == 1 && NetSender::PendingCount() == 0; }, 10));
    // Another second gives a delayed settlement or a second report time to appear before both are
    // ruled out.
    world.Step(1);
    EXPECT_EQ(Settlement(), nullptr);
    EXPECT_TRUE(panel) << "the finished board stays; the player leaves by the back button";
    EXPECT_EQ(server.CountOf(PCardPurification::Tag), 1u) << "not repeated";
    world.Press(panel->part("topRoot/backBtn"));
    world.StepFrames(2);
    EXPECT_FALSE(panel);

    // A reply held until the player has left opens nothing.
    server.SetHandler(PCardPurification::Tag, Answer<PCardPurification>(0));
    // The report arrives at the server but its answer is kept back, so the screen can be left
    // while the request is still pending.
    server.HoldReplies(PCardPurification::Tag);
    ASSERT_TRUE(Open(101, {99}, {}));
    ASSERT_TRUE(WaitForPlayer());
    ASSERT_TRUE(Drop(0));
    // The count is 2 because the report of the first battle in this test has not been cleared.
    ASSERT_TRUE(StepUntil([&] { return server.CountOf(PCardPurification::Tag) == 2; }, 10));
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    world.StepFrames(3);
    EXPECT_FALSE(panel);
    server.ReleaseHeld();
    // The released reply must have been taken in before the check, otherwise the missing
    // settlement would prove nothing.
    ASSERT_TRUE(StepUntil([] { return NetSender::PendingCount() == 0; }, 5));
    world.StepFrames(2);
    EXPECT_EQ(Settlement(), nullptr);
}

TEST_F(CardGameBattlePanelTest, EscapeInTheMiddleOfABattleSendsNothing) {
    ASSERT_TRUE(Open(101, {99, 88, 77, 66, 55}, {11, 22, 33, 44}));
    ASSERT_TRUE(WaitForPlayer());
    ASSERT_TRUE(Drop(Choose(panel->_chessboardInfo())));
    ASSERT_TRUE(WaitForPlayer());
    ASSERT_TRUE(Drop(Choose(panel->_chessboardInfo())));  // a fight may be playing now
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    world.StepFrames(3);
    EXPECT_FALSE(panel);
    // Ten seconds are enough for a leftover turn, fight or report to show itself if it had
    // outlived the screen.
    world.Step(10);
    // The total equals the count of this one message, so nothing else at all reached the server.
    EXPECT_EQ(server.ReceivedCount(), server.CountOf(Protocol::PGetDeepHypnosisData::Tag)) << "nothing reported";
    EXPECT_EQ(CardGamePool::Instance()->Count(), 1u + 3u + 5u)
        << "the enemy's card, the three cards placed and the hand's views went back to the pool";
}

TEST_F(CardGameBattlePanelTest, TheHandDragsOnlyInThePlayersTurnAndMarksTheFreeCells) {
    // Eight cards are more than the hand shows, so the refill from the deck can be checked further
    // down.
    ASSERT_TRUE(Open(101, {99, 88, 77, 66, 55, 44, 33, 22}, {11, 22, 33, 44}));
    EXPECT_EQ(panel->HandRows().size(), 5u) << "a deck of 8 shows a hand of 5";
    ASSERT_TRUE(WaitForPlayer());
    CardGameFightingCardItem* row = panel->HandRows()[0];
    CardGameCard* card = row->_CardGameCard.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetComponent<Dragable>()->enabled());

    // Held over cell 4: the other free cells show the drop preview, cell 4 the highlight.
    const Engine::Vector2 from = Centre(card->gameObject());
    const Engine::Vector2 over = Centre(CellObject(4));
    Engine::Input::PointerDown(from);
    world.StepFrames(1);
    // The pointer crosses in five equal steps with a frame after each, so the drag and the marks
    // are updated on the way, as with a real pointer, and the last step ends on the centre of cell
    // 4.
    for (int i = 1; i <= 5; ++i) {
        Engine::Input::PointerMove(from + (over - from) * (i / 5.0f));
        world.StepFrames(1);
    }
    world.StepFrames(1);
    // Bound by reference: after the release the loop below reads the same cells again and must
    // find the marks gone.
    const CardGameBoard& cells = panel->_chessboardInfo();
    // The hovered cell carries no preview mark; it stays 0 while the other eight show 3.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(cells[static_cast<std::size_t>(i)].board_type, i == 4 ? 0 : 3) << i;
    EXPECT_EQ(panel->chessBoard()->cell(0)->frame->sprite(), "healing_img_fighting_cardbg");
    EXPECT_NE(Engine::FindChild(CellObject(4), CardGameBattlePanel::kFrameHighlight), nullptr);
    EXPECT_TRUE(card->bloom->activeSelf());
    // While it is dragged the card hangs under the drag root instead of its row.
    EXPECT_EQ(card->transform()->parent(), panel->dragRoot());
    // Let go away from the board: every mark goes and the card goes back to its row.
    Engine::Input::PointerMove({20, 1300});
    world.StepFrames(1);
    Engine::Input::PointerUp();
    world.StepFrames(2);
    for (const auto& cell : cells) EXPECT_EQ(cell.board_type, 0);
    // The highlight is only switched off: the object must still be found under the cell.
    EXPECT_FALSE(Engine::FindChild(CellObject(4), CardGameBattlePanel::kFrameHighlight)->activeSelf());
    EXPECT_EQ(card->transform()->parent(), row->cardRoot.Get());
    EXPECT_EQ(row->_CardGameCard.Get(), card);
    EXPECT_FALSE(card->bloom->activeSelf());
    EXPECT_TRUE(panel->PlayerCanDoChess()) << "still the player's move";

    // Dropped on a cell the card goes there and the next card of the deck comes into the hand.
    const int next = panel->_curPlayerDeck()[5];
    ASSERT_TRUE(Drop(4));
    EXPECT_EQ(panel->chessBoard()->cell(4)->cardView(), card);
    EXPECT_EQ(row->_CardGameCard.Get() == card, false) << "the row keeps no view of the card";
    world.StepFrames(2);
    EXPECT_EQ(panel->_curPlayerDeck().size(), 7u);
    // With 99 88 77 66 55 in the hand, entry 5 is 44. Playing 99 moves everything down by one, so
    // 44 is now entry 4, the last card of the hand.
    EXPECT_EQ(panel->_curPlayerDeck()[4], next);

    // In the computer's turn (or while a fight plays) a drop is refused and the card stays.
    ASSERT_FALSE(panel->PlayerCanDoChess());
    CardGameFightingCardItem* other = panel->HandRows()[0];
    CardGameCard* held = other->_CardGameCard.Get();
    EXPECT_FALSE(held->GetComponent<Dragable>()->enabled());
    // Called directly, past the disabled drag handle, to show that the screen itself refuses the
    // card. The drag below then tries the same through the pointer.
    EXPECT_FALSE(panel->DropCardToBoard(held->GetComponent<Dragable>(), held, panel->chessBoard()->cell(0)));
    EXPECT_EQ(held->transform()->parent(), other->cardRoot.Get());
    EXPECT_EQ(panel->_chessboardInfo()[0].cardId(), -1);
    DragOnto(held->gameObject(), CellObject(0));
    EXPECT_EQ(held->transform()->parent(), other->cardRoot.Get());
    EXPECT_EQ(other->_CardGameCard.Get(), held);
    EXPECT_EQ(panel->_curPlayerDeck().size(), 7u);
}

TEST_F(CardGameBattlePanelTest, AShortDeckShowsAShortHand) {
    ASSERT_TRUE(Open(101, {99, 88, 77}, {11}));
    EXPECT_EQ(panel->HandRows().size(), 3u);
    // The screen is closed and given two frames to go, so the next Open builds a new hand and not
    // a changed one.
    UIMgr::ClosePanel<CardGameBattlePanel>();
    world.StepFrames(2);
    ASSERT_TRUE(Open(101, {}, {11}));
    EXPECT_EQ(panel->HandRows().size(), 0u);
    ASSERT_TRUE(StepUntil([&] { return !Placements().empty(); }, 5)) << "an empty hand skips; the computer plays";
    // The first placement is already the computer's, because the player's turn passed without a
    // card.
    EXPECT_EQ(Placements()[0].side, 2);
}

TEST_F(CardGameBattlePanelTest, TheBoardGuideMayStartFromThePlayersSecondTurn) {
    GuideAction board;
    board.id = CardGameBattlePanel::kHealingGuide;
    // HandleGuideStart is asked with the same step again and again; only the turn changes between
    // the calls, so the different answers come from the turn.
    const GuideAction* step = &board;
    ASSERT_TRUE(Open(101, {99, 88, 77, 66, 55}, {11, 22, 33, 44}));
    EXPECT_FALSE(panel->HandleGuideStart(step)) << "turn 1";
    // The refused call has already taken effect in part: the guide is recorded and the top bar
    // hidden while it waits for its turn.
    EXPECT_EQ(panel->chessGuide, 0);
    EXPECT_FALSE(panel->part("topRoot")->activeSelf()) << "the top bar hides while a board guide runs";
    ASSERT_TRUE(WaitForPlayer());
    ASSERT_TRUE(Drop(Choose(panel->_chessboardInfo())));
    EXPECT_FALSE(panel->HandleGuideStart(step));
    ASSERT_TRUE(StepUntil([&] { return panel->_roundTimes() == 1; }, 10));
    EXPECT_FALSE(panel->HandleGuideStart(step)) << "turn 2, the computer's";
    ASSERT_TRUE(WaitForPlayer());
    // The round counter starts at 0, so 0 is the player's first turn, 1 the computer's and 2 the
    // player's second.
    EXPECT_EQ(panel->_roundTimes(), 2);
    EXPECT_TRUE(panel->HandleGuideStart(step)) << "the player's second turn";
    EXPECT_EQ(panel->_cursor(), 1) << "the hook never changes whose turn it is";
    EXPECT_TRUE(panel->HandleGuideStepOver(step));
    // Finishing the step puts chessGuide back to -1, its value for no running guide, and the top
    // bar returns with it.
    EXPECT_EQ(panel->chessGuide, -1);
    EXPECT_TRUE(panel->part("topRoot")->activeSelf());
    EXPECT_FALSE(panel->_HandleCursorChanged);

    // Other steps start by their text key and the mode.
    struct Case {
        const char* key;
        bool starts;
    } cases[] = {{"healing", true}, {"money", false}, {"exp", false}, {"lovestate", false}, {"-1", true}, {"", true}};
    // The open battle is a healing, so its own key starts, the keys of the other modes do not, and
    // "-1" and the empty key start in this mode as well.
    for (const Case& c : cases) {
        GuideAction other;
        other.id = 5;
        other.actionUIData = c.key;
        EXPECT_EQ(panel->HandleGuideStart(&other), c.starts) << c.key;
    }
    EXPECT_EQ(panel->HandleGuideUIData(step, "anything"), panel->rectTransform());
}

// The keys exist only in developer builds.
#if NORVANE_DEVELOPER
TEST_F(CardGameBattlePanelTest, TheDeveloperKeysReportAHealingOrADreamlandAtOnce) {
    server.SetHandler(SprotoType::PDHDreamGame::Tag, Answer<SprotoType::PDHDreamGame>(0));
    struct Case {
        int mission;
        Engine::KeyCode key;
        int tag;
        int sent;  // the result sent, -1 for no report
    } cases[] = {
        {101, Engine::KeyCode::W, PCardPurification::Tag, 1},
        {101, Engine::KeyCode::Q, PCardPurification::Tag, 0},
        {401, Engine::KeyCode::W, SprotoType::PDHDreamGame::Tag, 1},
        {201, Engine::KeyCode::W, SprotoType::PDHGoldGame::Tag, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        // Clears the messages of the case before, so each count below belongs to one key press.
        server.ClearReceived();
        ASSERT_TRUE(Open(c.mission, {99, 88, 77}, {11, 22, 33}));
        // Shift must be down a frame before the letter and stays down until the press has been
        // handled.
        Engine::Input::KeyDown(Engine::KeyCode::LeftShift);
        world.StepFrames(1);
        Engine::Input::PressKey(c.key);
        world.StepFrames(2);
        Engine::Input::KeyUp(Engine::KeyCode::LeftShift);
        ASSERT_TRUE(StepUntil([] { return NetSender::PendingCount() == 0; }, 5));
        world.StepFrames(2);
        EXPECT_EQ(server.CountOf(c.tag), c.sent == -1 ? 0u : 1u);
        if (c.sent != -1) {
            EXPECT_NE(Settlement(), nullptr) << "the result screen opens with the reply";
            EXPECT_EQ(Settlement()->mData->result, c.sent);
            // Closed through the manager and not by its button, because the button would run the
            // continuation that closes the battle, and the next check needs the battle open.
            UIMgr::ClosePanel<CardGameCombatSettlementPanel>();
        }
        EXPECT_TRUE(panel) << "the turn loop is not stopped by a report key";
        UIMgr::ClosePanel<CardGameBattlePanel>();
        world.StepFrames(2);
    }
}
#endif

TEST_F(CardGameBattlePanelTest, ASeedReplaysTheWholeBattle) {
    auto play = [&] {
        // The seed is set before the battle opens, so everything random from the opening on comes
        // from it. Logs and messages are cleared too, as both runs are counted from zero.
        Engine::Random::Seed(2024);
        world.ClearLogs();
        server.ClearReceived();
        EXPECT_TRUE(Open(101, {99, 88, 77, 66, 55, 44, 33}, {11, 22, 33, 44, 55}));
        // The player always drops the first hand card on the first free cell.
        EXPECT_TRUE(PlayToTheEnd([](const CardGameBoard& b) {
            // The choice depends on the board alone. The lambda captures nothing, which it must
            // not, as PlayToTheEnd takes a plain function pointer.
            for (const auto& c : b)
                if (c.board_state == CardGameCardBoardInfo::kEmpty) return c.boardId;
            return -1;
        }));
        EXPECT_TRUE(StepUntil([&] { return server.CountOf(PCardPurification::Tag) == 1; }, 10));
        struct Run {
            std::vector<Placement> placed;
            std::size_t fights = 0;
            int result = 0;
        } run{Placements(), 0, LastReport() ? LastReport()->result() : -1};
        // Each log line with exactly this text, trailing space included, adds 1 to the number of
        // fights.
        for (const auto& e : world.Logs()) run.fights += e.text == "DoFighting ";
        // Both screens are closed so that the second run starts from a fresh battle and not from
        // the finished one.
        UIMgr::ClosePanel<CardGameCombatSettlementPanel>();
        UIMgr::ClosePanel<CardGameBattlePanel>();
        world.StepFrames(2);
        return run;
    };
    const auto first = play();
    const auto second = play();
    // Twelve cards are dealt but the board has nine cells, so it fills up first.
    EXPECT_EQ(first.placed.size(), 9u);
    EXPECT_EQ(first.placed, second.placed);
    // At least one fight must have taken place, or comparing the two counts would show nothing.
    EXPECT_GT(first.fights, 0u);
    EXPECT_EQ(first.fights, second.fights);
    EXPECT_EQ(first.result, second.result);
}

}  // namespace
}  // namespace Norvane
