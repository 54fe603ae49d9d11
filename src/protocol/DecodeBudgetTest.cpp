// A message whose records would take far more memory than its bytes is refused before the
// memory is taken.
#include "protocol/SprotoType/PlayerData.h"
#include "sproto/Packer.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <vector>

namespace {

// The most memory this process has held so far, in bytes.
std::size_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

TEST(DecodeBudget, MillionsOfEmptyCharactersAreRefusedWithoutTakingTheirMemory) {
    // PlayerData with only `characters` (tag 17): 2.8 million empty records of 6 bytes each, a
    // body just under the bound on an unpacked packet. Decoded, each would be a whole
    // CharacterData: over 800 MB.
    constexpr std::size_t kElements = 2'796'000;
    const std::size_t before = PeakMemory();
    std::vector<std::uint8_t> body;
    body.reserve(10 + 6 * kElements);
    Put16(body, 2);                  // two header words:
    Put16(body, 2 * 17 - 1);         //   skip tags 0..16
    Put16(body, 0);                  //   tag 17 in the data part
    Put32(body, 6 * kElements);
    for (std::size_t i = 0; i < kElements; ++i) {
        Put32(body, 2);  // an element of 2 bytes: a record with no fields
        Put16(body, 0);
    }
    ASSERT_LT(body.size(), sproto::kMaxUnpackedSize);

    SprotoType::PlayerData player;
    const sproto::Status st = player.decodeAt(body.data(), body.size());
    EXPECT_EQ(st.error, sproto::Error::OverBudget);
    EXPECT_NE(st.message().find("memory budget"), std::string::npos) << st.message();
    EXPECT_FALSE(player.characters());
    // The body itself is 16.8 MB; the refused records are not taken at all.
    EXPECT_LT(PeakMemory() - before, std::size_t{100} << 20);
}

}  // namespace
