#pragma once
// GoogleTest fixture base: every test gets its own TestWorld.
//
//   class MailPanelTest : public testkit::WorldTest {};
//   TEST_F(MailPanelTest, Opens) { world.Step(0.1); ... }
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

namespace testkit {

class WorldTest : public ::testing::Test {
protected:
    TestWorld world;
};

}  // namespace testkit
