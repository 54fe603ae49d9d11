/*
 * Keeps the reset functions of the table accessors and the models they have retired, and clears
 * both sides when the engine resets its static state.
 */
#include "tables/TableRegistry.h"
#include "tables/TableEnvironment.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

#include <algorithm>
#include <vector>

namespace Norvane {
namespace {

struct RegistryState {
    std::vector<TableRegistry::ResetFn> resets;
    std::vector<std::unique_ptr<TableModelBase>> retired;
};

RegistryState& TheRegistry() {
    static RegistryState state;
    return state;
}

}  // namespace

void TableRegistry::Add(ResetFn reset) {
    auto& r = TheRegistry().resets;
    // A function registered twice still runs once per reset.
    if (std::find(r.begin(), r.end(), reset) == r.end()) r.push_back(reset);
}

void TableRegistry::Retire(std::unique_ptr<TableModelBase> model) {
    if (model) TheRegistry().retired.push_back(std::move(model));
}

void TableRegistry::ResetAll() {
    // Iterates over a copy, since a reset that calls Add could reallocate the list. Resets run in
    // reverse order of registration.
    auto resets = TheRegistry().resets;
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    // Cleared after the resets, so models retired during this pass are released too.
    TheRegistry().retired.clear();
    TableEnvironment::Reset();
}

namespace {
// Accessors live for the whole process (a restart keeps them); a fresh test world does not.
const bool kTablesResetRegistered = Engine::StaticState::Register(&TableRegistry::ResetAll);
}  // namespace

void TableRegistry::ReportEmpty(std::string_view path) {
    Engine::Log::Error("The table file {} is empty: the table has no rows", path);
}

}  // namespace Norvane
