/*
 * Checks the search for dotted addresses with a table of texts, then runs the resolving methods on
 * an address, on "localhost" and on an unknown name. The results need no network, because LookUp
 * answers from literals and one fixed name. The "localhost" expectations follow OSSupportsIPv6, so
 * the test suits systems with and without IPv6.
 */
#include "devtools/framework/utils/Ipv6Helper.h"

#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class Ipv6HelperTest : public testkit::WorldTest {};

TEST_F(Ipv6HelperTest, FindsDottedAddressesAnywhereInATextAsThePatternDoes) {
    struct Case {
        const char* text;
        bool address;
    } cases[] = {
        {"10.0.0.1", true},
        {"http://192.168.1.20:8888/x", true},
        {"999.1.1.1", true},  // the pattern checks digits, not ranges
        {"1.2.3.4.5", true},
        {"1.2.3", false},
        {"1.2.3.", false},
        {"1234.1.1.1", false},
        {"1.2.3.4567", false},
        {"a1.2.3.4", false},
        {"1.2.3.4a", false},
        {"x 1.2.3.4a 5.6.7.8", true},
        {"game.example.net", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Ipv6Helper::IsIpAddress(c.text), c.address) << c.text;
}

TEST_F(Ipv6HelperTest, AnAddressStaysAsItIsAndANameResolvesOnlyWhenKnown) {
    std::string host;
    // Starts at the family that is not expected, so the IPv4 check below shows that the call wrote
    // it.
    AddressFamily family = AddressFamily::IPv6;
    Ipv6Helper::GetIpAddressInfo("10.0.0.1", host, family);
    EXPECT_EQ(host, "10.0.0.1");
    EXPECT_EQ(family, AddressFamily::IPv4);
    EXPECT_EQ(Ipv6Helper::GetIPv6("10.0.0.1"), "10.0.0.1&&ipv4");
    Ipv6Helper::GetIpType("10.0.0.1", host, family);
    EXPECT_EQ(host, "10.0.0.1");
    EXPECT_EQ(family, AddressFamily::IPv4);

    // localhost has both families; the IPv6 one wins where the system has IPv6.
    Ipv6Helper::GetIpAddressInfo("localhost", host, family);
    if (Ipv6Helper::OSSupportsIPv6()) {
        EXPECT_EQ(host, "::1");
        EXPECT_EQ(family, AddressFamily::IPv6);
    } else {
        EXPECT_EQ(host, "127.0.0.1");
        EXPECT_EQ(family, AddressFamily::IPv4);
    }
    EXPECT_EQ(Ipv6Helper::GetIpAddress("localhost", AddressFamily::IPv4), "127.0.0.1");
    // The literal yields a single IPv4 entry, so asking for IPv6 is empty whether or not the
    // system has IPv6.
    EXPECT_EQ(Ipv6Helper::GetIpAddress("10.0.0.1", AddressFamily::IPv6), "");
    EXPECT_EQ(Ipv6Helper::GetIpAddress("", AddressFamily::IPv4), "");

    // A name nobody here knows keeps the text.
    world.ClearLogs();
    Ipv6Helper::GetIpAddressInfo("game.example.net", host, family);
    EXPECT_EQ(host, "game.example.net");
    // The localhost call may have left IPv6 in this variable, so the check also covers the reset
    // to IPv4.
    EXPECT_EQ(family, AddressFamily::IPv4);
    // The log was emptied just before the call, so the message has to come from this failed
    // lookup.
    EXPECT_TRUE(world.LogContains("Can't get IP address"));
}

}  // namespace
}  // namespace Norvane
