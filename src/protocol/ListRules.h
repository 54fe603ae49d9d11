#pragma once
// Generic list-keeping steps of the data services: a stored list of shared records (a
// sproto::RecordList, possibly null) changed by received records matched on a key.
// "Replace" puts the received object in the stored slot whole: fields it leaves absent are
// absent afterwards. Null elements are never matched and never added.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "sproto/Types.h"

namespace Norvane {

struct ListRules {
    // The first element whose key equals `key`, or nullptr.
    template <class T, class KeyFn>
    static std::shared_ptr<T> FindBy(const sproto::RecordList<T>& list, int64_t key, KeyFn keyOf) {
        if (!list) return nullptr;
        for (const auto& e : *list)
            if (e && keyOf(*e) == key) return e;
        return nullptr;
    }

    // Replaces the first stored element with the received element's key, or appends it. A null
    // list becomes a new list. Returns true when an element was replaced.
    template <class T, class KeyFn>
    static bool ReplaceOrAppendBy(sproto::RecordList<T>& list, const std::shared_ptr<T>& rec, KeyFn keyOf) {
        if (!rec) return false;
        if (!list) list = std::make_shared<std::vector<std::shared_ptr<T>>>();
        const int64_t key = keyOf(*rec);
        for (auto& e : *list) {
            if (e && keyOf(*e) == key) {
                e = rec;
                return true;
            }
        }
        list->push_back(rec);
        return false;
    }

    // ReplaceOrAppendBy for every element of `received`, in order.
    template <class T, class KeyFn>
    static void ReplaceOrAppendAll(sproto::RecordList<T>& list, const sproto::RecordList<T>& received, KeyFn keyOf) {
        if (!received) return;
        for (const auto& r : *received) ReplaceOrAppendBy(list, r, keyOf);
    }

    // Replaces the first stored element with the received key; a key not stored is dropped.
    template <class T, class KeyFn>
    static bool ReplaceExistingBy(const sproto::RecordList<T>& list, const std::shared_ptr<T>& rec, KeyFn keyOf) {
        if (!rec || !list) return false;
        const int64_t key = keyOf(*rec);
        for (auto& e : *list) {
            if (e && keyOf(*e) == key) {
                e = rec;
                return true;
            }
        }
        return false;
    }

    // Removes every element with `key`; returns how many.
    template <class T, class KeyFn>
    static size_t RemoveAllBy(const sproto::RecordList<T>& list, int64_t key, KeyFn keyOf) {
        if (!list) return 0;
        const size_t before = list->size();
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [&](const std::shared_ptr<T>& e) { return e && keyOf(*e) == key; }),
                    list->end());
        return before - list->size();
    }

    // Stable sort by key, ascending; null elements go last.
    template <class T, class KeyFn>
    static void SortBy(const sproto::RecordList<T>& list, KeyFn keyOf) {
        if (!list) return;
        std::stable_sort(list->begin(), list->end(), [&](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
            if (!a || !b) return a != nullptr && b == nullptr;
            return keyOf(*a) < keyOf(*b);
        });
    }

    // An index by key over a list; the first element of a repeated key wins.
    template <class T, class KeyFn>
    static std::map<int64_t, std::shared_ptr<T>> IndexFirstWins(const sproto::RecordList<T>& list, KeyFn keyOf) {
        std::map<int64_t, std::shared_ptr<T>> index;
        if (!list) return index;
        for (const auto& e : *list)
            if (e) index.emplace(keyOf(*e), e);
        return index;
    }

    // The field-by-field merge of a push into the stored record (each present field replaces the
    // stored one whole); a push while nothing is stored is dropped. Returns whether it merged.
    template <class T>
    static bool MergeIfStored(const std::shared_ptr<T>& stored, T& pushed) {
        if (!stored) return false;
        pushed.UpdateData(stored.get());
        return true;
    }

    // Writes every entry of `received` into `map` under its key (replace or add). A null map
    // becomes a new map.
    template <class T>
    static void PutAll(sproto::RecordMap<T>& map, const sproto::RecordMap<T>& received) {
        if (!received) return;
        if (!map) map = std::make_shared<std::map<int64_t, std::shared_ptr<T>>>();
        for (const auto& [k, v] : *received)
            if (v) (*map)[k] = v;
    }
};

} // namespace Norvane
