/*
 * Tests the static Random facade with two kinds of source. The default Mersenne Twister, under
 * fixed seeds, serves the sequence and distribution checks, so their outcome repeats from run to
 * run. ScriptedSource hands out chosen 32-bit words, so the exact result of a draw can be worked
 * out by hand. The source is shared by the whole process, which is why the fixture puts the
 * default back after each test.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <climits>
#include <cstdint>
#include <deque>
#include <vector>

namespace Engine {
namespace {

// Hands out the words it was given, then zeros; remembers the last seed.
class ScriptedSource : public RandomSource {
public:
    // The seeded pointer is borrowed and may be null; when given, it must stay valid for as long
    // as Seed can be called on this source.
    explicit ScriptedSource(std::deque<uint32_t> words, uint32_t* seeded = nullptr)
        : words_(std::move(words)), seeded_(seeded) {}
    void Seed(uint32_t seed) override {
        if (seeded_) *seeded_ = seed;
    }
    uint32_t Next() override {
        ++*drawn_;
        // Zero falls below the rejection limit of any span, so an integer draw on a used-up script
        // still ends.
        if (words_.empty()) return 0;
        uint32_t w = words_.front();
        words_.pop_front();
        return w;
    }
    // Shared because the source itself is moved into Random; a test copies this pointer first and
    // reads the count afterwards.
    std::shared_ptr<int> drawn_ = std::make_shared<int>(0);

private:
    std::deque<uint32_t> words_;
    uint32_t* seeded_;
};

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::ResetSource(); }
};

// Mixes the three kinds of draw, so a sequence that drifts in one of them shows up in the
// comparison.
std::vector<double> Draws() {
    std::vector<double> out;
    for (int i = 0; i < 200; ++i) {
        out.push_back(Random::Range(-1000, 1000));
        out.push_back(Random::Range(0.0f, 10.0f));
        out.push_back(Random::Value());
    }
    return out;
}

TEST_F(RandomTest, SameSeedGivesTheSameSequenceAndAnotherSeedAnother) {
    Random::Seed(12345);
    const std::vector<double> first = Draws();
    Random::SetSeed(12345);
    EXPECT_EQ(Draws(), first);
    Random::Seed(12346);
    EXPECT_NE(Draws(), first);
    // Reseeding restarts the sequence, wherever it was.
    Random::Seed(12345);
    (void)Random::Value();
    Random::Seed(12345);
    EXPECT_EQ(Draws(), first);
}

TEST_F(RandomTest, IntRangeStaysInsideItsBounds) {
    struct Case {
        int min, max;
    };
    // The last case spans 2^32 - 1 values, more than an int can hold, so it exercises the 64-bit
    // arithmetic in Range.
    const Case cases[] = {{0, 1}, {0, 2}, {0, 3}, {0, 10}, {-5, 5}, {INT_MAX - 2, INT_MAX},
                          {INT_MIN, INT_MIN + 2}, {INT_MIN, INT_MAX}};
    Random::Seed(1);
    for (const Case& c : cases) {
        bool sawMin = false, sawTop = false;
        for (int i = 0; i < 5000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
            sawMin |= v == c.min;
            sawTop |= v == c.max - 1;
        }
        // With at most 10 values, 5000 draws all but surely hit both ends; over the full int range
        // that cannot be expected.
        if (static_cast<int64_t>(c.max) - c.min <= 10) {
            EXPECT_TRUE(sawMin && sawTop) << "both ends are drawn for " << c.min << ".." << c.max;
        }
    }
}

TEST_F(RandomTest, IntRangeWithAnEmptySpanGivesMinWithoutDrawing) {
    auto scripted = std::make_unique<ScriptedSource>(std::deque<uint32_t>{7, 7, 7});
    std::shared_ptr<int> drawn = scripted->drawn_;
    Random::SetSource(std::move(scripted));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
    // An empty range takes no word, so it does not shift the sequence for later draws.
    EXPECT_EQ(*drawn, 0);
}

TEST_F(RandomTest, WordsThatWouldFavourLowValuesAreDrawnAgain) {
    // 2^32 is not a multiple of 3: the top word would make 0 more likely than 1 and 2, so it is
    // thrown away and the next word decides.
    Random::SetSource(std::make_unique<ScriptedSource>(std::deque<uint32_t>{0xFFFFFFFFu, 5u}));
    // For a span of 3 the limit is 2^32 - 1, so 0xFFFFFFFF is rejected; the next word gives 5 % 3
    // = 2. Had the first word been kept, the result would be 0.
    EXPECT_EQ(Random::Range(0, 3), 2);
}

TEST_F(RandomTest, DrawsAreRoughlyUniform) {
    Random::Seed(2024);
    constexpr int kBins = 10, kDraws = 100000;
    int counts[kBins] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[Random::Range(0, kBins)];
    double chi = 0;
    for (int c : counts) {
        const double e = double(kDraws) / kBins;
        chi += (c - e) * (c - e) / e;
    }
    EXPECT_LT(chi, 27.88) << "chi-square, 9 degrees of freedom, p = 0.001";

    // A span of three quarters of the word range: reducing words modulo the span would put half
    // of the draws in its first third.
    const int min = INT_MIN, max = 1 << 30;  // a span of 3 * 2^30
    int low = 0;
    constexpr int kWide = 30000;
    for (int i = 0; i < kWide; ++i)
        if (static_cast<int64_t>(Random::Range(min, max)) - min < (int64_t{1} << 30)) ++low;
    // The standard deviation here is about 0.003, so 0.02 leaves ample room for chance while a
    // share of one half fails clearly.
    EXPECT_NEAR(double(low) / kWide, 1.0 / 3.0, 0.02);

    double sum = 0;
    int floatBins[kBins] = {};
    for (int i = 0; i < kDraws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        // Value can return exactly 1, which would index bin 10; the minimum puts it in the last
        // bin.
        ++floatBins[std::min(kBins - 1, static_cast<int>(v * kBins))];
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    for (int c : floatBins) EXPECT_NEAR(c, kDraws / kBins, kDraws / kBins / 10);
}

TEST_F(RandomTest, FloatRangeIncludesBothEndsInEitherOrder) {
    struct Case {
        uint32_t word;
        float min, max, expected;
    };
    // Word 0 gives the first bound and the top word the second, even when the bounds are reversed.
    // 0x80000000 divided by 0xFFFFFFFF rounds to 0.5f, the middle of -1..1.
    const Case cases[] = {
        {0u, 2.0f, 5.0f, 2.0f},          {0xFFFFFFFFu, 2.0f, 5.0f, 5.0f},
        {0u, 5.0f, 2.0f, 5.0f},          {0xFFFFFFFFu, 5.0f, 2.0f, 2.0f},
        {0xFFFFFFFFu, 0.1f, 0.3f, 0.3f},  {0x80000000u, -1.0f, 1.0f, 0.0f},
        {0xFFFFFFFFu, -FLT_MAX, FLT_MAX, FLT_MAX}, {0u, 3.0f, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        Random::SetSource(std::make_unique<ScriptedSource>(std::deque<uint32_t>{c.word}));
        // Relative for large expected values such as FLT_MAX, absolute below 1.
        const float tolerance = 1e-6f * std::max(1.0f, std::fabs(c.expected));
        EXPECT_NEAR(Random::Range(c.min, c.max), c.expected, tolerance) << c.word << " " << c.min << ".." << c.max;
    }
    Random::SetSource(std::make_unique<ScriptedSource>(std::deque<uint32_t>{0u, 0xFFFFFFFFu}));
    EXPECT_EQ(Random::Value(), 0.0f);
    EXPECT_EQ(Random::Value(), 1.0f);

    Random::Seed(9);
    for (int i = 0; i < 10000; ++i) {
        // The distance between these bounds overflows a float, so this holds only because Range
        // works in double.
        const float v = Random::Range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(v >= -FLT_MAX && v <= FLT_MAX) << v;
        const float w = Random::Range(0.1f, 0.3f);
        ASSERT_TRUE(w >= 0.1f && w <= 0.3f) << w;
    }
}

TEST_F(RandomTest, AnInjectedSourceServesEveryDrawAndSeedUntilReset) {
    uint32_t seeded = 0;
    Random::SetSource(std::make_unique<ScriptedSource>(std::deque<uint32_t>{4u, 4u, 4u}, &seeded));
    Random::Seed(77);
    EXPECT_EQ(seeded, 77u);
    // Both words are accepted and reduced modulo 10, giving 0 + 4 and 10 + 4.
    EXPECT_EQ(Random::Range(0, 10), 4);
    EXPECT_EQ(Random::Range(10, 20), 14);

    // Back on the default source a seed gives the Mersenne Twister's sequence again.
    Random::ResetSource();
    Random::Seed(5);
    auto reference = MakeDefaultRandomSource(5);
    // Takes one word from a separate twister with the same seed and scales it the way Value does.
    EXPECT_FLOAT_EQ(Random::Value(), static_cast<float>(reference->Next() / 4294967295.0));
}

}  // namespace
}  // namespace Engine
