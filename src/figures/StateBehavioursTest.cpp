// Postures remembered per character, idle waits that move on or relax, animation events on the
// bus, and the face controllers.
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/media/Animator.h"
#include "figures/AnimEventReceiver.h"
#include "figures/AnimEventSenderHelp.h"
#include "figures/ChangeState.h"
#include "figures/EnterState.h"
#include "figures/FigureTestContent.h"
#include "figures/FiguresFeature.h"
#include "figures/IdleState.h"
#include "figures/MouthController.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>

namespace Norvane {
namespace {

// Idle is the base layer's one state and has no transition out, so a test can change Status freely
// without leaving it. The Mouth layer is declared with weight 1, so a weight of 0 read later was
// set by code.
const char* kPostureController = R"({
  "parameters": [{"name": "Status", "type": "Int"}, {"name": "ForceChange", "type": "Bool"},
                 {"name": "Timeline", "type": "Bool"}, {"name": "wave", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1, "loop": true}]},
             {"name": "Mouth", "weight": 1, "states": [{"name": "Close", "length": 1}, {"name": "A", "length": 1},
              {"name": "E", "length": 1}, {"name": "I", "length": 1}, {"name": "O", "length": 1}, {"name": "U", "length": 1}]}]
})";

class StateBehavioursTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        FiguresFeature::Install();
        figtest::Write(world, "Anim/posture.json", kPostureController);
    }
    // The file is written as Anim/posture.json but named here without its extension.
    Engine::Animator* NewAnimator(const char* name = "figure") {
        auto* go = Engine::GameObject::Create(name);
        auto* a = go->AddComponent<Engine::Animator>();
        a->SetController("Anim/posture");
        return a;
    }
    // Enters a behaviour through the animator's own state, as content does.
    template <class T>
    T* Attach(Engine::Animator& a) {
        // The state is entered on the next frame step, not here, so a test can still fill in the
        // behaviour's fields after this call.
        return a.AddBehaviour<T>("Idle");
    }
};

TEST_F(StateBehavioursTest, EntryStatesRestoreThePostureLastChangedForTheirCharacter) {
    // Both behaviours are called directly, with an empty state info. They share nothing but the
    // static map EnterState::charDic: the 3 stored for character 2 by one is what the other writes
    // to Status.
    Engine::Animator* a = NewAnimator();
    ChangeState change;
    change.charId = 2;
    change.changeState = 3;
    change.OnStateEnter(*a, {}, 0);
    EnterState enter;
    enter.charId = 2;
    enter.OnStateEnter(*a, {}, 0);
    EXPECT_EQ(a->GetInteger("Status"), 3);
    EXPECT_TRUE(a->GetBool("ForceChange"));

    // A character seen for the first time starts in posture 0, and is remembered from then on.
    enter.charId = 4;
    // Status is set to 9 first, so the 0 read afterwards must have been written by the entry and
    // cannot be a leftover.
    a->SetInteger("Status", 9);
    enter.OnStateEnter(*a, {}, 0);
    EXPECT_EQ(a->GetInteger("Status"), 0);
    EXPECT_EQ(EnterState::charDic().at(4), 0);
    // A change for a character the postures do not hold is dropped.
    change.charId = 7;
    // changeState is still 3 here. Key 7 is not in the map, and the change must not add it.
    change.OnStateEnter(*a, {}, 0);
    EXPECT_EQ(EnterState::charDic().count(7), 0u);

    EnterState::Init();
    // Init replaces the whole map: the entry added for character 4 goes, and the posture 3 of
    // character 2 becomes -1.
    EXPECT_EQ(EnterState::charDic(), (std::map<int, int>{{1, -1}, {2, -1}, {3, -1}}));
    EXPECT_EQ(EnterState::InitStatus, 0);
}

TEST_F(StateBehavioursTest, AnIdleSenderMovesOnAfterItsWaitAndReceiversFollow) {
    Engine::Animator* a = NewAnimator();
    auto* idle = Attach<IdleState>(*a);
    ASSERT_TRUE(idle);
    idle->Idle_Idx = 1;
    idle->Idle_NextIdx = 2;
    // Equal bounds leave no room for a random wait, so the state moves on after exactly one
    // second.
    idle->minTime = idle->maxTime = 1;
    idle->IsEventSender = true;
    idle->defaultPos = {5, 0, 0};
    // The second animator has no IdleState with a next posture, only a receiver. Its Status can
    // reach 2 only through the event bus.
    Engine::Animator* other = NewAnimator("other");
    other->gameObject()->AddComponent<AnimEventReceiver>();
    std::vector<std::int32_t> posted;
    EventToken listen = QEventSystem::Subscribe(GameSystemEvents::OnAnimEventTrigger, [&](int, const EventArgs& args) {
        // Get gives null when the first argument is of another type, so just the 32-bit numbers
        // are recorded.
        if (const auto* v = EventArg::Get<std::int32_t>(args, 0)) posted.push_back(*v);
    });

    world.StepFrames(1);  // enters Idle
    EXPECT_EQ(a->GetInteger("Status"), 1);
    EXPECT_FALSE(a->GetBool("ForceChange"));
    EXPECT_EQ(a->transform()->position(), (Engine::Vector3{5, 0, 0}));
    // One frame plus 0.9 s is still short of the one-second wait. The 0.2 s that follow carry it
    // past the end.
    world.Step(0.9);
    EXPECT_TRUE(posted.empty());
    world.Step(0.2);
    EXPECT_EQ(posted, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(a->GetInteger("Status"), 2);
    EXPECT_TRUE(a->GetBool("ForceChange"));
    EXPECT_EQ(other->GetInteger("Status"), 2);
    EXPECT_TRUE(other->GetBool("ForceChange"));
    EXPECT_TRUE(world.LogContains("OnAnimEventTrigger 2"));
    // Two more seconds would be enough for two further waits, yet the count stays at 1 because
    // Idle loops without being entered again.
    world.Step(2);  // once per visit
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(StateBehavioursTest, ATimelineHoldsAnIdleStateThatGivesItPriority) {
    Engine::Animator* a = NewAnimator();
    auto* idle = Attach<IdleState>(*a);
    idle->Idle_NextIdx = 4;
    idle->minTime = idle->maxTime = 0.5f;
    idle->FirstPriorityTimeline = true;
    idle->SetPos = false;
    // Timeline is set before the first step, so the state is already held when it is entered.
    a->SetBool("Timeline", true);
    // Three seconds is six times the wait, so it is the Timeline flag and not the clock that keeps
    // Status from becoming 4.
    world.Step(3);
    EXPECT_NE(a->GetInteger("Status"), 4);
    EXPECT_FALSE(idle->IsOver);
    a->SetBool("Timeline", false);
    // The time spent held counts towards the wait. It ran out long ago, so a single frame after
    // the release is enough.
    world.StepFrames(1);
    EXPECT_EQ(a->GetInteger("Status"), 4);
}

TEST_F(StateBehavioursTest, AnIdleStateWithoutNextPostureFiresOneRelaxTrigger) {
    Engine::Animator* a = NewAnimator();
    auto* idle = Attach<IdleState>(*a);
    // With one name in the list the random choice can only be "wave". Idle_NextIdx keeps its
    // default, which is what selects a trigger instead of a posture.
    idle->relaxs = {"wave"};
    idle->minTime = idle->maxTime = 0.5f;
    idle->IsEventSender = true;
    idle->SetPos = false;
    std::vector<std::string> posted;
    EventToken listen = QEventSystem::Subscribe(GameSystemEvents::OnAnimEventTrigger, [&](int, const EventArgs& args) {
        // A relax trigger is posted as text, while a next posture is posted as a number. Receivers
        // tell the two apart by that type.
        if (const auto* v = EventArg::Get<std::string>(args, 0)) posted.push_back(*v);
    });
    world.Step(0.6);
    EXPECT_EQ(idle->triggerName, "wave");
    EXPECT_EQ(posted, (std::vector<std::string>{"wave"}));
    // Two seconds are four more waits of 0.5 s, and none of them may fire again in the same visit.
    world.Step(2);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(StateBehavioursTest, ReceiversFollowTextsAndNumbersAndIgnoreOtherKinds) {
    Engine::Animator* a = NewAnimator();
    auto* receiver = a->gameObject()->AddComponent<AnimEventReceiver>();
    world.StepFrames(1);
    a->SetInteger("Status", 1);
    // A bool, a float, no argument at all and an empty any: none is a text or a 32-bit number.
    // ForceChange is checked as well as Status, because a true read as the number 1 would leave
    // Status at 1 unnoticed.
    for (const EventArgs& args : {EventArgs{true}, EventArgs{1.5f}, EventArgs{}, EventArgs{std::any()}})
        QEventSystem::SendEvent(GameSystemEvents::OnAnimEventTrigger, args);
    EXPECT_EQ(a->GetInteger("Status"), 1);
    EXPECT_FALSE(a->GetBool("ForceChange"));
    EXPECT_FALSE(world.LogContains("OnAnimEventTrigger"));

    QEventSystem::SendEvent(GameSystemEvents::OnAnimEventTrigger, {std::string("wave")});
    EXPECT_TRUE(a->IsTriggerSet("wave"));
    EXPECT_TRUE(world.LogContains("OnAnimEventTrigger wave"));
    auto* help = a->gameObject()->AddComponent<AnimEventSenderHelp>();
    help->status = 6;
    help->Send();
    EXPECT_EQ(a->GetInteger("Status"), 6);

    // A receiver that is gone hears nothing.
    Engine::Destroy(receiver);
    world.StepFrames(1);
    help->status = 8;
    help->Send();
    EXPECT_EQ(a->GetInteger("Status"), 6);
}

TEST_F(StateBehavioursTest, LipShapesChangeEveryHalfSecondNeverRepeatingAndStopTalkFadesTheMouth) {
    // A fixed seed makes the order of the shapes the same on each run.
    Engine::Random::Seed(11);
    Engine::Animator* a = NewAnimator();
    auto* mouth = a->gameObject()->AddComponent<MouthController>();
    EXPECT_FLOAT_EQ(a->GetLayerWeight(MouthController::kMouthLayer), 0.0f);
    // Longer than the half-second between shapes, so a controller that ignored IsTalking would
    // already have picked one.
    world.Step(0.6);
    EXPECT_EQ(mouth->lastRand, 0);  // not talking
    mouth->IsTalking = true;
    std::vector<int> shapes;
    std::vector<double> at;
    int last = mouth->lastRand;
    // 360 frames are six seconds at 60 frames a second. With a change about every half second that
    // gives eleven or so, which leaves slack above the ten asked for below.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        world.StepFrames(1);
        // Only a changed value is recorded. A repeated shape would therefore not appear in the
        // list but as a gap of about one second, which the upper bound on the gaps rejects.
        if (mouth->lastRand != last) {
            last = mouth->lastRand;
            shapes.push_back(last);
            at.push_back(Engine::Time::realtimeSinceStartup());
        }
    }
    ASSERT_GE(shapes.size(), 10u);
    EXPECT_TRUE(shapes[0] == 2 || shapes[0] == 3 || shapes[0] == 4) << shapes[0];  // E, I or O
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_GE(shapes[i], 1);
        EXPECT_LE(shapes[i], 5);
        if (i == 0) continue;
        EXPECT_NE(shapes[i], shapes[i - 1]);
        EXPECT_GT(at[i] - at[i - 1], 0.5 - 1e-4);
        // A change is noticed on a frame boundary, so it may come a little late. Two frames are
        // allowed for that, and the lower bound gives way only for rounding.
        EXPECT_LT(at[i] - at[i - 1], 0.5 + 2 * testkit::TestWorld::kFrame);
    }
    // The loop may stop in the middle of a blend, so a layer in transition is accepted as well as
    // one already in the last shape's state.
    EXPECT_TRUE(a->IsInTransition(MouthController::kMouthLayer) ||
                a->GetCurrentAnimatorStateInfo(MouthController::kMouthLayer).IsName(
                    MouthController::NameOf(static_cast<MouthController::MouthType>(last))));

    // The weight is raised by hand so that the fade has something to bring down. It must reach 0
    // within 0.1 s and one frame.
    a->SetLayerWeight(MouthController::kMouthLayer, 1);
    mouth->StopTalk();
    world.Step(0.1 + testkit::TestWorld::kFrame);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(MouthController::kMouthLayer), 0.0f);
    // Destroying the controller during the fade stops it.
    a->SetLayerWeight(MouthController::kMouthLayer, 1);
    mouth->StopTalk();
    world.StepFrames(1);
    Engine::Destroy(mouth);
    world.StepFrames(1);  // freed at the end of this frame
    // Two frames into the fade the weight lies above 0. The following 0.2 s, twice the fade's
    // length, must not move it any further.
    const float during = a->GetLayerWeight(MouthController::kMouthLayer);
    EXPECT_GT(during, 0.0f);
    world.Step(0.2);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(MouthController::kMouthLayer), during);
}

}  // namespace
}  // namespace Norvane
