#pragma once
// The start-up wiring of the client: fills every hook the lower layers leave open (connection,
// core constants, dialogs, platform bridge, login flow), registers the managers whose layers do
// not register themselves, attaches the HTTP client and the native host to the runtime, and
// makes the first scene build the splash view.
//
// LocalWorld is the in-process game server and server list the program uses when no server is
// configured: a guest login is answered with a player of 8 characters, heartbeats with the
// server time, everything else with default replies.
#include <functional>
#include <memory>
#include <string>

namespace testkit {
class FakeGameServer;
class HttpTestServer;
}  // namespace testkit

namespace norvane {

struct ServerChoice {
    std::string host;       // a game server given directly ("--server"); empty: none
    int port = 0;
    std::string serverList;  // a server-list address ("--server-list"); empty: none
};

// Reports each step of the start-up on a line (null: nothing).
using StepReporter = std::function<void(const std::string& line)>;

class ClientBootstrap {
public:
    static void Install(const ServerChoice& servers, StepReporter reporter);
    // Loads the first scene (splash view and login screen follow).
    static void Start();
    // Plays the login screens as a player would: accepts the agreement, logs in as a guest and
    // enters the game; calls onInGame once the client has told the server it is loaded.
    // The caller runs AutoPlayStep once per frame (a frame service).
    static void AutoPlay(std::function<void()> onInGame);
    // One frame of the auto player (run from a frame service).
    static void AutoPlayStep();
};

class LocalWorld {
public:
    LocalWorld();
    ~LocalWorld();
    bool Start();
    int gamePort() const;
    std::string serverListUrl() const;
    testkit::FakeGameServer& game() { return *game_; }

private:
    std::unique_ptr<testkit::FakeGameServer> game_;
    std::unique_ptr<testkit::HttpTestServer> http_;
};

}  // namespace norvane
