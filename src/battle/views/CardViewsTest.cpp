// The card views, the view pool, the board cells and the stage rows: what a card draws from its
// row and its arguments, how views go out of the pool and come back, how a cell draws a record,
// takes a used-up card off the board and animates a placed card.
#include "battle/BattleScreenTestSupport.h"
#include "battle/data/MissionModel.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameCardItem.h"
#include "battle/views/CardGameCardNum.h"
#include "battle/views/CardGameChessBoard.h"
#include "core/services/CommonProxy.h"
#include "engine/Finder.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/media/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/DHCardData.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"

namespace Norvane {
namespace {

using namespace battletest;

// Lets a test see when a routine has ended. The flag stays false while inner is waiting and turns
// true in the same run in which inner finishes. It is a plain pointer, so the flag must outlive
// the routine.
Engine::Routine Track(Engine::Routine inner, bool* done) {
    co_await inner;
    *done = true;
}

// Gives each test a holder object for rented views and boards. The base set-up has to run first,
// since the holder is created in the world it prepares.
class CardViewsTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        holder = Engine::GameObject::Create("holder");
        holder->AddComponent<Engine::RectTransform>();
    }
    CardGameCard* Rent() { return CardGamePool::Instance()->Rent(holder->transform()); }
    // The chess board from its template with a board of nine empty cells.
    CardGameChessBoard* Board(const Mission* mission = nullptr) {
        auto tpl = Engine::Resources::LoadTemplate(CardGameChessBoard::kTemplate);
        EXPECT_TRUE(tpl);
        auto* board = Engine::Instantiate(*tpl, holder)->GetComponent<CardGameChessBoard>();
        cells = EmptyBoard();
        // State 1 for all nine cells is the state a freed cell is expected to go back to in the
        // refresh test below.
        std::array<int, 9> states;
        states.fill(1);
        board->InitChessBoard(&cells, states, {-1, -1, -1, -1}, mission, 0, nullptr);
        return board;
    }
    // Reads the four numbers in side order. A number whose object is switched off reads as
    // "locked", so one comparison checks both the texts and the locks, for example {"locked",
    // "-1", "2", "locked"}.
    static std::vector<std::string> Numbers(CardGameCard* card) {
        std::vector<std::string> out;
        for (const auto& t : card->number->valueTxtImg) out.push_back(t->gameObject()->activeSelf() ? t->text() : "locked");
        return out;
    }
    // An effect counts as present when it exists, is active and is not about to be destroyed.
    // Destruction takes effect later than the call, so without the IsDestroying test a removed
    // glow could still be found.
    static bool HasChild(Engine::Transform* parent, const char* name) {
        Engine::GameObject* go = parent ? Engine::FindChild(parent->gameObject(), name) : nullptr;
        return go && !go->IsDestroying() && go->activeSelf();
    }

    Engine::GameObject* holder = nullptr;
    // The board is given a pointer to these records. A test changes a record here and then asks
    // the board for a refresh; the change alone draws nothing.
    CardGameBoard cells;
};

// One view is initialised four times in a row, so each step also shows that nothing of the former
// card is left where the new one differs.
TEST_F(CardViewsTest, ACardDrawsItsRowSidesLocksColourAndLabel) {
    CardGameCard* card = Rent();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->gameObject()->name(), "Cards_Game");

    // A card of kind 3: the kind's colour on every side, the people face, the picture in slot 2.
    card->Init(1001, nullptr, 0, 1, nullptr);
    EXPECT_EQ(card->Id(), 1001);
    // With no sides passed, the numbers come from the card's own row.
    EXPECT_EQ(Numbers(card), (std::vector<std::string>{"5", "3", "7", "2"}));
    for (const auto& side : card->number->valueImg) EXPECT_EQ(side->color(), CardGameCardNum::colCfg[4]);
    EXPECT_EQ(CardGameCardNum::colCfg[4], (Engine::Color{209 / 255.0f, 0, 0, 1}));
    EXPECT_TRUE(card->people->activeSelf());
    EXPECT_FALSE(card->now->activeSelf());
    EXPECT_EQ(card->card[2]->texture(), "card_battle_1001");
    EXPECT_TRUE(card->use->gameObject()->activeSelf());
    EXPECT_EQ(card->use->sprite(), "Healing_txt_label_use");

    // A modern card with sides given, two of them locked and one missing.
    const std::array<int, 4> sides{4, -1, 2, 6};
    // A 1 locks a side whatever its value: 4 and 6 are hidden behind locks 0 and 3. The -1 in slot
    // 1 is not locked, so its text is still written while its image is hidden.
    const std::array<int, 4> locks{1, 0, 0, 1};
    card->Init(44, &sides, 0, 0, &locks);
    EXPECT_EQ(Numbers(card), (std::vector<std::string>{"locked", "-1", "2", "locked"}));
    EXPECT_TRUE(card->number->lockImg[0]->gameObject()->activeSelf());
    EXPECT_TRUE(card->number->lockImg[3]->gameObject()->activeSelf());
    EXPECT_FALSE(card->number->lockImg[1]->gameObject()->activeSelf());
    EXPECT_FALSE(card->number->valueImg[1]->gameObject()->activeSelf()) << "a side of -1 shows no image";
    EXPECT_EQ(card->number->valueImg[0]->color(), CardGameCardNum::colCfg[0]);
    EXPECT_TRUE(card->now->activeSelf());
    EXPECT_EQ(card->card[0]->texture(), "card_battle_44");
    // The fourth argument chooses the label: 1 gave the "use" sprite above, 0 gives "undone", and
    // -1 below hides the label altogether.
    EXPECT_EQ(card->use->sprite(), "Healing_txt_label_undone");
    card->Init(44, nullptr, 0, -1, nullptr);
    EXPECT_FALSE(card->use->gameObject()->activeSelf());

    // A card without a row leaves the view as it was.
    card->Init(12345, nullptr, 0, 1, nullptr);
    EXPECT_TRUE(world.LogContains("can not find card (12345)"));
    // The four 4s are the row sides of card 44 from the call before, which proves that the failed
    // lookup returned before it changed a number.
    EXPECT_EQ(Numbers(card), (std::vector<std::string>{"4", "4", "4", "4"}));
}

// The order of the three calls matters: the glow of card 33 has to be there before kKeepGlows can
// be seen to keep it and kInfected to remove it.
TEST_F(CardViewsTest, TheHypnosisGlowShowsTheRarityGlowAndMinusOneKeepsIt) {
    CardGameCard* card = Rent();
    ASSERT_NE(card, nullptr);
    Engine::Transform* glows = card->redEffect->transform();
    card->Init(33, nullptr, CardGameCard::kHypnotised, -1, nullptr);  // SSR
    EXPECT_TRUE(card->redEffect->activeSelf());
    EXPECT_FALSE(card->redEffect2D->activeSelf());
    EXPECT_TRUE(HasChild(glows, "Effect_HypnosisRedSSR"));
    for (const char* other : {"Effect_HypnosisRedModern", "Effect_HypnosisRedR", "Effect_HypnosisRedSR"})
        EXPECT_FALSE(HasChild(glows, other)) << other;
    // -1 leaves the glows of a reused view as they are; 2 is the flat infected glow.
    card->Init(22, nullptr, CardGameCard::kKeepGlows, -1, nullptr);
    EXPECT_TRUE(card->redEffect->activeSelf());
    // The view now draws card 22 but still has the SSR glow of card 33, because kKeepGlows does
    // not look at the new card's rarity.
    EXPECT_TRUE(HasChild(glows, "Effect_HypnosisRedSSR"));
    card->Init(22, nullptr, CardGameCard::kInfected, -1, nullptr);
    EXPECT_TRUE(card->redEffect2D->activeSelf());
    EXPECT_FALSE(card->redEffect->activeSelf());
    EXPECT_FALSE(HasChild(glows, "Effect_HypnosisRedSSR"));
}

// Follows two views through the pool. The first is given a glow, a drag handle and a double scale
// before it goes back, so that the checks can tell a reset view from an untouched one.
TEST_F(CardViewsTest, ThePoolLendsTheOldestReturnedViewAndADisposedPoolIsGone) {
    CardGameCard* first = Rent();
    CardGameCard* second = Rent();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    first->Init(33, nullptr, CardGameCard::kHypnotised, -1, nullptr);
    auto* drag = first->GetOrAddComponent<Dragable>();
    first->transform()->SetLocalScale({2, 2, 1});
    CardGamePool::RecycleObj(first);
    CardGamePool::RecycleObj(second);
    CardGamePool* pool = CardGamePool::Instance();
    EXPECT_EQ(pool->Count(), 2u);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Returned views hang under a hidden root inside the shared object pool, not under the holder
    // they were rented for.
    ASSERT_NE(pool->resPoolRoot(), nullptr);
    EXPECT_EQ(pool->resPoolRoot()->parent(), gpm->ObjectPool());
    EXPECT_EQ(first->transform()->parent(), pool->resPoolRoot());
    EXPECT_FALSE(drag->enabled()) << "the drag handle is switched off";
    EXPECT_FALSE(first->redEffect->activeSelf());
    world.StepFrames(1);
    EXPECT_FALSE(HasChild(first->redEffect->transform(), "Effect_HypnosisRedSSR")) << "effects are cleared";

    CardGameCard* again = Rent();
    EXPECT_EQ(again, first) << "the oldest returned view first";
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->transform()->parent(), holder->transform());
    // The scale was set to 2 before the return, so 1 here means that lending a view resets it; a
    // screen need not do so itself.
    EXPECT_EQ(again->transform()->localScale().x, 1);
    EXPECT_EQ(again->GetComponent<Engine::CanvasGroup>()->alpha(), 1);

    // A pool made again for the same template keeps the same hidden root.
    Engine::Transform* root = pool->resPoolRoot();
    // The second view is the one still waiting, since the first was lent out again. An engine
    // reference turns false once its object is destroyed, whereas the raw pointer would dangle and
    // must not be read after Dispose.
    Engine::Ref<CardGameCard> waiting = second;
    pool->Dispose();
    EXPECT_EQ(CardGamePool::Instance(), nullptr);
    // The destruction needs a frame to take effect before the reference can be checked.
    world.StepFrames(1);
    EXPECT_FALSE(waiting) << "views waiting in the pool are destroyed";
    // A view that is lent out when the pool goes away stays with its holder. Returning it then
    // must neither crash nor hide it.
    CardGamePool::RecycleObj(again);  // no pool: nothing happens
    EXPECT_TRUE(again->gameObject()->activeSelf());
    CardGamePool::Init();
    EXPECT_EQ(CardGamePool::Instance()->resPoolRoot(), root);
}

// Takes the same card off twice, first with the immediate refresh and then with the animated one.
// Both must leave the same record and give the view back; they differ in when the view goes.
TEST_F(CardViewsTest, ARefreshTakesAUsedUpCardOffTheBoard) {
    CardGameChessBoard* board = Board();
    CardGameCardBoard* cell = board->cell(4);
    Put(cells, 4, 55, CardGameCardBoardInfo::kPlayer);
    board->RefreshChessBoardImmediately(4);
    CardGameCard* view = cell->cardView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(cell->dropable()->candrop);
    EXPECT_TRUE(cell->frame->gameObject()->activeSelf());
    EXPECT_EQ(cell->frame->sprite(), "healing_img_fighting_mycardbg");
    // Counted while the card is on the board, so that the later count must be exactly one higher
    // if its view came back once.
    const std::size_t pooled = CardGamePool::Instance()->Count();

    // At once: a side at 0 empties the record, hides the frame and returns the view.
    cells[4].fightingInfo().fightingData[2] = 0;
    // One side at 0 is enough to use up the card, although the other three still have their
    // values.
    board->RefreshChessBoardImmediately(4);
    EXPECT_EQ(cells[4].cardId(), -1);
    EXPECT_EQ(cells[4].board_type, 0);
    // Freeing the cell resets its state to 1 as well as its owner to 0. Without that the cell
    // would not count as empty for the next drop.
    EXPECT_EQ(cells[4].board_state, 1);
    EXPECT_EQ(cell->boardInfo()->cardId(), -1);
    EXPECT_EQ(cell->cardView(), nullptr);
    EXPECT_EQ(CardGamePool::Instance()->Count(), pooled + 1);
    EXPECT_FALSE(cell->frame->gameObject()->activeSelf());
    EXPECT_TRUE(cell->dropable()->candrop) << "the cell takes drops again";

    // Animated: the record at once, the view 0.3 s after the frame starts fading.
    Put(cells, 4, 55, CardGameCardBoardInfo::kPlayer);
    board->RefreshChessBoardImmediately(4);
    ASSERT_NE(cell->cardView(), nullptr);
    // A side below 0 counts as used up just like one at 0, as a fight can take off more than the
    // side had.
    cells[4].fightingInfo().fightingData[0] = -3;
    bool done = false;
    cell->StartCoroutine(Track(board->RefreshChessBoard(4), &done));
    // No time has passed yet: a started routine runs at once up to its first wait, and the record
    // is emptied in that part. Game logic can therefore rely on the record while the old view is
    // still fading.
    EXPECT_EQ(cells[4].cardId(), -1);
    EXPECT_EQ(cells[4].board_state, 1);
    // 0.25 s is short of the 0.3 s fade and the next step brings it to 0.31 s, so the two checks
    // enclose the moment at which the view leaves.
    world.Step(0.25);
    EXPECT_NE(cell->cardView(), nullptr);
    EXPECT_FALSE(done);
    world.Step(0.06);
    EXPECT_EQ(cell->cardView(), nullptr);
    EXPECT_TRUE(done);
    EXPECT_TRUE(cell->dropable()->candrop) << "the freed cell takes a card again";
}

// Samples the pop-in at fixed times. The scale goes from 2 to 1 at 0.05 s, down to 0.9 at 0.10 s
// and back to 1 at 0.15 s, while the view fades in from alpha 0.
TEST_F(CardViewsTest, APlacedCardPopsInAndTheFrameFadesToTheNewOwner) {
    CardGameChessBoard* board = Board();
    CardGameCardBoard* cell = board->cell(2);
    // The drop preview first, then the player's card.
    cells[2].board_type = CardGameCardBoardInfo::kDropPreview;
    board->RefreshChessBoardImmediately(2);
    EXPECT_EQ(cell->frame->sprite(), "healing_img_fighting_cardbg");
    Put(cells, 2, 66, CardGameCardBoardInfo::kPlayer);
    bool done = false;
    cell->StartCoroutine(Track(board->DoCardToBoard(2), &done));
    CardGameCard* view = cell->cardView();
    ASSERT_NE(view, nullptr);
    Engine::Transform* t = view->transform();
    auto* group = view->GetComponent<Engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(t->localScale().x, 2);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    std::vector<float> scales;
    for (int i = 0; i < 3; ++i) {
        world.Step(0.05);
        scales.push_back(t->localScale().x);
    }
    EXPECT_NEAR(scales[0], 1, 1e-3);
    EXPECT_NEAR(scales[1], 0.9, 1e-3);
    EXPECT_NEAR(scales[2], 1, 1e-3);
    EXPECT_NEAR(group->alpha(), 1, 1e-3);
    EXPECT_EQ(cell->frame->sprite(), "healing_img_fighting_cardbg") << "the old frame still fades out";
    EXPECT_FALSE(done);
    world.Step(0.05);
    // The three samples took 0.15 s and this step makes it 0.2 s. Callers that wait for the
    // routine therefore go on after the new frame sprite is in place.
    EXPECT_TRUE(done) << "0.2 s when a shown frame changes";
    EXPECT_EQ(cell->frame->sprite(), "healing_img_fighting_mycardbg");
    EXPECT_TRUE(cell->frame->gameObject()->activeSelf());
    EXPECT_EQ(cells[2].board_type, 1) << "the placing writes nothing into the record";

    // From no owner the frame takes its sprite at once and the routine does not wait; an
    // unchanged owner animates nothing.
    Put(cells, 6, 77, CardGameCardBoardInfo::kEnemy);
    done = false;
    board->cell(6)->StartCoroutine(Track(board->DoCardToBoard(6), &done));
    EXPECT_TRUE(done);
    EXPECT_EQ(board->cell(6)->frame->sprite(), "healing_img_fighting_enemycardbg");
    // The scale is set to 1 by hand because a second pop-in would begin by setting it to 2. No
    // time passes before the check, so an unwanted animation would show.
    board->cell(6)->cardView()->transform()->SetLocalScale({1, 1, 1});
    done = false;
    board->cell(6)->StartCoroutine(Track(board->DoCardToBoard(6), &done));
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(board->cell(6)->cardView()->transform()->localScale().x, 1);
}

// The board is made with a mission here, unlike in the tests above, because the hypnosis glow of
// enemy cards depends on it.
TEST_F(CardViewsTest, ACellShowsItsCardOrItsStagesCardAndTheEnemyGlowsOnAStageBoard) {
    CardGameChessBoard* board = Board(MissionModel::Instance().GetMissionById(101));
    CardGameCardBoard* cell = board->cell(0);
    // Without a card of its own the cell shows the stage's card, with the table's sides.
    cells[0].missionId = 201;
    cells[0].board_state = CardGameCardBoardInfo::kOccupied;
    board->RefreshChessBoardImmediately(0);
    ASSERT_NE(cell->cardView(), nullptr);
    EXPECT_EQ(cell->cardView()->Id(), 55);
    EXPECT_EQ(cells[0].cardId(), -1) << "the stage's card is not the record's";
    // With neither, the refresh keeps the view; a new set-up returns it.
    cells[0].missionId = -1;
    board->RefreshChessBoardImmediately(0);
    EXPECT_NE(cell->cardView(), nullptr);
    // A refresh that finds nothing to draw leaves the old view standing; setting up the cell again
    // is what clears it.
    cell->InitBoard(cells[0], 1, {-1, -1, -1, -1});
    EXPECT_EQ(cell->cardView(), nullptr);

    // An enemy card on a stage's board is hypnotised and its glow plays the capture mode's state.
    Put(cells, 5, 11, CardGameCardBoardInfo::kEnemy);
    board->RefreshChessBoardImmediately(5);
    CardGameCard* enemy = board->cell(5)->cardView();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->redEffect->activeSelf());
    EXPECT_TRUE(HasChild(enemy->redEffect->transform(), "Effect_HypnosisRedR"));
    EXPECT_TRUE(enemy->redEffectAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Effect_Hypnosis_Red01"));
    // Just the owner changes, with the same card and sides, so the glow going out follows from the
    // capture alone.
    cells[5].board_type = CardGameCardBoardInfo::kPlayer;  // captured
    board->RefreshChessBoardImmediately(5);
    EXPECT_FALSE(enemy->redEffect->activeSelf());
}

// Has the server answer with one healed and one unhealed card, then draws three stage rows from
// that state.
TEST_F(CardViewsTest, AStageRowGlowsUntilItsCardIsHealed) {
    auto state = std::make_shared<SprotoType::DeepHypnosisData>();
    auto cards = std::make_shared<std::vector<std::shared_ptr<SprotoType::DHCardData>>>();
    // The pairs are card id and status: 99 is healed (1) and 55 is not (0). The card of stage 401
    // is left out, which stands for a card the player does not own.
    for (auto [id, status] : {std::pair{99, 1}, std::pair{55, 0}}) {
        auto c = std::make_shared<SprotoType::DHCardData>();
        c->set_id(id);
        c->set_status(status);
        cards->push_back(c);
    }
    state->set_card_data(cards);
    // The handler holds the shared pointer by value, so the answer's data lives as long as the
    // handler does.
    server.SetHandler(Protocol::PGetDeepHypnosisData::Tag,
                      Answer<SprotoType::PGetDeepHypnosisData>(0, [state](auto& rsp) { rsp.set_data(state); }));
    bool fetched = false;
    proxy->RequestGetCardGameInfo([&] { fetched = true; });
    // The rows read the fetched state when they are drawn, so the answer has to arrive before the
    // first SetItemData.
    ASSERT_TRUE(PumpUntil([&] { return fetched; }));

    for (auto [stage, infected] : {std::pair{101, false}, std::pair{201, true}, std::pair{401, true}}) {
        SCOPED_TRACE(stage);
        Engine::GameObject* rowObject = Engine::GameObject::Create("row", holder);
        rowObject->AddComponent<Engine::RectTransform>();
        auto* row = rowObject->AddComponent<CardGameCardItem>();
        const Mission* mission = MissionModel::Instance().GetMissionById(stage);
        // The any holds a const Mission pointer. The cast of ClickData below must name exactly
        // that type, const included, or it throws.
        row->SetItemData(std::any(mission), 0, -1);
        ASSERT_NE(row->_CardGameCard.Get(), nullptr);
        EXPECT_EQ(row->_CardGameCard->Id(), mission->cardsId);
        EXPECT_EQ(row->_CardGameCard->redEffect2D->activeSelf(), infected) << "healed (1), not healed or not owned";
        EXPECT_EQ(std::any_cast<const Mission*>(row->ClickData), mission);
        EXPECT_FALSE(row->redPoint->activeSelf());
    }
}

}  // namespace
}  // namespace Norvane
