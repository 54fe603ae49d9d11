/*
 * Fills a test world's content folder: text and tables share one write, while copies use the
 * throwing std::filesystem calls, so a missing source raises an exception.
 */
#include "testkit/WorldContent.h"

#include "testkit/TempDir.h"

#include <filesystem>

namespace testkit {

void WriteContent(const TestWorld& world, const std::string& relative, std::string_view text) {
    WriteFile(std::filesystem::path(world.contentPath()) / relative, text);
}

void WriteTable(const TestWorld& world, const std::string& container, std::string_view rows) {
    // Rows are pasted in unparsed: {"id":501} becomes {"TableData":[{"id":501}]}, and empty rows
    // give an empty array.
    WriteContent(world, "Data/Table/" + container + ".json", "{\"TableData\":[" + std::string(rows) + "]}");
}

void CopyContent(const TestWorld& world, const std::string& relative) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(NORVANE_CONTENT_DIR) / relative;
    const fs::path to = fs::path(world.contentPath()) / relative;
    // fs::copy does not create missing parent folders, so they must exist first.
    fs::create_directories(fs::is_directory(from) ? to : to.parent_path());
    // Merges into an existing folder: same-named files are replaced, others stay.
    fs::copy(from, to, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

}  // namespace testkit
