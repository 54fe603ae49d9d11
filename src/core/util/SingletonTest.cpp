/*
 * Exercises both singleton holders, the object pool and a few small helpers against one
 * process-wide registry. Singletons outlive a single test, so the fixture disposes them all before
 * and after each one, and tests reset the static counters they compare, which disposal does not
 * touch. Counted goes through Singleton, Stack through SingletonProperty, and Res is the pooled
 * type.
 */
#include "core/util/Singleton.h"

#include "core/util/FuncOrActionOrEventExtension.h"
#include "core/util/ObjectExtension.h"
#include "core/util/PlatformUtil.h"
#include "core/util/SafeObjectPool.h"
#include "core/util/SingletonProperty.h"
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Norvane {
namespace {

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::SingletonRegistry::DisposeAll(); }
    void TearDown() override {
        Engine::SingletonRegistry::DisposeAll();
        Engine::Application::Reset();
    }
};

class Counted : public Singleton<Counted> {
    NORVANE_SINGLETON(Counted);

public:
    static inline int made = 0;
    static inline int inits = 0;
    int generation = 0;
    // Runs with the type's lock held, so the nested Instance() call works only because that mutex
    // is recursive and because Create() has already finished; otherwise it would deadlock or make
    // another instance.
    void OnSingletonInit() override {
        ++inits;
        // The hook may reach the instance being made.
        EXPECT_EQ(&Instance(), this);
    }

private:
    // Each construction takes the next number, so a second instance can be told from the first
    // even if it lands at the same address.
    Counted() : generation(++made) {}
};

// Has no Singleton base; SingletonProperty finds ISingleton at compile time and calls the hook.
class Stack : public ISingleton {
    NORVANE_SINGLETON(Stack);

public:
    static inline int inits = 0;
    int depth = 0;
    void OnSingletonInit() override { ++inits; }

private:
    Stack() = default;
};

TEST_F(SingletonTest, InstanceIsMadeOnceAndAgainAfterDispose) {
    Counted::made = Counted::inits = 0;
    Counted& first = Counted::Instance();
    EXPECT_EQ(&Counted::Instance(), &first);
    EXPECT_EQ(Counted::inits, 1);
    Counted::Dispose();
    EXPECT_FALSE(Counted::Exists());
    EXPECT_EQ(Counted::Instance().generation, 2);
    EXPECT_EQ(Counted::inits, 2);

    Stack::inits = 0;
    // depth marks this instance: 3 while it lives, back to 0 once a new one is made.
    SingletonProperty<Stack>::Instance().depth = 3;
    EXPECT_EQ(SingletonProperty<Stack>::Instance().depth, 3);
    SingletonProperty<Stack>::Dispose();
    EXPECT_EQ(SingletonProperty<Stack>::Instance().depth, 0);
    EXPECT_EQ(Stack::inits, 2);

    // Both are reset with every other singleton.
    Engine::SingletonRegistry::DisposeAll();
    EXPECT_FALSE(Counted::Exists());
    EXPECT_FALSE(SingletonProperty<Stack>::Exists());
}

TEST_F(SingletonTest, ConcurrentFirstAccessMakesOneInstance) {
    Counted::made = 0;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes its own slot without a lock; the joins finish
    // before any slot is read.
    std::vector<Counted*> seen(8);
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Counted::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Counted::made, 1);
    for (Counted* p : seen) EXPECT_EQ(p, seen[0]);
}

struct Res : IPoolable {
    static inline int recycledCalls = 0;
    bool recycled = false;
    int uses = 0;
    void OnRecycled() override { ++recycledCalls; }
    bool IsRecycled() const override { return recycled; }
    void IsRecycled(bool value) override { recycled = value; }
};

TEST_F(SingletonTest, PoolReusesRecycledObjectsOnceEach) {
    auto& pool = SafeObjectPool<Res>::Instance();
    Res::recycledCalls = 0;
    auto a = pool.Allocate();
    EXPECT_FALSE(a->IsRecycled());
    a->uses = 5;
    EXPECT_TRUE(pool.Recycle(a));
    EXPECT_FALSE(pool.Recycle(a));  // already cached: nothing changes
    EXPECT_FALSE(pool.Recycle(nullptr));
    EXPECT_EQ(pool.CurCount(), 1);
    EXPECT_EQ(Res::recycledCalls, 1);
    auto again = pool.Allocate();
    EXPECT_EQ(again, a);  // the cached one comes back
    EXPECT_FALSE(again->IsRecycled());
    EXPECT_EQ(pool.CurCount(), 0);
    // a is still held here, so a new object cannot share its address.
    EXPECT_NE(pool.Allocate(), a);  // empty cache: a new one
}

TEST_F(SingletonTest, PoolCapsItsCache) {
    auto& pool = SafeObjectPool<Res>::Instance();
    EXPECT_EQ(pool.MaxCacheCount(), 12);
    pool.MaxCacheCount(20);
    std::vector<std::shared_ptr<Res>> held;
    // All 21 stay held, so the cache is empty on each call and every object is new.
    for (int i = 0; i < 21; ++i) held.push_back(pool.Allocate());
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(pool.Recycle(held[i]));
    Res::recycledCalls = 0;
    EXPECT_FALSE(pool.Recycle(held[20]));  // full: told, not kept
    EXPECT_EQ(Res::recycledCalls, 1);
    // The refused object keeps its flag clear, which is why the later Recycle, with the limit
    // lifted, accepts it.
    EXPECT_FALSE(held[20]->IsRecycled());
    EXPECT_EQ(pool.CurCount(), 20);

    // Fifteen objects leave the cache but live on through held.
    pool.MaxCacheCount(5);
    EXPECT_EQ(pool.CurCount(), 5);
    pool.MaxCacheCount(0);  // no limit, nothing dropped
    EXPECT_EQ(pool.CurCount(), 5);
    EXPECT_TRUE(pool.Recycle(held[20]));
    EXPECT_EQ(pool.CurCount(), 6);
}

TEST_F(SingletonTest, PoolInitFillsUpToTheMaximum) {
    struct Case {
        int max, init, cached;
    };
    for (const Case c : {Case{0, 3, 3}, Case{2, 5, 2}, Case{4, 1, 1}, Case{-1, 0, 0}}) {
        // Init only tops up, so without a fresh pool the 2 objects of the second case would still
        // be there in the third, which expects 1.
        SafeObjectPool<Res>::Dispose();
        auto& pool = SafeObjectPool<Res>::Instance();
        pool.Init(c.max, c.init);
        EXPECT_EQ(pool.CurCount(), c.cached) << c.max << "," << c.init;
    }
    // A disposed pool comes back empty with the default maximum.
    SafeObjectPool<Res>::Dispose();
    EXPECT_EQ(SafeObjectPool<Res>::Instance().CurCount(), 0);
    EXPECT_EQ(SafeObjectPool<Res>::Instance().MaxCacheCount(), 12);
}

TEST_F(SingletonTest, SmallObjectHelpers) {
    int value = 1;
    // The lambda sets 5 and the returned reference takes the += 1, so 6 shows that no copy was
    // made.
    ObjectExtension::ApplySelfTo(value, [](int& v) { v = 5; }) += 1;
    EXPECT_EQ(value, 6);
    std::function<void()> none;
    int calls = 0;
    EXPECT_FALSE(FuncOrActionOrEventExtension::InvokeGracefully(none));
    EXPECT_TRUE(FuncOrActionOrEventExtension::InvokeGracefully(std::function<void()>([&] { ++calls; })));
    EXPECT_EQ(calls, 1);

    const std::pair<const char*, const char*> platforms[] = {
        {"OSXPlayer", "OSX"}, {"WindowsPlayer", "Windows"}, {"IPhonePlayer", "iOS"},
        {"Android", "Android"}, {"WebGLPlayer", "WebGL"}};
    for (auto [platform, folder] : platforms) EXPECT_EQ(PlatformUtil::GetPlatformForAssetBundles(platform), folder);
    EXPECT_EQ(PlatformUtil::GetPlatformForAssetBundles("LinuxPlayer"), std::nullopt);
    Engine::Application::Settings().platform = "IPhonePlayer";
    EXPECT_EQ(PlatformUtil::GetPlatformName(), "iOS");
}

}  // namespace
}  // namespace Norvane
