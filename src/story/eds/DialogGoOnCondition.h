#pragma once
// An ordered list of go-on tests of the dream-scene player, added and removed one at a time by
// name. Invoke calls them in order and answers true when all answer true, stopping at the first
// false; an empty list answers true.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvane {

class DialogGoOnCondition {
public:
    using Test = std::function<bool()>;

    void Add(std::string name, Test test) { tests_.emplace_back(std::move(name), std::move(test)); }
    // Removes the last test of that name, if there is one.
    void Remove(std::string_view name) {
        for (auto it = tests_.rbegin(); it != tests_.rend(); ++it)
            if (it->first == name) {
                tests_.erase(std::next(it).base());
                return;
            }
    }
    void Clear() { tests_.clear(); }
    bool empty() const { return tests_.empty(); }
    std::size_t size() const { return tests_.size(); }
    bool Has(std::string_view name) const {
        for (const auto& t : tests_)
            if (t.first == name) return true;
        return false;
    }

    bool Invoke() const {
        for (const auto& t : tests_)
            if (t.second && !t.second()) return false;
        return true;
    }

private:
    std::vector<std::pair<std::string, Test>> tests_;
};

}  // namespace Norvane
