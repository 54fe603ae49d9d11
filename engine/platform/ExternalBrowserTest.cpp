/*
 * Checks the order of kept addresses, the skipped empty one, the log line and the reset between
 * worlds.
 */
#include "engine/platform/ExternalBrowser.h"

#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ExternalBrowserTest, KeepsTheAddressesInOrderAndIgnoresAnEmptyOne) {
    {
        // Scoped so that this world is destroyed before the next one is made; the list itself is
        // process-wide.
        testkit::TestWorld world;
        ExternalBrowser::Open("https://forum.example/a");
        ExternalBrowser::Open("");
        ExternalBrowser::Open("https://forum.example/b");
        EXPECT_EQ(ExternalBrowser::opened(), (std::vector<std::string>{"https://forum.example/a", "https://forum.example/b"}));
        EXPECT_TRUE(world.LogContains("external browser: https://forum.example/a"));
    }
    testkit::TestWorld next;  // a new world starts with nothing opened
    EXPECT_TRUE(ExternalBrowser::opened().empty());
}

}  // namespace
}  // namespace Engine
