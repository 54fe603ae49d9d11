#pragma once
// A native host for tests: it keeps every call with its arguments, answers each method with a
// scripted text (or a handler's result) and lets the test post callbacks as the host would. The
// record grows with every call, so it stays in the tests (the program's host is
// AnsweringNativeHost, which keeps none).
//
//   auto host = std::make_unique<Engine::RecordingNativeHost>();
//   auto* h = host.get();
//   Engine::NativeHost::Install(std::move(host));
//   h->SetAnswer("GetChannel", "huawei");
//   h->SetHandler("Login", [h](const auto&) { h->Post("LoginSuccess", "{...}"); return ""; });
#include "engine/platform/AnsweringNativeHost.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class RecordingNativeHost final : public AnsweringNativeHost {
public:
    std::string Call(std::string_view method, const std::vector<NativeArg>& args) override;

    const std::vector<NativeCall>& calls() const { return calls_; }
    std::vector<NativeCall> CallsTo(std::string_view method) const;
    std::size_t CallCount(std::string_view method) const;
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<NativeCall> calls_;
};

}  // namespace Engine
