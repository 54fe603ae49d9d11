// A normal start to the main screen writes no warning: screens shown and hidden, template paths,
// a burst of login packets and the replies to requests sent without a continuation are routine,
// so a warning on standard error always means something is wrong.
#include "app/testing/EndToEnd.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvane::App {
namespace {

TEST(QuietStartEndToEndTest, TheRoadToTheMainScreenWritesNoWarning) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene());
    std::string warnings;
    for (const auto& line : e2e.world().Logs())
        if (line.level >= Engine::LogLevel::Warn) warnings += line.text + "\n";
    EXPECT_TRUE(warnings.empty()) << warnings;
}

}  // namespace
}  // namespace Norvane::App
