#pragma once
// A native host for tests: it keeps every call with its arguments, answers each method with a
// scripted text (or a handler's result) and lets the test post callbacks as the host would.
//
//   auto host = std::make_unique<Engine::RecordingNativeHost>();
//   auto* h = host.get();
//   Engine::NativeHost::Install(std::move(host));
//   h->SetAnswer("GetChannel", "huawei");
//   h->SetHandler("Login", [h](const auto&) { h->Post("LoginSuccess", "{...}"); return ""; });
#include "engine/platform/QueuedNativeHost.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct NativeCall {
    std::string method;
    std::vector<NativeArg> args;

    // Argument i as written: a text as it is, an int in decimal, a bool as "true" or "false";
    // empty when there is no argument i.
    std::string Text(std::size_t i) const;
    // Argument i when it has that type; the default otherwise.
    int Int(std::size_t i, int fallback = 0) const;
    bool Bool(std::size_t i, bool fallback = false) const;
};

class RecordingNativeHost final : public QueuedNativeHost {
public:
    std::string Call(std::string_view method, const std::vector<NativeArg>& args) override;

    // Every later call of the method answers this text.
    void SetAnswer(std::string method, std::string answer);
    // Every later call of the method answers what the handler returns (it may Post callbacks).
    using Handler = std::function<std::string(const std::vector<NativeArg>& args)>;
    void SetHandler(std::string method, Handler handler);

    const std::vector<NativeCall>& calls() const { return calls_; }
    std::vector<NativeCall> CallsTo(std::string_view method) const;
    std::size_t CallCount(std::string_view method) const;
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<NativeCall> calls_;
    std::map<std::string, std::string, std::less<>> answers_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace Engine
