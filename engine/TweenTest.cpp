/*
 * Runs tweens, sequences, paths and shakes against a simulated clock and compares the animated
 * values, the callback counts and the handles' state. The usual course is to create tweens, move
 * `world` on with Step or StepFrames, then look at what they wrote. Tests that loop over several
 * cases build a local TestWorld per case, so that no time or tween carries over. The easing and
 * TweenPath tests use plain TEST because they evaluate functions directly and need no clock.
 */
#include "engine/Tween.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

class TweenTest : public testkit::WorldTest {};

// A float that can tween itself. The getter and setter capture `this`, so a Box must stay at its
// address for as long as its tween may still read or write it.
struct Box {
    float v = 0;
    TweenRef To(float end, float duration) {
        return Tweens::To([this] { return v; }, [this](float x) { v = x; }, end, duration);
    }
};

}  // namespace

TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
    const Ease all[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,   Ease::InOutSine,  Ease::InQuad,
                        Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,
                        Ease::InBack,     Ease::OutBack,    Ease::InOutBack, Ease::OutBounce,  Ease::Flash,
                        Ease::InQuart,    Ease::OutQuart,   Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,
                        Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,   Ease::InOutExpo,  Ease::InCirc,
                        Ease::OutCirc,    Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
                        Ease::InBounce,   Ease::InOutBounce, Ease::InFlash,  Ease::OutFlash,   Ease::InOutFlash};
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseEvaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseEvaluate(e, 1.0f), 1.0f);
        // Progress outside 0..1 is clamped: 2 counts as 1 and -1 as 0. The comparisons are exact,
        // so a curve whose formula only comes close to 0 or 1 at its ends fails here.
        EXPECT_EQ(EaseEvaluate(e, 2.0f), 1.0f);
        EXPECT_EQ(EaseEvaluate(e, -1.0f), 0.0f);
    }
    EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(EaseEvaluate(Ease::InBack, 0.2f), 0.0f);
    // Flash switches back and forth on its way to 1, so two thirds of the way through it is at 0
    // again.
    EXPECT_NEAR(EaseEvaluate(Ease::Flash, 2.0f / 3.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(EaseEvaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6f);
    // The in-out curves meet at the middle; in and out curves mirror each other.
    for (Ease e : {Ease::InOutQuart, Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic,
                   Ease::InOutBounce, Ease::InOutFlash})
        EXPECT_NEAR(EaseEvaluate(e, 0.5f), 0.5f, 1e-5f) << static_cast<int>(e);
    // Mirroring means in(t) = 1 - out(1 - t). For the quartic pair, in(0.3) is 0.3^4 = 0.0081 and
    // out(0.7) is 0.9919.
    for (auto [in, out] : {std::pair{Ease::InQuart, Ease::OutQuart}, std::pair{Ease::InQuint, Ease::OutQuint},
                           std::pair{Ease::InCirc, Ease::OutCirc}, std::pair{Ease::InBounce, Ease::OutBounce}})
        EXPECT_NEAR(EaseEvaluate(in, 0.3f), 1 - EaseEvaluate(out, 0.7f), 1e-5f) << static_cast<int>(in);
    EXPECT_GT(EaseEvaluate(Ease::OutElastic, 0.1f), 1.0f);  // swings past the end
    EXPECT_LT(EaseEvaluate(Ease::InElastic, 0.9f), 0.0f);
    EXPECT_NEAR(EaseEvaluate(Ease::InFlash, 1.0f / 3.0f), 1.0f / 3.0f, 1e-5f);  // a third of the way, fully on
    EXPECT_NEAR(EaseEvaluate(Ease::OutFlash, 2.0f / 3.0f), 2.0f / 3.0f, 1e-5f);
}

TEST_F(TweenTest, OutBackOfHalfASecondEndsExactlyAtItsEndValue) {
    // 0.1 and 0.7 have no exact binary form, so computing start + (end - start) could miss the end
    // by a rounding error. The exact comparisons below need the end value itself to be written.
    Box box{0.1f};
    bool overshot = false;
    int completes = 0, kills = 0;
    box.To(0.7f, 0.5f)
        .SetEase(Ease::OutBack)
        .OnUpdate([&] { overshot = overshot || box.v > 0.7f; })
        .OnComplete([&] { ++completes; })
        .OnKill([&] { ++kills; });
    GameObject* go = GameObject::Create("t");
    go->transform()->SetLocalPosition({0.3f, 0.1f, 0});
    Tweens::LocalMove(go->transform(), {1.7f, -0.3f, 0.9f}, 0.5f).SetEase(Ease::OutBack);
    world.Step(0.5);  // tweens made between frames start in the first frame
    world.StepFrames(1);
    EXPECT_TRUE(overshot);
    EXPECT_EQ(box.v, 0.7f);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1.7f, -0.3f, 0.9f}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    // Further frames would show a finished tween that completes a second time or stays in the
    // active list.
    world.StepFrames(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsDelayAndWhereEachEnds) {
    // Each row tweens 2 to 10 linearly in 1 s loops. Halfway through a loop is therefore 6 in
    // either direction: the yoyo row at 1.5 s is halfway back, the endless row at 50.5 s is
    // halfway through its 51st loop, and the delayed row has run 0.5 s after waiting 1 s.
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float delay;
        double run;
        float expected;
        // Whether the handle should still be active after `run` seconds.
        bool active;
    } cases[] = {
        {"restart x3 ends at end", 3, LoopType::Restart, 0, 3.1, 10, false},
        {"yoyo x2 ends back at start", 2, LoopType::Yoyo, 0, 2.1, 2, false},
        {"yoyo x3 ends at end", 3, LoopType::Yoyo, 0, 3.1, 10, false},
        {"yoyo halfway through the way back", 2, LoopType::Yoyo, 0, 1.5, 6, true},
        {"endless keeps going", -1, LoopType::Restart, 0, 50.5, 6, true},
        {"delay holds the start", 1, LoopType::Restart, 1.0f, 1.5, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld local;
        Box box{2};
        TweenRef t = box.To(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).SetDelay(c.delay);
        // The same 0.0001 is taken off the next step, so the two together come to `run`.
        local.StepFrames(1, 0.0001);  // start it with a negligible step
        local.Step(c.run - 0.0001, 0.1);
        EXPECT_NEAR(box.v, c.expected, 0.01f);
        // A finished tween has to sit exactly on its end value; the tolerance above is meant for
        // rows still on the way.
        if (!c.active) {
            EXPECT_EQ(box.v, c.expected);
        }
        EXPECT_EQ(t.IsActive(), c.active);
    }
}

TEST_F(TweenTest, KillAndCompleteByIdAndTarget) {
    GameObject* panel = GameObject::Create("panel");
    Box a{0}, b{0}, c{0};
    int aDone = 0, aKilled = 0, bDone = 0, cDone = 0;
    // The three tweens differ in how they can be found: a by id, b by target, c by both.
    a.To(1, 1).SetId("fade").OnComplete([&] { ++aDone; }).OnKill([&] { ++aKilled; });
    b.To(1, 1).SetTarget(panel).OnComplete([&] { ++bDone; });
    c.To(1, 1).SetTarget(panel).SetId("other").OnComplete([&] { ++cDone; });
    world.Step(0.2);
    EXPECT_TRUE(Tweens::IsTweening("fade"));
    // Kill returns how many tweens it ended. Only `a` carries this id, and its kill callback runs
    // while its complete callback does not.
    EXPECT_EQ(Tweens::Kill("fade"), 1);  // without completing: stays where it was
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(aKilled, 1);
    EXPECT_GT(a.v, 0.0f);
    EXPECT_LT(a.v, 1.0f);
    // Both b and c belong to the panel, so the count is 2, although c has an id as well.
    EXPECT_EQ(Tweens::KillTarget(panel, true), 2);  // completing: jump to the end
    EXPECT_EQ(b.v, 1.0f);
    EXPECT_EQ(c.v, 1.0f);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(cDone, 1);
    EXPECT_FALSE(Tweens::IsTweeningTarget(panel));
    // The killed tween can no longer be found by its id, so nothing is left to count.
    EXPECT_EQ(Tweens::Kill("fade"), 0);

    Box d{0};
    TweenRef endless = d.To(5, 1).SetLoops(-1);
    // 2.5 s is in the middle of the third loop, so reaching 5 below is the work of Complete and
    // not of the clock.
    world.Step(2.5);
    endless.Complete();  // an endless tween completes its current loop
    EXPECT_EQ(d.v, 5.0f);
    EXPECT_FALSE(endless.IsActive());
    endless.SetEase(Ease::InQuad).Kill();  // a dead handle does nothing
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsSilently) {
    GameObject* go = GameObject::Create("go");
    int updates = 0, kills = 0, completes = 0;
    Tweens::LocalScale(go->transform(), 3.0f, 1.0f)
        .OnUpdate([&] { ++updates; })
        .OnKill([&] { ++kills; })
        .OnComplete([&] { ++completes; });
    world.Step(0.1);
    // The count is taken after the tween has run for a while and before its target goes, so any
    // later update would show up as a difference.
    int before = updates;
    Destroy(go);
    world.Step(2);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(completes, 0);
    // The tween must be gone from the active list, not merely silent.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequencePlacesItsPartsOnOneTimeline) {
    Box a{0}, b{0}, c{0};
    std::vector<std::string> calls;
    Sequence s = Tweens::NewSequence();
    // The timeline: a runs 0 to 1, b joins it at 0 and runs to 2, the callback sits at 2, the
    // interval lasts to 2.5 and c runs 2.5 to 3.5. Append goes after the longest part so far, here
    // b. InsertCallback takes an absolute time and adds no length.
    s.Append(a.To(1, 1).SetEase(Ease::Linear))
        .Join(b.To(1, 2).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("at 2"); })
        .AppendInterval(0.5f)
        .Append(c.To(1, 1).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { calls.push_back("at 0.5"); });
    EXPECT_FLOAT_EQ(s.Duration(), 3.5f);
    // Multiples of 0.25 are exact in binary, so the clock reaches 1.0 without rounding and `a`
    // must already hold its end value.
    world.Step(1.0, 0.25);
    EXPECT_EQ(a.v, 1.0f);
    EXPECT_NEAR(b.v, 0.5f, 1e-5f);
    EXPECT_EQ(c.v, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.5"}));
    // The clock is now at 3.0: b is long finished and c is 0.5 s into its second.
    world.Step(2.0, 0.25);
    EXPECT_EQ(b.v, 1.0f);
    EXPECT_NEAR(c.v, 0.5f, 1e-5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0.5", "at 2"}));
    world.Step(1.0, 0.25);
    EXPECT_EQ(c.v, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

// The callbacks of a sequence and of its parts: each exactly once when it completes (by time or
// by Complete), none at all once it is killed.
TEST_F(TweenTest, CompletedSequenceCallsEachCallbackOnceAndAKilledOneNone) {
    enum class End { Time, Complete, Kill };
    for (End end : {End::Time, End::Complete, End::Kill}) {
        SCOPED_TRACE(static_cast<int>(end));
        testkit::TestWorld local;
        Box a{0}, b{0};
        std::vector<std::string> calls;
        Sequence s = Tweens::NewSequence();
        s.Append(a.To(1, 0.5f).OnComplete([&] { calls.push_back("a"); }))
            .AppendCallback([&] { calls.push_back("cb"); })
            .Append(b.To(1, 0.5f).OnComplete([&] { calls.push_back("b"); }).OnUpdate([&] { calls.push_back("b+"); }));
        s.OnComplete([&] { calls.push_back("seq"); });
        // The clock stands halfway through a's half second. The list must be empty, which also
        // shows that b gets no update before its turn.
        local.Step(0.25);
        ASSERT_TRUE(calls.empty());
        if (end == End::Time) local.Step(2);
        // Complete skips the rest of the timeline, yet must give the same calls in the same order
        // as running to the end.
        if (end == End::Complete) s.Complete();
        if (end == End::Kill) s.Kill();
        // More time after the end catches callbacks that come late or come twice.
        local.Step(2);
        // The number of b's updates depends on the number of frames, so they are dropped before
        // the order of the remaining calls is compared.
        std::erase(calls, std::string("b+"));
        if (end == End::Kill) {
            EXPECT_TRUE(calls.empty());
            // A killed sequence leaves its parts where they were: a on its way, b still at its
            // start.
            EXPECT_LT(a.v, 1.0f);
            EXPECT_EQ(b.v, 0.0f);
        } else {
            EXPECT_EQ(calls, (std::vector<std::string>{"a", "cb", "b", "seq"}));
            EXPECT_EQ(a.v, 1.0f);
            EXPECT_EQ(b.v, 1.0f);
        }
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(TweenTest, LoopingSequenceRestartsItsPartsAndCallsBackEveryLoop) {
    Box a{0};
    int callbacks = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(a.To(4, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++callbacks; });
    s.SetLoops(3);
    // One loop of 1 s is done and the second is halfway, so the callback has run once and a is at
    // half of 4.
    world.Step(1.5, 0.25);
    EXPECT_EQ(callbacks, 1);
    EXPECT_NEAR(a.v, 2.0f, 1e-5f);
    // 3.5 s in all is past the end of the third loop: one callback per loop gives 3, and a stays
    // at its end value.
    world.Step(2.0, 0.25);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(a.v, 4.0f);
    EXPECT_FALSE(s.IsActive());

    // Yoyo: the second loop plays the content backwards, back to the start value.
    Box y{1};
    Sequence back = Tweens::NewSequence();
    back.Append(y.To(3, 1).SetEase(Ease::Linear));
    back.SetLoops(2, LoopType::Yoyo);
    // The way out from 1 to 3 took the first second; half a second into the way back the value is
    // 2.
    world.Step(1.5, 0.25);
    EXPECT_NEAR(y.v, 2.0f, 1e-5f);
    world.Step(1.0, 0.25);
    EXPECT_EQ(y.v, 1.0f);
}

// A paused sequence holds its place; played again it goes on from there, its end as late as
// the pause was long. Pausing a part of a sequence does nothing.
TEST_F(TweenTest, APausedSequenceHoldsItsPlaceAndGoesOnWhenPlayed) {
    Box a;
    Sequence s = Tweens::NewSequence();
    // The part needs 2 s and the interval adds 1, so the sequence has 3 s to play, pauses not
    // counted.
    TweenRef part = a.To(2, 2).SetEase(Ease::Linear);
    s.Append(part).AppendInterval(1);
    world.Step(1.0, 0.25);
    EXPECT_NEAR(a.v, 1.0f, 1e-5f);
    part.Pause();
    EXPECT_TRUE(part.IsPlaying()) << "a part is paused with its sequence";
    s.Pause();
    s.Pause();  // twice: still the first pause's place
    EXPECT_FALSE(s.IsPlaying());
    // Longer than the whole sequence, so a clock that kept running through the pause would have
    // ended it.
    world.Step(5.0, 0.25);
    EXPECT_NEAR(a.v, 1.0f, 1e-5f);
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    // Time played is now 1.5 s. The next step brings it to 2.5, with the part finished and the
    // interval running, and the last one to 3.0, the end.
    world.Step(0.5, 0.25);
    EXPECT_NEAR(a.v, 1.5f, 1e-5f);
    world.Step(1.0, 0.25);
    EXPECT_TRUE(s.IsActive()) << "the interval still runs";
    EXPECT_EQ(a.v, 2.0f);
    world.Step(0.5, 0.25);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(a.v, 2.0f);
}

TEST_F(TweenTest, SequenceRefusesStartedOrNestedTweens) {
    Box a{0}, b{0};
    TweenRef started = a.To(1, 1);
    // One step is enough to start the tween, and from then on a sequence will not take it.
    world.Step(0.1);
    Sequence s = Tweens::NewSequence();
    s.Append(started);
    // A refused Append leaves the timeline as it was, so the duration stays 0.
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    TweenRef fresh = b.To(1, 1);
    s.Append(fresh);
    Sequence other = Tweens::NewSequence();
    other.Append(fresh);  // already inside s
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    EXPECT_TRUE(world.LogContains("Sequence"));
    // `fresh` still belongs to s after the second sequence refused it, and so it runs to its end
    // there.
    world.Step(1.2);
    EXPECT_EQ(b.v, 1.0f);
}

TEST_F(TweenTest, ValueTypesAndRotationShortcut) {
    Color c{1, 0, 0, 1};
    Vector2 v{0, 0};
    // The same call works on other value types; the colour's alpha moves along with its other
    // channels, from 1 to 0.5.
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{0, 0, 1, 0.5f}, 0.3f);
    Tweens::To([&] { return v; }, [&](Vector2 x) { v = x; }, Vector2{3, -4}, 0.3f);
    GameObject* go = GameObject::Create("r");
    Tweens::LocalRotate(go->transform(), {0, 0, 90}, 0.3f);
    world.Step(0.4);
    EXPECT_EQ(c, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(v, (Vector2{3, -4}));
    // The angle is allowed a small tolerance, while the colour and the vector above must match
    // exactly.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.0f, 1e-3f);
}

TEST(TweenPathTest, StraightPathHasConstantSpeedAndExactCorners) {
    // The segments are 10 and 30 long, 40 together.
    TweenPath path({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}}, PathType::Linear);
    EXPECT_FLOAT_EQ(path.length(), 40);
    EXPECT_EQ(path.PointAt(0), (Vector3{0, 0, 0}));
    // A quarter of 40 is 10, exactly the corner. Half is 20, which is 10 into the second segment.
    EXPECT_EQ(path.PointAt(0.25f), (Vector3{10, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(path.PointAt(0.5f), {10, 10, 0}));
    EXPECT_EQ(path.PointAt(1), (Vector3{10, 30, 0}));
    EXPECT_EQ(path.PointAt(-1), (Vector3{0, 0, 0}));   // clamped
    EXPECT_EQ(path.PointAt(1.5f), (Vector3{10, 30, 0}));
    EXPECT_EQ(TweenPath({}, PathType::Linear).PointAt(0.5f), Vector3::zero());
    // Two equal points give a path of length 0, where PointAt returns the first sample and never
    // divides by the length.
    EXPECT_EQ(TweenPath({{3, 3, 3}, {3, 3, 3}}, PathType::CatmullRom).PointAt(0.5f), (Vector3{3, 3, 3}));
}

TEST(TweenPathTest, CatmullRomCurveRunsThroughEveryPoint) {
    // A symmetric arch: the middle of the way is the middle point, and the curve bends outwards,
    // so it is longer than the two straight segments.
    TweenPath curve({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, PathType::CatmullRom);
    EXPECT_TRUE(Vector3::Approximately(curve.PointAt(0.5f), {10, 10, 0}));
    // Each straight segment is sqrt(10 * 10 + 10 * 10) = sqrt(200) long, about 14.14.
    EXPECT_GT(curve.length(), 2 * std::sqrt(200.0f));
    EXPECT_EQ(curve.PointAt(1), (Vector3{20, 0, 0}));
    float highest = 0;
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, curve.PointAt(i / 100.0f).y);
    EXPECT_NEAR(highest, 10, 0.05f);  // the curve peaks at the middle point
    // A coarser measure changes the length a little, never the points on the way.
    TweenPath coarse({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, PathType::CatmullRom, 1);
    // With one sample per segment only the three given points are measured, so the length is that
    // of the two straight lines.
    EXPECT_FLOAT_EQ(coarse.length(), 2 * std::sqrt(200.0f));
}

TEST_F(TweenTest, LocalPathStartsWhereTheTransformIsWhenItStarts) {
    GameObject* go = GameObject::Create("t");
    go->transform()->SetLocalPosition({1, 1, 0});
    Tweens::LocalPath(go->transform(), {{5, 10, 0}, {15, 10, 0}}, 2.0f, PathType::Linear)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    // Half of the delay passes, so the tween exists but has not started when its transform is
    // moved.
    world.Step(0.25);
    go->transform()->SetLocalPosition({5, 0, 0});  // moved during the delay: the path starts here
    // The rest of the delay, then half of the 2 s travel. From (5, 0, 0) the path goes 10 up and
    // 10 to the right, so half of it is the corner.
    world.Step(0.25 + 1.0);
    EXPECT_TRUE(Vector3::Approximately(go->transform()->localPosition(), {5, 10, 0}));  // half of 20
    world.Step(1.0);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{15, 10, 0}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthFadesOutAndEndsWhereItStarted) {
    GameObject* go = GameObject::Create("s");
    go->transform()->SetLocalPosition({5, 7, 1});
    bool done = false;
    Tweens::ShakePosition(go->transform(), 1.0f, {10, 10, 0}, 10, 90, false, true).OnComplete([&] { done = true; });
    float farthestEarly = 0, farthestLate = 0;
    int moves = 0;
    Vector3 last = go->transform()->localPosition();
    // 59 frames of 1/60 s stop one frame short of the 1 s shake, so it must not be done yet; the
    // step of 0.1 after the loop takes it past the end.
    for (int frame = 0; frame < 59; ++frame) {
        world.Step(1.0 / 60);
        const Vector3 p = go->transform()->localPosition();
        const Vector3 d = p - Vector3{5, 7, 1};
        // The strength bounds the offset on each axis by itself; the small slack covers rounding
        // in the subtraction.
        EXPECT_LE(std::abs(d.x), 10.0f + 1e-4f);
        EXPECT_LE(std::abs(d.y), 10.0f + 1e-4f);
        EXPECT_EQ(d.z, 0.0f);  // no strength on z
        const float far = std::max(std::abs(d.x), std::abs(d.y));
        // Compares the first 15 frames with the last 14, where a shake that fades must stay closer
        // to its start.
        if (frame < 15) farthestEarly = std::max(farthestEarly, far);
        if (frame >= 45) farthestLate = std::max(farthestLate, far);
        // Counts the frames in which the position changed, so that a shake which stands still
        // cannot pass the limits above.
        moves += p == last ? 0 : 1;
        last = p;
    }
    EXPECT_GT(moves, 30);
    EXPECT_GT(farthestEarly, farthestLate);  // fading out
    EXPECT_FALSE(done);
    world.Step(0.1);
    EXPECT_TRUE(done);
    // Compared exactly: the shake has to put back the starting position and leave no leftover
    // offset.
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{5, 7, 1}));
}
