#pragma once
// Test support of the story tests: a test world whose content folder the test fills with
// documents and tables.
#include "engine/Log.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Norvane::storytest {

class StoryTest : public testkit::WorldTest {
protected:
    // A built-in content file ("Data/SPDialog/5.json").
    void WriteContent(const std::string& relative, std::string_view text) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / relative, text);
    }
    // A built-in table: {"TableData": [rows]}.
    void WriteTable(const std::string& container, const std::string& rows) {
        WriteContent("Data/Table/" + container + ".json", "{\"TableData\":[" + rows + "]}");
    }
    std::string PersistentFile(const std::string& relative) const {
        return (std::filesystem::path(world.persistentPath()) / relative).string();
    }
    int LogCount(std::string_view text) const {
        int n = 0;
        for (const auto& e : world.Logs()) n += e.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

}  // namespace Norvane::storytest
