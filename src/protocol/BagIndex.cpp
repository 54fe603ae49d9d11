#include "protocol/BagIndex.h"

#include "protocol/SprotoType/ItemData.h"

namespace Norvane {

bool BagIndex::Follows(const Bag& bag) const {
    return bag && list_.lock().get() == bag.get() && size_ == bag->size() &&
           (bag->empty() ? back_ == nullptr : back_ == bag->back());
}

void BagIndex::Mark(const Bag& bag) {
    list_ = bag;
    size_ = bag ? bag->size() : 0;
    back_ = bag && !bag->empty() ? bag->back() : nullptr;
}

void BagIndex::Follow(const Bag& bag) {
    if (Follows(bag)) return;
    first_.clear();
    if (bag) {
        first_.reserve(bag->size());
        for (const auto& e : *bag)
            if (e) first_.emplace(e->item_uid(), e);
    }
    Mark(bag);
}

std::shared_ptr<SprotoType::ItemData> BagIndex::First(const Bag& bag, int64_t uid) {
    Follow(bag);
    const auto it = first_.find(uid);
    return it == first_.end() ? nullptr : it->second;
}

void BagIndex::Appended(const Bag& bag, const std::shared_ptr<SprotoType::ItemData>& entry) {
    // Followed up to the entry before: only the new one is read.
    const bool before = bag && !bag->empty() && list_.lock().get() == bag.get() && size_ + 1 == bag->size() &&
                        (size_ == 0 ? back_ == nullptr : back_ == (*bag)[size_ - 1]);
    if (!before) {
        Follow(bag);
        return;
    }
    if (entry) first_.emplace(entry->item_uid(), entry);
    Mark(bag);
}

void BagIndex::RemovedAll(const Bag& bag, int64_t uid) {
    // Called right after First found the uid, so the rest of the list is as the index has it.
    first_.erase(uid);
    Mark(bag);
}

}  // namespace Norvane
