/*
 * Steps the runtime frame by frame through a test world and checks phase order, hook removal, time
 * values, pacing and what remains once the world is gone. The fixture holds the world and a log;
 * in the phase test hooks, components, a routine and a tween all write to that log, so one
 * comparison shows their order. The lifetime test builds its own world in an inner block, because
 * it must look at static state after the world has ended.
 */
#include "engine/Runtime.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"

using namespace Engine;

namespace {

// The log is used without a null check, so it must be set before the first frame reaches the
// component.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
};

class RuntimeTest : public ::testing::Test {
protected:
    // Declared before the world and so destroyed after it: pointers to the log held by components
    // stay good while the world goes down.
    std::vector<std::string> log;
    testkit::TestWorld world;
};

}  // namespace

TEST_F(RuntimeTest, OneFrameRunsItsPhasesInTheFixedOrder) {
    Runtime& rt = world.runtime();
    rt.AddFrameService([&] { log.push_back("service"); });
    rt.AddInputHook([&] { log.push_back("input"); });
    GameObject* go = GameObject::Create("rec");
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    // The coroutine reaches its captures through this closure, so the closure needs a name and
    // must live until the routine has finished.
    auto routine = [&]() -> Routine {
        co_await NextFrame();
        log.push_back("routine");
        co_await EndOfFrame();
        log.push_back("end of frame");
    };
    world.StepFrames(1);  // frame 1 only arms the routine and the tween
    r->StartCoroutine(routine());
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 10.0f).OnUpdate([&] { log.push_back("tween"); });
    GameObject* victim = GameObject::Create("victim");
    struct Victim : Component {
        std::vector<std::string>* log = nullptr;
        void OnDestroy() override { log->push_back("destroy"); }
    };
    victim->AddComponent<Victim>()->log = &log;
    // Destroy is asked for in the delayed phase, yet "destroy" is expected last: the object goes
    // only after the end-of-frame routines.
    Delay(0, [&] {
        log.push_back("delayed");
        Destroy(victim);
    });
    log.clear();
    world.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "service", "update", "routine", "tween", "delayed", "late",
                                             "end of frame", "destroy"}));
}

TEST_F(RuntimeTest, RemovedHooksAreNotCalledAgain) {
    Runtime& rt = world.runtime();
    int a = 0, b = 0;
    int idA = rt.AddFrameService([&] { ++a; });
    rt.AddFrameService([&] {
        // Runs in every frame, so from the second one on it removes an id that is already gone.
        // The first service ran before it in frame 1, hence a is 1.
        ++b;
        rt.RemoveHook(idA);
    });
    world.StepFrames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(RuntimeTest, ClockAndTimeFacadeReportTheFrame) {
    world.StepFrames(3, 0.25);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_DOUBLE_EQ(Time::time(), 0.75);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.75);
    world.clock().Advance(0.1);  // real time moves between frames; frame times do not
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.85);
    EXPECT_DOUBLE_EQ(Time::time(), 0.75);
    Time::SetTimeScale(2);
    world.StepFrames(1, 0.15);
    // The frame takes in the 0.1 s advanced above plus its own 0.15 s, so 0.25 s unscaled and 0.5
    // s at scale 2.
    EXPECT_DOUBLE_EQ(Time::time(), 0.75 + 2 * 0.25);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
}

TEST_F(RuntimeTest, RunPacesToTheTargetFrameRateAndStopsAtItsLimits) {
    Runtime& rt = world.runtime();
    rt.SetTargetFrameRate(10);
    EXPECT_EQ(rt.Run({.maxFrames = 5}), 5);
    // Five frames at ten per second make 0.5 s.
    EXPECT_NEAR(world.clock().Now(), 0.5, 1e-9);
    rt.SetTargetFrameRate(1);  // a paused application
    EXPECT_EQ(rt.Run({.maxSeconds = 3.0}), 3);
    int frames = 0;
    int id = rt.AddFrameService([&] {
        if (++frames == 4) rt.RequestQuit();
    });
    // With no limits given, the quit request ends the run; the frame that asks for it still
    // counts.
    EXPECT_EQ(rt.Run({}), 4);
    rt.RemoveHook(id);
}

TEST(TestWorldLifetime, FoldersAndStaticStateDoNotOutliveTheWorld) {
    std::string persistent;
    {
        testkit::TestWorld world;
        persistent = world.persistentPath();
        EXPECT_EQ(Application::persistentDataPath(), persistent);
        EXPECT_TRUE(std::filesystem::is_directory(Application::hotUpdatePath()));
        EXPECT_TRUE(std::filesystem::is_directory(Application::contentPath()));
        Time::SetTimeScale(0.25f);
        world.StepFrames(2);
        Log::Info("captured line");
        EXPECT_TRUE(world.LogContains("captured line"));
        EXPECT_EQ(Runtime::Current(), &world.runtime());
    }
    EXPECT_FALSE(std::filesystem::exists(persistent));
    EXPECT_EQ(Runtime::Current(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_TRUE(Application::persistentDataPath().empty());
}

TEST_F(RuntimeTest, GameTimeStandsStillWhileAPeerOwesAReplyAndFramesGoOn) {
    // The peer answers after its third look: the frames before it take in nothing and move no
    // game time, however long the machine took; then the step goes on to its end.
    int looks = 0;
    std::vector<double> timesWhileBusy;
    world.SetPeerBusy([&] { return ++looks <= 3; });
    Runtime& rt = world.runtime();
    rt.AddFrameService([&] {
        if (looks <= 3) timesWhileBusy.push_back(Time::time());
    });
    world.Step(0.1, 0.05);
    EXPECT_EQ(timesWhileBusy, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_DOUBLE_EQ(Time::time(), 0.1);
    // Three frames while the peer is busy, then two of 0.05 s to cover the 0.1 s step.
    EXPECT_EQ(Time::frameCount(), 5);
}
