#pragma once
// Base of every generated record. A generated record holds one value slot and one presence bit
// per schema field; it writes itself with straight-line code per field (writeFields) and reads
// itself with one switch over the wire tags (decodeFields). The base adds the entry points:
// encode to a stream, decode at an offset, and the merge hook.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sproto/Decoder.h"
#include "sproto/Encoder.h"
#include "sproto/Status.h"
#include "sproto/Stream.h"

namespace sproto {

// Presence marks: bit i belongs to the field at position i (bit i % 32 of word i / 32).
template <int Words>
struct Presence {
    uint32_t bits[Words] = {};

    bool test(int i) const { return (bits[i >> 5] >> (i & 31)) & 1u; }
    void set(int i) { bits[i >> 5] |= 1u << (i & 31); }
    void reset(int i) { bits[i >> 5] &= ~(1u << (i & 31)); }
    void clear() {
        for (auto& w : bits) w = 0;
    }
};

class Record {
public:
    virtual ~Record() = default;

    // Merge hook, called first by UpdateData(target). true means the merge is handled and
    // UpdateData copies nothing. The default answers true only when there is no target.
    virtual bool HandleData(Record* target) { return target == nullptr; }

    // Appends the record at the end of `out`; Status::offset is the number of bytes appended.
    // On failure nothing is left appended.
    virtual Status encode(Stream& out) const = 0;

    // Reads the record's fields from the decoder's byte range (see decodeAt).
    virtual bool decode(Decoder& in) = 0;

    // Clears every presence mark (values stay), decodes the record that starts at `offset` of
    // [data, data + size) and returns the offset just past it in Status::offset. What decoding
    // allocates is bounded by `budget` (Error::OverBudget, see Decoder.h). On failure the record
    // keeps the fields read so far.
    Status decodeAt(const uint8_t* data, size_t size, size_t offset = 0, size_t budget = kDefaultDecodeBudget);
    Status decodeAt(std::span<const uint8_t> bytes, size_t offset = 0, size_t budget = kDefaultDecodeBudget) {
        return decodeAt(bytes.data(), bytes.size(), offset, budget);
    }

    // The encoding as a new byte string (empty on failure, with *status telling why).
    std::vector<uint8_t> encodeToBytes(Status* status = nullptr) const;

    // Schema name of the record type ("PlayerData", "PLogin.request").
    virtual const char* typeName() const = 0;

protected:
    virtual void clearPresence() = 0;
};

} // namespace sproto
