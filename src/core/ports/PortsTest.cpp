#include "core/ports/Ports.h"

#include "testkit/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvane {
namespace {

// A required interface, a required entry and an optional entry, as lower layers declare them.
class Greeter {
public:
    static constexpr PortInfo port{"Greeter", "upper", PortNeed::Required, {}};
    virtual ~Greeter() = default;
    virtual std::string Greet(const std::string& who) = 0;
};

struct OpenThing {
    static constexpr PortInfo port{"OpenThing", "upper", PortNeed::Required, {}};
    int id = 0;
};

struct DevTool {
    static constexpr PortInfo port{"DevTool", "devtools", PortNeed::Optional, "the button does nothing"};
    int id = 0;
};

// Counts log entries that contain the text, not occurrences within an entry, so a test can tell
// one report from two.
int LogCount(const testkit::TestWorld& world, const std::string& text) {
    int n = 0;
    for (const auto& entry : world.Logs())
        if (entry.text.find(text) != std::string::npos) ++n;
    return n;
}

class Hello final : public Greeter {
public:
    std::string Greet(const std::string& who) override { return "hello " + who; }
};

TEST(Ports, ARequiredPortInUseWithoutProviderIsAGapNamingItsProviderAndUsers) {
    testkit::TestWorld world;
    Ports::Use<Greeter>("lower");
    Ports::Use<Greeter>("other");
    Ports::Use<Greeter>("lower");  // declared twice: named once
    // Nobody provides this one either, so the single line expected below also shows that optional
    // ports are skipped.
    Ports::Use<DevTool>("lower");
    EXPECT_EQ(Ports::Gaps(), (std::vector<std::string>{
                                 "port Greeter is not provided: expected from upper, used by lower, other"}))
        << "an optional port is no gap";
    // Use has created a slot by now, but it holds no implementation, so the lookup still gives
    // null.
    EXPECT_EQ(Ports::Find<Greeter>(), nullptr);

    Ports::Provide<Greeter>("upper", std::make_shared<Hello>());
    EXPECT_TRUE(Ports::Gaps().empty());
    ASSERT_NE(Ports::Find<Greeter>(), nullptr);
    EXPECT_EQ(Ports::Get<Greeter>()->Greet("you"), "hello you");
}

TEST(Ports, EntriesRunTheProvidersCallOrAnswerFalseAndARequiredOneLogsOnce) {
    testkit::TestWorld world;
    // No Use comes before these calls: an entry without any slot answers false just like one that
    // is declared but not provided.
    EXPECT_FALSE(Ports::Call(OpenThing{1}));
    EXPECT_FALSE(Ports::Call(OpenThing{2}));
    EXPECT_FALSE(Ports::Call(DevTool{3}));
    // Two failed calls with ids 1 and 2 give one error, because the report is remembered by port
    // name and not by call.
    EXPECT_EQ(LogCount(world, "port OpenThing is not provided (expected from upper)"), 1);
    EXPECT_FALSE(world.LogContains("port DevTool")) << "an optional port's absence is its fallback, not an error";

    std::vector<int> opened;
    Ports::ProvideEntry<OpenThing>("upper", [&](const OpenThing& a) { opened.push_back(a.id); });
    EXPECT_TRUE(Ports::Call(OpenThing{4}));
    // Only id 4 arrives: calls made before the entry was provided are not queued for later.
    EXPECT_EQ(opened, (std::vector<int>{4}));
}

TEST(Ports, OnlyOneFeatureProvidesAPortAndATestsStandInReplacesIt) {
    testkit::TestWorld world;
    std::vector<std::string> heard;
    Ports::Use<OpenThing>("lower");
    Ports::ProvideEntry<OpenThing>("upper", [&](const OpenThing&) { heard.push_back("upper"); });
    Ports::ProvideEntry<OpenThing>("upper", [&](const OpenThing&) { heard.push_back("upper again"); });
    Ports::ProvideEntry<OpenThing>("intruder", [&](const OpenThing&) { heard.push_back("intruder"); });
    Ports::Call(OpenThing{});
    EXPECT_EQ(heard, (std::vector<std::string>{"upper again"})) << "the same feature installs again; another is refused";
    // The refused provider stays on record, so the start-up check fails even though calls still
    // reach the first provider.
    EXPECT_EQ(Ports::Gaps(), (std::vector<std::string>{
                                 "port OpenThing is provided by upper and by intruder: exactly one feature provides a port"}));

    Ports::StandEntry<OpenThing>([&](const OpenThing&) { heard.push_back("stand-in"); });
    Ports::ProvideEntry<OpenThing>("upper", [&](const OpenThing&) { heard.push_back("upper late"); });
    Ports::Call(OpenThing{});
    EXPECT_EQ(heard.back(), "stand-in") << "a provider installed after the stand-in leaves it in place";
}

// A second declaration that took a name already in use: the check lists would name two ports alike.
struct OpenThingElsewhere {
    // Shares only the name with OpenThing. The key comes from the type, so the two get separate
    // slots and neither counts as a conflicting provider of the other.
    static constexpr PortInfo port{"OpenThing", "elsewhere", PortNeed::Required, {}};
};

// Both ports are used and provided, which leaves the shared name as the only possible gap.
TEST(Ports, TwoDeclarationsOfOneNameAreAGap) {
    testkit::TestWorld world;
    Ports::Use<OpenThing>("lower");
    Ports::ProvideEntry<OpenThing>("upper", [](const OpenThing&) {});
    Ports::Use<OpenThingElsewhere>("lower");
    Ports::ProvideEntry<OpenThingElsewhere>("elsewhere", [](const OpenThingElsewhere&) {});
    const std::vector<std::string> gaps = Ports::Gaps();
    ASSERT_EQ(gaps.size(), 1u);
    // Only the start of the line is compared: sorting by name does not fix the order of two equal
    // names, so either provider may be mentioned first.
    EXPECT_THAT(gaps[0], ::testing::StartsWith("port OpenThing is declared twice (expected from "));
}

// The inner block ends the first world before the second begins, so what the second one sees is
// the state left after clearing.
TEST(Ports, TheEndOfATestWorldForgetsEveryPort) {
    {
        testkit::TestWorld world;
        Ports::Use<Greeter>("lower");
        Ports::Provide<Greeter>("upper", std::make_shared<Hello>());
    }
    testkit::TestWorld world;
    EXPECT_TRUE(Ports::List().empty());
    EXPECT_EQ(Ports::Find<Greeter>(), nullptr);
}

}  // namespace
}  // namespace Norvane
