#include "sproto/Packer.h"

#include <cstring>

#include "sproto/Wire.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SPROTO_SHUFFLE 1
#endif

namespace sproto {

using namespace wire;

namespace {

constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t kHigh = 0x8080808080808080ULL;
constexpr uint64_t kGather = 0x0102040810204080ULL;   // collects one bit per byte into the top byte
constexpr int kMaxRunGroups = 256;

// High bit of each byte set where the byte is non-zero.
inline uint64_t nonZeroBytes(uint64_t x) { return (((x & kLow7) + kLow7) | x) & kHigh; }

// Per mask byte: the byte shuffle that gathers a group's non-zero bytes to its front and where
// the k-th set bit sits (packing), how many set bits lie below bit i (unpacking), the mask
// widened to one 0xFF byte per set bit, and the byte shuffle that spreads the group's bytes to
// their places (0x80 puts a zero).
struct MaskTables {
    alignas(16) uint8_t compress[256][16];
    uint8_t position[256][8];
    uint8_t below[256][8];
    uint64_t expand[256];
    uint8_t count[256];
    alignas(16) uint8_t shuffle[256][16];
};

constexpr MaskTables makeTables() {
    MaskTables t{};
    for (int m = 0; m < 256; ++m) {
        int k = 0;
        uint64_t e = 0;
        for (int i = 0; i < 8; ++i) {
            t.below[m][i] = static_cast<uint8_t>((m >> i) & 1 ? k : 0);
            t.shuffle[m][i] = static_cast<uint8_t>((m >> i) & 1 ? k : 0x80);
            t.shuffle[m][i + 8] = 0x80;
            t.compress[m][i] = 0x80;
            t.compress[m][i + 8] = 0x80;
            if ((m >> i) & 1) {
                t.compress[m][k] = static_cast<uint8_t>(i);
                t.position[m][k++] = static_cast<uint8_t>(i);
                e |= 0xFFULL << (8 * i);
            }
        }
        t.expand[m] = e;
        t.count[m] = static_cast<uint8_t>(k);
    }
    return t;
}

constexpr MaskTables kTables = makeTables();

#ifdef SPROTO_SHUFFLE
// Unpacks mask groups with one byte shuffle each while a whole group (tag and 8 bytes) can be
// read and written; stops at a raw run, near the end of the input or of the room, and leaves
// the rest to the portable loop. The next group's place is one population count away (not a
// table load), which is what bounds this loop.
__attribute__((target("ssse3,popcnt"))) void unpackMaskGroups(const uint8_t*& src, const uint8_t* end, uint8_t*& o,
                                                       const uint8_t* oEnd) {
    const uint8_t* s = src;
    uint8_t* d = o;
    while (end - s >= 9 && oEnd - d >= 8) {
        const uint8_t tag = *s;
        if (tag == 0xFF) break;
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + 1));
        const __m128i spread =
            _mm_shuffle_epi8(bytes, _mm_load_si128(reinterpret_cast<const __m128i*>(kTables.shuffle[tag])));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), spread);
        s += 1 + __builtin_popcount(tag);
        d += 8;
    }
    src = s;
    o = d;
}

// Packs one group whose non-zero bytes are the set bits of `mask`, as the portable loop does:
// inside an open raw run it joins the run when it has 6 or more of them, 8 open a run, and any
// other group is its mask and its non-zero bytes, gathered with one byte shuffle and written with
// one 8-byte store (the caller's slack absorbs what lies past them).
__attribute__((target("ssse3,popcnt"), always_inline)) inline void packGroup(unsigned mask, __m128i bytes,
                                                                               uint8_t*& d, uint8_t*& run,
                                                                               int& runGroups) {
    const int count = __builtin_popcount(mask);
    if (run) {
        if (count >= 6 && runGroups < kMaxRunGroups) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d), bytes);
            d += 8;
            ++runGroups;
            return;
        }
        run[1] = static_cast<uint8_t>(runGroups - 1);
        run = nullptr;
    }
    if (mask == 0xFFu) {
        run = d;
        d[0] = 0xFF;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 2), bytes);
        d += 10;
        runGroups = 1;
        return;
    }
    d[0] = static_cast<uint8_t>(mask);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 1),
                     _mm_shuffle_epi8(bytes, _mm_load_si128(reinterpret_cast<const __m128i*>(kTables.compress[mask]))));
    d += 1 + count;
}

// Packs the first `groups` whole groups of `src`, two at a time: one compare finds the zero bytes
// of both. `src`, `o` and the raw run's state are left where the next group carries on.
__attribute__((target("ssse3,popcnt"))) void packWholeGroups(const uint8_t*& src, size_t groups, uint8_t*& o,
                                                             uint8_t*& run, int& runGroups) {
    const uint8_t* s = src;
    uint8_t* d = o;
    uint8_t* r = run;
    int rg = runGroups;
    const __m128i zero = _mm_setzero_si128();
    size_t g = 0;
    for (; g + 2 <= groups; g += 2, s += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const unsigned nz = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
        packGroup(nz & 0xFFu, bytes, d, r, rg);
        packGroup((nz >> 8) & 0xFFu, _mm_srli_si128(bytes, 8), d, r, rg);
    }
    if (g < groups) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
        const unsigned nz = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)));
        packGroup(nz & 0xFFu, bytes, d, r, rg);
        s += 8;
    }
    src = s;
    o = d;
    run = r;
    runGroups = rg;
}

bool hasShuffle() {
    static const bool has = __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt");
    return has;
}
#endif

Status unpackWith(const uint8_t* src, size_t n, Stream& out, size_t maxOut, bool shuffle) {
    size_t start = out.size();
    // Every input byte yields at most 8 output bytes.
    size_t room = n > maxOut / 8 ? maxOut : n * 8;
    uint8_t* base = out.grow(room);
    if (!base && room) return Status{Error::TooLarge, 0, 0};
    uint8_t* o = base;
    const uint8_t* const end = src + n;
    auto failWith = [&](Error e) {
        out.truncate(start);
        return Status{e, 0, 0};
    };
    (void)shuffle;
    while (src < end) {
#ifdef SPROTO_SHUFFLE
        if (shuffle) {
            unpackMaskGroups(src, end, o, base + room);
            if (src == end) break;
        }
#endif
        const size_t produced = static_cast<size_t>(o - base);
        uint8_t tag = *src++;
        if (tag == 0xFF) {
            if (src == end) return failWith(Error::Truncated);
            size_t bytes = (static_cast<size_t>(*src++) + 1) * 8;
            if (static_cast<size_t>(end - src) < bytes) return failWith(Error::Truncated);
            if (bytes > maxOut - produced) return failWith(Error::UnpackTooLarge);
            for (size_t k = 0; k < bytes; k += 8) store64(o + k, load64(src + k));
            src += bytes;
            o += bytes;
            continue;
        }
        size_t count = kTables.count[tag];
        if (static_cast<size_t>(end - src) < count) return failWith(Error::Truncated);
        if (8 > maxOut - produced) return failWith(Error::UnpackTooLarge);
        uint64_t v = 0;
        if (src < end) {
            // Every offset is below max(count, 1), so all eight loads stay inside the input;
            // the expanded mask drops what was loaded for the zero bytes.
            const uint8_t* below = kTables.below[tag];
            for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(src[below[i]]) << (8 * i);
            v &= kTables.expand[tag];
            src += count;
        }
        store64(o, v);
        o += 8;
    }
    const size_t produced = static_cast<size_t>(o - base);
    out.truncate(start + produced);
    return Status{Error::None, 0, produced};
}

} // namespace

size_t maxPackedSize(size_t n) {
    size_t groups = (n + 7) / 8;
    // A raw run costs 2 bytes on top of its groups; every other group costs at most 8 bytes.
    return groups * 8 + 2 * (groups / kMaxRunGroups + 1) + 2 * ((groups + 1) / 2);
}

namespace {

Status packWith(const uint8_t* src, size_t n, Stream& out, bool shuffle) {
    size_t start = out.size();
    // 8 bytes of slack: the group writers store all 8 bytes before deciding how many to keep.
    uint8_t* base = out.grow(maxPackedSize(n) + 8);
    if (!base) return Status{Error::TooLarge, 0, 0};
    uint8_t* o = base;
    uint8_t* run = nullptr;
    int runGroups = 0;
    const size_t groups = (n + 7) / 8;
    size_t g = 0;
    (void)shuffle;
#ifdef SPROTO_SHUFFLE
    if (shuffle) {
        // The whole groups; the portable loop below packs a partial last one.
        g = n / 8;
        packWholeGroups(src, g, o, run, runGroups);
    }
#endif
    for (; g < groups; ++g, src += 8) {
        uint64_t x = 0;
        if (g + 1 < groups || n % 8 == 0) x = load64(src);
        else std::memcpy(&x, src, n % 8);
        uint64_t nz = nonZeroBytes(x);
        // One 0x01 per non-zero byte, summed by the multiply into the top byte.
        int count = static_cast<int>(((nz >> 7) * 0x0101010101010101ULL) >> 56);
        if (run) {
            if (count >= 6 && runGroups < kMaxRunGroups) {
                store64(o, x);
                o += 8;
                ++runGroups;
                continue;
            }
            run[1] = static_cast<uint8_t>(runGroups - 1);
            run = nullptr;
        }
        if (count == 8) {
            run = o;
            o[0] = 0xFF;
            store64(o + 2, x);
            o += 10;
            runGroups = 1;
            continue;
        }
        unsigned mask = static_cast<unsigned>(((nz >> 7) * kGather) >> 56);
        *o++ = static_cast<uint8_t>(mask);
        // Eight independent stores; only the first `count` are kept (the slack absorbs the rest).
        const uint8_t* pos = kTables.position[mask];
        for (int k = 0; k < 8; ++k) o[k] = static_cast<uint8_t>(x >> (8 * pos[k]));
        o += count;
    }
    if (run) run[1] = static_cast<uint8_t>(runGroups - 1);
    size_t packed = static_cast<size_t>(o - base);
    out.truncate(start + packed);
    return Status{Error::None, 0, packed};
}

} // namespace

Status pack(const uint8_t* src, size_t n, Stream& out) {
#ifdef SPROTO_SHUFFLE
    return packWith(src, n, out, hasShuffle());
#else
    return packWith(src, n, out, false);
#endif
}

Status packPortable(const uint8_t* src, size_t n, Stream& out) { return packWith(src, n, out, false); }

Status unpack(const uint8_t* src, size_t n, Stream& out, size_t maxOut) {
#ifdef SPROTO_SHUFFLE
    return unpackWith(src, n, out, maxOut, hasShuffle());
#else
    return unpackWith(src, n, out, maxOut, false);
#endif
}

Status unpackPortable(const uint8_t* src, size_t n, Stream& out, size_t maxOut) {
    return unpackWith(src, n, out, maxOut, false);
}

} // namespace sproto
