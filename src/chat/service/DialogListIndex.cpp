#include "chat/service/DialogListIndex.h"

#include "protocol/SprotoType/DialogData.h"

namespace Norvane {

bool DialogListIndex::Follows(const List& list) const {
    return read_ && list && list_.lock().get() == list.get() && size_ == list->size() &&
           (list->empty() ? back_ == nullptr : back_ == list->back());
}

void DialogListIndex::Mark(const List& list) {
    list_ = list;
    size_ = list ? list->size() : 0;
    back_ = list && !list->empty() ? list->back() : nullptr;
    read_ = true;
}

void DialogListIndex::Follow(const List& list) {
    if (Follows(list)) return;
    first_.clear();
    if (list) {
        first_.reserve(list->size());
        for (std::size_t at = 0; at < list->size(); ++at)
            if (const auto& d = (*list)[at]) first_.emplace(d->uuid(), at);
    }
    Mark(list);
}

std::optional<std::size_t> DialogListIndex::Find(const List& list, int64_t uuid) {
    Follow(list);
    const auto it = first_.find(uuid);
    if (it == first_.end()) return std::nullopt;
    return it->second;
}

void DialogListIndex::Appended(const List& list) {
    // Followed up to the entry before: only the new one is read.
    const bool before = read_ && list && !list->empty() && list_.lock().get() == list.get() &&
                        size_ + 1 == list->size() && (size_ == 0 ? back_ == nullptr : back_ == (*list)[size_ - 1]);
    if (!before) {
        Follow(list);
        return;
    }
    if (const auto& d = list->back()) first_.emplace(d->uuid(), list->size() - 1);
    Mark(list);
}

void DialogListIndex::Replaced(const List& list, std::size_t at) {
    // Called right after Find gave `at`, so the rest of the list is as the index has it; only the
    // last entry's identity is marked again.
    if (list && at + 1 == list->size()) Mark(list);
}

void DialogListIndex::Removed() { read_ = false; }

}  // namespace Norvane
