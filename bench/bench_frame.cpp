// One idle frame of the engine: 1,000 objects with a component each and 100 endless tweens.
// The allocation counter (a replaced operator new) reports heap allocations per frame; an idle
// frame is meant to make none.
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

// The replaced operators pair malloc with free; GCC cannot see that through the inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<std::size_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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
    std::size_t before = g_allocations.load();
    std::int64_t frames = 0;
    for (auto _ : state) {
        manual->SetNow(now += 1.0 / 60);
        runtime.RunFrame();
        ++frames;
    }
    std::size_t allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["tweens"] = Engine::Tweens::ActiveCount();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
