/*
 * Grows a Stream's buffer by doubling, up to its limit.
 */
#include "sproto/Stream.h"

namespace sproto {

bool Stream::reserveMore(size_t n) {
    if (n > limit_ - size_) return false;
    size_t need = size_ + n;
    size_t cap = cap_ ? cap_ : 256;
    while (cap < need) cap *= 2;
    if (cap > limit_) cap = limit_;
    auto* p = static_cast<uint8_t*>(std::realloc(data_, cap));
    // A failed realloc keeps the old block, so data_ and cap_ stay valid.
    if (!p) return false;
    data_ = p;
    cap_ = cap;
    return true;
}

} // namespace sproto
