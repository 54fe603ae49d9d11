/*
 * Reserves a record's header, appends list fields behind it and closes the gap at the end. Each
 * list writer works through a local Fields, whose destructor hands the position back on every
 * return path. Errors stick in the Encoder, so finish() must run last, once no Fields is alive, to
 * keep or drop the whole record.
 */
#include "sproto/Encoder.h"

#include <cstring>

namespace sproto {

using namespace wire;

Encoder::Encoder(Stream& out, int maxFieldCount) : out_(out), start_(out.size()), max_(maxFieldCount) {
    // A negative count would become a huge size in the cast below.
    if (max_ < 0) max_ = 0;
    if (!out_.grow(2 + 2 * static_cast<size_t>(max_))) fail(Error::TooLarge);
}

void Encoder::intList(int tag, const List<int32_t>& v) {
    Fields f(*this);
    // A null or empty list uses no header word, so its tag becomes part of the next field's gap.
    if (!v || v->empty() || !f.word(tag, 0)) return;
    const size_t n = v->size();
    if (n > kMaxEncodedSize / 4) return f.fail(Error::TooLarge);
    uint8_t* p = f.grow(5 + 4 * n);
    if (!p) return;
    // The length includes the width byte: three values give 1 + 12 = 13.
    store32(p, static_cast<uint32_t>(1 + 4 * n));
    p[4] = 4;
    p += 5;
    for (int32_t x : *v) {
        store32(p, static_cast<uint32_t>(x));
        p += 4;
    }
}

void Encoder::int64List(int tag, const List<int64_t>& v) {
    Fields f(*this);
    if (!v || v->empty() || !f.word(tag, 0)) return;
    const size_t n = v->size();
    if (n > kMaxEncodedSize / 8) return f.fail(Error::TooLarge);
    bool wide = false;
    for (int64_t x : *v) {
        // One value outside 32 bits widens the whole list, since the width byte is shared.
        if (!fits32(x)) {
            wide = true;
            break;
        }
    }
    const size_t w = wide ? 8 : 4;
    uint8_t* p = f.grow(5 + w * n);
    if (!p) return;
    store32(p, static_cast<uint32_t>(1 + w * n));
    p[4] = static_cast<uint8_t>(w);
    p += 5;
    for (int64_t x : *v) {
        if (wide) store64(p, static_cast<uint64_t>(x));
        else store32(p, static_cast<uint32_t>(static_cast<int32_t>(x)));
        p += w;
    }
}

void Encoder::boolList(int tag, const List<bool>& v) {
    Fields f(*this);
    if (!v || v->empty() || !f.word(tag, 0)) return;
    const size_t n = v->size();
    if (n > kMaxEncodedSize) return f.fail(Error::TooLarge);
    uint8_t* p = f.grow(4 + n);
    if (!p) return;
    store32(p, static_cast<uint32_t>(n));
    p += 4;
    for (bool b : *v) *p++ = b ? 1 : 0;
}

void Encoder::stringList(int tag, const List<std::string>& v) {
    Fields f(*this);
    if (!v || v->empty() || !f.word(tag, 0)) return;
    // An offset, not a pointer, because later growth may move the buffer.
    const size_t lenAt = f.openBlob();
    for (const auto& s : *v) {
        if (!f.ok_) return;
        if (s.size() > kMaxEncodedSize) return f.fail(Error::TooLarge);
        uint8_t* p = f.grow(4 + s.size());
        if (!p) return;
        store32(p, static_cast<uint32_t>(s.size()));
        if (!s.empty()) std::memcpy(p + 4, s.data(), s.size());
    }
    f.closeBlob(lenAt);
}

Status Encoder::finish() {
    if (failed()) {
        out_.truncate(start_);
        return Status{err_, detail_, 0};
    }
    uint8_t* base = out_.data() + start_;
    store16(base, static_cast<uint16_t>(fn_));
    size_t unused = 2 * static_cast<size_t>(max_ - fn_);
    if (unused) {
        size_t dataAt = start_ + 2 + 2 * static_cast<size_t>(max_);
        // With max_ 5 and fn_ 3, data moves from offset 12 to 8; the ranges can overlap, hence
        // memmove.
        std::memmove(base + 2 + 2 * fn_, out_.data() + dataAt, out_.size() - dataAt);
        out_.truncate(out_.size() - unused);
    }
    return Status{Error::None, 0, out_.size() - start_};
}

} // namespace sproto
