/*
 * Reads the lists of numbers, booleans and texts out of a field's blob, and checks the framing of
 * record lists for the templates in the header. Each list reader works out its element count,
 * charges the message's budget for it and only then allocates. The slot is assigned last, so a
 * failed read leaves it as it was, while an empty blob gives an empty list, not a null one.
 */
#include "sproto/Decoder.h"

namespace sproto {

using namespace wire;

// The explicit length keeps zero bytes inside a text.
void Decoder::assign(std::string& slot, const uint8_t* bytes, uint32_t len) {
    slot.assign(reinterpret_cast<const char*>(bytes), len);
}

// readRecordList and readRecordMap walk the same sizes again without bounds checks, so they rely
// on this pass having succeeded.
bool Decoder::countElements(const uint8_t* blob, uint32_t len, size_t& n) {
    n = 0;
    const uint8_t* p = blob;
    const uint8_t* end = blob + len;
    while (p < end) {
        if (end - p < 4) return fail(Error::Truncated);
        uint32_t size = load32(p);
        // A record is at least its field count.
        if (size < 2 || size > static_cast<size_t>(end - p) - 4) return fail(Error::Truncated);
        p += 4 + static_cast<size_t>(size);
        ++n;
    }
    return true;
}

bool Decoder::readIntList(const uint8_t* blob, uint32_t len, List<int32_t>& slot) {
    size_t n = 0;
    // One width byte precedes the elements: 9 bytes of width 4 hold (9 - 1) / 4 = 2 numbers. A
    // lone width byte is an empty list, its value unchecked.
    if (len > 1) {
        if (blob[0] != 4) return fail(Error::BadElementWidth, blob[0]);
        if ((len - 1) % 4 != 0) return fail(Error::BadListLength, len);
        n = (len - 1) / 4;
    }
    if (!charge(kSharedBlock + sizeof(std::vector<int32_t>) + n * sizeof(int32_t))) return false;
    auto list = std::make_shared<std::vector<int32_t>>();
    if (n) {
        list->resize(n);
        const uint8_t* p = blob + 1;
        for (size_t i = 0; i < n; ++i, p += 4) (*list)[i] = static_cast<int32_t>(load32(p));
    }
    slot = std::move(list);
    return true;
}

bool Decoder::readInt64List(const uint8_t* blob, uint32_t len, List<int64_t>& slot) {
    size_t n = 0;
    unsigned w = 4;
    if (len > 1) {
        w = blob[0];
        if (w != 4 && w != 8) return fail(Error::BadElementWidth, w);
        if ((len - 1) % w != 0) return fail(Error::BadListLength, len);
        n = (len - 1) / w;
    }
    // Charged at 8 bytes an element even when the wire width is 4.
    if (!charge(kSharedBlock + sizeof(std::vector<int64_t>) + n * sizeof(int64_t))) return false;
    auto list = std::make_shared<std::vector<int64_t>>();
    if (n) {
        list->resize(n);
        const uint8_t* p = blob + 1;
        // The step through int32_t extends the sign: 0xFFFFFFFF becomes -1, not 4294967295.
        for (size_t i = 0; i < n; ++i, p += w)
            (*list)[i] = w == 4 ? static_cast<int64_t>(static_cast<int32_t>(load32(p)))
                                : static_cast<int64_t>(load64(p));
    }
    slot = std::move(list);
    return true;
}

bool Decoder::readBoolList(const uint8_t* blob, uint32_t len, List<bool>& slot) {
    // One wire byte per element, without a width byte, but storage is charged as packed bits: 9
    // elements cost 2 bytes.
    if (!charge(kSharedBlock + sizeof(std::vector<bool>) + (static_cast<size_t>(len) + 7) / 8)) return false;
    auto list = std::make_shared<std::vector<bool>>(len);
    for (uint32_t i = 0; i < len; ++i) (*list)[i] = blob[i] != 0;
    slot = std::move(list);
    return true;
}

bool Decoder::readStringList(const uint8_t* blob, uint32_t len, List<std::string>& slot) {
    // First the elements' count and what their texts take, charged before anything is made.
    const uint8_t* end = blob + len;
    size_t n = 0, texts = 0;
    for (const uint8_t* p = blob; p < end;) {
        const uint8_t* e;
        if (!element(p, end, e)) return false;
        // A text of 15 bytes costs nothing extra; one of 16 costs 17, with its terminator.
        if (static_cast<size_t>(e - p) > kInPlaceText) texts += static_cast<size_t>(e - p) + 1;
        ++n;
        p = e;
    }
    if (!charge(kSharedBlock + sizeof(std::vector<std::string>) + n * sizeof(std::string) + texts)) return false;
    auto list = std::make_shared<std::vector<std::string>>();
    list->reserve(n);
    // The first pass has checked every size, so this one reads them unchecked.
    for (const uint8_t* p = blob; p < end;) {
        const uint32_t size = load32(p);
        list->emplace_back(reinterpret_cast<const char*>(p + 4), size);
        p += 4 + static_cast<size_t>(size);
    }
    slot = std::move(list);
    return true;
}

} // namespace sproto
