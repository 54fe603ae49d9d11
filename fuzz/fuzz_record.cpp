// Unpacks arbitrary bytes as a packet, decodes the incoming header and then the body record of
// the header's tag from the real protocol table (request and response both). A record that
// decodes must encode again.

#include <cstdint>
#include <cstdlib>

#include "protocol/Protocol.h"
#include "protocol/SprotoType/package.h"
#include "sproto/Packer.h"

namespace {

void reencode(const std::shared_ptr<sproto::Record>& r) {
    if (!r) return;
    sproto::Stream s;
    if (!r->encode(s).ok()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sproto::Stream plain;
    if (!sproto::unpack(data, size, plain, 1 << 16).ok()) return 0;
    SprotoType::package header;
    sproto::Status st = header.decodeAt(plain.data(), plain.size());
    if (!st.ok()) return 0;
    if (st.offset > plain.size()) std::abort();
    const Protocol& table = Protocol::Instance();
    // The fuzzer picks tags through the header; fall back to walking the table by the first byte
    // so that every record type gets exercised.
    int tag = header.type();
    if (!table.find(tag) && !table.entries().empty()) tag = table.entries()[plain.data()[0] % table.size()].tag;
    reencode(table.decodeRequest(tag, plain.data(), plain.size(), st.offset));
    reencode(table.decodeResponse(tag, plain.data(), plain.size(), st.offset));
    return 0;
}
