#pragma once
// Growable byte buffer the encoder and the packer append to. It is meant to be reused: clear()
// keeps the capacity, so a steady stream of packets allocates nothing. Growth stops at a limit
// (16 MiB by default); grow() then returns nullptr and the writer reports Error::TooLarge.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace sproto {

inline constexpr size_t kMaxEncodedSize = 16777216;

class Stream {
public:
    explicit Stream(size_t limit = kMaxEncodedSize) : limit_(limit) {}
    ~Stream() { std::free(data_); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    Stream(Stream&& o) noexcept : data_(o.data_), size_(o.size_), cap_(o.cap_), limit_(o.limit_) {
        o.data_ = nullptr;
        o.size_ = o.cap_ = 0;
    }

    // Appends n bytes (uninitialised) and returns where they start, or nullptr past the limit.
    uint8_t* grow(size_t n) {
        if (n > cap_ - size_ && !reserveMore(n)) return nullptr;
        uint8_t* p = data_ + size_;
        size_ += n;
        return p;
    }
    bool append(const void* src, size_t n) {
        uint8_t* p = grow(n);
        if (!p) return false;
        if (n) std::memcpy(p, src, n);
        return true;
    }
    // Shrinks (never grows) the written size.
    void truncate(size_t n) {
        if (n < size_) size_ = n;
    }
    void clear() { size_ = 0; }
    bool reserve(size_t total) { return total <= cap_ || reserveMore(total - size_); }
    // For a writer that keeps its own position (Encoder::Fields): room for n bytes past the
    // written size without writing them (false past the limit), then the written size set
    // anywhere within the capacity.
    bool reserveSpare(size_t n) { return n <= cap_ - size_ || reserveMore(n); }
    void setSize(size_t n) { size_ = n; }
    size_t capacity() const { return cap_; }

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    size_t limit() const { return limit_; }
    std::span<const uint8_t> view() const { return {data_, size_}; }

private:
    bool reserveMore(size_t n);

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t cap_ = 0;
    size_t limit_;
};

} // namespace sproto
