#pragma once
// A fresh engine for one test: a Runtime on a manual clock, temporary persistent-data, content
// and hot-update folders set into the application settings, and the log captured (console off).
// Destroying the world tears the runtime down, disposes every singleton, resets the engine's
// static state and removes the folders, so no state leaks from one test into the next.
//
//   testkit::TestWorld world;
//   auto* go = Engine::GameObject::Create("panel");
//   world.Step(0.5);            // 30 frames of 1/60 s
//   EXPECT_TRUE(world.LogContains("opened"));
//   world.Click("Canvas/Panel/OkButton");   // a real tap on the object's centre
//   world.Press(panel->gameObject(), "guestBtn");  // a click delivered to the object itself
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Runtime.h"
#include "testkit/TempDir.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace testkit {

class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    Engine::Runtime& runtime() { return *runtime_; }
    Engine::ManualClock& clock() { return *clock_; }

    // Runs frames of frameDelta real seconds until `seconds` have passed (the last frame is
    // shorter when seconds is not a multiple of frameDelta).
    void Step(double seconds, double frameDelta = kFrame);
    // Runs n frames of frameDelta each.
    void StepFrames(int n, double frameDelta = kFrame);
    // Runs frames of frameDelta until done() answers true (false once maxGameSeconds of game
    // time have passed without it).
    bool StepUntil(const std::function<bool()>& done, double maxGameSeconds, double frameDelta = kFrame);

    // ---- loopback peers ----
    // A test that talks to a real peer over loopback (the local or fake game server, the HTTP
    // test service) gives the world a probe that tells when the client waits for one (a request
    // without its reply, a transfer, a connection being made; net/NetActivity.h has the client's
    // own). While it answers true, a frame moves game time not at all and gives real time to
    // the peer's threads, so a loaded machine never makes a watchdog take a slow reply for a lost
    // one. After kMaxPeerWait real seconds of one wait, game time runs on as usual, so a test of a
    // lost reply still sees its time-outs. Step, StepFrames and StepUntil all pace this way.
    // StepUntil with a probe set also gives what it waits for kMinPeerWait real seconds after
    // its game time is up (a push on its way has no request waiting for it).
    static constexpr double kMaxPeerWait = Engine::PeerPacing::kMaxPeerWait;
    static constexpr double kMinPeerWait = 1.0;
    void SetPeerBusy(std::function<bool()> probe) { pacing_.SetBusy(std::move(probe)); }
    // Sets the clock for the next frame towards t: all the way, or not at all while a peer is
    // busy. Returns the time set.
    double PaceTo(double t);

    const std::string& persistentPath() const { return persistent_; }
    const std::string& contentPath() const { return content_; }
    const std::string& hotUpdatePath() const { return hotUpdate_; }

    // ---- finding and touching objects ----
    // The object at a path of names: the first is a root of a scene (the active scene first),
    // the rest are children below it ("Canvas/Panel/Ok"). Inactive objects are found too.
    Engine::GameObject* Find(std::string_view path) const;
    // The screen point of the centre of the object's rectangle; false when it has none.
    bool ScreenPointOf(std::string_view path, Engine::Vector2& point) const;
    // Taps the centre of the object as a finger would (whatever is on top there gets the tap)
    // and runs the tap's frames. False (logged) when the object or its rectangle is missing.
    bool Click(std::string_view path);
    // Drags from the centre of one object to the centre of another over `frames` frames of
    // movement, and runs them.
    bool Drag(std::string_view fromPath, std::string_view toPath, int frames = 10);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);
    void Tap(Engine::Vector2 point);
    // Clicks the object as if a tap had hit it, whatever covers it: the click goes to its click
    // handler (the object or its nearest ancestor), so a button answers through its onClick, as
    // the console does for a widget nothing can hit. No frames run. False (logged) when the
    // object is missing or hidden or nothing on it handles a click.
    bool Press(Engine::GameObject* go);
    // The same for the object at a path below root ("a/b").
    bool Press(Engine::GameObject* root, std::string_view path);
    // Runs frames until the scripted input has played out.
    void RunInput();
    // Taps the centre of the object's rectangle as a finger would (whatever is on top there gets
    // the tap) and runs the tap's frames. False (logged) when it is missing or has no rectangle.
    bool Click(Engine::GameObject* go);
    // The screen point of the centre of the object's rectangle; false when it has none.
    static bool ScreenPointOf(Engine::GameObject* go, Engine::Vector2& point);
    // What a tap at the centre of the object's rectangle reaches first: the object hit there,
    // nullptr when nothing is (or the object has no rectangle).
    Engine::GameObject* HitAt(Engine::GameObject* go) const;
    // The shown, interactable controls under root that a tap does not reach (Engine::TapReach, the
    // console's rule: at the centre, a backdrop beside what lies over it), one line each saying
    // why ("ok is covered by title"); `checked` (optional) counts the controls.
    std::vector<std::string> MissedControls(Engine::GameObject* root, int* checked = nullptr) const;

    std::vector<Engine::LogEntry> Logs() const;
    bool LogContains(std::string_view text) const;
    void ClearLogs();

private:
    // Runs one frame towards t (paced) until the clock has reached it.
    void FrameTo(double t);

    Engine::PeerPacing pacing_;
    TempDir tmp_{"norvane-world"};
    std::string root_, persistent_, content_, hotUpdate_;
    Engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace testkit
