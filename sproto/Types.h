#pragma once
// Value types of generated record fields. Embedded records, lists and maps are shared objects:
// a merge hands the received object to the stored record instead of copying it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sproto {

template <class T>
using List = std::shared_ptr<std::vector<T>>;

template <class T>
using RecordList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

// Map field *T(key): elements indexed by their key field widened to 64 bits.
template <class T>
using RecordMap = std::shared_ptr<std::map<int64_t, std::shared_ptr<T>>>;

} // namespace sproto
