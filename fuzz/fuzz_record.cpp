// Decodes arbitrary bytes as one record of the real schema: the first two bytes pick the record
// type among the two packet headers and the protocol table's requests and responses
// (fuzz/RecordTypes.h), the rest is the record's plain (unpacked) bytes. A record that decodes must encode, and its
// encoding must decode again and encode to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fuzz/RecordTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const auto& all = fuzzing::RecordTypes();
    const sproto::RecordFactory factory = all[(data[0] | (data[1] << 8)) % all.size()];
    const uint8_t* body = data + 2;
    const size_t bodySize = size - 2;

    sproto::Status st;
    std::shared_ptr<sproto::Record> rec = sproto::ProtocolRegistry::build(factory, body, bodySize, 0, &st);
    if (!rec) return 0;
    if (st.offset > bodySize) std::abort();

    sproto::Status enc;
    const std::vector<uint8_t> first = rec->encodeToBytes(&enc);
    if (!enc.ok()) std::abort();
    std::shared_ptr<sproto::Record> again = sproto::ProtocolRegistry::build(factory, first.data(), first.size(), 0, &st);
    if (!again || st.offset != first.size()) std::abort();
    const std::vector<uint8_t> second = again->encodeToBytes(&enc);
    if (!enc.ok()) std::abort();
    // Decoding normalises (32-bit integers, empty lists absent, booleans 0/1), so the first
    // encoding is already a fixed point.
    if (second != first) std::abort();
    return 0;
}
