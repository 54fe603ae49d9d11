/*
 * Feeds the index and a std::map the same 5,000 insertions and compares them; try_emplace also
 * keeps the first value of a repeated key.
 */
#include "ui/resources/IdIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace Norvane {
namespace {

TEST(IdIndex, AgreesWithAMapKeepingTheFirstPositionOfAKey) {
    IdIndex index;
    EXPECT_EQ(index.Find(1), IdIndex::kNone);  // never built
    std::map<int, std::uint32_t> reference;
    std::mt19937 rng(5);
    // Ten keys reserve 32 slots, which hold 16 keys at half load; the 17th makes the index grow
    // and rehash.
    index.Reserve(10);  // grows past the reservation
    for (std::uint32_t i = 0; i < 5000; ++i) {
        int key = std::uniform_int_distribution<int>(-3000, 3000)(rng);
        if (i % 7 == 0) key = static_cast<int>(0x80000000u + i);  // large and negative keys
        index.TryInsert(key, i);
        reference.try_emplace(key, i);
    }
    EXPECT_EQ(index.size(), reference.size());
    for (const auto& [key, position] : reference) ASSERT_EQ(index.Find(key), position) << key;
    for (int key : {3001, -3001, 123456})
        if (!reference.count(key)) {
            EXPECT_EQ(index.Find(key), IdIndex::kNone);
        }
}

}  // namespace
}  // namespace Norvane
