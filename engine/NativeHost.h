#pragma once
// The native host application (the platform bridge): the game calls it by method name with
// text, int and bool arguments, and it calls back by method name with one text. Callbacks are
// delivered on the main thread, once per frame, in the order they arrived.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using NativeArg = std::variant<std::string, int, bool>;

class NativeHost {
public:
    virtual ~NativeHost() = default;

    // Calls a method of the host; returns the host's text answer (empty when it has none).
    virtual std::string Call(std::string_view method, const std::vector<NativeArg>& args) = 0;

    // The receiver of callbacks: (method name, text). One receiver per host.
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;
    // Main thread. Also makes sure the running runtime delivers this host's callbacks.
    void SetReceiver(Receiver receiver);

    // Queues a callback from the host (any thread); Deliver() runs the queued ones (main thread).
    virtual void Post(std::string method, std::string text) = 0;
    virtual void Deliver() = 0;

    // The process-wide host (a headless one unless a test or the program installs another).
    static NativeHost& Current();
    // Main thread. Null puts the headless host back. The host it replaces stays alive until a
    // delivery that is running has finished.
    static void Install(std::unique_ptr<NativeHost> host);
    // Main thread. Adds a frame service to the running runtime that delivers the current host's
    // callbacks once per frame; does nothing when that runtime has one already or no runtime
    // runs. Install and SetReceiver call it; the main program calls it after making its runtime.
    static void AttachToRuntime();

protected:
    Receiver receiver_;
};

}  // namespace Engine
