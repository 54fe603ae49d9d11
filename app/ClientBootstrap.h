#pragma once
// The start-up wiring of the client: fills every hook the lower layers leave open (connection,
// core constants, dialogs, platform bridge, login flow), registers the managers whose layers do
// not register themselves, attaches the HTTP client and the native host to the runtime, and
// makes the first scene build the splash view.
//
// Without a server of its own the program plays against the local game server
// (localserver/LocalGameServer.h), whose server list it is given here.
#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Norvane {
class LocalGameServer;
}

namespace Norvane::App {

struct ServerChoice {
    std::string host;       // a game server given directly ("--server"); empty: none
    int port = 0;
    std::string serverList;  // a server-list address ("--server-list"); empty: none
    // The web service beside the game server (feedback, notice history), its address without a
    // path; empty: the addresses of the settings.
    std::string webService;
};

// Reports each step of the start-up on a line (null: nothing).
using StepReporter = std::function<void(const std::string& line)>;

class ClientBootstrap {
public:
    static void Install(const ServerChoice& servers, StepReporter reporter);
    // Loads the first scene (splash view and login screen follow).
    static void Start();
    // Plays the login screens as a player would, pressing their buttons: accepts the agreement,
    // closes the announcement page, logs in as a guest and enters the game, and plays them again
    // on every screen a restart
    // brings up; calls onInGame once the client has told the server it is loaded and the main
    // screen is shown.
    // The caller runs AutoPlayStep once per frame (a frame service).
    static void AutoPlay(std::function<void()> onInGame);
    // One frame of the auto player (run from a frame service).
    static void AutoPlayStep();
    // True once the client has told the server it is loaded (since Install).
    static bool ReachedGame();
    // True once the main screen has been shown (since Install).
    static bool MainScreenShown();
    // The first message box the auto player met before the main screen was shown (its title and
    // text), which no press of its plays past: a start that meets one has not reached the game
    // as it should (a login fetch refused, a server that cannot be reached), and onInGame is not
    // called after it. Empty while there was none.
    static const std::string& BoxBeforeMainScreen();

    // True while the client waits for the in-process server: a request, transfer or connection
    // of the client not yet answered, or an answer of the server not yet read or not yet taken.
    // What paces the clock of a client playing against it (Engine::PeerPacing).
    static bool WaitsFor(const Norvane::LocalGameServer& server);

    // Presses a button as a tap does: a click event to the object, which the button answers
    // through its onClick when it is shown and interactable. False when nothing there takes a
    // click.
    static bool Press(Engine::GameObject* button);
};

}  // namespace Norvane::App
