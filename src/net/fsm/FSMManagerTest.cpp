/*
 * Drives small machines step by step and checks the current state, the trace, the counters and
 * which triggers remain set. ScriptedState finishes after a chosen number of steps, and Machine
 * shortens the building of graphs. Time is passed in by hand, so each OnUpdate call is exactly one
 * step. The later tests cover the setters, the conditions on their own and graphs that must be
 * refused.
 */
#include "net/fsm/FSMManager.h"

#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Norvane;

// A state that is busy until the test (or a step count) finishes it.
class ScriptedState : public FSMStateBase {
public:
    ScriptedState(std::string name, FSMManager* m, int finishAfterSteps)
        : FSMStateBase(std::move(name), m), finishAfter(finishAfterSteps) {}
    // The manager raises running just before this call, so clearing it here makes the state
    // finished on entry. The step count starts anew at each entry, while elapsed keeps adding up.
    void OnEnter() override {
        ++enters;
        steps = 0;
        if (finishAfter == 0) running = false;
    }
    void OnExit() override { ++exits; }
    // With finishAfter at -1 the flag is never cleared here, so the state stays busy however many
    // steps run.
    void OnUpdate(float dt) override {
        ++steps;
        elapsed += dt;
        if (finishAfter > 0 && steps >= finishAfter) running = false;
    }
    int finishAfter;  // 0: at once; n: after n steps; -1: only when told
    int enters = 0, exits = 0, steps = 0;
    float elapsed = 0;
};

class Machine : public FSMManager {
public:
    Machine() { Init(); }
    // The cast is sound because the stored object is the one created here. For a name already
    // taken AddState gives null, and the cast keeps it null.
    ScriptedState* State(const std::string& name, int finishAfter = 0) {
        return static_cast<ScriptedState*>(AddState(std::make_unique<ScriptedState>(name, this, finishAfter)));
    }
    FSMTriggerParameter* Trigger(const std::string& name) {
        return static_cast<FSMTriggerParameter*>(AddParameter(std::make_unique<FSMTriggerParameter>(name)));
    }
    // Without a condition the edge is taken as soon as its origin has finished.
    FSMTransition* Edge(FSMStateBase* from, FSMStateBase* to, std::unique_ptr<FSMConditionBase> c = nullptr) {
        return c ? AddTransition(std::make_unique<FSMTransition>(from, to, std::move(c)))
                 : AddTransition(std::make_unique<FSMTransition>(from, to));
    }
    // The trigger must have been added before: an unknown name gives a null parameter, and then
    // the condition is logged as an error and never holds.
    FSMTransition* OnTrigger(FSMStateBase* from, FSMStateBase* to, const std::string& trigger) {
        return Edge(from, to, std::make_unique<FSMTriggerCondition>(GetParameter(trigger)));
    }
    FSMStateBase* enter() const { return GetState(Enter); }
    FSMStateBase* exit() const { return GetState(Exit); }
    FSMStateBase* any() const { return GetState(AnyState); }
};

// The base fixture supplies world, through which the tests read and clear the captured log.
class FSMManagerTest : public testkit::WorldTest {};

TEST_F(FSMManagerTest, StartEntersEnterAndTheFirstStepLeavesIt) {
    Machine m;
    auto* a = m.State("A", -1);
    m.Edge(m.enter(), a);
    EXPECT_FALSE(m.IsRunning());
    m.Start();
    EXPECT_TRUE(m.IsRunning());
    EXPECT_EQ(m.CurrentState(), m.enter());
    EXPECT_TRUE(m.enter()->IsFinished());

    m.OnUpdate(0.1f);
    EXPECT_EQ(m.CurrentState(), a);
    EXPECT_EQ(a->enters, 1);
    EXPECT_EQ(a->steps, 0);  // entered by this step, stepped from the next one
    EXPECT_EQ(m.Log(), "Enter => A");

    // Two more steps of 0.1 give steps 2 and elapsed 0.2; the step that entered A counts towards
    // neither.
    m.OnUpdate(0.1f);
    m.OnUpdate(0.1f);
    EXPECT_EQ(a->steps, 2);
    EXPECT_FLOAT_EQ(a->elapsed, 0.2f);
}

// A needs three steps of its own. The first update only enters it, the next two bring its count to
// 2, and the fourth finishes it and looks at the edges for the first time.
TEST_F(FSMManagerTest, BusyStateIgnoresItsTriggersUntilItFinishes) {
    Machine m;
    auto* a = m.State("A", 3);
    auto* b = m.State("B", -1);
    auto* c = m.State("C", -1);
    m.Trigger("go");
    m.Trigger("anywhere");
    m.Edge(m.enter(), a);
    m.OnTrigger(a, b, "go");
    m.OnTrigger(m.any(), c, "anywhere");
    m.Start();
    m.OnUpdate(0.1f);  // Enter => A
    // Both triggers are set while A is busy and have to survive until it finishes.
    m.SetTrigger("go");
    m.SetTrigger("anywhere");

    m.OnUpdate(0.1f);
    m.OnUpdate(0.1f);
    EXPECT_EQ(m.CurrentState(), a) << "a busy state is never left, not even by an any-state edge";
    EXPECT_EQ(a->exits, 0);
    EXPECT_TRUE(static_cast<FSMTriggerParameter*>(m.GetParameter("go"))->IsSet());

    m.OnUpdate(0.1f);  // A finishes in this step: any-state edge to C first, then nothing out of C
    EXPECT_EQ(m.CurrentState(), c);
    EXPECT_EQ(a->exits, 1);
    EXPECT_EQ(m.Log(), "Enter => A => C");
    EXPECT_TRUE(static_cast<FSMTriggerParameter*>(m.GetParameter("go"))->IsSet())
        << "the edge out of A was never tested, so its trigger stays set";
}

// Runs the same graph with the two edges added in either order, which shows that the order of
// adding decides and not the order of setting the triggers.
TEST_F(FSMManagerTest, OfTwoTriggeredEdgesTheFirstAddedFiresAndTheOtherTriggerStaysSet) {
    struct Case {
        bool addFirstToX;
        std::string expected;
    } cases[] = {{true, "X"}, {false, "Y"}};
    for (const auto& tc : cases) {
        Machine m;
        auto* a = m.State("A", 0);
        auto* x = m.State("X", -1);
        auto* y = m.State("Y", -1);
        auto* tx = m.Trigger("toX");
        auto* ty = m.Trigger("toY");
        m.Edge(m.enter(), a);
        if (tc.addFirstToX) {
            m.OnTrigger(a, x, "toX");
            m.OnTrigger(a, y, "toY");
        } else {
            m.OnTrigger(a, y, "toY");
            m.OnTrigger(a, x, "toX");
        }
        m.Start();
        m.OnUpdate(0.1f);
        // Set only after Start, which would have cleared them, and once A is current, so that both
        // edges are ready in the same step.
        m.SetTrigger("toX");
        m.SetTrigger("toY");
        m.OnUpdate(0.1f);
        ASSERT_NE(m.CurrentState(), nullptr);
        EXPECT_EQ(m.CurrentState()->name, tc.expected);
        FSMTriggerParameter* fired = tc.addFirstToX ? tx : ty;
        FSMTriggerParameter* other = tc.addFirstToX ? ty : tx;
        // The edge taken has consumed its trigger; the other edge was never tested, so its trigger
        // is still there for a later step.
        EXPECT_FALSE(fired->IsSet());
        EXPECT_TRUE(other->IsSet());
    }
}

// One update may make two switches: the any-state edge, then an edge out of the state just
// reached. B finishes on entry, so it is entered and left without being stepped.
TEST_F(FSMManagerTest, AnyStateEdgeThenEdgeOutOfTheNewStateInOneStep) {
    Machine m;
    auto* a = m.State("A", 1);
    auto* b = m.State("B", 0);  // finishes on entry
    auto* c = m.State("C", -1);
    m.AddParameter(std::make_unique<FSMBoolParameter>("flag", false));
    m.Edge(m.enter(), a);
    m.Edge(m.any(), b, std::make_unique<FSMBoolCondition>(m.GetParameter("flag"), true));
    m.Edge(b, c);
    m.Start();
    m.OnUpdate(0.1f);  // Enter: flag false, so no any-state edge; Enter => A
    EXPECT_EQ(m.CurrentState(), a);
    m.SetBool("flag", true);
    m.OnUpdate(0.1f);  // A finishes; any => B; B is done at once; B => C
    EXPECT_EQ(m.CurrentState(), c);
    EXPECT_EQ(b->enters, 1);
    EXPECT_EQ(b->exits, 1);
    EXPECT_EQ(m.Log(), "Enter => A => B => C");
}

TEST_F(FSMManagerTest, EnteringExitStopsAndLogsTheTrace) {
    Machine m;
    auto* a = m.State("A", 1);
    m.Trigger("quit");
    m.Edge(m.enter(), a);
    m.OnTrigger(m.any(), m.exit(), "quit");
    m.Edge(m.exit(), a);  // never taken: entering "Exit" has stopped the machine
    m.Start();
    m.OnUpdate(0.1f);
    m.SetTrigger("quit");
    // The first pass finishes A and enters Exit, which stops the machine; the other four return at
    // once. The edge from Exit back to A is therefore not taken and A keeps its single entry.
    for (int i = 0; i < 5; ++i) m.OnUpdate(0.1f);
    EXPECT_FALSE(m.IsRunning());
    EXPECT_EQ(m.CurrentState(), m.exit());
    EXPECT_EQ(a->enters, 1);
    EXPECT_TRUE(world.LogContains("Enter => A => Exit"));

    // A new start resets the parameters, begins from "Enter" again and the trace keeps growing.
    m.Start();
    m.OnUpdate(0.1f);
    EXPECT_EQ(m.CurrentState(), a);
    EXPECT_EQ(m.Log(), "Enter => A => Exit => A");
}

// Reset sets the int to 0 and not back to the 7 it was constructed with.
TEST_F(FSMManagerTest, StartResetsParameters) {
    Machine m;
    auto* a = m.State("A", -1);
    auto* i = static_cast<FSMIntParameter*>(m.AddParameter(std::make_unique<FSMIntParameter>("n", 7)));
    auto* t = m.Trigger("t");
    m.Edge(m.enter(), a);
    m.SetTrigger("t");
    EXPECT_EQ(i->Get(), 7);
    m.Start();
    EXPECT_EQ(i->Get(), 0);
    EXPECT_FALSE(t->IsSet());
}

// Conditions are tested in the order given, here the trigger before the bool. Reading the trigger
// clears it, and the failing bool does not put it back.
TEST_F(FSMManagerTest, TriggerIsConsumedEvenWhenALaterConditionFails) {
    Machine m;
    auto* a = m.State("A", 0);
    auto* b = m.State("B", -1);
    auto* t = m.Trigger("t");
    m.AddParameter(std::make_unique<FSMBoolParameter>("ok", false));
    std::vector<std::unique_ptr<FSMConditionBase>> conds;
    conds.push_back(std::make_unique<FSMTriggerCondition>(t));
    conds.push_back(std::make_unique<FSMBoolCondition>(m.GetParameter("ok"), true));
    m.Edge(m.enter(), a);
    m.AddTransition(std::make_unique<FSMTransition>(a, b, std::move(conds)));
    m.Start();
    m.OnUpdate(0.1f);
    m.SetTrigger("t");
    m.OnUpdate(0.1f);
    EXPECT_EQ(m.CurrentState(), a);
    EXPECT_FALSE(t->IsSet());
    // The bool holds from here on, so the only thing missing is the trigger; setting it once more
    // lets the edge fire.
    m.SetBool("ok", true);
    m.OnUpdate(0.1f);
    EXPECT_EQ(m.CurrentState(), a) << "the trigger was used up by the failed test";
    m.SetTrigger("t");
    m.OnUpdate(0.1f);
    EXPECT_EQ(m.CurrentState(), b);
}

// Covers names that do not exist and each parameter kind addressed through the wrong setter, then
// shows that the right setter still works on the same objects.
TEST_F(FSMManagerTest, SettersRejectUnknownNamesAndOtherKinds) {
    Machine m;
    auto* i = static_cast<FSMIntParameter*>(m.AddParameter(std::make_unique<FSMIntParameter>("n", 1)));
    auto* f = static_cast<FSMFloatParameter*>(m.AddParameter(std::make_unique<FSMFloatParameter>("f", 1.5f)));
    auto* b = static_cast<FSMBoolParameter*>(m.AddParameter(std::make_unique<FSMBoolParameter>("b", true)));
    auto* t = m.Trigger("t");
    struct Case {
        std::string name;
        std::function<void()> call;
    } cases[] = {
        {"missing", [&] { m.SetTrigger("missing"); }},
        {"n", [&] { m.SetTrigger("n"); }},
        {"t", [&] { m.SetInt("t", 5); }},
        {"b", [&] { m.SetFloat("b", 2.0f); }},
        {"f", [&] { m.SetBool("f", false); }},
        {"n", [&] { m.ResetTrigger("n"); }},
        {"gone", [&] { m.SetInt("gone", 3); }},
    };
    for (const auto& tc : cases) {
        // Cleared before each call, so that a message left by an earlier case cannot satisfy this
        // one; "n" occurs twice in the table.
        world.ClearLogs();
        tc.call();
        EXPECT_TRUE(world.LogContains("FSMManager can't find param " + tc.name + " or type error."))
            << tc.name;
    }
    // The refused calls must have left the initial values alone.
    EXPECT_EQ(i->Get(), 1);
    EXPECT_FLOAT_EQ(f->Get(), 1.5f);
    EXPECT_TRUE(b->Get());
    EXPECT_FALSE(t->IsSet());

    m.SetInt("n", 9);
    m.SetFloat("f", -2.0f);
    m.SetBool("b", false);
    m.SetTrigger("t");
    EXPECT_EQ(i->Get(), 9);
    EXPECT_FLOAT_EQ(f->Get(), -2.0f);
    EXPECT_FALSE(b->Get());
    EXPECT_TRUE(t->IsSet());
    m.ResetTrigger("t");
    EXPECT_FALSE(t->IsSet());
}

TEST(FSMConditionTest, IntAndFloatOperations) {
    FSMIntParameter n("n", 5);
    using IOp = FSMIntCondition::Operation;
    // Operations are kept as plain ints so that codes outside the enum, such as 4, -1 and 99, can
    // be tried. The enum has int as its fixed underlying type, which makes the cast well defined,
    // and Result must answer false for them.
    struct IntCase {
        int op, reference;
        bool expected;
    } intCases[] = {
        {0, 5, true},  {0, 4, false}, {1, 4, true},  {1, 5, false}, {2, 4, true},  {2, 5, false},
        {3, 6, true},  {3, 5, false}, {4, 5, false}, {4, 0, false}, {-1, 5, false}, {99, 5, false},
    };
    for (const auto& tc : intCases) {
        FSMIntCondition c(&n, static_cast<IOp>(tc.op), tc.reference);
        EXPECT_EQ(c.Result(), tc.expected) << "op " << tc.op << " ref " << tc.reference;
    }

    FSMFloatParameter f("f", 0.5f);
    using FOp = FSMFloatCondition::Operation;
    // The values are exact in binary, so the cases with reference 0.5 test true equality: 0.5 is
    // neither greater nor less than 0.5. Code 2 is already out of range here, as floats have just
    // two operations.
    struct FloatCase {
        int op;
        float reference;
        bool expected;
    } floatCases[] = {
        {0, 0.25f, true}, {0, 0.5f, false}, {1, 0.75f, true}, {1, 0.5f, false}, {2, 0.0f, false}, {-1, 0.0f, false},
    };
    for (const auto& tc : floatCases) {
        FSMFloatCondition c(&f, static_cast<FOp>(tc.op), tc.reference);
        EXPECT_EQ(c.Result(), tc.expected) << "op " << tc.op << " ref " << tc.reference;
    }

    // Conditions read the parameter itself, so later changes are seen.
    FSMIntCondition eq(&n, IOp::Equsls, 8);
    EXPECT_FALSE(eq.Result());
    n.Set(8);
    EXPECT_TRUE(eq.Result());
}

TEST_F(FSMManagerTest, ConditionOnAParameterOfAnotherKindIsLoggedAndFalse) {
    FSMBoolParameter b("flag", true);
    // A bool parameter converts only to the base pointer, so this picks the constructor that
    // checks the kind.
    FSMIntCondition i(&b, FSMIntCondition::Operation::Equsls, 0);
    // A bare nullptr would fit both constructors and be ambiguous; the cast selects the checking
    // one, which logs the name as "null".
    FSMFloatCondition f(static_cast<FSMParameterBase*>(nullptr), FSMFloatCondition::Operation::Less, 1.0f);
    FSMTriggerCondition t(&b);
    EXPECT_TRUE(world.LogContains("FSMIntCondition param flag type error."));
    EXPECT_TRUE(world.LogContains("FSMFloatCondition param null type error."));
    EXPECT_FALSE(i.Result());
    EXPECT_FALSE(f.Result());
    EXPECT_FALSE(t.Result());
}

TEST_F(FSMManagerTest, GraphErrorsAreRefused) {
    Machine m;
    auto* a = m.State("A", -1);
    EXPECT_EQ(m.State("A", 0), nullptr) << "a second state under one name would orphan the first";
    EXPECT_EQ(m.GetState("A"), a);
    Machine other;
    auto* foreign = other.State("F", -1);
    // F is a live state, but it belongs to the other machine, so the edge is refused. The missing
    // origin on the next check is refused in the same way, and neither leaves a transition behind.
    EXPECT_EQ(m.Edge(a, foreign), nullptr);
    EXPECT_EQ(m.Edge(nullptr, a), nullptr);
    EXPECT_TRUE(m.transitions.empty());

    Machine never;  // Start before the graph has its "Enter" state
    // Removing the built-in states reproduces a machine whose Init has not run. Start must then
    // leave it stopped, and the update that follows must return without touching the null current
    // state.
    never.states.clear();
    never.Start();
    EXPECT_FALSE(never.IsRunning());
    never.OnUpdate(0.1f);
}

}  // namespace
