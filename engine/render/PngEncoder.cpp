/*
 * Builds a whole PNG file in memory. Encode puts a filter byte before each row, ZlibCompress turns
 * the result into one deflate block, and PutChunk frames each part with its length and checksum.
 * Inside the compressor, a hash table finds earlier copies of the coming bytes, and PutMatch and
 * PutLiteralLength write codes through a BitWriter. Bits and whole bytes go into the same vector,
 * so the writer must be flushed before the trailing checksum is appended.
 */
#include "engine/render/PngEncoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine {
namespace {

// Built once, on the first call; initialization of a local static is thread-safe in C++.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            // Works from the low bit up: a set bit that is shifted out folds the polynomial in.
            // For n = 128, seven shifts leave 1 and the eighth gives 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Packs values of odd bit lengths into bytes, filling each byte from its low bit. It keeps a
// reference to the vector, which must outlive it.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    // Appends the low `count` bits of `bits`, least significant first.
    void Put(std::uint32_t bits, int count) {
        // Fewer than 8 bits wait here between calls, so 32 more fit in the 64-bit accumulator.
        // Bits above count must be zero, or they would mix into the next value.
        acc_ |= static_cast<std::uint64_t>(bits) << fill_;
        fill_ += count;
        while (fill_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(acc_));
            acc_ >>= 8;
            fill_ -= 8;
        }
    }
    // Huffman codes go most significant bit first.
    void PutCode(std::uint32_t code, int length) {
        // Put sends the low bit first, so the code is mirrored: 0000001 of length 7 becomes
        // 1000000, and its leading zeros go out first.
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
        Put(reversed, length);
    }
    // Pads the last partial byte with zero bits; on a byte boundary nothing is added.
    void Flush() {
        if (fill_ > 0) out_.push_back(static_cast<std::uint8_t>(acc_));
        acc_ = 0;
        fill_ = 0;
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t acc_ = 0;
    int fill_ = 0;
};

// Index n stands for symbol 257 + n and gives the shortest length of that symbol; the extra bits
// add the rest. Length 20 falls under base 19 at index 12, so it is symbol 269 with the value 1 in
// two extra bits.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                               193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The fixed deflate code: the length and first code depend on the symbol's range. Symbol 256, the
// end of the block, is seven zero bits.
void PutLiteralLength(BitWriter& w, int symbol) {
    if (symbol < 144) w.PutCode(0x30u + static_cast<std::uint32_t>(symbol), 8);
    else if (symbol < 256) w.PutCode(0x190u + static_cast<std::uint32_t>(symbol - 144), 9);
    else if (symbol < 280) w.PutCode(static_cast<std::uint32_t>(symbol - 256), 7);
    else w.PutCode(0xC0u + static_cast<std::uint32_t>(symbol - 280), 8);
}

// Needs a length of 3 to 258 and a distance of 1 to 32768. Searching from the top gives 258 its
// own symbol instead of 227 plus 31.
void PutMatch(BitWriter& w, int length, int distance) {
    int li = 28;
    while (kLengthBase[li] > length) --li;
    PutLiteralLength(w, 257 + li);
    if (kLengthExtra[li]) w.Put(static_cast<std::uint32_t>(length - kLengthBase[li]), kLengthExtra[li]);
    int di = 29;
    while (kDistBase[di] > distance) --di;
    // Fixed distance codes are the plain five-bit index, sent high bit first, while extra bits go
    // low bit first through Put. Distance 100 is index 13 (base 97) with 3 in five extra bits.
    w.PutCode(static_cast<std::uint32_t>(di), 5);
    if (kDistExtra[di]) w.Put(static_cast<std::uint32_t>(distance - kDistBase[di]), kDistExtra[di]);
}

// High byte first, as both PNG fields and the zlib checksum require.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the chunk checksum covers the type and data but
    // not the length.
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, PngEncoder::Crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::uint32_t PngEncoder::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = CrcTable();
    // Inverting at both ends lets a result be passed back in as crc: the two inversions cancel and
    // the sum goes on as if the data were in one piece.
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Reducing after each byte keeps both sums below 65521, so they cannot overflow and b fits the
// upper half. The single byte 97 gives a = b = 98, or 0x00620062; no data gives 1.
std::uint32_t PngEncoder::Adler32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> PngEncoder::ZlibCompress(const std::uint8_t* data, std::size_t size) {
    constexpr int kWindow = 32768;
    constexpr int kHashBits = 15;
    constexpr int kMaxChain = 32;
    constexpr int kMinMatch = 3;
    constexpr int kMaxMatch = 258;

    std::vector<std::uint8_t> out;
    out.reserve(size / 4 + 64);
    out.push_back(0x78);  // deflate, 32 KiB window
    out.push_back(0x01);  // fastest level; (0x78 * 256 + 0x01) is a multiple of 31
    BitWriter w(out);
    w.Put(1, 1);  // final block
    w.Put(1, 2);  // fixed codes

    // head holds the newest position for each hash, and prev links a position to the one before it
    // with the same hash; -1 ends a chain. prev is a ring indexed by the low 15 bits of the
    // position.
    std::vector<int> head(std::size_t(1) << kHashBits, -1);
    std::vector<int> prev(kWindow, -1);
    auto hashAt = [&](std::size_t i) {
        // Reads three bytes, so callers first check that i + 3 does not pass the end. The top 15
        // bits of the product pick the slot in head.
        std::uint32_t v = (std::uint32_t(data[i]) << 16) | (std::uint32_t(data[i + 1]) << 8) | data[i + 2];
        return (v * 2654435761u) >> (32 - kHashBits);
    };
    auto insert = [&](std::size_t i) {
        if (i + kMinMatch > size) return;
        std::uint32_t h = hashAt(i);
        // The old head must be saved as the link before it is replaced, or the chain would be
        // lost.
        prev[i & (kWindow - 1)] = head[h];
        head[h] = static_cast<int>(i);
    };

    std::size_t i = 0;
    while (i < size) {
        int bestLength = 0, bestDistance = 0;
        if (i + kMinMatch <= size) {
            int candidate = head[hashAt(i)];
            int maxLength = static_cast<int>(std::min<std::size_t>(kMaxMatch, size - i));
            // Candidates come newest first, and at most 32 are tried to bound the time on
            // repetitive data. Only a longer match replaces the best, so equal lengths keep the
            // shorter distance.
            for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
                int distance = static_cast<int>(i) - candidate;
                if (distance > kWindow - 1 || distance <= 0) break;
                // The two ranges may overlap, which deflate allows: "aaaaa" becomes the literal a
                // and a match of length 4 at distance 1. Equal hashes may come from different
                // bytes, so the bytes themselves are compared.
                const std::uint8_t* a = data + i;
                const std::uint8_t* b = data + candidate;
                int length = 0;
                while (length < maxLength && a[length] == b[length]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == maxLength) break;
                }
                int next = prev[static_cast<std::size_t>(candidate) & (kWindow - 1)];
                if (next >= candidate) break;  // the slot was reused by a later position
                candidate = next;
            }
        }
        if (bestLength >= kMinMatch) {
            PutMatch(w, bestLength, bestDistance);
            // Positions inside the match are inserted too, so a later match can start at any of
            // them.
            for (int k = 0; k < bestLength; ++k) insert(i + static_cast<std::size_t>(k));
            i += static_cast<std::size_t>(bestLength);
        } else {
            PutLiteralLength(w, data[i]);
            insert(i);
            ++i;
        }
    }
    PutLiteralLength(w, 256);  // end of block
    w.Flush();
    Put32(out, Adler32(data, size));
    return out;
}

std::vector<std::uint8_t> PngEncoder::Encode(int width, int height, int channels, const std::uint8_t* pixels) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !pixels) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    std::vector<std::uint8_t> raw;
    // One more byte per row for the filter type: a row of 2 RGB pixels takes 7 bytes.
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        const std::uint8_t* row = pixels + rowBytes * static_cast<std::size_t>(y);
        raw.insert(raw.end(), row, row + rowBytes);
    }

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(width));
    Put32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.push_back(8);                                   // bits per channel
    ihdr.push_back(channels == 4 ? 6 : 2);               // RGBA or RGB
    ihdr.push_back(0);                                   // deflate
    ihdr.push_back(0);                                   // adaptive filtering
    ihdr.push_back(0);                                   // no interlace
    // PNG requires IHDR first and IEND last.
    PutChunk(png, "IHDR", ihdr);
    PutChunk(png, "IDAT", ZlibCompress(raw.data(), raw.size()));
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace Engine
