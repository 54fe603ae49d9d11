#pragma once
// A list of listeners for one kind of media event (a track entry completed, a timeline stopped).
// Add returns an id for Remove; Invoke calls the listeners present when it starts, so a listener
// may add or remove listeners (itself included) while it runs.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class MediaCallbacks {
public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        if (!fn) return 0;
        int id = ++lastId_;
        entries_.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }
    void Remove(int id) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].id == id) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (const auto& e : snapshot) (*e.fn)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Fn> fn;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace Engine
