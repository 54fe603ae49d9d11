/*
 * Finds protocols by tag or by name and turns message bytes into records. Tag lookups search the
 * caller's array in place; name lookups search a vector of pointers into it, sorted once by the
 * constructor, so both need that array to stay alive and unchanged. To decode, a tag goes through
 * find to an entry, the entry gives its factory, and build creates the record and decodes into it.
 */
#include "sproto/ProtocolRegistry.h"

#include <algorithm>
#include <cstring>

namespace sproto {

ProtocolRegistry::ProtocolRegistry(const ProtocolEntry* entries, size_t count)
    : entries_(entries), count_(count) {
    byName_.reserve(count);
    for (size_t i = 0; i < count; ++i) byName_.push_back(&entries[i]);
    // strcmp and the string_view comparison in findByName both order bytes as unsigned, so this
    // sort matches that binary search. With a different order here, lookups could miss names that
    // exist.
    std::sort(byName_.begin(), byName_.end(), [](const ProtocolEntry* a, const ProtocolEntry* b) {
        return std::strcmp(a->name, b->name) < 0;
    });
}

const ProtocolEntry* ProtocolRegistry::find(int tag) const {
    const ProtocolEntry* end = entries_ + count_;
    const ProtocolEntry* it =
        std::lower_bound(entries_, end, tag, [](const ProtocolEntry& e, int t) { return e.tag < t; });
    // lower_bound stops at the first tag not below the wanted one: with tags 1, 3 and 5, asking
    // for 4 lands on 5, hence the equality test.
    return it != end && it->tag == tag ? it : nullptr;
}

const ProtocolEntry* ProtocolRegistry::findByName(std::string_view name) const {
    auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                               [](const ProtocolEntry* e, std::string_view n) { return e->name < n; });
    return it != byName_.end() && (*it)->name == name ? *it : nullptr;
}

size_t ProtocolRegistry::requestCount() const {
    return static_cast<size_t>(std::count_if(entries_, entries_ + count_,
                                             [](const ProtocolEntry& e) { return e.request != nullptr; }));
}

size_t ProtocolRegistry::responseCount() const {
    return static_cast<size_t>(std::count_if(entries_, entries_ + count_,
                                             [](const ProtocolEntry& e) { return e.response != nullptr; }));
}

std::shared_ptr<Record> ProtocolRegistry::build(RecordFactory factory, const uint8_t* data, size_t size,
                                                size_t offset, Status* status, size_t budget) {
    // An unknown tag and a protocol without this record both arrive as a null factory. They leave
    // an ok status, so a null result with an ok status means nothing was decoded, not that
    // decoding failed.
    if (!factory) {
        if (status) *status = Status{};
        return nullptr;
    }
    std::shared_ptr<Record> r = factory();
    Status st = r->decodeAt(data, size, offset, budget);
    if (status) *status = st;
    return st.ok() ? r : nullptr;
}

std::shared_ptr<Record> ProtocolRegistry::decodeRequest(int tag, const uint8_t* data, size_t size,
                                                        size_t offset, Status* status, size_t budget) const {
    const ProtocolEntry* e = find(tag);
    return build(e ? e->request : nullptr, data, size, offset, status, budget);
}

std::shared_ptr<Record> ProtocolRegistry::decodeResponse(int tag, const uint8_t* data, size_t size,
                                                         size_t offset, Status* status, size_t budget) const {
    const ProtocolEntry* e = find(tag);
    return build(e ? e->response : nullptr, data, size, offset, status, budget);
}

} // namespace sproto
