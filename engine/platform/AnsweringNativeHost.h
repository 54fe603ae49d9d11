#pragma once
// A native host that answers each method with a set text or a handler's result and keeps
// nothing of the calls it gets: the host of the program on a machine without a phone, whose
// stand-ins (the device's camera and gallery, the test payments) answer here. A method with
// neither answers the empty text, as the headless host does.
//
//   auto host = std::make_unique<Engine::AnsweringNativeHost>();
//   host->SetAnswer("HasCameraPermission", "true");
//   host->SetHandler("Purchase", [h = host.get()](const auto&) { h->Post("PurchaseSuccess", "{...}"); return ""; });
//   Engine::NativeHost::Install(std::move(host));
#include "engine/platform/QueuedNativeHost.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A call as a handler reads it: the method and its arguments.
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

class AnsweringNativeHost : public QueuedNativeHost {
public:
    std::string Call(std::string_view method, const std::vector<NativeArg>& args) override;

    // Every later call of the method answers this text.
    void SetAnswer(std::string method, std::string answer);
    // Every later call of the method answers what the handler returns (it may Post callbacks).
    using Handler = std::function<std::string(const std::vector<NativeArg>& args)>;
    void SetHandler(std::string method, Handler handler);

private:
    std::map<std::string, std::string, std::less<>> answers_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace Engine
