// Animator states driving skeletal animation tracks: transitions, queued and replacing entries,
// the empty animation, weighted picks and random sequences per layer.
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/media/AnimationState.h"
#include "engine/media/Animator.h"
#include "engine/media/SkeletonAnimation.h"
#include "figures/CharacterSkeleton.h"
#include "figures/CharacterSkeletonManager.h"
#include "figures/FigureTestContent.h"
#include "figures/FiguresFeature.h"
#include "figures/SkeletonAnimationHandle.h"
#include "figures/StatoraToAnimationHandle.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <deque>

namespace Norvane {
namespace {

// The same random state "R" on two layers (tracks 0 and 1); "leave" takes layer 1 out of it.
const char* kRandomController = R"({
  "parameters": [{"name": "leave", "type": "Trigger"}],
  "layers": [
    {"name": "Base Layer", "states": [{"name": "R", "length": 10, "loop": true, "behaviours": [
      {"type": "StatoraToAnimationHandle", "values": {"loop": true, "breakLast": true, "randomAnimation": true,
                                                      "mix": 0.1, "randomMix": 0.05,
                                                      "weightNames": ["R1", "R2"], "weights": [1, 1]}}]}]},
    {"name": "Second", "states": [
      {"name": "R", "length": 10, "loop": true, "behaviours": [
        {"type": "StatoraToAnimationHandle", "values": {"loop": true, "breakLast": true, "randomAnimation": true,
                                                        "weightNames": ["R1", "R2"], "weights": [1, 1]}}],
       "transitions": [{"to": "Rest", "conditions": [{"parameter": "leave", "mode": "If"}]}]},
      {"name": "Rest", "length": 1}]}]
})";

// One of the two weighted names, "Nope", is the unknown animation, and no mix is given, so the mix
// seen in the test comes from a default.
const char* kMissingWeightController = R"({
  "layers": [{"name": "Base Layer", "states": [{"name": "R", "length": 10, "behaviours": [
    {"type": "StatoraToAnimationHandle", "values": {"loop": true, "breakLast": true, "randomAnimation": true,
                                                    "weightNames": ["R1", "Nope"], "weights": [1, 1]}}]}]}]
})";

// Draws scripted words (a word w below the span draws w).
class ScriptedSource final : public Engine::RandomSource {
public:
    explicit ScriptedSource(std::deque<std::uint32_t> words) : words_(std::move(words)) {}
    void Seed(std::uint32_t) override {}
    // Once the script runs out each draw gives 0, so surplus draws stay predictable.
    std::uint32_t Next() override {
        if (words_.empty()) return 0;
        std::uint32_t w = words_.front();
        words_.pop_front();
        return w;
    }

private:
    std::deque<std::uint32_t> words_;
};

class AnimationDriverTest : public testkit::WorldTest {
protected:
    void SetUp() override { FiguresFeature::Install(); }
    // Writes the character's content with the given controller, creates the figure and initialises
    // its driver before the first frame, because states entered earlier play nothing. It returns a
    // value, so it can't use ASSERT macros; it records the failure and returns null, and callers
    // assert on the result.
    CharacterSkeleton* Figure(const char* controller) {
        figtest::WriteCharacter(world, "01T", controller);
        CharacterSkeleton* f = CharacterSkeletonManager::Instance().Create("01T");
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        f->Init({});
        world.StepFrames(1);  // the animator enters its default states
        return f;
    }
    static Engine::AnimationState& Tracks(CharacterSkeleton& f) { return *f.skeleton->state(); }
};

// Going from A to B has to pass through T: T replaces A on the track and plays once, with B
// already queued behind it.
TEST_F(AnimationDriverTest, AConfiguredTransitionPlaysOnceThenTheTargetLoops) {
    CharacterSkeleton* f = Figure(figtest::kController);
    ASSERT_TRUE(f);
    Engine::TrackEntry* a = Tracks(*f).GetCurrent(0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->animationName(), "A");
    EXPECT_TRUE(a->loop);
    EXPECT_FLOAT_EQ(a->mixDuration, 0.5f);  // the state's default mix

    f->animator->SetTrigger("toB");  // B does not loop, but comes after its transition
    world.StepFrames(1);
    Engine::TrackEntry* t = Tracks(*f).GetCurrent(0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->animationName(), "T");
    EXPECT_FALSE(t->loop);
    ASSERT_TRUE(t->next());
    EXPECT_EQ(t->next()->animationName(), "B");
    // B loops here although its state does not ask for it, because it was queued behind a
    // transition.
    EXPECT_TRUE(t->next()->loop);
    // Long enough for T to finish, so B must have moved up from the queue to be the current entry.
    world.Step(0.3);
    ASSERT_TRUE(Tracks(*f).GetCurrent(0));
    EXPECT_EQ(Tracks(*f).GetCurrent(0)->animationName(), "B");
    EXPECT_EQ(f->GetCurAnimations(), (std::vector<std::string>{"B"}));
}

// A state with nothing to play must not cut off the running animation: A stays current and the
// empty animation waits behind it, carrying the state's own mix of 0.4.
TEST_F(AnimationDriverTest, AStateWithoutAnimationQueuesTheEmptyAnimationWithItsMix) {
    CharacterSkeleton* f = Figure(figtest::kController);
    ASSERT_TRUE(f);
    f->animator->SetTrigger("toNothing");
    world.StepFrames(1);
    Engine::TrackEntry* current = Tracks(*f).GetCurrent(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->animationName(), "A");  // queued, not replacing
    ASSERT_TRUE(current->next());
    EXPECT_TRUE(current->next()->isEmptyAnimation());
    EXPECT_FLOAT_EQ(current->next()->mixDuration, 0.4f);
}

// Entering a state before Init must not use up its chance to play: the track stays empty for two
// frames, and after Init the same state starts A without being entered through a new trigger.
TEST_F(AnimationDriverTest, StatesEnteredBeforeInitPlayNothingAndTryAgainLater) {
    figtest::WriteCharacter(world);
    CharacterSkeleton* f = CharacterSkeletonManager::Instance().Create("01T");
    ASSERT_TRUE(f);
    world.StepFrames(2);  // the animator runs, the driver is not initialised
    EXPECT_EQ(Tracks(*f).GetCurrent(0), nullptr);
    f->Init({});
    world.StepFrames(1);
    ASSERT_TRUE(Tracks(*f).GetCurrent(0));
    EXPECT_EQ(Tracks(*f).GetCurrent(0)->animationName(), "A");
}

// The pick is the first entry whose running total exceeds the draw. Weights 1, 0, 3 give totals 1,
// 1, 4, so draw 0 picks A and draws 1 to 3 pick T, while the zero weight of B is never reached.
// When all weights are zero the first entry is picked.
TEST_F(AnimationDriverTest, WeightedPicksFollowTheRunningTotals) {
    CharacterSkeleton* f = Figure(figtest::kController);
    ASSERT_TRUE(f);
    SkeletonAnimationHandle& driver = *f->handle;
    // Pairs the weights with A, B and T in order, so a case may have at most three. The driver's
    // lookup is dereferenced directly and must know all the names used.
    auto weights = [&](std::vector<int> ws) {
        std::vector<SkeletonAnimationWeight> out;
        const char* names[] = {"A", "B", "T"};
        for (std::size_t i = 0; i < ws.size(); ++i)
            out.push_back({names[i], ws[i], *driver.GetAnimationForState(names[i])});
        return out;
    };
    struct Case {
        std::vector<int> weights;
        std::uint32_t draw;
        const char* picked;
    } cases[] = {
        {{1, 0, 3}, 0, "A"}, {{1, 0, 3}, 1, "T"}, {{1, 0, 3}, 2, "T"}, {{1, 0, 3}, 3, "T"},
        {{0, 0, 0}, 0, "A"}, {{0, 2, 0}, 1, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picked << " draw " << c.draw);
        // A fresh source per case makes its single scripted word the first draw of the pick.
        Engine::Random::SetSource(std::make_unique<ScriptedSource>(std::deque<std::uint32_t>{c.draw}));
        const auto entries = weights(c.weights);
        const AnimationReference* picked = driver.GetRandomAnimation(entries);
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->animationName, c.picked);
    }
    // The random source is shared by the whole program, so the normal one is put back for later
    // tests.
    Engine::Random::ResetSource();
    // An empty list gives null and not a default entry.
    EXPECT_EQ(driver.GetRandomAnimation({}), nullptr);
}

TEST_F(AnimationDriverTest, RandomStatesOnTwoLayersRunApart) {
    CharacterSkeleton* f = Figure(kRandomController);
    ASSERT_TRUE(f);
    SkeletonAnimationHandle& driver = *f->handle;
    const int hash = Engine::Animator::StringToHash("R");
    // The keys are the state's hash plus the layer index, so the same state on two layers counts
    // as two separate sequences, and leaving one can't end the other.
    EXPECT_EQ(driver.randomLoops, (std::vector<int>{hash, hash + 1}));
    Engine::TrackEntry* first0 = Tracks(*f).GetCurrent(0);
    Engine::TrackEntry* first1 = Tracks(*f).GetCurrent(1);
    ASSERT_TRUE(first0 && first1);
    // The state says loop, yet the entry doesn't: each pick has to end so that another can follow.
    EXPECT_FALSE(first0->loop);
    // The first pick uses the state's mix of 0.1; later picks use randomMix, 0.05, as checked
    // further down.
    EXPECT_FLOAT_EQ(first0->mixDuration, 0.1f);

    // Layer 1 leaves its state: its pick plays on, and nothing follows it; layer 0 picks again
    // with the random mix.
    f->animator->SetTrigger("leave");
    world.StepFrames(1);
    // Only the key for layer 1 is gone once that layer has left the state.
    EXPECT_EQ(driver.randomLoops, (std::vector<int>{hash}));
    world.Step(0.55);
    Engine::TrackEntry* next0 = Tracks(*f).GetCurrent(0);
    ASSERT_TRUE(next0);
    EXPECT_NE(next0, first0);
    EXPECT_FLOAT_EQ(next0->mixDuration, 0.05f);
    Engine::TrackEntry* after1 = Tracks(*f).GetCurrent(1);
    // An empty track and a finished last entry both show that no new pick was queued on layer 1.
    EXPECT_TRUE(after1 == nullptr || after1->IsComplete());
}

// A single unknown name is enough to stop the whole sequence, even though R1 is listed beside it:
// no loop is registered and the track gets the empty animation.
TEST_F(AnimationDriverTest, ARandomStateNamingAnUnknownAnimationQueuesTheEmptyAnimation) {
    CharacterSkeleton* f = Figure(kMissingWeightController);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->handle->randomLoops.empty());
    Engine::TrackEntry* e = Tracks(*f).GetCurrent(0);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isEmptyAnimation());
    EXPECT_FLOAT_EQ(e->mixDuration, 0.2f);
}

}  // namespace
}  // namespace Norvane
