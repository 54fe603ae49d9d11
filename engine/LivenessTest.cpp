/*
 * Checks that callbacks wrapped by a Liveness run while it lives and turn into calls returning a
 * default value once it is destroyed or ended. Most tests take callbacks from an owner, call them,
 * end that owner's life and call them again. The call counts and totals show whether a body really
 * ran.
 */
#include "engine/Liveness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

using Engine::Liveness;

namespace {
struct Owner {
    int calls = 0;
    Liveness liveness;
    std::function<int(int)> Doubler() {
        return liveness.Wrap([this](int x) {
            ++calls;
            return x * 2;
        });
    }
};
}  // namespace

TEST(LivenessTest, CallbacksRunWhileTheOwnerLivesAndReturnDefaultsAfter) {
    auto owner = std::make_unique<Owner>();
    std::function<int(int)> twice = owner->Doubler();
    std::function<std::string()> named = owner->liveness.Wrap([] { return std::string("kept"); });
    // Captures the raw address, so the callback does not keep the owner alive.
    std::function<void()> counted = owner->liveness.Wrap([o = owner.get()] { ++o->calls; });
    Liveness::Token token = owner->liveness.Handle();

    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(named(), "kept");
    counted();
    // One from twice and one from counted; named leaves the count alone.
    EXPECT_EQ(owner->calls, 2);
    EXPECT_TRUE(token.Alive());

    owner.reset();  // ASan reports any call that still reaches the freed owner
    EXPECT_EQ(twice(21), 0);
    EXPECT_EQ(named(), "");
    counted();
    EXPECT_FALSE(token.Alive());
    // A default token holds an empty weak pointer, which counts as expired.
    EXPECT_FALSE(Liveness::Token().Alive());
}

TEST(LivenessTest, EndKillsWhatWasHandedOutAndLaterCallbacksLive) {
    Owner owner;
    auto before = owner.Doubler();
    Liveness::Token oldToken = owner.liveness.Handle();
    owner.liveness.End();
    auto after = owner.Doubler();
    EXPECT_EQ(before(1), 0);
    EXPECT_FALSE(oldToken.Alive());
    EXPECT_EQ(after(3), 6);
    // Only after(3) counted: before(1) returned 0 without entering its body.
    EXPECT_EQ(owner.calls, 1);
    EXPECT_TRUE(owner.liveness.Handle().Alive());
}

TEST(LivenessTest, ACopiedOwnerHasItsOwnLife) {
    auto first = std::make_unique<Owner>();
    auto fromFirst = first->Doubler();
    // The copy makes a fresh life_; sharing the first one's would keep fromFirst live after the
    // reset, with a dangling this.
    Owner copy = *first;
    auto fromCopy = copy.Doubler();
    first.reset();
    EXPECT_EQ(fromFirst(5), 0);
    EXPECT_EQ(fromCopy(5), 10);
}

TEST(LivenessTest, MoveOnlyCallablesAndArgumentsPassThrough) {
    Liveness liveness;
    // Kept as auto because std::function needs a copyable callable, and this one holds a
    // unique_ptr.
    auto sink = liveness.Wrap([held = std::make_unique<int>(7)](std::unique_ptr<int> in) { return *held + *in; });
    EXPECT_EQ(sink(std::make_unique<int>(1)), 8);
    std::optional<Liveness> scoped(std::in_place);
    auto flag = scoped->Wrap([] { return true; });
    scoped.reset();
    EXPECT_FALSE(flag());
}

TEST(LivenessTest, BindHandsTheOwnerToLambdasAndMemberFunctions) {
    struct Counter {
        int total = 0;
        Liveness liveness;
        void Add(int n) { total += n; }
        int Total() const { return total; }
    };
    auto counter = std::make_unique<Counter>();
    std::function<void(int)> add = counter->liveness.Bind(*counter, &Counter::Add);
    std::function<void(int)> addTwice = counter->liveness.Bind(*counter, [](Counter& c, int n) { c.Add(2 * n); });
    std::function<int()> total = counter->liveness.Bind(*counter, &Counter::Total);
    add(1);
    addTwice(2);
    // 1 from add plus 2 * 2 from addTwice.
    EXPECT_EQ(total(), 5);
    counter.reset();
    add(1);
    addTwice(1);
    EXPECT_EQ(total(), 0);
}
