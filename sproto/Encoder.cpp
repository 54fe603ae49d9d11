#include "sproto/Encoder.h"

#include <cstring>

namespace sproto {

using namespace wire;

Encoder::Encoder(Stream& out, int maxFieldCount) : out_(out), start_(out.size()), max_(maxFieldCount) {
    if (max_ < 0) max_ = 0;
    if (!out_.grow(2 + 2 * static_cast<size_t>(max_))) fail(Error::TooLarge);
}

bool Encoder::word(int tag, uint16_t w) {
    if (failed()) return false;
    int gap = tag - last_ - 1;
    if (gap < 0) {
        fail(Error::BadTag, tag);
        return false;
    }
    int words = gap > 0 ? 2 : 1;
    if (fn_ + words > max_) {
        fail(Error::BadTag, tag);
        return false;
    }
    uint8_t* hdr = out_.data() + start_ + 2;
    if (gap > 0) {
        if (2 * static_cast<int64_t>(gap) - 1 > 0xFFFF) {
            fail(Error::TagGapTooWide, gap);
            return false;
        }
        store16(hdr + 2 * fn_++, static_cast<uint16_t>(2 * gap - 1));
    }
    store16(hdr + 2 * fn_++, w);
    last_ = tag;
    return true;
}

void Encoder::integer(int tag, int64_t v) {
    if (v >= 0 && v <= 32766) {
        word(tag, static_cast<uint16_t>((v + 1) * 2));
        return;
    }
    if (!word(tag, 0)) return;
    if (fits32(v)) {
        uint8_t* p = out_.grow(8);
        if (!p) return fail(Error::TooLarge);
        store32(p, 4);
        store32(p + 4, static_cast<uint32_t>(static_cast<int32_t>(v)));
    } else {
        uint8_t* p = out_.grow(12);
        if (!p) return fail(Error::TooLarge);
        store32(p, 8);
        store64(p + 4, static_cast<uint64_t>(v));
    }
}

void Encoder::blob(int tag, const void* src, size_t n) {
    if (n > kMaxEncodedSize) return fail(Error::TooLarge);
    if (!word(tag, 0)) return;
    uint8_t* p = out_.grow(4 + n);
    if (!p) return fail(Error::TooLarge);
    store32(p, static_cast<uint32_t>(n));
    if (n) std::memcpy(p + 4, src, n);
}

size_t Encoder::openBlob() {
    size_t at = out_.size();
    if (!out_.grow(4)) fail(Error::TooLarge);
    return at;
}

void Encoder::closeBlob(size_t lenAt) {
    if (failed()) return;
    store32(out_.data() + lenAt, static_cast<uint32_t>(out_.size() - lenAt - 4));
}

void Encoder::emptyElement() {
    if (failed()) return;
    uint8_t* p = out_.grow(6);
    if (!p) return fail(Error::TooLarge);
    store32(p, 2);
    store16(p + 4, 0);
}

void Encoder::intList(int tag, const List<int32_t>& v) {
    if (!v || v->empty() || !word(tag, 0)) return;
    size_t n = v->size();
    if (n > kMaxEncodedSize / 4) return fail(Error::TooLarge);
    uint8_t* p = out_.grow(5 + 4 * n);
    if (!p) return fail(Error::TooLarge);
    store32(p, static_cast<uint32_t>(1 + 4 * n));
    p[4] = 4;
    p += 5;
    for (int32_t x : *v) {
        store32(p, static_cast<uint32_t>(x));
        p += 4;
    }
}

void Encoder::int64List(int tag, const List<int64_t>& v) {
    if (!v || v->empty() || !word(tag, 0)) return;
    size_t n = v->size();
    if (n > kMaxEncodedSize / 8) return fail(Error::TooLarge);
    bool wide = false;
    for (int64_t x : *v) {
        if (!fits32(x)) {
            wide = true;
            break;
        }
    }
    size_t w = wide ? 8 : 4;
    uint8_t* p = out_.grow(5 + w * n);
    if (!p) return fail(Error::TooLarge);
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
    if (!v || v->empty() || !word(tag, 0)) return;
    size_t n = v->size();
    if (n > kMaxEncodedSize) return fail(Error::TooLarge);
    uint8_t* p = out_.grow(4 + n);
    if (!p) return fail(Error::TooLarge);
    store32(p, static_cast<uint32_t>(n));
    p += 4;
    for (bool b : *v) *p++ = b ? 1 : 0;
}

void Encoder::stringList(int tag, const List<std::string>& v) {
    if (!v || v->empty() || !word(tag, 0)) return;
    size_t lenAt = openBlob();
    for (const auto& s : *v) {
        if (failed()) return;
        if (s.size() > kMaxEncodedSize) return fail(Error::TooLarge);
        uint8_t* p = out_.grow(4 + s.size());
        if (!p) return fail(Error::TooLarge);
        store32(p, static_cast<uint32_t>(s.size()));
        if (!s.empty()) std::memcpy(p + 4, s.data(), s.size());
    }
    closeBlob(lenAt);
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
        std::memmove(base + 2 + 2 * fn_, out_.data() + dataAt, out_.size() - dataAt);
        out_.truncate(out_.size() - unused);
    }
    return Status{Error::None, 0, out_.size() - start_};
}

} // namespace sproto
