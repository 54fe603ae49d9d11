#include "localserver/ServerModule.h"

#include <algorithm>

namespace Norvane {
namespace {

// Filled during static initialisation (before main) and only read afterwards.
std::vector<ServerModules::Entry>& Registered() {
    static std::vector<ServerModules::Entry> modules;
    return modules;
}

}  // namespace

bool ServerModules::Add(const char* name, SetupFunction setup) {
    Registered().push_back({name, setup});
    return true;
}

std::vector<ServerModules::Entry> ServerModules::All() {
    std::vector<Entry> all = Registered();
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return all;
}

}  // namespace Norvane
