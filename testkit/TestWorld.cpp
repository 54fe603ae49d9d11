/*
 * Sets up a runtime with a manual clock and data folders below a temporary folder, then lets a
 * test move time, find objects and work the user interface. Stepping goes through PaceTo, which
 * sets the clock, followed by RunFrame. Tap, Click and Drag script the input and run frames until
 * it has played, while Press calls the click handler directly. Settings, log capture, time and
 * screen are process-wide and are reset on both ends, so only one world may exist at a time.
 */
#include "testkit/TestWorld.h"

#include "engine/Application.h"
#include "engine/HttpClient.h"
#include "engine/NativeHost.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TapReach.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace testkit {
namespace fs = std::filesystem;

TestWorld::TestWorld() {
    root_ = tmp_.path().string();
    persistent_ = (fs::path(root_) / "persistent").string();
    content_ = (fs::path(root_) / "content").string();
    hotUpdate_ = (fs::path(root_) / "persistent" / "hotupdate").string();
    fs::create_directories(persistent_);
    fs::create_directories(content_);
    fs::create_directories(hotUpdate_);

    Engine::Application::Reset();
    auto& settings = Engine::Application::Settings();
    settings.persistentDataPath = persistent_;
    settings.contentPath = content_;
    settings.hotUpdatePath = hotUpdate_;

    Engine::Log::SetConsole(false);
    Engine::Log::ClearCaptured();
    Engine::Log::StartCapture();

    Engine::Time::Reset();
    auto clock = std::make_unique<Engine::ManualClock>();
    // The runtime owns the clock; this plain pointer is good only until runtime_ is reset.
    clock_ = clock.get();
    runtime_ = std::make_unique<Engine::Runtime>(std::move(clock));
    Engine::HttpClient::AttachToRuntime();
    Engine::NativeHost::AttachToRuntime();
    Engine::Screen::Reset();
    Engine::Input::Attach(*runtime_);
}

TestWorld::~TestWorld() {
    runtime_.reset();
    Engine::SingletonRegistry::DisposeAll();
    Engine::StaticState::ResetAll();
    Engine::Time::Reset();
    Engine::Screen::Reset();
    // The lookup is static, so one set by a test would otherwise still be called in the next
    // world.
    Engine::Image::SetSpriteSizeLookup(nullptr);
    Engine::Application::Reset();
    Engine::Log::StopCapture();
    Engine::Log::ClearCaptured();
    Engine::Log::SetConsole(true);
}

void TestWorld::Step(double seconds, double frameDelta) {
    // Written as negated comparisons so that NaN is turned away too.
    if (!(seconds > 0) || !(frameDelta > 0)) return;
    double start = clock_->Now();
    double end = start + seconds;
    // The small subtraction absorbs rounding: a quotient of 3.0000000000000004 gives 3 frames and
    // not 4.
    auto frames = static_cast<long long>(std::ceil(seconds / frameDelta - 1e-9));
    for (long long k = 1; k <= frames; ++k) {
        // Times are taken from start and not summed up, so rounding does not build up, and the
        // last frame lands exactly on end. One second in steps of 0.3 runs frames at 0.3, 0.6, 0.9
        // and 1.0 after start.
        double t = k == frames ? end : start + static_cast<double>(k) * frameDelta;
        FrameTo(std::max(t, clock_->Now()));
    }
}

// Unlike Step it takes a number of target times, each a full frameDelta apart; zero or fewer does
// nothing.
void TestWorld::StepFrames(int n, double frameDelta) {
    double start = clock_->Now();
    for (int k = 1; k <= n; ++k) FrameTo(std::max(start + static_cast<double>(k) * frameDelta, clock_->Now()));
}

// done is asked before the first frame, so a condition that already holds returns true without
// running any.
bool TestWorld::StepUntil(const std::function<bool()>& done, double maxGameSeconds, double frameDelta) {
    using namespace std::chrono;
    const double end = clock_->Now() + maxGameSeconds;
    const auto realStart = steady_clock::now();
    while (!done()) {
        if (clock_->Now() >= end) {
            // With a loopback peer, what the test waits for may be a push still on its way (no
            // request of the client waits for it): frames go on without game time until
            // kMinPeerWait real seconds have passed since the wait began.
            if (!pacing_.hasBusy() || steady_clock::now() - realStart >= duration<double>(kMinPeerWait)) return false;
            // Game time is used up here, so the short sleep keeps the loop from spinning while the
            // peer works.
            std::this_thread::sleep_for(microseconds(200));
            runtime_->RunFrame();
            continue;
        }
        // The clock may be set short of the target; that needs no inner loop here, because done is
        // asked again after every frame.
        PaceTo(std::min(end, clock_->Now() + frameDelta));
        runtime_->RunFrame();
    }
    return true;
}

double TestWorld::PaceTo(double t) { return pacing_.PaceTo(*clock_, t); }

// PaceTo may stop short of t, so this runs a frame at each time it does set until t is reached.
// One call can therefore run several frames.
void TestWorld::FrameTo(double t) {
    for (;;) {
        const double set = PaceTo(t);
        runtime_->RunFrame();
        if (set >= t) return;
    }
}

// "Root/Panel/Button" splits into the root name "Root" and the rest "Panel/Button", which is
// looked up below that root. Roots may share a name: when the rest is missing under one, the next
// is tried. The active scene goes first, so it wins when several scenes have a match.
Engine::GameObject* TestWorld::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string rootName(path.substr(0, slash));
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto search = [&](Engine::Scene& scene) -> Engine::GameObject* {
        for (std::size_t i = 0; i < scene.rootCount(); ++i) {
            Engine::GameObject* root = scene.GetRoot(i);
            if (root->name() != rootName) continue;
            if (rest.empty()) return root;
            if (Engine::Transform* t = root->transform()->Find(rest)) return t->gameObject();
        }
        return nullptr;
    };
    if (Engine::GameObject* go = search(runtime_->activeScene())) return go;
    for (std::size_t s = 0; s < runtime_->sceneCount(); ++s) {
        Engine::Scene* scene = runtime_->GetScene(s);
        if (scene == &runtime_->activeScene()) continue;
        if (Engine::GameObject* go = search(*scene)) return go;
    }
    return nullptr;
}

bool TestWorld::ScreenPointOf(std::string_view path, Engine::Vector2& point) const {
    return ScreenPointOf(Find(path), point);
}

void TestWorld::RunInput() {
    // Frames run until everything scripted has played (and a bit more would change nothing).
    for (int guard = 0; guard < 100000 && !Engine::Input::idle(); ++guard) StepFrames(1);
}

void TestWorld::Tap(Engine::Vector2 point) {
    Engine::Input::Tap(point);
    RunInput();
}

// True means that the tap was played at the object's centre, not that the object received it:
// something lying on top may have taken it.
bool TestWorld::Click(std::string_view path) {
    Engine::Vector2 p;
    if (!ScreenPointOf(path, p)) {
        Engine::Log::Warn("TestWorld::Click: no object with a rectangle at '{}'", path);
        return false;
    }
    Tap(p);
    return true;
}

// The root canvas is fitted to the screen before the centre is measured, so the point follows the
// current screen size. Without a canvas the centre is computed with no camera.
bool TestWorld::ScreenPointOf(Engine::GameObject* go, Engine::Vector2& point) {
    auto* rt = go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
    if (!rt) return false;
    Engine::Canvas* canvas = Engine::Canvas::Of(go);
    if (canvas) canvas->rootCanvas()->FitToScreen();
    point = Engine::RectTransformUtility::CenterOnScreen(*rt, canvas ? canvas->eventCamera() : nullptr);
    return true;
}

bool TestWorld::Click(Engine::GameObject* go) {
    Engine::Vector2 p;
    if (!ScreenPointOf(go, p)) {
        Engine::Log::Warn("TestWorld::Click: '{}' has no rectangle", go ? go->name() : std::string("(none)"));
        return false;
    }
    Tap(p);
    return true;
}

// Null stands for two cases: go has no rectangle, or nothing is hit at its centre. Compare the
// result with go to learn whether it is covered.
Engine::GameObject* TestWorld::HitAt(Engine::GameObject* go) const {
    Engine::Vector2 p;
    if (!ScreenPointOf(go, p)) return nullptr;
    auto hits = Engine::EventSystem::RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

// checked receives the number of controls examined, which tells "none missed" from "none there to
// examine"; it is set to 0 even for a null root.
std::vector<std::string> TestWorld::MissedControls(Engine::GameObject* root, int* checked) const {
    std::vector<std::string> missed;
    if (checked) *checked = 0;
    if (!root) return missed;
    for (Engine::Selectable* control : root->GetComponentsInChildren<Engine::Selectable>(false)) {
        if (!control->enabled() || !control->IsInteractable()) continue;
        if (checked) ++*checked;
        const Engine::GameObject& go = *control->gameObject();
        const Engine::TapReach reach = Engine::TapReach::Of(go);
        if (!reach.reached())
            missed.push_back(reach.Problem(go, [](const Engine::GameObject* o) { return o ? o->name() : std::string("nothing"); }));
    }
    return missed;
}

// No input and no raycast are involved, so a covered object still reacts; an inactive one is
// refused.
bool TestWorld::Press(Engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) {
        Engine::Log::Warn("TestWorld::Press: '{}' is {}", go ? go->name() : std::string(), go ? "hidden" : "missing");
        return false;
    }
    Engine::GameObject* handler = Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(go);
    if (!handler) {
        Engine::Log::Warn("TestWorld::Press: '{}' does not react to a click", go->name());
        return false;
    }
    Engine::PointerEventData data;
    // The handler found may be an object other than go, so the event carries both.
    data.pointerPress = handler;
    data.rawPointerPress = go;
    data.eligibleForClick = true;
    data.clickCount = 1;
    Engine::ExecuteEvents::Execute(handler, data, &Engine::IPointerClickHandler::OnPointerClick);
    return true;
}

bool TestWorld::Press(Engine::GameObject* root, std::string_view path) {
    Engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    if (!t) {
        Engine::Log::Warn("TestWorld::Press: nothing at '{}'", path);
        return false;
    }
    return Press(t->gameObject());
}

void TestWorld::Drag(Engine::Vector2 from, Engine::Vector2 to, int frames) {
    Engine::Input::Drag(from, to, frames);
    RunInput();
}

bool TestWorld::Drag(std::string_view fromPath, std::string_view toPath, int frames) {
    Engine::Vector2 a, b;
    // Both ends are resolved before any input is scripted, so a wrong path leaves no half-played
    // drag.
    if (!ScreenPointOf(fromPath, a) || !ScreenPointOf(toPath, b)) {
        Engine::Log::Warn("TestWorld::Drag: no object with a rectangle at '{}' or '{}'", fromPath, toPath);
        return false;
    }
    Drag(a, b, frames);
    return true;
}

std::vector<Engine::LogEntry> TestWorld::Logs() const { return Engine::Log::Captured(); }
bool TestWorld::LogContains(std::string_view text) const { return Engine::Log::CapturedContains(text); }
void TestWorld::ClearLogs() { Engine::Log::ClearCaptured(); }

}  // namespace testkit
