#pragma once
// The stored login record: login type and open id in the preferences (a compact JSON object
// {"login_type":n,"open_id":"..."} under "login record"), the authorisation code in the protected
// storage under the same key. A record written before the protected storage was used may still
// hold an "auth_code" member; reading it moves the code to the protected storage and rewrites
// the preference without it.
#include <optional>
#include <string>

namespace Norvane {

struct LoginInfo {
    int login_type = -1;
    std::string open_id;
    std::string auth_code;
};

class LoginRecord {
public:
    static constexpr const char* Key = "login record";

    // Nothing when the preference is empty, absent or unreadable.
    static std::optional<LoginInfo> Read();
    static void Write(const LoginInfo& info);
    // Empties both places.
    static void Clear();
    // The compact JSON of the preference (without the code).
    static std::string ToJson(const LoginInfo& info);
};

}  // namespace Norvane
