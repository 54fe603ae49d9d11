#pragma once
// A hash index from row id to row position, built once when a table loads: open addressing in
// one flat array (no allocation per row), so indexing a 20,000-row table stays cheap.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Norvane {

class IdIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // Room for `count` keys at a load of at most one half.
    void Reserve(std::size_t count) {
        std::size_t size = 16;
        while (size < count * 2) size *= 2;
        slots_.assign(size, Slot{0, kNone});
        mask_ = size - 1;
    }
    // Adds the key unless it is present (the first position of a key is kept).
    void TryInsert(int key, std::uint32_t position) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        for (std::size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i].position == kNone) {
                slots_[i] = Slot{key, position};
                ++count_;
                return;
            }
            if (slots_[i].key == key) return;
        }
    }
    // The position of the key, or kNone.
    std::uint32_t Find(int key) const {
        if (slots_.empty()) return kNone;
        for (std::size_t i = Hash(key) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i].position == kNone) return kNone;
            if (slots_[i].key == key) return slots_[i].position;
        }
    }
    std::size_t size() const { return count_; }

private:
    struct Slot {
        int key;
        std::uint32_t position;
    };
    static std::size_t Hash(int key) {
        std::uint64_t h = static_cast<std::uint32_t>(key) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32);
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        Reserve(old.empty() ? 8 : old.size());
        count_ = 0;
        for (const Slot& s : old)
            if (s.position != kNone) TryInsert(s.key, s.position);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace Norvane
