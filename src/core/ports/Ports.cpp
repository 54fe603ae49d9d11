/*
 * Keeps one table from a port's key to its slot, which holds what features declared about the port
 * and the implementation itself. The typed templates of the header reduce to AddUser, Put, Get and
 * Missing here, so this code sees a port only as a key and a type-erased pointer. Features fill
 * the table while they install, calls look implementations up in it, and Gaps reads a sorted copy
 * for the start-up check. Reset empties it, after which ports must be declared and provided again.
 */
#include "core/ports/Ports.h"

#include "engine/Log.h"
#include "engine/Singleton.h"

#include <algorithm>
#include <map>
#include <set>

namespace Norvane {
namespace {

// List copies only the state; the implementation stays in the table, which shares its ownership
// with whoever passed it in.
struct Slot {
    Ports::State state;
    std::shared_ptr<void> impl;
};

struct Table {
    std::map<const void*, Slot> slots;
    std::set<std::string, std::less<>> reported;  // missing ports already logged
};

Table& TheTable() {
    static Table table;
    return table;
}

[[maybe_unused]] const bool g_reset = Engine::StaticState::Register([] { Ports::Reset(); });

// The first call for a key creates the slot, and an empty name marks one whose declaration is not
// filled in yet. Later calls leave the stored declaration alone.
Slot& SlotFor(const void* key, const PortInfo& info) {
    Slot& slot = TheTable().slots[key];
    if (slot.state.info.name.empty()) slot.state.info = info;
    return slot;
}

void AddOnce(std::vector<std::string>& list, std::string_view name) {
    if (std::find(list.begin(), list.end(), name) == list.end()) list.emplace_back(name);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

void Ports::AddUser(const void* key, const PortInfo& info, std::string_view user) {
    AddOnce(SlotFor(key, info).state.users, user);
}

void Ports::Put(const void* key, const PortInfo& info, std::string_view provider, std::shared_ptr<void> impl,
                bool stand) {
    Slot& slot = SlotFor(key, info);
    if (stand) {
        slot.state.stand = true;
        slot.impl = std::move(impl);
        return;
    }
    if (!slot.state.provider.empty() && slot.state.provider != provider) {
        AddOnce(slot.state.conflicts, provider);
        Engine::Log::Error("port {} is provided by {} already; {} may not provide it too", info.name,
                           slot.state.provider, provider);
        return;
    }
    slot.state.provider = std::string(provider);
    if (!slot.state.stand) slot.impl = std::move(impl);
}

// Looks up with find, since operator[] would add an empty slot that List then reports. The caller
// casts the pointer back to the type it was stored as, which the key stands for.
void* Ports::Get(const void* key) {
    auto& slots = TheTable().slots;
    auto it = slots.find(key);
    return it == slots.end() ? nullptr : it->second.impl.get();
}

// Logs once per name until Reset, so a port called repeatedly does not flood the log.
void Ports::Missing(const PortInfo& info) {
    if (info.need != PortNeed::Required) return;
    if (!TheTable().reported.emplace(info.name).second) return;
    Engine::Log::Error("port {} is not provided (expected from {})", info.name, info.provider);
}

// The table is ordered by key address, which says nothing about names, so the copies are sorted
// here.
std::vector<Ports::State> Ports::List() {
    std::vector<State> out;
    for (const auto& [key, slot] : TheTable().slots) out.push_back(slot.state);
    std::sort(out.begin(), out.end(), [](const State& a, const State& b) { return a.info.name < b.info.name; });
    return out;
}

std::vector<std::string> Ports::Gaps() {
    std::vector<std::string> gaps;
    const std::vector<State> all = List();
    // Sorted by name: two declarations of one name lie side by side.
    for (std::size_t i = 1; i < all.size(); ++i)
        if (all[i].info.name == all[i - 1].info.name)
            gaps.push_back("port " + std::string(all[i].info.name) + " is declared twice (expected from " +
                           std::string(all[i - 1].info.provider) + " and from " + std::string(all[i].info.provider) +
                           "): each port has a name of its own");
    // A required port that nobody declared using is no gap. Conflicts are checked separately, so
    // they are reported for optional ports too.
    for (const State& s : all) {
        if (s.info.need == PortNeed::Required && !s.users.empty() && !s.provided())
            gaps.push_back("port " + std::string(s.info.name) + " is not provided: expected from " +
                           std::string(s.info.provider) + ", used by " + Joined(s.users));
        if (!s.conflicts.empty())
            gaps.push_back("port " + std::string(s.info.name) + " is provided by " + s.provider + " and by " +
                           Joined(s.conflicts) + ": exactly one feature provides a port");
    }
    return gaps;
}

void Ports::Reset() {
    TheTable().slots.clear();
    TheTable().reported.clear();
}

}  // namespace Norvane
