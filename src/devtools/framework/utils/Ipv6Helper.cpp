/*
 * Turns a host text into a connection address and its family along two branches. GetIpAddressInfo
 * asks IsIpAddress first: a text with a dotted address goes through GetIpType, which splits the
 * tagged text made by GetIPv6, and other text goes through GetIpAddress, which filters the LookUp
 * results by family, IPv6 before IPv4. The out-parameters get their fallback values first, so an
 * early return still leaves them set. The one piece of kept state is the cached answer of
 * OSSupportsIPv6.
 */
#include "devtools/framework/utils/Ipv6Helper.h"

#include "engine/ComponentTypes.h"
#include "engine/Log.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <exception>

namespace Norvane {

void Ipv6Helper::RegisterType() {
    // The name is checked first, so a repeated call adds no second entry.
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<Ipv6Helper>(kTypeName);
}

std::string Ipv6Helper::GetIPv6(const std::string& host) { return host + "&&ipv4"; }

namespace {

// std::isalnum is undefined for negative values other than EOF, so bytes above 127 must go through
// unsigned char.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Four groups of one to three digits joined by dots, starting at `at`, ending at a word boundary.
bool DottedQuadAt(const std::string& s, std::size_t at) {
    std::size_t i = at;
    for (int group = 0; group < 4; ++group) {
        std::size_t run = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++run;
        // The run is counted whole before it is judged: "1234" counts 4 and fails instead of
        // matching as "123".
        if (run < 1 || run > 3) return false;
        if (group < 3) {
            if (i >= s.size() || s[i] != '.') return false;
            ++i;
        }
    }
    // A dot after the fourth group is a boundary too, so "1.2.3.4.5" matches through its first
    // four groups.
    return i == s.size() || !IsWordChar(s[i]);
}

}  // namespace

// The pattern \b\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}\b anywhere in the text. A run of digits can only
// be followed by a dot or end the address when it is taken whole, so matching the runs whole is
// the pattern's whole search.
bool Ipv6Helper::IsIpAddress(const std::string& data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!IsDigit(data[i]) || (i > 0 && IsWordChar(data[i - 1]))) continue;
        if (DottedQuadAt(data, i)) return true;
    }
    return false;
}

void Ipv6Helper::GetIpType(const std::string& serverIp, std::string& newServerIp, AddressFamily& ipType) {
    ipType = AddressFamily::IPv4;
    newServerIp = serverIp;
    try {
        const std::string s = GetIPv6(serverIp);
        if (s.empty()) return;
        const auto split = s.find("&&");
        if (split == std::string::npos) return;
        const std::string first = s.substr(0, split);
        std::string second = s.substr(split + 2);
        // Keeps the text up to the next "&&"; without one, find gives npos and substr keeps
        // everything.
        second = second.substr(0, second.find("&&"));
        if (second == "ipv6") {
            newServerIp = first;
            ipType = AddressFamily::IPv6;
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("GetIPv6 error: {}", e.what());
    }
}

bool Ipv6Helper::OSSupportsIPv6() {
    // The probe runs once, on the first call, and its answer holds for the rest of the process,
    // even if the network setup changes later.
    static const bool supported = [] {
        const int fd = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }();
    return supported;
}

std::vector<std::pair<AddressFamily, std::string>> Ipv6Helper::LookUp(const std::string& hostName) {
    std::vector<std::pair<AddressFamily, std::string>> out;
    unsigned char bytes[16];
    // INET6_ADDRSTRLEN leaves room for the longest text of either family, as the 16 bytes do for
    // either binary form.
    char text[INET6_ADDRSTRLEN];
    if (::inet_pton(AF_INET, hostName.c_str(), bytes) == 1) {
        if (::inet_ntop(AF_INET, bytes, text, sizeof text)) out.emplace_back(AddressFamily::IPv4, text);
        return out;
    }
    if (::inet_pton(AF_INET6, hostName.c_str(), bytes) == 1) {
        if (::inet_ntop(AF_INET6, bytes, text, sizeof text)) out.emplace_back(AddressFamily::IPv6, text);
        return out;
    }
    std::string lower = hostName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "localhost") {
        out.emplace_back(AddressFamily::IPv6, "::1");
        out.emplace_back(AddressFamily::IPv4, "127.0.0.1");
    }
    return out;
}

std::string Ipv6Helper::GetIpAddress(const std::string& hostName, AddressFamily af) {
    // Without system IPv6, "localhost" gives nothing here for IPv6, and GetIpAddressInfo goes on
    // to ask for IPv4.
    if ((af == AddressFamily::IPv6 && !OSSupportsIPv6()) || hostName.empty()) return {};
    std::string found;
    for (const auto& [family, address] : LookUp(hostName))
        if (family == af) found = address;
    return found;
}

void Ipv6Helper::GetIpAddressInfo(const std::string& host, std::string& connectionHost, AddressFamily& convertedFamily) {
    connectionHost = host;
    convertedFamily = AddressFamily::IPv4;
    if (IsIpAddress(host)) {
        std::string address;
        AddressFamily family = AddressFamily::IPv4;
        GetIpType(host, address, family);
        if (!address.empty()) {
            connectionHost = address;
            convertedFamily = family;
        }
        return;
    }
    std::string address = GetIpAddress(host, AddressFamily::IPv6);
    if (!address.empty()) {
        convertedFamily = AddressFamily::IPv6;
    } else {
        address = GetIpAddress(host, AddressFamily::IPv4);
    }
    if (!address.empty()) {
        connectionHost = address;
    } else {
        Engine::Log::Error("Can't get IP address");
    }
}

}  // namespace Norvane
