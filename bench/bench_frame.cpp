// One idle frame.
//
// BM_IdleFrame: the engine alone, 1,000 objects with a component each and 100 endless tweens.
// BM_IdleScreen: the program's own screens through the end-to-end harness (its wiring, the local
// game server, the shipped content), each once it has settled: the main scene with its main
// screen, the big map, the store, and a standing-picture dialogue waiting for a tap. A player
// sits on such frames most of the time. What the screens do by themselves stays in (the main
// screen's banner turns every 5 s, figures and sounds play on); the frames measured lie between
// two heartbeats (a request and its reply every 30 s, which is traffic, not an idle frame).
//
// The benchmarks' allocation counter (AllocationCounter.h: malloc, calloc, realloc and operator
// new) reports heap allocations per frame of the game loop's own thread (the local server
// answers on threads of its own); an idle frame is meant to make none. allocating_frames counts the frames that allocated at all, and
// layout_rebuilds the layouts rebuilt in all the frames measured (none while nothing a layout
// reads changes). For instruction counts, run one screen under callgrind with collection on for
// the frames only:
//   valgrind --tool=callgrind --toggle-collect='*IdleFrames*' build/release/bench/bench_frame \
//            --benchmark_filter=BM_IdleScreen/main
#include "AllocationCounter.h"
#include "app/testing/EndToEnd.h"
#include "dating/CommonEncounters.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutRebuilder.h"
#include "localserver/LocalServerState.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/UIMgr.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>


namespace {

struct Idle : Engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_IdleFrame(benchmark::State& state) {
    auto clock = std::make_unique<Engine::ManualClock>();
    Engine::ManualClock* manual = clock.get();
    Engine::Runtime runtime(std::move(clock));
    Engine::GameObject* root = Engine::GameObject::Create("root");
    for (int i = 0; i < 1000; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("o", i % 10 == 0 ? nullptr : root);
        go->AddComponent<Idle>();
        if (i < 100) {
            Engine::Tweens::LocalMove(go->transform(), {1, 2, 3}, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo);
        }
    }
    double now = 0;
    for (int i = 0; i < 3; ++i) {  // warm up: tweens start, lists settle
        manual->SetNow(now += 1.0 / 60);
        runtime.RunFrame();
    }
    std::size_t before = bench::ThreadAllocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        manual->SetNow(now += 1.0 / 60);
        runtime.RunFrame();
        ++frames;
    }
    std::size_t allocations = bench::ThreadAllocations() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["tweens"] = Engine::Tweens::ActiveCount();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// ---- the program's screens ----

constexpr double kFrame = 1.0 / 60.0;

struct RealScreen {
    const char* name;
    // Before the start (the server's sample player as the screen needs it); may be empty.
    std::function<void(Norvane::App::EndToEnd&)> prepare;
    // From the main screen to the screen; false when it did not open.
    std::function<bool(Norvane::App::EndToEnd&)> open;
};

// Runs frames, kept out of line (and not cloned) so that callgrind can count them alone.
[[gnu::noinline, gnu::noclone]] void IdleFrames(Engine::Runtime& runtime, Engine::ManualClock& clock, double& now,
                                                std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
        clock.SetNow(now += kFrame);
        runtime.RunFrame();
    }
}

// What each screen's idle frames allocated, for the verdict printed after the runs.
struct ScreenVerdict {
    std::string name;
    std::size_t allocations = 0;
    std::size_t allocatingFrames = 0;
    std::size_t frames = 0;
};
std::vector<ScreenVerdict>& Verdicts() {
    static std::vector<ScreenVerdict> verdicts;
    return verdicts;
}

void BM_IdleScreen(benchmark::State& state, const RealScreen& screen) {
    Norvane::App::EndToEnd e2e;
    if (screen.prepare) screen.prepare(e2e);
    if (!e2e.ReachMainScene()) {
        state.SkipWithError("the main scene was not reached");
        return;
    }
    e2e.Step(1);
    if (!screen.open(e2e)) {
        state.SkipWithError("the screen did not open");
        return;
    }
    e2e.Step(5);  // settled: openings played, texts typed, lists filled
    // Measured between two heartbeats (a request and its reply every 30 s, which is traffic and
    // not an idle frame): from a second after one went out.
    const std::size_t beats = e2e.server().CountOf(Protocol::PHeartbeatReq::Tag);
    if (!e2e.StepUntil([&] { return e2e.server().CountOf(Protocol::PHeartbeatReq::Tag) > beats; }, 35)) {
        state.SkipWithError("no heartbeat");
        return;
    }
    e2e.Step(1);
    Engine::Runtime& runtime = e2e.world().runtime();
    Engine::ManualClock& clock = e2e.world().clock();
    double now = clock.Now();
    std::vector<std::size_t> perFrame;
    perFrame.reserve(static_cast<std::size_t>(state.max_iterations));
    const std::size_t rebuilds = Engine::LayoutRebuilder::RebuildCount();
    for (auto _ : state) {
        const std::size_t before = bench::ThreadAllocations();
        IdleFrames(runtime, clock, now, 1);
        perFrame.push_back(bench::ThreadAllocations() - before);
    }
    std::size_t allocations = 0, allocating = 0;
    for (std::size_t a : perFrame) {
        allocations += a;
        allocating += a > 0 ? 1 : 0;
    }
    const double n = perFrame.empty() ? 1 : static_cast<double>(perFrame.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocating_frames"] = static_cast<double>(allocating);
    state.counters["layout_rebuilds"] = static_cast<double>(Engine::LayoutRebuilder::RebuildCount() - rebuilds);
    Verdicts().push_back({screen.name, allocations, allocating, perFrame.size()});
}

bool Opened(Norvane::App::EndToEnd& e2e, const std::string& commands, const std::string& screen) {
    e2e.Run(commands);
    return e2e.StepUntilOpen(screen, 10);
}

const RealScreen kMainScreen{"main", {}, [](Norvane::App::EndToEnd& e2e) { return e2e.StepUntilOpen("MainPanel", 10); }};
const RealScreen kBigMap{"bigmap", {}, [](Norvane::App::EndToEnd& e2e) { return Opened(e2e, "click map\nstep 6", "BigMapPanel"); }};
const RealScreen kStore{"store", {}, [](Norvane::App::EndToEnd& e2e) { return Opened(e2e, "click shop\nstep 1.5", "StorePanel"); }};
// Character 2 courted but not yet a lover: the carousel's lover button starts the encounter,
// whose first dialogue then waits on its first line.
const RealScreen kDialogue{
    "dialogue",
    [](Norvane::App::EndToEnd& e2e) {
        e2e.server().WithState([](Norvane::LocalServerState& s) {
            for (auto& c : *s.player->characters())
                if (c->id() == 2) c->set_cp_state(2);
        });
    },
    [](Norvane::App::EndToEnd& e2e) {
        if (!e2e.StepUntil([] { return Norvane::CommonEncounters::GetEncounterData(2) != nullptr; }, 10)) return false;
        return Opened(e2e,
                      "click slide_right\nstep 0.5\nclick lover_group/lover\nstep 0.5\n"
                      "click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 1",
                      "StandingPicDialogPanel");
    }};

constexpr std::int64_t kScreenFrames = 1200;  // 20 s of game time
BENCHMARK_CAPTURE(BM_IdleScreen, main, kMainScreen)->Iterations(kScreenFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleScreen, bigmap, kBigMap)->Iterations(kScreenFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleScreen, store, kStore)->Iterations(kScreenFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IdleScreen, dialogue, kDialogue)->Iterations(kScreenFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The verdict on the program's screens: an idle frame is meant to allocate nothing.
    std::string names, allocating;
    for (const ScreenVerdict& v : Verdicts()) {
        names += (names.empty() ? "" : ", ") + v.name;
        if (v.allocations > 0)
            allocating += "\n  " + v.name + ": " + std::to_string(v.allocations) + " allocations in " +
                          std::to_string(v.allocatingFrames) + " of " + std::to_string(v.frames) + " frames";
    }
    if (names.empty()) return 0;
    if (allocating.empty())
        std::printf("idle frames: no allocation on any screen measured (%s)\n", names.c_str());
    else
        std::printf("idle frames that allocate:%s\n", allocating.c_str());
    return 0;
}
