#pragma once
// The payments of the program's --store option, for playing purchases without a phone: a test
// store (Engine::TestStore) that answers every purchase by itself on the next frame, keeping its
// unfinished purchases in "<data folder>/test-store.json" as a device's store keeps them across
// runs, and a platform host whose payment channels answer alike (and which keeps the device's
// camera, gallery and share answers of DeviceHost). Without the option the program keeps the
// headless store, which refuses, and the device host, whose payment channels refuse too.
//
//   approve   the store takes the payment; a channel reports success (a trade id of its own)
//   fail      the payment is declined
//   cancel    the player cancels
//   pending   the store defers the payment; a channel never answers
#include <string>
#include <string_view>

namespace Norvane::App {

enum class StoreAnswer { None, Approve, Fail, Cancel, Pending };

// "approve", "fail", "cancel" or "pending"; false for anything else.
bool ParseStoreAnswer(std::string_view text, StoreAnswer& out);

class TestPayments {
public:
    static constexpr const char* kStateFile = "test-store.json";
    // Installs the test store and host (main thread, with the runtime made); nothing for None.
    static void Install(StoreAnswer answer, const std::string& dataFolder);
    // Puts the headless store and host back after a run that installed them.
    static void Uninstall(StoreAnswer answer);
};

}  // namespace Norvane::App
