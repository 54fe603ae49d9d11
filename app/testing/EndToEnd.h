#pragma once
// End-to-end tests of the whole client: the program's own wiring (ClientBootstrap) in-process
// against the local game server and the shipped content, driven through the console as a player
// would, on a manual clock. Every feature has one such test (app/e2e/<Feature>EndToEndTest.cpp):
//
//   Norvane::App::EndToEnd e2e;                                   // server, wiring, first scene
//   ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();  // agreement, guest login, enter
//   const std::string out = e2e.Run("click mailBtn\nstep 1\n");
//   EXPECT_NE(out.find("screen MailPanel"), std::string::npos) << out;
//   EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetMailList>(), 1u);
//   EXPECT_TRUE(e2e.server().WithState([](Norvane::LocalServerState& s) { return ...; }));
//
// Game time runs at full speed, except while the client waits for one of the local peers (a
// request without its reply, an HTTP transfer, a connection being made): then game time stands
// still while frames go on and real time is given to the peer's threads, so nothing the game
// times (a watchdog, the wait mask) sees how busy the machine is. A wait that goes on for kMaxPeerWait real seconds lets game time run again (a test of
// the watchdog holds replies on purpose). The logs are captured (world().Logs()).
//
// The local server keeps the player in a store of its own (a temporary folder of the harness, so
// nothing leaks between tests): Restart keeps it running as it is, RestartProgram stops and
// starts it again on that store, as quitting the program and starting it again does. Its time
// is the game's, as in the program: it starts at kStartTime and moves with the world's clock
// (ServerClock.h), so a road's days and countdowns never depend on the date or the machine.
//
// Every road is also checked for content it lacked (ContentCheck.h): a text, row, template,
// resource or texture the shipped content does not have, a picture shown by a sprite the content
// lacks (ShownPictures.h), or a request the local server has no module for. And every tap and drag of Run and Session must reach what it names: an answer
// "error: PATH is covered by PATH" or "error: PATH cannot be hit: ..." is a problem of the road
// (a road that shows a cover on purpose runs those commands through Try). Every screen a road
// lets settle on top is checked control by control (ScreenReach.h) as the road shows it, with
// its lists filled and its scene loaded: before each click, drag or typed text of Run and
// Session and after each step. What is found goes to the reporter (app_tests fails the test with
// it). A road can check a screen it names the same way with ExpectAllReachable.
#include "app/ConsoleFrontEnd.h"
#include "localserver/LocalGameServer.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::App {

class EndToEnd {
public:
    static constexpr double kMaxPeerWait = testkit::TestWorld::kMaxPeerWait;
    // The server's time when a road begins: 2026-12-05 12:00:00 in the server's zone (UTC+8),
    // the 5th, a Saturday, at midday.
    static constexpr std::int64_t kStartTime = 1796443200;
    // The big map is wider than the screen: its west places (the garden, the flats) come into
    // reach when a finger drags it to the right, its east places (the park, the high street)
    // when it drags it to the left. Console commands for the open map, as a player does them.
    static constexpr const char* kDragMapRight =
        "drag BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1003/sceneBtn UIRoot/Canvas/Level1/BigMapPanel/right\n"
        "step 2\n";
    static constexpr const char* kDragMapLeft =
        "drag BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1004/sceneBtn UIRoot/Canvas/Level1/BigMapPanel/left\n"
        "step 2\n";

    struct Options {
        Options(std::string content = {}, bool begin = true, std::string noticeUrl = {})
            : content(std::move(content)), begin(begin), noticeUrl(std::move(noticeUrl)) {}
        // The built-in content; empty: the checkout's content/ folder.
        std::string content;
        // Install the wiring and load the first scene at once (off: call Begin()).
        bool begin = true;
        // The announcement page the server list names; empty: the sample data's (none).
        std::string noticeUrl;
    };

    EndToEnd();
    explicit EndToEnd(Options options);
    ~EndToEnd();
    EndToEnd(const EndToEnd&) = delete;
    EndToEnd& operator=(const EndToEnd&) = delete;

    // Installs the program's wiring against the local server and loads the first scene (once);
    // false when the server did not start (server().failure() says why).
    bool Begin();
    // Stops the client as a stopped process would stop (nothing of it is left but what it had
    // written to its data folder at that moment) and starts it again in a new test world on that
    // folder, against the same server, which keeps its state. `beforeBegin` runs in the new world
    // before the wiring is installed (where a test installs its platform stand-ins); then Begin.
    bool Restart(const std::function<void()>& beforeBegin = {});
    // Quits the program and starts it again: the client as Restart stops it, and the local server
    // stopped and started on its store, so only what both had written stays.
    bool RestartProgram(const std::function<void()>& beforeBegin = {});

    // Where the problems of a road go (its content, ContentCheck.h, and its taps); unset:
    // standard error.
    using ContentReporter = std::function<void(const std::vector<std::string>& problems)>;
    static void SetContentReporter(ContentReporter reporter);
    // For a road whose subject is a content problem: while it lives, what roads report is kept in
    // found() instead of going to the reporter that was set, which it puts back at its end.
    class CollectedProblems {
    public:
        CollectedProblems();
        ~CollectedProblems();
        CollectedProblems(const CollectedProblems&) = delete;
        CollectedProblems& operator=(const CollectedProblems&) = delete;
        const std::vector<std::string>& found() const { return found_; }

    private:
        ContentReporter before_;
        std::vector<std::string> found_;
    };

    // Runs console commands, one a line, each echoed after the prompt as the program does with
    // piped input; returns what the console printed for them.
    std::string Run(std::string_view commands);
    // Run for commands whose taps are meant not to get through (a mask that blocks them): their
    // "covered" and "cannot be hit" answers are not problems of the road.
    std::string Try(std::string_view commands);
    // Reads the standing-picture dialogue on screen to its end as a player does: a tap on the box
    // moves the lines on, where the player is asked the first answer is tapped, and a reward box
    // the dialogue pays on its way (which comes over it) is closed first; while anything else is
    // over the box (the box going, a passing bar) the player waits. Stops when the dialogue
    // has closed or after maxTaps taps; returns what the console printed on the way. A reward
    // box is closed once its cells have come out; `box`, when given, is handed its listing.
    std::string TapThroughDialogue(int maxTaps = 40, const std::function<void(const std::string& listing)>& box = {});
    // Checks the screen as the road shows it now: `screen` (a class name) is shown and a tap at
    // the centre of each of its shown, interactable controls reaches that control (ScreenReach.h;
    // under another screen its controls are covered). What fails goes to the reporter, as a tap
    // of the road that does not get through. Returns the number of controls checked (0: the
    // screen has none to tap, a mask or a passing tip).
    std::size_t ExpectAllReachable(std::string_view screen);
    // The whole console session of `commands` as the program prints it: the greeting, the
    // first screen, each command with its answer, "bye".
    std::string Session(std::string_view commands);

    // Plays the start as the unattended program does (agreement, guest login, enter) until the
    // client has told the server it is loaded with the main scene and the main screen shown;
    // false when that does not happen within maxGameSeconds (Transcript() and steps() tell how
    // far it got).
    bool ReachMainScene(double maxGameSeconds = 60);
    // Runs frames until done() holds or maxGameSeconds of game time have passed.
    bool StepUntil(const std::function<bool()>& done, double maxGameSeconds);
    // Runs frames until the screen of that class name is open (UIMgr), or maxGameSeconds passed.
    bool StepUntilOpen(std::string_view screen, double maxGameSeconds);
    void Step(double seconds);

    Norvane::LocalGameServer& server() { return server_; }
    testkit::TestWorld& world() { return *world_; }
    ConsoleFrontEnd& console() { return *console_; }
    // The start-up steps reported so far ("splash", "guest login", ...).
    const std::vector<std::string>& steps() const { return steps_; }
    // Everything the console printed so far.
    std::string Transcript() const { return out_.str(); }
    // The object at a console path (from a scene root, else below the top screen), or nullptr.
    Engine::GameObject* Find(std::string_view path) const;

private:
    void Pace(double nextFrame);

    void MakeClient();
    // Hands the content problems of the world's road so far to the reporter.
    void CheckContent();
    // Reports the taps that did not reach what they named in `answer` (to `command`).
    static void CheckTaps(std::string_view command, std::string_view answer);
    // A screen has settled on top where the road acts on it (before a click, a drag or a typed
    // text) and where the road has let the game run (after a step).
    static bool SettlesBefore(std::string_view line);
    static bool SettlesAfter(std::string_view line);
    // Reports each control of the top screen a tap does not reach (ScreenReach.h), once a road.
    void CheckTopScreen(std::string_view command);
    // Reports each shown picture whose sprite the content lacks (ShownPictures.h), once a road.
    void CheckShownPictures(std::string_view command);
    std::string Play(std::string_view commands, bool checkTaps);

    std::string content_;
    std::unique_ptr<testkit::TestWorld> world_;
    testkit::TempDir serverFolder_{"norvane-e2e-server"};
    Norvane::LocalGameServer server_;
    std::size_t checkedOutput_ = 0;  // the transcript checked up to here
    std::ostringstream out_;
    std::unique_ptr<ConsoleFrontEnd> console_;
    std::vector<std::string> steps_;
    std::set<std::string> reported_;  // the reach problems of the road reported so far
    std::set<std::string> picturesSeen_;  // the sprites of shown pictures looked up so far
    const Norvane::UIPanel* lastChecked_ = nullptr;  // the screen checked last, and in which frame
    std::int64_t lastCheckedFrame_ = -1;
    bool begun_ = false;
};

}  // namespace Norvane::App
