#pragma once
// The address to connect to for a host text, and its family. A text holding a dotted IPv4
// address is used as it is (IPv4, no lookup); otherwise the last IPv6 address of the host's
// lookup is taken, else its last IPv4 address, else the text itself ("Can't get IP address" is
// logged). This build asks no name server: a lookup knows address literals and "localhost"
// (::1 and 127.0.0.1) only. A scene component with static operations. Built in developer builds
// only.
#include "engine/Component.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvane {

enum class AddressFamily { IPv4, IPv6 };

class Ipv6Helper : public Engine::Component {
public:
    static constexpr std::string_view kTypeName = "Ipv6Helper";
    static void RegisterType();

    // The host followed by "&&ipv4".
    static std::string GetIPv6(const std::string& host);
    // Whether the text holds a dotted IPv4 address anywhere.
    static bool IsIpAddress(const std::string& data);
    static void GetIpType(const std::string& serverIp, std::string& newServerIp, AddressFamily& ipType);
    // The text of the last address of that family for the host; empty when there is none, the
    // name is empty, or IPv6 is asked for and the system has none.
    static std::string GetIpAddress(const std::string& hostName, AddressFamily af);
    static void GetIpAddressInfo(const std::string& host, std::string& connectionHost, AddressFamily& convertedFamily);

    // Whether the system can open IPv6 sockets.
    static bool OSSupportsIPv6();
    // The addresses a lookup of the name gives, in order.
    static std::vector<std::pair<AddressFamily, std::string>> LookUp(const std::string& hostName);
};

}  // namespace Norvane
