#pragma once
// The chats of the history by uuid, kept beside the history by DialogueProxy so that a pushed
// chat finds its place without reading the history through: a push costs the same at any length
// of history.
//
// The index follows one list object at its size and last entry, as BagIndex does for the bag.
// Given another list, or the list changed by other hands in its size or last entry (a reply that
// replaces the history), it reads the list again once. It holds positions, so that a chat pushed
// again takes the place of the one it updates; of several chats with one uuid it holds the first
// in history order, as a search from the front would find it. Null entries are never found.

#include "sproto/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace SprotoType {
class DialogData;
}

namespace Norvane {

class DialogListIndex {
public:
    using List = sproto::RecordList<SprotoType::DialogData>;

    // The position in `list` of its first chat with `uuid`.
    std::optional<std::size_t> Find(const List& list, int64_t uuid);
    // The last entry of `list` was just appended.
    void Appended(const List& list);
    // The entry at `at`, found by Find, was just replaced by a chat of the same uuid.
    void Replaced(const List& list, std::size_t at);
    // An entry was just removed: the positions after it moved, so the list is read again at the
    // next Find.
    void Removed();

private:
    void Follow(const List& list);
    bool Follows(const List& list) const;
    void Mark(const List& list);

    // The list followed, its size and its last entry (held, so that no new entry can take its
    // place in memory and pass for it).
    std::weak_ptr<const void> list_;
    std::size_t size_ = 0;
    std::shared_ptr<SprotoType::DialogData> back_;
    bool read_ = false;
    std::unordered_map<int64_t, std::size_t> first_;
};

}  // namespace Norvane
