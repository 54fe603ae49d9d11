/*
 * Checks the random helpers by counting outcomes over many seeded draws and comparing each count
 * with its expected share, then checks the collection, two-way dictionary and numeric helpers on
 * fixed values. Tests that look for a logged message depend on the fixture, which starts the log
 * capture before each one. The plain TEST cases at the end draw nothing and read no log, so they
 * do without the fixture.
 */
#include "core/util/RandomHelper.h"

#include "core/util/BilateralDictionary.h"
#include "core/util/IEnumerableExtension.h"
#include "core/util/Utility.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Norvane {
namespace {

class RandomHelperTest : public ::testing::Test {
protected:
    // The fixed seed gives every run the same draws, so the 5% tolerance passes or fails the same
    // way each time. Old captured text is cleared before capture starts, so a message found by a
    // test was logged by that test.
    void SetUp() override {
        Engine::Random::Seed(20240601);
        Engine::Log::SetConsole(false);
        Engine::Log::SetLevel(Engine::LogLevel::Info);
        Engine::Log::ClearCaptured();
        Engine::Log::StartCapture();
    }
    void TearDown() override { Engine::Log::StopCapture(); }

    // Every outcome within 5% of an equal share of the draws.
    template <class Key>
    static void ExpectUniform(const std::map<Key, int>& counts, std::size_t outcomes, int draws) {
        // The map holds just the outcomes that occurred, so the size check is what catches one
        // that never came up. ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(counts.size(), outcomes);
        const double share = static_cast<double>(draws) / static_cast<double>(outcomes);
        for (const auto& [key, n] : counts) EXPECT_NEAR(n, share, share * 0.05) << ::testing::PrintToString(key);
    }
};

// Divides evenly by 3, 4 and 6, so the expected shares are whole: 20000, 15000 and 10000.
constexpr int kDraws = 60000;

TEST_F(RandomHelperTest, RandomItemIsUniformAndReachesTheLastElement) {
    const std::vector<std::string> list{"a", "b", "c"};
    std::map<std::string, int> items, helper;
    std::map<int, int> ints;
    const std::vector<int> numbers{10, 20, 30};
    for (int i = 0; i < kDraws; ++i) {
        ++items[IEnumerableExtension::GetRandomItem(list)];
        ++helper[RandomHelper::GetRandom(list)];
        ++ints[RandomHelper::GetRandomInList(numbers)];
    }
    ExpectUniform(items, 3, kDraws);
    ExpectUniform(helper, 3, kDraws);
    ExpectUniform(ints, 3, kDraws);

    EXPECT_EQ(IEnumerableExtension::GetRandomItem(std::vector<int>{9}), 9);
    EXPECT_EQ(IEnumerableExtension::GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(RandomHelper::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(RandomHelper::GetRandomInList(std::vector<int>{}), -1);
}

TEST_F(RandomHelperTest, ShufflesGiveEveryOrderEquallyOften) {
    std::map<std::string, int> inPlace, copied;
    const std::vector<char> source{'a', 'b', 'c'};
    for (int i = 0; i < kDraws; ++i) {
        // Each round starts from the source order. Shuffling one list again and again would drift
        // towards an even spread and could hide a biased shuffle.
        std::vector<char> list = source;
        IEnumerableExtension::RandomSort(list);
        ++inPlace[std::string(list.begin(), list.end())];
        const std::vector<char> sorted = RandomHelper::RandomSort(source);
        ++copied[std::string(sorted.begin(), sorted.end())];
    }
    ExpectUniform(inPlace, 6, kDraws);
    ExpectUniform(copied, 6, kDraws);
    EXPECT_EQ(source, (std::vector<char>{'a', 'b', 'c'}));  // the copying form leaves its input

    std::vector<int> one{1}, none;
    EXPECT_EQ(IEnumerableExtension::RandomSort(one), std::vector<int>{1});
    EXPECT_TRUE(IEnumerableExtension::RandomSort(none).empty());
    EXPECT_TRUE(RandomHelper::RandomSort(none).empty());
}

TEST_F(RandomHelperTest, WeightedPicksFollowTheWeights) {
    std::map<int, int> byWeight, withPower;
    const std::vector<int> weights{1, 0, 3};
    for (int i = 0; i < kDraws; ++i) {
        ++byWeight[RandomHelper::GetRandomByWeight(weights)];
        ++withPower[IEnumerableExtension::GetRandomWithPower(weights)];
    }
    for (auto* counts : {&byWeight, &withPower}) {
        // Checked before the lookups below, because operator[] would insert a missing index with
        // count 0.
        ASSERT_EQ(counts->size(), 2u);  // the 0 weight is never drawn
        EXPECT_NEAR((*counts)[0], kDraws / 4, kDraws / 4 * 0.05);
        EXPECT_NEAR((*counts)[2], kDraws * 3 / 4, kDraws * 3 / 4 * 0.05);
    }

    // Sums 0 and 5: no draw from 0 to 4 is below the first, so the answer is 1 whatever the seed.
    // The -4 case works the same way with sums 0 and 2.
    EXPECT_EQ(RandomHelper::GetRandomByWeight(std::vector<int>{0, 5}), 1);
    EXPECT_EQ(RandomHelper::GetRandomByWeight(std::vector<int>{}), -1);
    EXPECT_EQ(RandomHelper::GetRandomByWeight(std::vector<int>{-4, 2}), 1);
    EXPECT_EQ(RandomHelper::GetRandomByWeight(std::vector<int>{0, 0}), -1);
    EXPECT_TRUE(Engine::Log::CapturedContains("unable reach"));
    EXPECT_EQ(IEnumerableExtension::GetRandomWithPower(std::vector<int>{0, 0}), -1);
    EXPECT_TRUE(Engine::Log::CapturedContains("权值范围计算错误！"));

    // Weights whose sum passes 32 bits still draw every index.
    const int big = std::numeric_limits<int>::max();
    std::map<int, int> huge;
    // The sum is 6442450941, which sends each pick through the 62-bit branch of DrawBelow.
    for (int i = 0; i < 30000; ++i) ++huge[RandomHelper::GetRandomByWeight(std::vector<int>{big, big, big})];
    ExpectUniform(huge, 3, 30000);
}

TEST_F(RandomHelperTest, WeightedPickOverADictionaryReturnsAKey) {
    const std::map<std::string, int> powers{{"never", 0}, {"always", 4}};
    for (int i = 0; i < 100; ++i) EXPECT_EQ(IEnumerableExtension::GetRandomWithPower(powers), "always");
    EXPECT_EQ(IEnumerableExtension::GetRandomWithPower(std::map<std::string, int>{}), std::nullopt);
}

TEST_F(RandomHelperTest, DistinctPicks) {
    const std::vector<int> two{1, 2};
    auto both = RandomHelper::GetRandom(two, 3);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, two);
    EXPECT_TRUE(RandomHelper::GetRandom(two, 0).empty());
    EXPECT_TRUE(RandomHelper::GetRandom(two, -2).empty());

    std::map<std::string, int> pairs;
    const std::vector<char> source{'a', 'b', 'c'};
    for (int i = 0; i < kDraws; ++i) {
        const auto picked = RandomHelper::GetRandom(source, 2);
        ASSERT_EQ(picked.size(), 2u);
        ASSERT_NE(picked[0], picked[1]);
        ++pairs[std::string(picked.begin(), picked.end())];
    }
    ExpectUniform(pairs, 6, kDraws);  // every ordered pair equally likely
}

TEST_F(RandomHelperTest, CollectionHelpers) {
    std::vector<int> from{1, 2, 3, 4}, to{0, 0, 0};
    IEnumerableExtension::CopyTo(from, to, -1, 2);
    EXPECT_EQ(to, (std::vector<int>{1, 2, 0}));
    IEnumerableExtension::CopyTo(from, to, 0, 10);  // stops at the shorter list
    EXPECT_EQ(to, (std::vector<int>{1, 2, 3}));

    EXPECT_EQ(IEnumerableExtension::TryGet(from, 3), 4);
    EXPECT_EQ(IEnumerableExtension::TryGet(from, 4), 0);
    EXPECT_EQ(IEnumerableExtension::TryGet(std::vector<std::string>{"x"}, 1), "");

    std::map<int, int> dict{{1, 1}, {2, 2}};
    // Without the last argument a key already present keeps its value, so 2 stays 2 and 3 is
    // added; passing true lets the new value win.
    IEnumerableExtension::AddRange(dict, std::map<int, int>{{2, 20}, {3, 30}});
    EXPECT_EQ(dict, (std::map<int, int>{{1, 1}, {2, 2}, {3, 30}}));
    IEnumerableExtension::AddRange(dict, std::map<int, int>{{2, 20}}, true);
    EXPECT_EQ(dict.at(2), 20);

    std::string seen;
    IEnumerableExtension::ForEach(dict, [&](int k, int v) { seen += std::to_string(k) + "=" + std::to_string(v) + " "; });
    EXPECT_EQ(seen, "1=1 2=20 3=30 ");
    std::vector<int> list{5, 6};
    // The two-argument action gets the index and a reference to the element: 5 + 0 and 6 + 1.
    IEnumerableExtension::ForEach(list, [&](int i, int& v) { v += i; });
    EXPECT_EQ(list, (std::vector<int>{5, 7}));
    int sum = 0;
    IEnumerableExtension::ForEach(list, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 12);
    std::function<void(int)> unset;
    // Comparing addresses shows that the same list comes back, not a copy, even when there is no
    // action to run.
    EXPECT_EQ(&IEnumerableExtension::ForEach(list, unset), &list);
    EXPECT_TRUE(Engine::Log::CapturedContains("ForEach without an action"));
}

TEST(BilateralDictionaryTest, KeysAndValuesStayOneToOne) {
    // None comes first, so it has the value 0; the last check expects it for a key with no
    // partner.
    enum class Chr { None, A, B };
    enum class Pos { None, X, Y };
    BilateralDictionary<Chr, Pos> dict;
    dict.Set(Chr::A, Pos::X);
    dict.Set(Chr::B, Pos::X);  // X moves to B, A loses its place
    EXPECT_FALSE(dict.Contains(Chr::A));
    EXPECT_EQ(dict.Get(Pos::X), Chr::B);
    dict.Set(Chr::B, Pos::Y);  // B moves to Y, X is free
    EXPECT_FALSE(dict.Contains(Pos::X));
    EXPECT_EQ(dict.Get(Pos::Y), Chr::B);
    EXPECT_EQ(dict.Get(Chr::B), Pos::Y);
    EXPECT_EQ(dict.Count(), 1u);
    dict.Remove(Pos::Y);
    EXPECT_FALSE(dict.Contains(Chr::B));
    EXPECT_EQ(dict.Get(Chr::A), Pos::None);
}

TEST(UtilityTest, NearlyIsStrictAndBezierInterpolates) {
    // The gap equals the tolerance, and 0.5 is exact in binary, so this tests the strict
    // comparison itself.
    EXPECT_FALSE(Utility::Nearly(0.f, 0.5f, 0.5f));
    EXPECT_TRUE(Utility::Nearly(1.f, 1.25f, 0.5f));
    // At 0.5 three points weigh 1/4, 1/2 and 1/4: 0 + 5 + 5 is 10, and with a last point of 0 it
    // is 5. A single point is its own result.
    EXPECT_FLOAT_EQ(Utility::Bezier(0.5f, std::vector<float>{0.f, 10.f, 20.f}), 10.f);
    EXPECT_FLOAT_EQ(Utility::Bezier(0.5f, std::vector<float>{0.f, 10.f, 0.f}), 5.f);
    EXPECT_FLOAT_EQ(Utility::Bezier(0.3f, std::vector<float>{7.f}), 7.f);
}

}  // namespace
}  // namespace Norvane
