// Zero-packing and unpacking.

#include <gtest/gtest.h>

#include <random>

#include "sproto/Packer.h"
#include "sproto/tests/TestBytes.h"

using sproto::Error;
using sproto::test::Bytes;
using sproto::test::hex;
using sproto::test::toHex;

namespace {

// Packs with pack and with its portable form, which must give the same bytes.
Bytes packed(const Bytes& in) {
    sproto::Stream s, portable;
    sproto::Status st = sproto::pack(in.data(), in.size(), s);
    EXPECT_TRUE(st.ok());
    EXPECT_EQ(st.offset, s.size());
    EXPECT_LE(s.size(), sproto::maxPackedSize(in.size()));
    EXPECT_TRUE(sproto::packPortable(in.data(), in.size(), portable).ok());
    EXPECT_EQ(Bytes(portable.data(), portable.data() + portable.size()), Bytes(s.data(), s.data() + s.size()));
    return Bytes(s.data(), s.data() + s.size());
}

// Unpacks with unpack and with its portable form, which must agree.
sproto::Status unpacked(const Bytes& in, Bytes& out, size_t maxOut = sproto::kMaxUnpackedSize) {
    auto exact = std::make_unique<uint8_t[]>(in.size() + 1);
    std::copy(in.begin(), in.end(), exact.get());
    sproto::Stream s, portable;
    sproto::Status st = sproto::unpack(exact.get(), in.size(), s, maxOut);
    sproto::Status pst = sproto::unpackPortable(exact.get(), in.size(), portable, maxOut);
    EXPECT_EQ(pst.error, st.error);
    EXPECT_EQ(pst.offset, st.offset);
    EXPECT_EQ(Bytes(portable.data(), portable.data() + portable.size()), Bytes(s.data(), s.data() + s.size()));
    out.assign(s.data(), s.data() + s.size());
    return st;
}

Bytes repeat(uint8_t b, size_t n) { return Bytes(n, b); }

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

TEST(Packer, PacksByteForByte) {
    struct Case {
        const char* name;
        Bytes in;
        Bytes out;
    };
    const Case cases[] = {
        {"reference record", hex("08 00 00 00 03 00 02 00 19 00 00 00 aa 01 00 00"), hex("51 08 03 02 31 19 aa 01")},
        {"reference raw run", repeat(0x8a, 30), concat({hex("ff 03"), repeat(0x8a, 30), hex("00 00")})},
        {"all-zero groups", repeat(0, 16), hex("00 00")},
        {"partial last group", hex("01 02 03"), hex("07 01 02 03")},
        // A dense group opens a run; a group of 6 non-zero joins it raw; 5 closes it.
        {"run joins 6, ends at 5",
         hex("11 11 11 11 11 11 11 11 22 22 00 22 22 00 22 22 33 33 33 33 33 00 00 00"),
         hex("ff 01 11 11 11 11 11 11 11 11 22 22 00 22 22 00 22 22 1f 33 33 33 33 33")},
        // Seven non-zero bytes alone (no run open) are a normal group.
        {"seven non-zero without a run", hex("01 02 03 04 05 06 07 00"), hex("7f 01 02 03 04 05 06 07")},
        // A run closes at 256 groups; the next dense group opens a new one.
        {"run of 257 groups", repeat(0x01, 257 * 8),
         concat({hex("ff ff"), repeat(0x01, 256 * 8), hex("ff 00"), repeat(0x01, 8)})},
        // After a full run only a group of 8 non-zero bytes opens the next: 6 are a normal group.
        {"after a full run a 6-group is normal", concat({repeat(0x01, 256 * 8), hex("01 01 01 01 01 01 00 00")}),
         concat({hex("ff ff"), repeat(0x01, 256 * 8), hex("3f 01 01 01 01 01 01")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes p = packed(c.in);
        if (p.size() < 64) EXPECT_EQ(toHex(p), toHex(c.out));
        else EXPECT_EQ(p, c.out);
        // Unpacking gives the input padded with zeros to a multiple of 8.
        Bytes back;
        ASSERT_TRUE(unpacked(p, back).ok());
        Bytes padded = c.in;
        padded.resize((c.in.size() + 7) / 8 * 8, 0);
        EXPECT_EQ(back, padded);
    }
}

TEST(Packer, RandomDataRoundTrips) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        size_t n = rng() % 3000;
        int zeroPercent = static_cast<int>(rng() % 101);
        Bytes in(n);
        for (auto& b : in) b = static_cast<int>(rng() % 100) < zeroPercent ? 0 : static_cast<uint8_t>(1 + rng() % 255);
        Bytes back;
        ASSERT_TRUE(unpacked(packed(in), back).ok());
        in.resize((n + 7) / 8 * 8, 0);
        ASSERT_EQ(back, in) << "round " << round;
    }
}

TEST(Packer, BadPackedInputFails) {
    struct Case {
        const char* name;
        Bytes in;
        size_t maxOut;
        Error error;
    };
    const Case cases[] = {
        {"mask without its bytes", hex("07 01 02"), 1024, Error::Truncated},
        {"raw run without its count", hex("ff"), 1024, Error::Truncated},
        {"raw run cut", concat({hex("ff 01"), repeat(1, 15)}), 1024, Error::Truncated},
        {"zero-run bomb", repeat(0, 100000), 65536, Error::UnpackTooLarge},
        {"raw-run bomb", concat({hex("ff ff"), repeat(1, 2048), hex("ff ff"), repeat(1, 2048)}), 3000,
         Error::UnpackTooLarge},
        {"bound smaller than one group", hex("00"), 7, Error::UnpackTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out;
        sproto::Status st = unpacked(c.in, out, c.maxOut);
        EXPECT_EQ(st.error, c.error);
        EXPECT_TRUE(out.empty());  // nothing is left appended on failure
    }
    // Exactly at the bound is fine.
    Bytes out;
    EXPECT_TRUE(unpacked(repeat(0, 8192), out, 65536).ok());
    EXPECT_EQ(out.size(), 65536u);
}
