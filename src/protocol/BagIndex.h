#pragma once
// The entries of a bag by uid, kept beside the bag by ItemDataOps so that an operation finds its
// entry without reading the bag through: each operation costs the same at any size of bag.
//
// The index follows one list object at its size and last entry. Given another list, or the list
// changed by other hands than ItemDataOps in its size or last entry (a reply that replaces the
// bag, a fixture that empties and fills it again), it reads the list again once. An entry is identified by its uid; of several entries with one uid the index
// holds the first in bag order, as a search from the front would find it. Null entries are never
// found.

#include "sproto/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class BagIndex {
public:
    using Bag = sproto::RecordList<SprotoType::ItemData>;

    // The first entry of `bag` with `uid`, or null.
    std::shared_ptr<SprotoType::ItemData> First(const Bag& bag, int64_t uid);
    // `entry` was just appended to `bag`.
    void Appended(const Bag& bag, const std::shared_ptr<SprotoType::ItemData>& entry);
    // Every entry of `bag` with `uid` was just removed.
    void RemovedAll(const Bag& bag, int64_t uid);

private:
    // Reads `bag` again unless the index was made for this very list as it stands.
    void Follow(const Bag& bag);
    bool Follows(const Bag& bag) const;
    void Mark(const Bag& bag);

    // The list followed, its size and its last entry (held, so that no new entry can take its
    // place in memory and pass for it).
    std::weak_ptr<const void> list_;
    std::size_t size_ = 0;
    std::shared_ptr<SprotoType::ItemData> back_;
    std::unordered_map<int64_t, std::shared_ptr<SprotoType::ItemData>> first_;
};

}  // namespace Norvane
