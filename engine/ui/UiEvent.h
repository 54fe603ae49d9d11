#pragma once
// A list of listeners that a widget calls when something happens (a click, a new value).
//
//   button->onClick.AddListener([this] { Close(); });
//   int id = slider->onValueChanged.AddListener([](float v) { ... });
//   slider->onValueChanged.RemoveListener(id);
//
// A listener can be added with a key (any pointer, usually its owner) so that all listeners of
// that owner can be removed at once, or so that adding the same keyed callback twice keeps one.
// Invoke is safe against changes made by the listeners themselves: a listener removed during
// Invoke is not called if it has not run yet, a listener added during Invoke runs from the next
// Invoke on.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    UiEvent() = default;
    // Listeners belong to the widget: a copied widget starts without them.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    // Returns an id for RemoveListener; an empty callback is not added (0).
    int AddListener(Callback fn, const void* key = nullptr) {
        if (!fn) return 0;
        auto e = std::make_shared<Entry>();
        e->id = ++nextId_;
        e->key = key;
        e->fn = std::move(fn);
        entries_.push_back(std::move(e));
        return entries_.back()->id;
    }
    // Replaces whatever the key had: a keyed callback is never held twice.
    int SetKeyedListener(const void* key, Callback fn) {
        RemoveListeners(key);
        return AddListener(std::move(fn), key);
    }
    bool RemoveListener(int id) {
        return RemoveIf([id](const Entry& e) { return e.id == id; }) > 0;
    }
    // Removes every listener added with the key; returns how many.
    int RemoveListeners(const void* key) {
        if (!key) return 0;
        return RemoveIf([key](const Entry& e) { return e.key == key; });
    }
    void RemoveAllListeners() {
        RemoveIf([](const Entry&) { return true; });
    }
    std::size_t listenerCount() const { return entries_.size(); }
    bool HasListeners() const { return !entries_.empty(); }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        auto snapshot = entries_;  // listeners may add or remove while we call
        for (const auto& e : snapshot) {
            if (!e->removed) e->fn(args...);
        }
    }

private:
    struct Entry {
        int id = 0;
        const void* key = nullptr;
        bool removed = false;
        Callback fn;
    };
    template <class Pred>
    int RemoveIf(Pred pred) {
        int n = 0;
        for (auto& e : entries_) {
            if (pred(*e)) {
                e->removed = true;
                ++n;
            }
        }
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed; });
        return n;
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 0;
};

}  // namespace Engine
