#pragma once
// Test support of the story tests: content files and tables written into a test world's content
// folder, and a fixture with the world.
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"
#include "testkit/WorldContent.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Norvane::storytest {

using testkit::WriteContent;
using testkit::WriteTable;
inline int LogCount(const testkit::TestWorld& world, std::string_view text) {
    int n = 0;
    for (const auto& e : world.Logs()) n += e.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

class StoryTest : public testkit::WorldTest {
protected:
    void WriteContent(const std::string& relative, std::string_view text) { storytest::WriteContent(world, relative, text); }
    void WriteTable(const std::string& container, const std::string& rows) { storytest::WriteTable(world, container, rows); }
    int LogCount(std::string_view text) const { return storytest::LogCount(world, text); }
};

}  // namespace Norvane::storytest
