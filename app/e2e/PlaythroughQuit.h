#pragma once
// A quit in the middle of a road: the program quit and started again on the same data folder,
// the player entering from the login screen, and a snapshot of the road's screens that notes the
// server's time of each reading, so that what they show after the quit is compared with what
// they showed before by the time that passed (ScreenSnapshot.h).
#include "app/e2e/PlaythroughEndToEnd.h"

#include "app/DeviceHost.h"
#include "engine/Application.h"

#include <string>

namespace Norvane::App::playthrough {

// A snapshot read on the server's clock.
inline ScreenSnapshot OnTheClock(EndToEnd& e2e) {
    return ScreenSnapshot([&e2e] { return e2e.server().clock().Now(); });
}

// Quits and starts the program again; the login screen logs in with the guest's record by itself
// and the player enters. What the console printed; a start or a login screen that does not come
// fails the road.
inline std::string QuitAndEnter(EndToEnd& e2e) {
    if (!e2e.RestartProgram([] { DeviceHost::Install(Engine::Application::persistentDataPath()); })) {
        ADD_FAILURE() << "the program did not start again: " << e2e.server().failure();
        return {};
    }
    std::string out = e2e.Run("step 3");
    EXPECT_FALSE(ButtonEndingIn(out, "LoginPanel/enterButton").empty()) << out << "\nthe login screen after the quit";
    return out + e2e.Run("click enterButton\nstep 8");
}

// The road's screens read by `read` (from the main screen, and back to it) before a quit within
// the road and again after it, the player entered anew: what they list otherwise than the time
// passed allows (Differences), "" when nothing. The main screen must come after the entry.
template <class Read>
std::string ReadOverAQuit(EndToEnd& e2e, Read read) {
    ScreenSnapshot before = OnTheClock(e2e);
    read(before);
    EXPECT_FALSE(before.entries().empty()) << "the road's screens listed nothing to compare";
    const std::string out = QuitAndEnter(e2e);
    if (!e2e.StepUntil([] { return OnTop("MainPanel"); }, 20)) {
        ADD_FAILURE() << out << e2e.Run("screens") << "\nthe main screen after the quit";
        return "\n  (the main screen did not come after the quit)";
    }
    ScreenSnapshot after = OnTheClock(e2e);
    read(after);
    return Differences(before, after);
}

}  // namespace Norvane::App::playthrough
