/*
 * Tests the controller-driven Animator and the simpler clip player Animation against small JSON
 * contents written by the tests themselves. The fixture writes one shared controller before an
 * animator loads it, and the Animator tests, apart from the one for broken content, build their
 * objects from it. Tests set parameters, step the world by frames or seconds and then read the
 * state back, while Play and Rebind are expected to show at once, without a step. Many step
 * lengths land just before or just after a boundary, so changing a length or exit time in the
 * controller means reworking those numbers.
 */
#include "engine/media/Animator.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/media/Animation.h"
#include "engine/media/AnimationClip.h"
#include "engine/media/MediaTestContent.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Counts the animation events that reach its object.
struct EventProbe : Component, AnimationEventReceiver {
    std::vector<std::string> received;
    void OnAnimationEvent(std::string_view name, const AnimationEvent& e) override {
        // Joins the event's name, string and int into one comparable text; the event on Run
        // becomes "OnStep:left:3".
        received.push_back(std::string(name) + ":" + e.stringParameter + ":" + std::to_string(e.intParameter));
    }
};

// Writes every callback into a journal.
struct Journal : StateMachineBehaviour {
    explicit Journal(std::vector<std::string>* out = nullptr, std::string tag = {}) : out(out), tag(std::move(tag)) {}
    // Not owned: the vector has to stay alive for every step in which a callback can run.
    std::vector<std::string>* out;
    std::string tag;
    std::function<void(Animator&)> onEnter;
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        out->push_back(tag + ".enter");
        // The hook runs after the entry is written, so whatever it sets off is journalled behind
        // this enter.
        if (onEnter) onEnter(a);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
        // Consecutive updates of one state collapse into a single entry, so an expected journal
        // does not depend on how many frames the state lasted.
        if (out->empty() || out->back() != tag + ".update") out->push_back(tag + ".update");
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { out->push_back(tag + ".exit"); }
};

// A behaviour configured from the controller's values.
struct Configured : StateMachineBehaviour {
    // The instance comes from the registered factory, so the test holds no pointer to it and reads
    // the status here instead. Being static, the value carries over between tests in one process.
    static inline int lastEntered = 0;
    int status = 0;
    std::string label;
    void VisitProperties(PropertyVisitor& v) override {
        v.Field("status", status);
        v.Field("label", label);
    }
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        lastEntered = status;
        // Writing 7 over the 2 that led into Pose2 cannot cause a further move, because Pose2
        // lists no transitions.
        a.SetInteger("Status", status);
    }
};

// Normalized times are multiples of the state length: Run lasts 2 s, so its event at 0.5 is due at
// 1 s and its exit time of 1.5 at 3 s, a second after the state's content has ended. Idle's
// conditions all fail with the default values (Status 0 against 2, speed 0.5 against 1.5), so an
// untouched animator stays there. Mouth names no default state; the tests expect its first one,
// Close, after Rebind.
const char* kController = R"({
  "parameters": [
    {"name": "go", "type": "Trigger"},
    {"name": "speak", "type": "Bool"},
    {"name": "Status", "type": "Int", "default": 0},
    {"name": "speed", "type": "Float", "default": 0.5}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "length": 2, "loop": true,
        "transitions": [
          {"to": "Run", "conditions": [{"parameter": "go", "mode": "If"}]},
          {"to": "Talk", "conditions": [{"parameter": "speak", "mode": "If"}]},
          {"to": "Pose2", "conditions": [{"parameter": "Status", "mode": "Equals", "threshold": 2}]},
          {"to": "Fast", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 1.5}]}
        ]},
       {"name": "Run", "length": 2, "loop": false,
        "events": [{"normalizedTime": 0.5, "function": "OnStep", "string": "left", "int": 3}],
        "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1.5}]},
       {"name": "Talk", "length": 1, "loop": true,
        "transitions": [{"to": "Idle", "conditions": [{"parameter": "speak", "mode": "IfNot"}]}]},
       {"name": "Pose2", "length": 1,
        "behaviours": [{"type": "ConfiguredForTest", "values": {"status": 7, "label": "x"}}]},
       {"name": "Fast", "length": 1}
     ]},
    {"name": "Mouth", "weight": 0, "states": [{"name": "Close", "length": 0.5}, {"name": "A", "length": 0.5}]}
  ]})";

class AnimatorTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // Registered before any test calls SetController, since the controller refers to this
        // behaviour by its type name.
        StateMachineBehaviour::Register("ConfiguredForTest", [] { return std::unique_ptr<StateMachineBehaviour>(new Configured()); });
        mediatest::WriteContent(world.contentPath(), "Animators/hero.json", kController);
    }
    Animator* NewAnimator(GameObject** out = nullptr) {
        auto* go = GameObject::Create("hero");
        if (out) *out = go;
        auto* a = go->AddComponent<Animator>();
        // Content is written with its .json ending but asked for without it.
        a->SetController("Animators/hero");
        return a;
    }
};

}  // namespace

TEST_F(AnimatorTest, TriggerMovesToTheNewStateInTheNextFrame) {
    auto* a = NewAnimator();
    ASSERT_TRUE(a->hasController());
    world.StepFrames(3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));

    a->SetTrigger("go");
    world.StepFrames(1);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Run"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    // The frame that takes the transition leaves the new state at its very start; that frame's
    // time is not added to it.
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FALSE(a->IsTriggerSet("go"));  // consumed by the transition

    // A trigger set while nothing tests it waits to be consumed; ResetTrigger drops it.
    a->SetTrigger("go");
    // Run's only transition has an exit time and no conditions, so nothing tests "go" during these
    // frames.
    world.StepFrames(2);
    EXPECT_TRUE(a->IsTriggerSet("go"));
    a->ResetTrigger("go");
    EXPECT_FALSE(a->IsTriggerSet("go"));
}

TEST_F(AnimatorTest, EventAtHalfOfATwoSecondStateFiresOnceAtOneSecond) {
    GameObject* go = nullptr;
    auto* a = NewAnimator(&go);
    auto* probe = go->AddComponent<EventProbe>();
    a->Play("Run");
    // 0.95 s is normalized 0.475, just short of the event at 0.5; the next step reaches 1.05 s, or
    // 0.525.
    world.Step(0.95);
    EXPECT_TRUE(probe->received.empty());
    world.Step(0.1);
    ASSERT_EQ(probe->received.size(), 1u);
    EXPECT_EQ(probe->received[0], "OnStep:left:3");
    // The total of 2.85 s is normalized 1.425: beyond the end at 1, but still short of the exit
    // time, so Run stays current and the event is not repeated.
    world.Step(1.8);  // past the end of the (non-looping) state
    EXPECT_EQ(probe->received.size(), 1u);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    world.Step(0.2);  // 3.05 s: its exit time 1.5 is reached
    EXPECT_EQ(probe->received.size(), 1u);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, ParameterConditionsAndExitTimeChooseTransitions) {
    // Each row gets a fresh animator, so no parameter or state carries over from the row before.
    // The two exit time rows bracket 3 s: 2.9 s is normalized 1.45 and 3.05 s is 1.525, against an
    // exit time of 1.5. The "int equals" row is also the one that enters Pose2 and thereby runs
    // Configured, which the check after the loop relies on.
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        double seconds;
        const char* expected;
    } cases[] = {
        {"bool on", [](Animator& a) { a.SetBool("speak", true); }, 0.05, "Talk"},
        {"int equals", [](Animator& a) { a.SetInteger("Status", 2); }, 0.05, "Pose2"},
        {"int not equal", [](Animator& a) { a.SetInteger("Status", 3); }, 0.05, "Idle"},
        {"float greater", [](Animator& a) { a.SetFloat("speed", 2.0f); }, 0.05, "Fast"},
        {"float below", [](Animator& a) { a.SetFloat("speed", 1.0f); }, 0.05, "Idle"},
        {"type mismatch ignored", [](Animator& a) { a.SetBool("Status", true); }, 0.05, "Idle"},
        {"exit time not reached", [](Animator& a) { a.Play("Run"); }, 2.9, "Run"},
        {"exit time reached", [](Animator& a) { a.Play("Run"); }, 3.05, "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* a = NewAnimator();
        c.set(*a);
        world.Step(c.seconds);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(c.expected));
    }
    // The behaviour listed in the controller got its values and ran on entry.
    EXPECT_EQ(Configured::lastEntered, 7);

    // Bool back off leaves Talk again.
    auto* a = NewAnimator();
    a->SetBool("speak", true);
    world.StepFrames(1);
    a->SetBool("speak", false);
    world.StepFrames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A parameter nobody has set still reads its default from the controller, and an unknown name
    // reads as 0.
    EXPECT_EQ(a->GetFloat("speed"), 0.5f);
    EXPECT_EQ(a->GetInteger("missing"), 0);
}

TEST_F(AnimatorTest, BehavioursSeeEnterUpdateExitInOrder) {
    std::vector<std::string> journal;
    auto* a = NewAnimator();
    // The arguments after the layer index go to Journal's constructor. The behaviour is added
    // after the controller was set and still has to see idle.enter, so entry into the default
    // state must be reported on the first step, not while loading.
    a->AddBehaviour<Journal>("Idle", 0, &journal, "idle");
    a->AddBehaviour<Journal>("Talk", 0, &journal, "talk");
    EXPECT_EQ(a->AddBehaviour<Journal>("Nowhere", 0, &journal, "x"), nullptr);
    world.StepFrames(2);
    a->SetBool("speak", true);
    world.StepFrames(2);
    a->SetBool("speak", false);
    world.StepFrames(1);
    // The final single frame accounts for the last three entries: the old state exits, the new one
    // enters and is already updated in that same frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"idle.enter", "idle.update", "idle.exit", "talk.enter", "talk.update",
                                                  "talk.exit", "idle.enter", "idle.update"}));
    EXPECT_NE(a->GetBehaviour<Journal>(), nullptr);
}

TEST_F(AnimatorTest, PlayCrossFadeLayersAndRebind) {
    auto* a = NewAnimator();
    // Half a second of Idle's 2 s gives the normalized 0.25 expected below.
    world.Step(0.5);
    // Play of the current state keeps its time; with a time it restarts there.
    a->Play("Idle");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25, 1e-3);
    a->Play("Idle", 0, 0.75f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75, 1e-6);
    EXPECT_FALSE(a->Play("NoSuchState"));
    EXPECT_TRUE(a->Play(Animator::StringToHash("Talk")));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Talk"));

    // A state name found on the second layer plays there with layer -1.
    EXPECT_TRUE(a->Play("A"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("A"));
    EXPECT_EQ(a->GetLayerIndex("Mouth"), 1);
    EXPECT_EQ(a->GetLayerWeight(1), 0.0f);
    // Weights are clamped to at most 1, so 3 reads back as 1.
    a->SetLayerWeight(1, 3.0f);
    EXPECT_EQ(a->GetLayerWeight(1), 1.0f);

    // Cross-fade: the old state stays current until the fade is over.
    EXPECT_TRUE(a->CrossFadeInFixedTime("Close", 0.3f, 1));
    EXPECT_TRUE(a->IsInTransition(1));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(1).IsName("Close"));
    // The fade lasts 0.3 s: at 0.2 s it is still running, and the following step brings it to 0.35
    // s.
    world.Step(0.2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("A"));
    world.Step(0.15);
    EXPECT_FALSE(a->IsInTransition(1));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Close"));

    // Rebind: default states and default parameter values.
    a->SetInteger("Status", 5);
    a->Rebind();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Close"));
    EXPECT_EQ(a->GetInteger("Status"), 0);

    // Speed scales the state time; a disabled animator stands still.
    a->SetSpeed(2.0f);
    // At speed 2, half a second advances Idle by 1 s of its 2 s, hence 0.5. This counts on Rebind
    // having put the state back to time 0.
    world.Step(0.5);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-3);
    a->SetEnabled(false);
    // If it were still enabled, this step would carry the state on to 1.0.
    world.Step(0.5);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-3);
}

TEST_F(AnimatorTest, UnknownOrBrokenControllerIsOneEmptyState) {
    mediatest::WriteContent(world.contentPath(), "Animators/broken.json", "{not json");
    // Two different failures, a missing file and text that does not parse, must end in the same
    // fallback: one layer whose state has length 0 and name hash 0.
    for (const char* path : {"Animators/none", "Animators/broken"}) {
        SCOPED_TRACE(path);
        auto* a = GameObject::Create("x")->AddComponent<Animator>();
        a->SetController(path);
        EXPECT_FALSE(a->hasController());
        ASSERT_EQ(a->layerCount(), 1);
        world.Step(0.5);
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(info.length, 0.0f);
        EXPECT_EQ(info.shortNameHash, 0);
        a->SetTrigger("go");  // no parameters: ignored
        EXPECT_FALSE(a->Play("Idle"));
    }
    EXPECT_TRUE(world.LogContains("no controller \"Animators/none\""));
}

TEST_F(AnimatorTest, LegacyAnimationPlaysClipsByName) {
    mediatest::WriteContent(world.contentPath(), "Anim/open.json", R"({"length": 0.5})");
    mediatest::WriteContent(world.contentPath(), "Anim/spin.json", R"({"length": 1.0, "loop": true})");
    auto* anim = GameObject::Create("panel")->AddComponent<Animation>();
    // Clips are addressed by the last segment of their path, so "Anim/open" is played as "open".
    anim->AddClip(AnimationClip::Load("Anim/open"));
    anim->AddClip(AnimationClip::Load("Anim/spin"));
    EXPECT_FLOAT_EQ(anim->GetLength("open"), 0.5f);
    EXPECT_FALSE(anim->Play("close"));

    EXPECT_TRUE(anim->Play("open"));
    // 0.45 s lies inside the 0.5 s clip; the next step, to 0.55 s, passes its end and stops it.
    world.Step(0.45);
    EXPECT_TRUE(anim->IsPlaying("open"));
    world.Step(0.1);
    EXPECT_FALSE(anim->isPlaying());

    anim->Play("spin");
    world.Step(2.5);
    EXPECT_TRUE(anim->IsPlaying("spin"));
    // A looped clip reports its position within the current round: 2.5 s of a 1 s clip is 0.5.
    EXPECT_NEAR(anim->time(), 0.5, 1e-3);
}
