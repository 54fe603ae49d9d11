/*
 * Forwards each static call to the matching function or view held by the singleton, so callers
 * don't have to check whether a hook is installed. The plain getters share one helper that turns
 * an unset hook or an exception into a fallback; calls that take arguments or return nothing do
 * their own checks.
 */
#include "net/NetHooks.h"

#include "engine/Log.h"

namespace Norvane {

namespace {
// R is deduced from the fallback alone, so the type of the fallback decides the type of the
// answer.
template <class R, class F>
R Ask(const F& fn, R fallback) {
    if (!fn) return fallback;
    try {
        return fn();
    } catch (const std::exception& e) {
        Engine::Log::Error("net hook failed: {}", e.what());
    } catch (...) {
        Engine::Log::Error("net hook failed");
    }
    return fallback;
}
}  // namespace

int NetHooks::LoginStatus() { return Ask(Instance().loginStatus, 0); }
bool NetHooks::NetEncryption() { return Ask(Instance().netEncryption, false); }
bool NetHooks::SwitchLogger() { return Ask(Instance().switchLogger, false); }
void NetHooks::Reload() {
    // Works on a copy, so the callable stays alive while it runs even if the restart replaces or
    // clears the hook.
    auto fn = Instance().reload;
    if (!fn) {
        Engine::Log::Warn("restart asked but no restart is installed");
        return;
    }
    try {
        fn();
    } catch (...) {
        Engine::Log::Error("restart failed");
    }
}
std::string NetHooks::Imei() { return Ask(Instance().imei, std::string()); }
std::string NetHooks::OpenId() { return Ask(Instance().openId, std::string()); }
std::int32_t NetHooks::PlayerUid() { return Ask(Instance().playerUid, std::int32_t{0}); }
// The fallback is spelled as a 64-bit zero on purpose: a plain 0 would make R an int and cut the
// time down to it.
std::int64_t NetHooks::CurrentServerTime() { return Ask(Instance().currentServerTime, std::int64_t{0}); }
void NetHooks::SetServerTime(std::int64_t serverTime, double receivedAt) {
    if (auto& fn = Instance().setServerTime) fn(serverTime, receivedAt);
}
std::optional<ErrorCodeRow> NetHooks::ErrorRow(int code) {
    auto& fn = Instance().errorRow;
    if (!fn) return std::nullopt;
    try {
        return fn(code);
    } catch (...) {
        Engine::Log::Error("error-code lookup failed for {}", code);
        return std::nullopt;
    }
}
void NetHooks::ShowMessageBox(const std::string& title, const std::string& text, std::function<void()> onClose) {
    // The local pointer keeps the box alive during Show. Without a box, onClose is not run.
    if (auto box = Instance().messageBox) {
        box->Show(title, text, std::move(onClose));
    } else {
        Engine::Log::Warn("message box not available: {}", text);
    }
}
void NetHooks::SetMask(bool shown) {
    if (auto v = Instance().waitMask) v->SetMask(shown);
}
void NetHooks::SetBgMask(bool shown) {
    if (auto v = Instance().waitMask) v->SetBgMask(shown);
}

}  // namespace Norvane
