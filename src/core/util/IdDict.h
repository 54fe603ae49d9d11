#pragma once
// A map from id to value that keeps the order in which the ids were first written (the order
// tables list rewards in). Each id is held once; setting an id again replaces its value in place.
#include <algorithm>
#include <utility>
#include <vector>

namespace Norvane {

class IdDict {
public:
    using value_type = std::pair<int, int>;
    using const_iterator = std::vector<value_type>::const_iterator;

    IdDict() = default;
    IdDict(std::initializer_list<value_type> pairs) {
        for (const auto& p : pairs) Set(p.first, p.second);
    }

    void Set(int id, int value) {
        if (auto* v = Find(id)) {
            *v = value;
        } else {
            pairs_.emplace_back(id, value);
        }
    }
    bool Contains(int id) const { return Find(id) != nullptr; }
    // The value of an id, or fallback when it is absent.
    int Get(int id, int fallback = 0) const {
        const int* v = Find(id);
        return v ? *v : fallback;
    }
    const int* Find(int id) const {
        auto it = std::find_if(pairs_.begin(), pairs_.end(), [id](const value_type& p) { return p.first == id; });
        return it == pairs_.end() ? nullptr : &it->second;
    }
    int* Find(int id) { return const_cast<int*>(std::as_const(*this).Find(id)); }

    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }
    const_iterator begin() const { return pairs_.begin(); }
    const_iterator end() const { return pairs_.end(); }

    friend bool operator==(const IdDict&, const IdDict&) = default;

private:
    std::vector<value_type> pairs_;
};

}  // namespace Norvane
