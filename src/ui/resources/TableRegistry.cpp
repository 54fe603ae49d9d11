/*
 * Keeps the reset functions and the retired models in one process-wide state, and scans the table
 * folder for empty files without using that state. ResetAll runs the resets and then destroys the
 * retired models; the resets stay registered for the next call.
 */
#include "ui/resources/TableRegistry.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "ui/resources/PathHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Norvane {
namespace {

struct RegistryState {
    std::vector<TableRegistry::ResetFn> resets;
    std::vector<std::unique_ptr<TableModelBase>> retired;
};

RegistryState& TheRegistry() {
    // Built on the first call, so an Add during static initialization finds it ready.
    static RegistryState state;
    return state;
}

}  // namespace

void TableRegistry::Add(ResetFn reset) {
    auto& r = TheRegistry().resets;
    if (std::find(r.begin(), r.end(), reset) == r.end()) r.push_back(reset);
}

void TableRegistry::Retire(std::unique_ptr<TableModelBase> model) {
    if (model) TheRegistry().retired.push_back(std::move(model));
}

void TableRegistry::ResetAll() {
    // A copy, since a reset that calls Add could reallocate the list and invalidate the iterators.
    auto resets = TheRegistry().resets;
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    // Comes last, so that models retired by the resets go too.
    TheRegistry().retired.clear();
}

namespace {
// Accessors live for the whole process (a restart keeps them); a fresh test world does not.
const bool kTablesResetRegistered = Engine::StaticState::Register(&TableRegistry::ResetAll);
}  // namespace

void TableRegistry::ReportEmpty(std::string_view path) {
    Engine::Log::Error("The table file {} is empty: the table has no rows", path);
}

std::vector<std::string> TableRegistry::ReportEmptyFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> empty;
    const fs::path bundled = fs::path(Engine::Application::contentPath()) / "Data" / "Table";
    const fs::path updated = fs::path(PathHelper::AppRemoteDocPath()) / "Data" / "Table";
    std::error_code ec;
    for (fs::directory_iterator it(bundled, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        if (file.extension() != ".json" || !it->is_regular_file(ec) || it->file_size(ec) != 0 || ec) continue;
        std::error_code other;
        // On failure file_size returns the largest value, also above 0, so only the test of other
        // rules out a missing update.
        if (fs::file_size(updated / file.filename(), other) > 0 && !other) continue;
        empty.push_back("Data/Table/" + file.stem().string());
    }
    // Directory order is unspecified; sorting makes the log and the result repeatable.
    std::sort(empty.begin(), empty.end());
    for (const std::string& table : empty) ReportEmpty(table);
    return empty;
}

}  // namespace Norvane
