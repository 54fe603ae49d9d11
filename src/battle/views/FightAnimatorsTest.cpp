// The fight animators on the chess board, on the manual clock: the effects of a capture and of a
// value fight, where they show and when, the cells redrawn, and how long each fight lasts.
#include "battle/BattleScreenTestSupport.h"
#include "battle/data/MissionModel.h"
#include "battle/model/CardGameFactory.h"
#include "battle/views/CardGameCard.h"
#include "battle/views/CardGameCardBoard.h"
#include "battle/views/CardGameCardNum.h"
#include "battle/views/CardGameChessBoard.h"
#include "battle/views/FightingRule1Animator.h"
#include "battle/views/FightingRule2Animator.h"
#include "engine/Finder.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/media/Animator.h"
#include "engine/ui/Image.h"

namespace Norvane {
namespace {

using namespace battletest;

// Sets the flag once the whole fight routine has ended, which is what RunToEnd waits for.
Engine::Routine TrackFight(Engine::Routine inner, bool* done) {
    co_await inner;
    *done = true;
}

constexpr double kFrame = testkit::TestWorld::kFrame;

// Plays one fight at a time. SetUpMission comes first, then Place for both cards, then Fight, and
// RunToEnd measures from the moment Fight started the animation.
class FightAnimatorsTest : public BattleScreenTest {
protected:
    // The mission's type picks the animator here and the rule in Fight, so the two always belong
    // together. Each call makes a new holder and board.
    void SetUpMission(int missionId) {
        holder = Engine::GameObject::Create("holder");
        holder->AddComponent<Engine::RectTransform>();
        const Mission* mission = MissionModel::Instance().GetMissionById(missionId);
        ASSERT_NE(mission, nullptr);
        mode = mission->type;
        auto tpl = Engine::Resources::LoadTemplate(CardGameChessBoard::kTemplate);
        board = Engine::Instantiate(*tpl, holder)->GetComponent<CardGameChessBoard>();
        cells = EmptyBoard();
        std::array<int, 9> states;
        states.fill(1);
        board->InitChessBoard(&cells, states, {-1, -1, -1, -1}, mission, 7, CardGameFactory::CreateFightingAnimator(mode));
    }
    // The refresh is needed because Fight animates card views, and a record by itself has none.
    void Place(int pos, int card, int owner) {
        Put(cells, pos, card, owner);
        board->RefreshChessBoardImmediately(pos);
    }
    // The rule's fight of the card in `a` (its side `dir`) against the neighbour, then its animation.
    int Fight(int a, int dir, int d) {
        rule = CardGameFactory::CreateRule(mode);
        // The rule runs before the animation and already changes the records, so the board plays a
        // result that is settled. The defender fights with the opposite side, (dir + 2) % 4: up
        // (0) meets down (2), and left (3) meets right (1).
        result = rule->DoRule(cells[static_cast<std::size_t>(a)], dir, cells[static_cast<std::size_t>(d)], (dir + 2) % 4);
        done = false;
        start = world.clock().Now();
        board->StartCoroutine(TrackFight(board->DoFighting(a, dir, d, (dir + 2) % 4, result), &done));
        return result;
    }
    double RunToEnd() {
        // The limit of 10 s turns a fight that never ends into a failed check instead of an
        // endless test.
        EXPECT_TRUE(world.StepUntil([&] { return done; }, 10));
        return world.clock().Now() - start;
    }
    // Needs a card on the cell: the view is used without a null check, so call this before a
    // used-up card has left.
    Engine::Transform* Side(int pos, int side) { return board->cell(pos)->cardView()->number->valueImg[static_cast<std::size_t>(side)]->transform(); }
    Engine::Transform* CardOf(int pos) { return board->cell(pos)->cardView()->transform(); }
    // Gives null for an effect that is missing, inactive or about to be destroyed, which lets a
    // test ask for presence and absence in the same way.
    static Engine::GameObject* Effect(Engine::Transform* parent, const char* name) {
        Engine::GameObject* go = parent ? Engine::FindChild(parent->gameObject(), name) : nullptr;
        return go && !go->IsDestroying() && go->activeSelf() ? go : nullptr;
    }
    static bool Plays(CardGameCard* card, const char* state) {
        return card && card->animator() && card->animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    Engine::GameObject* holder = nullptr;
    CardGameChessBoard* board = nullptr;
    CardGameBoard cells;
    std::shared_ptr<ICardGameRule> rule;
    int mode = 0, result = 0;
    bool done = false;
    double start = 0;
};

// Card 99 attacks upwards with 9 against 3 and wins. The effects start at once, the colour change
// comes later and the cell is redrawn last.
TEST_F(FightAnimatorsTest, APlayersCaptureUpwards) {
    SetUpMission(101);
    Place(4, 99, CardGameCardBoardInfo::kPlayer);  // R, sides 9
    Place(1, 33, CardGameCardBoardInfo::kEnemy);   // SSR, sides 3
    ASSERT_EQ(Fight(4, 0, 1), 1);
    // The fighting sides light up: the attacker's up number, the defender's down number.
    EXPECT_NE(Effect(Side(4, 0), "Effect_Value01_Appear"), nullptr) << "a player's R card is number 1";
    EXPECT_NE(Effect(Side(1, 2), "Effect_Value02_Appear"), nullptr) << "captured already: a player's SSR is 2";
    EXPECT_NE(Effect(Side(1, 2), "Effect_Value01_Hit"), nullptr);
    Engine::GameObject* rotation = Effect(Side(4, 0), "Effect_Value_Rotation");
    ASSERT_NE(rotation, nullptr);
    EXPECT_NEAR(rotation->transform()->localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(board->cell(1)->frame->sprite(), "healing_img_fighting_enemycardbg") << "not redrawn yet";

    world.Step(1.05);
    EXPECT_EQ(Effect(CardOf(1), "Effect_RedToBlue"), nullptr);
    // 1.05 s and 0.02 s make 1.07 s, just past 1.0667 s. The check before this step shows that the
    // effect does not come early.
    world.Step(0.02);
    EXPECT_NE(Effect(CardOf(1), "Effect_RedToBlue"), nullptr) << "the defender turns blue after 1.0667 s";
    world.Step(0.42);
    EXPECT_EQ(board->cell(1)->frame->sprite(), "healing_img_fighting_mycardbg") << "redrawn with its new owner";
    EXPECT_FALSE(board->cell(1)->cardView()->redEffect->activeSelf()) << "no glow on the player's card";
    EXPECT_NE(Effect(CardOf(1), "Effect_RedToBlue"), nullptr);
    const double lasted = RunToEnd();
    // The routine ends on a frame, so one frame is added to the nominal length and the tolerance
    // of one and a half frames absorbs the rounding.
    EXPECT_NEAR(lasted, 2.4833333 + kFrame, 1.5 * kFrame);
    EXPECT_EQ(Effect(CardOf(1), "Effect_RedToBlue"), nullptr) << "every effect of the fight is gone";
    EXPECT_EQ(Effect(Side(4, 0), "Effect_Value_Rotation"), nullptr);
}

TEST_F(FightAnimatorsTest, AnEnemyCaptureToTheLeftHypnotisesTheCard) {
    SetUpMission(101);
    Place(4, 99, CardGameCardBoardInfo::kEnemy);
    Place(3, 55, CardGameCardBoardInfo::kPlayer);
    // The attack goes left, from cell 4 to cell 3; the two 3s are the direction and the target
    // cell.
    ASSERT_EQ(Fight(4, 3, 3), 1);
    EXPECT_NE(Effect(Side(4, 3), "Effect_Value03_Appear"), nullptr) << "an enemy card is number 3";
    // The defender was the player's card, but the rule has already made it the enemy's, so it too
    // gets number 3.
    EXPECT_NE(Effect(Side(3, 1), "Effect_Value03_Appear"), nullptr);
    EXPECT_NEAR(Effect(Side(4, 3), "Effect_Value_Rotation")->transform()->localEulerAngles().z, 180, 1e-3);
    world.Step(1.07);
    EXPECT_NE(Effect(CardOf(3), "Effect_BlueToRed"), nullptr);
    world.Step(0.42);
    CardGameCard* captured = board->cell(3)->cardView();
    EXPECT_TRUE(captured->redEffect->activeSelf()) << "drawn hypnotised";
    EXPECT_TRUE(captured->redEffectAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Effect_Hypnosis_Red01"));
    EXPECT_EQ(board->cell(3)->frame->sprite(), "healing_img_fighting_enemycardbg");
    EXPECT_NEAR(RunToEnd(), 2.4833333 + kFrame, 1.5 * kFrame);
}

// Cell 1 attacks downwards into cell 4 in each row of the table. Breaking and the longer 1.8433 s
// go together: both need an attack by the player whose side is greater or equal.
TEST_F(FightAnimatorsTest, ValueFightsHitBreakAndLastByTheirResult) {
    // Owner 1 is the player and 2 the enemy. Result 1 means the attacking side is greater, 2 equal
    // and 3 smaller. The attacker leaves in all four rows; the defender stays just in the third,
    // where card 22 meets card 55.
    struct Case {
        const char* name;
        int attackerCard, attackerOwner, defenderCard, defenderOwner;
        int result;
        double lasts;
        bool attackerHits, defenderHits, breaks;
        bool attackerLeaves, defenderLeaves;
    } cases[] = {
        {"the player's greater side", 99, 1, 55, 2, 1, 1.8433333, true, true, true, true, true},
        {"equal sides", 55, 1, 55, 2, 2, 1.8433333, true, true, true, true, true},
        {"the player's smaller side", 22, 1, 55, 2, 3, 1.11, true, false, false, true, false},
        {"an enemy attack", 99, 2, 22, 1, 1, 1.11, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpMission(201);
        Place(1, c.attackerCard, c.attackerOwner);
        Place(4, c.defenderCard, c.defenderOwner);
        CardGameCard* attacker = board->cell(1)->cardView();
        CardGameCard* defender = board->cell(4)->cardView();
        // Kept because the defender's view may have left the cell by the end, when CardOf(4) would
        // have no view to ask.
        Engine::Ref<Engine::Transform> defenderCard = defender->transform();
        ASSERT_EQ(Fight(1, 2, 4), c.result);
        EXPECT_NE(Effect(Side(1, 2), "Effect_ValueBlueHit01"), nullptr);
        EXPECT_NE(Effect(CardOf(1), "Effect_ValueBlueHit03"), nullptr);
        // The angle is set as -90 but read back in the range from 0 to 360, hence 270.
        EXPECT_NEAR(Effect(Side(1, 2), "Effect_ValueBlueHit_Rotation")->transform()->localEulerAngles().z, 270, 1e-3)
            << "-90 degrees";
        EXPECT_NE(Effect(Side(4, 0), "Effect_ValueRedHit01"), nullptr);
        EXPECT_NE(Effect(CardOf(4), "Effect_ValueRedHit02"), nullptr);
        EXPECT_EQ(Effect(CardOf(4), "Effect_RedBroken") != nullptr, c.breaks);
        EXPECT_EQ(Plays(attacker, CardGameCard::kHitState), c.attackerHits);
        EXPECT_EQ(Plays(defender, CardGameCard::kHitState), c.defenderHits);
        // 0.75 s lies within even the shortest fight of 1.11 s, so the glow is checked while the
        // fight still runs. RunToEnd counts this time too.
        world.Step(0.75);
        Engine::Animator* glow = defender->redEffectAnimator();
        EXPECT_EQ(glow && glow->GetCurrentAnimatorStateInfo(0).IsName("Effect_Hypnosis_Red03"), c.breaks);
        EXPECT_NEAR(RunToEnd(), c.lasts + kFrame, 1.5 * kFrame);
        EXPECT_EQ(cells[1].cardId() == -1, c.attackerLeaves);
        EXPECT_EQ(cells[4].cardId() == -1, c.defenderLeaves);
        EXPECT_EQ(board->cell(1)->cardView() == nullptr, c.attackerLeaves) << "gone just before the effects";
        EXPECT_EQ(Effect(defenderCard.Get(), "Effect_ValueRedHit02"), nullptr);
        // The next case builds its own board, so the old one goes first, with one frame for the
        // destruction to take effect.
        Engine::Destroy(holder);
        world.StepFrames(1);
    }
}

}  // namespace
}  // namespace Norvane
