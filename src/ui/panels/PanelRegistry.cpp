/*
 * Maps type signatures to short class names and short names to factories, in one table for the
 * whole process. Adding a class fills both maps, look-ups by name read the second, and a single
 * mutex guards them. Entries are never erased and map nodes stay put, so the returned name
 * references remain valid after the lock is released.
 */
#include "ui/panels/PanelRegistry.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Norvane {
namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, std::string, std::less<>> shortNames;  // full type name -> short name
    std::map<std::string, PanelFactory, std::less<>> factories;  // short name -> factory
};

// Registration runs during static initialisation of other files: made on first use, kept for
// the process (class names and factories never change).
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

const std::string& PanelRegistry::ShortName(const char* fullName) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    auto it = r.shortNames.find(std::string_view(fullName));
    if (it == r.shortNames.end()) it = r.shortNames.emplace(fullName, detail::ShortTypeName(fullName)).first;
    return it->second;
}

const std::string& PanelRegistry::Add(const char* fullName, PanelFactory factory, ComponentTypeAdder addType) {
    Registry& r = TheRegistry();
    std::unique_lock guard(r.lock);
    auto it = r.shortNames.find(std::string_view(fullName));
    // ShortName may have cached the name earlier without a factory, so a known name alone does not
    // mean the class was added.
    if (it != r.shortNames.end() && r.factories.count(it->second)) return it->second;
    if (it == r.shortNames.end()) it = r.shortNames.emplace(fullName, detail::ShortTypeName(fullName)).first;
    const std::string& name = it->second;
    r.factories.emplace(name, factory);
    // The callback runs unlocked: the mutex is not recursive, and a call back into the registry
    // would deadlock.
    guard.unlock();
    if (addType) addType(name);
    return name;
}

PanelFactory PanelRegistry::Find(std::string_view shortName) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    auto it = r.factories.find(shortName);
    return it == r.factories.end() ? nullptr : it->second;
}

std::vector<std::string> PanelRegistry::Names() {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    std::vector<std::string> out;
    out.reserve(r.factories.size());
    for (const auto& [name, factory] : r.factories) out.push_back(name);
    return out;
}

}  // namespace Norvane
