/*
 * Decodes a record from a position in a buffer and encodes one into a fresh byte vector.
 */
#include "sproto/Record.h"

namespace sproto {

Status Record::decodeAt(const uint8_t* data, size_t size, size_t offset, size_t budget) {
    clearPresence();
    if (!data || offset > size) return Status{Error::Truncated, 0, offset};
    Decoder d(data + offset, data + size, budget);
    // Positions count from data, not from data + offset, so a returned offset can start the next
    // decodeAt on the same buffer.
    if (!decode(d)) return Status{d.error(), d.detail(), static_cast<size_t>(d.position() - data)};
    return Status{Error::None, 0, static_cast<size_t>(d.position() - data)};
}

std::vector<uint8_t> Record::encodeToBytes(Status* status) const {
    Stream s;
    Status st = encode(s);
    if (status) *status = st;
    if (!st.ok()) return {};
    return std::vector<uint8_t>(s.data(), s.data() + s.size());
}

} // namespace sproto
