#pragma once
// The record types the record target decodes, in the order its two selector bytes count them
// (little endian, modulo the count): the client's and the server's packet header, then each
// protocol's request and response, by tag. The seed maker writes its selectors with the same
// table.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/Protocol.h"
#include "protocol/SprotoType/Package.h"
#include "protocol/SprotoType/package_2.h"

namespace fuzzing {

inline std::shared_ptr<sproto::Record> MakePackageOut() { return std::make_shared<SprotoType::Package>(); }
inline std::shared_ptr<sproto::Record> MakePackageIn() { return std::make_shared<SprotoType::package>(); }

// The index of the server's packet header among the record types.
inline constexpr std::size_t kPackageInIndex = 1;

inline const std::vector<sproto::RecordFactory>& RecordTypes() {
    static const std::vector<sproto::RecordFactory> all = [] {
        std::vector<sproto::RecordFactory> v{&MakePackageOut, &MakePackageIn};
        for (const auto& e : Protocol::Instance().entries()) {
            if (e.request) v.push_back(e.request);
            if (e.response) v.push_back(e.response);
        }
        return v;
    }();
    return all;
}

// The index of a protocol's request or response record; none when it has no such record.
inline std::optional<std::size_t> RecordTypeIndex(int tag, bool response) {
    std::size_t index = 2;
    for (const auto& e : Protocol::Instance().entries()) {
        if (e.tag == tag) {
            if (!response) return e.request ? std::optional<std::size_t>(index) : std::nullopt;
            return e.response ? std::optional<std::size_t>(index + (e.request ? 1 : 0)) : std::nullopt;
        }
        index += (e.request ? 1 : 0) + (e.response ? 1 : 0);
    }
    return std::nullopt;
}

}  // namespace fuzzing
