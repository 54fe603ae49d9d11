/*
 * Keeps two process-wide lists behind one recursive mutex: live singletons with their dispose
 * functions, and reset functions for longer-lived state. Singleton<T> adds its entry on creation
 * and removes it in Dispose, which is what lets DisposeAll work from the back until the list is
 * empty. Callbacks run with the lock released, from a pointer or list copied beforehand.
 */
#include "engine/Singleton.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    const void* key;
    SingletonRegistry::DisposeFn dispose;
    const char* name;
};

// Allocated on first use and never deleted, so code running during static initialisation or
// process exit still finds a live list.
std::vector<Entry>& Entries() {
    static std::vector<Entry>* entries = new std::vector<Entry>();
    return *entries;
}

std::recursive_mutex& Mutex() {
    static std::recursive_mutex* m = new std::recursive_mutex();
    return *m;
}

}  // namespace

void SingletonRegistry::Add(const void* key, DisposeFn dispose, const char* name) {
    std::lock_guard lock(Mutex());
    auto& e = Entries();
    if (std::none_of(e.begin(), e.end(), [&](const Entry& x) { return x.key == key; }))
        e.push_back({key, dispose, name});
}

void SingletonRegistry::Remove(const void* key) {
    std::lock_guard lock(Mutex());
    auto& e = Entries();
    e.erase(std::remove_if(e.begin(), e.end(), [&](const Entry& x) { return x.key == key; }), e.end());
}

void SingletonRegistry::DisposeAll() {
    // The back is read afresh on each pass: with A and B listed, if disposing B creates C, then C
    // goes next and A last.
    for (;;) {
        DisposeFn fn = nullptr;
        {
            std::lock_guard lock(Mutex());
            if (Entries().empty()) return;
            fn = Entries().back().dispose;
        }
        fn();  // removes its own entry
    }
}

std::size_t SingletonRegistry::Count() {
    std::lock_guard lock(Mutex());
    return Entries().size();
}

bool SingletonRegistry::Contains(const char* name) {
    std::lock_guard lock(Mutex());
    // Names are whole function signatures, so a type name is matched as a substring.
    for (const auto& x : Entries())
        if (std::strstr(x.name, name)) return true;
    return false;
}

namespace {
std::vector<StaticState::ResetFn>& Resets() {
    static auto* resets = new std::vector<StaticState::ResetFn>();
    return *resets;
}
}  // namespace

bool StaticState::Register(ResetFn reset) {
    std::lock_guard lock(Mutex());
    auto& r = Resets();
    if (std::find(r.begin(), r.end(), reset) == r.end()) r.push_back(reset);
    return true;
}

void StaticState::ResetAll() {
    // Iterating a copy lets a reset function call Register without disturbing the loop.
    std::vector<ResetFn> copy;
    {
        std::lock_guard lock(Mutex());
        copy = Resets();
    }
    for (ResetFn fn : copy) fn();
}

}  // namespace Engine
