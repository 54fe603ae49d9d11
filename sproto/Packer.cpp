#include "sproto/Packer.h"

#include <cstring>

#include "sproto/Wire.h"

namespace sproto {

using namespace wire;

namespace {

constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t kHigh = 0x8080808080808080ULL;
constexpr uint64_t kGather = 0x0102040810204080ULL;   // collects one bit per byte into the top byte
constexpr int kMaxRunGroups = 256;

// High bit of each byte set where the byte is non-zero.
inline uint64_t nonZeroBytes(uint64_t x) { return (((x & kLow7) + kLow7) | x) & kHigh; }

// Per mask byte: where the k-th set bit sits (packing), how many set bits lie below bit i
// (unpacking), and the mask widened to one 0xFF byte per set bit.
struct MaskTables {
    uint8_t position[256][8];
    uint8_t below[256][8];
    uint64_t expand[256];
    uint8_t count[256];
};

constexpr MaskTables makeTables() {
    MaskTables t{};
    for (int m = 0; m < 256; ++m) {
        int k = 0;
        uint64_t e = 0;
        for (int i = 0; i < 8; ++i) {
            t.below[m][i] = static_cast<uint8_t>((m >> i) & 1 ? k : 0);
            if ((m >> i) & 1) {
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

} // namespace

size_t maxPackedSize(size_t n) {
    size_t groups = (n + 7) / 8;
    // A raw run costs 2 bytes on top of its groups; every other group costs at most 8 bytes.
    return groups * 8 + 2 * (groups / kMaxRunGroups + 1) + 2 * ((groups + 1) / 2);
}

Status pack(const uint8_t* src, size_t n, Stream& out) {
    size_t start = out.size();
    // 8 bytes of slack: the group writer stores each byte before deciding to keep it.
    uint8_t* base = out.grow(maxPackedSize(n) + 8);
    if (!base) return Status{Error::TooLarge, 0, 0};
    uint8_t* o = base;
    uint8_t* run = nullptr;
    int runGroups = 0;
    size_t groups = (n + 7) / 8;
    for (size_t g = 0; g < groups; ++g, src += 8) {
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

Status unpack(const uint8_t* src, size_t n, Stream& out, size_t maxOut) {
    size_t start = out.size();
    // Every input byte yields at most 8 output bytes.
    size_t room = n > maxOut / 8 ? maxOut : n * 8;
    uint8_t* base = out.grow(room);
    if (!base && room) return Status{Error::TooLarge, 0, 0};
    uint8_t* o = base;
    size_t produced = 0;
    const uint8_t* end = src + n;
    auto failWith = [&](Error e) {
        out.truncate(start);
        return Status{e, 0, 0};
    };
    while (src < end) {
        uint8_t tag = *src++;
        if (tag == 0xFF) {
            if (src == end) return failWith(Error::Truncated);
            size_t bytes = (static_cast<size_t>(*src++) + 1) * 8;
            if (static_cast<size_t>(end - src) < bytes) return failWith(Error::Truncated);
            if (bytes > maxOut - produced) return failWith(Error::UnpackTooLarge);
            std::memcpy(o, src, bytes);
            src += bytes;
            o += bytes;
            produced += bytes;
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
        produced += 8;
    }
    out.truncate(start + produced);
    return Status{Error::None, 0, produced};
}

} // namespace sproto
