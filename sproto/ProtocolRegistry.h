#pragma once
// Table of the protocols of a schema: tag <-> name <-> request and response record factories.
// The generated protocol class hands a tag-sorted array to the constructor; lookups by tag are
// a binary search, lookups by name go through a name-sorted index built once.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "sproto/Record.h"

namespace sproto {

using RecordFactory = std::shared_ptr<Record> (*)();

struct ProtocolEntry {
    int tag;
    const char* name;
    RecordFactory request;    // nullptr: the protocol has no request record
    RecordFactory response;   // nullptr: the protocol has no response record
    bool push;                // a server push (the server sends the request)
};

class ProtocolRegistry {
public:
    // `entries` must be sorted by tag and outlive the registry.
    ProtocolRegistry(const ProtocolEntry* entries, size_t count);

    const ProtocolEntry* find(int tag) const;
    const ProtocolEntry* findByName(std::string_view name) const;
    std::span<const ProtocolEntry> entries() const { return {entries_, count_}; }
    size_t size() const { return count_; }
    size_t requestCount() const;
    size_t responseCount() const;

    // A new record built by `factory` and decoded from `offset` of the buffer, allocating at
    // most `budget` bytes (Record::decodeAt). nullptr when there is no factory or decoding fails
    // (*status says which).
    static std::shared_ptr<Record> build(RecordFactory factory, const uint8_t* data, size_t size,
                                         size_t offset, Status* status = nullptr,
                                         size_t budget = kDefaultDecodeBudget);
    // The request (or response) record of `tag` decoded from the buffer; nullptr when the tag
    // is unknown, has no such record, or the bytes do not decode.
    std::shared_ptr<Record> decodeRequest(int tag, const uint8_t* data, size_t size, size_t offset,
                                          Status* status = nullptr, size_t budget = kDefaultDecodeBudget) const;
    std::shared_ptr<Record> decodeResponse(int tag, const uint8_t* data, size_t size, size_t offset,
                                           Status* status = nullptr, size_t budget = kDefaultDecodeBudget) const;

private:
    const ProtocolEntry* entries_;
    size_t count_;
    std::vector<const ProtocolEntry*> byName_;
};

} // namespace sproto
