#include "sproto/Decoder.h"

namespace sproto {

using namespace wire;

bool Decoder::countElements(const Field& f, size_t& n) {
    n = 0;
    const uint8_t* p = f.blob;
    const uint8_t* end = f.blob + f.len;
    while (p < end) {
        if (end - p < 4) return fail(Error::Truncated);
        uint32_t len = load32(p);
        // A record is at least its field count.
        if (len < 2 || len > static_cast<size_t>(end - p) - 4) return fail(Error::Truncated);
        p += 4 + static_cast<size_t>(len);
        ++n;
    }
    return true;
}

bool Decoder::intList(const Field& f, List<int32_t>& slot) {
    if (!f.blob) return fail(Error::ListInHeader, f.tag);
    auto list = std::make_shared<std::vector<int32_t>>();
    if (f.len > 1) {
        if (f.blob[0] != 4) return fail(Error::BadElementWidth, f.blob[0]);
        if ((f.len - 1) % 4 != 0) return fail(Error::BadListLength, f.len);
        size_t n = (f.len - 1) / 4;
        list->resize(n);
        const uint8_t* p = f.blob + 1;
        for (size_t i = 0; i < n; ++i, p += 4) (*list)[i] = static_cast<int32_t>(load32(p));
    }
    slot = std::move(list);
    return true;
}

bool Decoder::int64List(const Field& f, List<int64_t>& slot) {
    if (!f.blob) return fail(Error::ListInHeader, f.tag);
    auto list = std::make_shared<std::vector<int64_t>>();
    if (f.len > 1) {
        unsigned w = f.blob[0];
        if (w != 4 && w != 8) return fail(Error::BadElementWidth, w);
        if ((f.len - 1) % w != 0) return fail(Error::BadListLength, f.len);
        size_t n = (f.len - 1) / w;
        list->resize(n);
        const uint8_t* p = f.blob + 1;
        for (size_t i = 0; i < n; ++i, p += w)
            (*list)[i] = w == 4 ? static_cast<int64_t>(static_cast<int32_t>(load32(p)))
                                : static_cast<int64_t>(load64(p));
    }
    slot = std::move(list);
    return true;
}

bool Decoder::boolList(const Field& f, List<bool>& slot) {
    if (!f.blob) return fail(Error::ListInHeader, f.tag);
    auto list = std::make_shared<std::vector<bool>>(f.len);
    for (uint32_t i = 0; i < f.len; ++i) (*list)[i] = f.blob[i] != 0;
    slot = std::move(list);
    return true;
}

bool Decoder::stringList(const Field& f, List<std::string>& slot) {
    if (!f.blob) return fail(Error::ListInHeader, f.tag);
    auto list = std::make_shared<std::vector<std::string>>();
    const uint8_t* p = f.blob;
    const uint8_t* end = f.blob + f.len;
    while (p < end) {
        const uint8_t* e;
        if (!element(p, end, e)) return false;
        list->emplace_back(reinterpret_cast<const char*>(p), static_cast<size_t>(e - p));
        p = e;
    }
    slot = std::move(list);
    return true;
}

} // namespace sproto
