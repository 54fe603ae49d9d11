/*
 * Read takes the type and open id from the preference and the code from the protected storage, and
 * calls Write itself when it meets an old record, so a read can change both places. The preference
 * alone decides whether a record exists: while it is empty, Read returns before it looks at the
 * stored code.
 */
#include "net/login/LoginRecord.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ProtectedStorage.h"

#include <nlohmann/json.hpp>

namespace Norvane {

std::string LoginRecord::ToJson(const LoginInfo& info) {
    nlohmann::ordered_json j;
    j["login_type"] = info.login_type;
    j["open_id"] = info.open_id;
    return j.dump();
}

std::optional<LoginInfo> LoginRecord::Read() {
    const std::string text = Engine::Preferences::GetString(Key);
    if (text.empty()) return std::nullopt;
    // With exceptions turned off, broken text gives a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Engine::Log::Warn("the stored login record cannot be read; it is ignored");
        return std::nullopt;
    }
    LoginInfo info;
    auto type = j.find("login_type");
    // A missing or wrongly typed member keeps its default, so {} reads as type -1 with an empty
    // open id.
    if (type != j.end() && type->is_number_integer()) info.login_type = type->get<int>();
    auto open = j.find("open_id");
    if (open != j.end() && open->is_string()) info.open_id = open->get<std::string>();
    info.auth_code = Engine::ProtectedStorage::GetString(Key);
    auto legacy = j.find("auth_code");
    if (legacy != j.end()) {
        // A code already in the protected storage wins over the old member.
        if (info.auth_code.empty() && legacy->is_string()) info.auth_code = legacy->get<std::string>();
        // Move the code out of the plain preferences.
        Write(info);
    }
    return info;
}

void LoginRecord::Write(const LoginInfo& info) {
    // The code goes first, so a move cut short between the two calls still leaves the old member
    // to read again.
    Engine::ProtectedStorage::SetString(Key, info.auth_code);
    Engine::Preferences::SetString(Key, ToJson(info));
}

void LoginRecord::Clear() {
    Engine::Preferences::SetString(Key, "");
    Engine::ProtectedStorage::DeleteKey(Key);
}

}  // namespace Norvane
