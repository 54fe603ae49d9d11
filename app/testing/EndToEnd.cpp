/*
 * Drives the real client against an in-process local server through console commands, and gathers
 * what goes wrong on the way. One text buffer receives the console output and outlives the client,
 * so the transcript runs on across restarts while world and console are replaced. Commands go
 * through Play or Session, which run the picture, reach and tap checks around them; log and
 * transcript problems are collected when a client is taken down. Problems go to one process-wide
 * reporter, or to standard error when none is set. Teardown goes console, world, server, because
 * each uses the one after it.
 */
#include "app/testing/EndToEnd.h"

#include "app/AppOptions.h"
#include "app/ClientBootstrap.h"
#include "app/testing/ContentCheck.h"
#include "app/testing/ScreenReach.h"
#include "app/testing/ShownPictures.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "net/NetSender.h"
#include "net/NetworkManager.h"
#include "protocol/Protocol.h"
#include "localserver/LocalServerStore.h"
#include "testkit/TempDir.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>

namespace Norvane::App {

namespace {

std::string ContentOf(const EndToEnd::Options& options) {
    return options.content.empty() ? std::string(NORVANE_CONTENT_DIR) : options.content;
}

// One reporter for the whole process, made on first use, so it can be set before a road exists and
// serves them all.
EndToEnd::ContentReporter& Reporter() {
    static EndToEnd::ContentReporter reporter;
    return reporter;
}



}  // namespace

EndToEnd::EndToEnd() : EndToEnd(Options{}) {}

// The server's options read content_ and serverFolder_, so both must stay declared before server_
// in the class: members are initialized in declaration order, whatever this list says.
EndToEnd::EndToEnd(Options options)
    : content_(ContentOf(options)),
      world_(std::make_unique<testkit::TestWorld>()),
      server_([&] {
          Norvane::LocalGameServer::Options server((std::filesystem::path(content_) / "Server").string(),
                                                   (serverFolder_.path() / Norvane::LocalServerStore::kFileName).string());
          server.noticeUrl = options.noticeUrl;
          return server;
      }()) {
    // Set before MakeClient, which ties the server's clock to the world's; from then on it moves
    // with game time.
    server_.clock().Set(kStartTime);
    MakeClient();
    if (options.begin) Begin();
}

// Builds what belongs to one client around the present world_. The constructor and Restart both
// call it, since a new world has a new clock and runtime to which the server, the peer check and
// the console must be tied again.
void EndToEnd::MakeClient() {
    Engine::Application::Settings().contentPath = content_;
    server_.clock().Follow(&world_->clock());
    world_->SetPeerBusy([this] { return ClientBootstrap::WaitsFor(server_); });
    console_ = std::make_unique<ConsoleFrontEnd>(world_->runtime(), out_);
    console_->SetPacer([this](double next) { Pace(next); });
}

void EndToEnd::SetContentReporter(ContentReporter reporter) { Reporter() = std::move(reporter); }

// Keeps a copy of the present reporter, then puts in one that holds `this`. Nested collectors must
// therefore end in reverse order, or an outer one's end would put its reporter back too early.
EndToEnd::CollectedProblems::CollectedProblems() : before_(Reporter()) {
    Reporter() = [this](const std::vector<std::string>& found) { found_.insert(found_.end(), found.begin(), found.end()); };
}

EndToEnd::CollectedProblems::~CollectedProblems() { Reporter() = std::move(before_); }

// Runs just before a world is dropped, as its logs go with it. The logs are read whole, but the
// transcript goes on into the next client, so checkedOutput_ marks where the unchecked part
// starts: with 500 characters checked and 800 printed, the last 300 are looked at.
void EndToEnd::CheckContent() {
    const std::string transcript = out_.str();
    const std::vector<std::string> problems =
        ContentProblems(world_->Logs(), std::string_view(transcript).substr(std::min(checkedOutput_, transcript.size())));
    checkedOutput_ = transcript.size();
    if (problems.empty()) return;
    if (Reporter()) return Reporter()(problems);
    for (const std::string& problem : problems) std::cerr << "end-to-end road lacks content: " << problem << "\n";
}

// The stop is handed over as the step before Begin: by then the old client is gone, and Begin
// starts the server again. The caller's own step finds the server stopped.
bool EndToEnd::RestartProgram(const std::function<void()>& beforeBegin) {
    return Restart([this, &beforeBegin] {
        server_.Stop();
        if (beforeBegin) beforeBegin();
    });
}

bool EndToEnd::Restart(const std::function<void()>& beforeBegin) {
    namespace fs = std::filesystem;
    ClientBootstrap::AutoPlay(nullptr);
    CheckContent();
    // The console holds a reference to the world's runtime, so it goes before the world.
    console_.reset();
    // The data folder as the stopped client leaves it (its databases as a killed process leaves
    // them: the committed writes, in their journals).
    testkit::TempDir kept("norvane-e2e-restart");
    const fs::path data = kept.path() / "data";
    std::error_code ec;
    // Copied while the old world still stands, so nothing its teardown does to the folder reaches
    // the next client.
    fs::copy(world_->persistentPath(), data, fs::copy_options::recursive, ec);
    server_.clock().Pause();  // until the new world's clock runs
    world_.reset();
    world_ = std::make_unique<testkit::TestWorld>();
    // A failed first copy leaves ec set and skips this block. The client is still built below, so
    // world_ and console_ are never null afterwards, and then false is returned without beginning.
    if (!ec) {
        fs::remove_all(world_->persistentPath(), ec);
        fs::copy(data, world_->persistentPath(), fs::copy_options::recursive, ec);
    }
    MakeClient();
    steps_.clear();
    // Without this Begin would return at once and the new world would get no wiring.
    begun_ = false;
    if (ec) return false;
    if (beforeBegin) beforeBegin();
    return Begin();
}

EndToEnd::~EndToEnd() {
    ClientBootstrap::AutoPlay(nullptr);
    CheckContent();
    console_.reset();
    // The client goes first (its connections close), then the server.
    server_.clock().Pause();
    world_.reset();
    server_.Stop();
}

// A second call does nothing and returns true. When the server does not start, begun_ stays false,
// so a later call tries again; the constructor drops the result, and ReachMainScene learns of the
// failure that way.
bool EndToEnd::Begin() {
    if (begun_) return true;
    if (!server_.Start()) return false;
    ClientBootstrap::Install({{}, 0, server_.HttpUrl(Norvane::LocalGameServer::kServerListPath), server_.HttpUrl("")},
                             [this](const std::string& line) { steps_.push_back(line); });
    ClientBootstrap::Start();
    begun_ = true;
    return true;
}

void EndToEnd::Pace(double nextFrame) { world_->PaceTo(nextFrame); }

bool EndToEnd::StepUntil(const std::function<bool()>& done, double maxGameSeconds) {
    return world_->StepUntil(done, maxGameSeconds);
}

// Being known to UIMgr is enough here; whether the panel is active is not asked, unlike in
// ExpectAllReachable.
bool EndToEnd::StepUntilOpen(std::string_view screen, double maxGameSeconds) {
    const std::string name(screen);
    return StepUntil([&name] { return Norvane::UIMgr::GetPanel(name) != nullptr; }, maxGameSeconds);
}

// The condition never holds, so the full time is run and the false that comes back means nothing.
void EndToEnd::Step(double seconds) {
    StepUntil([] { return false; }, seconds);
}

void EndToEnd::CheckTaps(std::string_view command, std::string_view answer) {
    const std::vector<std::string> problems = TapProblems(command, answer);
    if (problems.empty()) return;
    if (Reporter()) return Reporter()(problems);
    for (const std::string& problem : problems) std::cerr << "end-to-end road: " << problem << "\n";
}

std::string EndToEnd::Run(std::string_view commands) { return Play(commands, true); }

std::string EndToEnd::Try(std::string_view commands) { return Play(commands, false); }

// Compares the whole first word after leading blanks: "  click mailBtn" gives "click", while a
// word that merely starts with it does not match.
bool EndToEnd::SettlesBefore(std::string_view line) {
    std::string_view rest = line;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    const std::string_view command = rest.substr(0, rest.find_first_of(" \t"));
    return command == "click" || command == "drag" || command == "type";
}

bool EndToEnd::SettlesAfter(std::string_view line) {
    std::string_view rest = line;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    return rest.substr(0, rest.find_first_of(" \t")) == "step";
}

void EndToEnd::CheckShownPictures(std::string_view command) {
    // Each sprite name once a road: most pictures stay as they were from one command to the next.
    std::vector<std::string> fresh;
    std::map<std::string, std::string> where;
    // A sprite shown by several objects is looked up once, and the path reported is that of the
    // first object listed.
    for (ShownPicture& p : ShownPictures())
        if (!picturesSeen_.count(p.sprite) && where.emplace(p.sprite, p.path).second) fresh.push_back(p.sprite);
    if (fresh.empty()) return;
    // Marked as seen before the lookup, so a missing sprite is reported at its first showing and
    // not again, even after a restart.
    picturesSeen_.insert(fresh.begin(), fresh.end());
    std::vector<std::string> problems;
    for (const auto& [sprite, why] : MissingPictures(fresh))
        problems.push_back("a picture shown without its content: sprite \"" + sprite + "\" of " + where[sprite] + ": " + why +
                           " (at '" + std::string(command) + "')");
    if (problems.empty()) return;
    if (Reporter()) return Reporter()(problems);
    for (const std::string& problem : problems) std::cerr << "end-to-end road: " << problem << "\n";
}

void EndToEnd::CheckTopScreen(std::string_view command) {
    CheckShownPictures(command);
    const Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen();
    if (!top) return;
    // The screen as it was checked last: no frame has run since (a step, then a tap).
    const std::int64_t frame = Engine::Time::frameCount();
    // In "step 1\nclick a" the check after the step and the one before the click fall in the same
    // frame, so the second is skipped. The stored pointer is compared, never followed, as its
    // screen may be gone.
    if (top == lastChecked_ && frame == lastCheckedFrame_) return;
    lastChecked_ = top;
    lastCheckedFrame_ = frame;
    const ScreenReach reach = ReachOfScreen(*top);
    std::vector<std::string> problems;
    for (const std::string& p : reach.unreachable) {
        std::string problem = "a control of " + top->ClassName() + " a tap does not reach: " + p;
        // The key leaves out the command, so the same control found again at a later command is
        // not reported twice.
        if (reported_.insert(problem).second) problems.push_back(problem + " (at '" + std::string(command) + "')");
    }
    if (problems.empty()) return;
    if (Reporter()) return Reporter()(problems);
    for (const std::string& problem : problems) std::cerr << "end-to-end road: " << problem << "\n";
}

// Splits at line breaks and runs line by line. A final line break adds no command: for "step 1\n"
// the last pass finds an empty line at the end and stops, whereas an empty line in the middle is
// still executed.
std::string EndToEnd::Play(std::string_view commands, bool checkTaps) {
    const std::size_t from = out_.str().size();
    std::size_t at = 0;
    while (at <= commands.size()) {
        std::size_t end = commands.find('\n', at);
        if (end == std::string_view::npos) end = commands.size();
        const std::string_view line = commands.substr(at, end - at);
        at = end + 1;
        if (line.empty() && at > commands.size()) break;
        out_ << "> " << console_->EchoOf(line) << "\n";
        if (checkTaps && SettlesBefore(line)) CheckTopScreen(line);
        // Taken after the echo, so the tap check reads the console's answer and not the command
        // text.
        const std::size_t answer = out_.str().size();
        const bool goOn = console_->Execute(line);
        // The temporary string lives until this call ends, which is as long as the view into it is
        // used.
        if (checkTaps) CheckTaps(line, std::string_view(out_.str()).substr(answer));
        if (checkTaps && SettlesAfter(line)) CheckTopScreen(line);
        if (!goOn) break;
    }
    return out_.str().substr(from);
}

// maxTaps bounds the passes of the loop, so closing a reward box or waiting a second uses one up
// just as a tap on the dialogue does. The panels are looked up afresh in every pass, because the
// commands run frames that may close them.
std::string EndToEnd::TapThroughDialogue(int maxTaps, const std::function<void(const std::string& listing)>& reward) {
    std::string seen;
    for (int tap = 0; tap < maxTaps; ++tap) {
        const Norvane::UIPanel* dialogue = Norvane::UIMgr::GetPanel("StandingPicDialogPanel");
        if (!dialogue || !dialogue->gameObject()->activeInHierarchy()) break;
        const std::string box = ConsoleFrontEnd::PathOf(dialogue->gameObject());
        const Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen();
        if (top && top->ClassName() == "RewardPanel") {
            // Its cells come out one by one; its button takes a tap once they have.
            const std::string rewardBox = ConsoleFrontEnd::PathOf(top->gameObject());
            const std::string listing = Run("step 2");
            seen += listing;
            if (reward) reward(listing);
            seen += Run("click " + rewardBox + "/content/oK\nstep 1");
            continue;
        }
        if (top != dialogue) {  // on its way out, or something passing over it: the player waits
            seen += Run("step 1");
            continue;
        }
        const Engine::GameObject* choice = Find(box + "/playerSeleteView/item0/Button");
        seen += Run("click " + box + (choice && choice->activeInHierarchy() ? "/playerSeleteView/item0/Button" : "/contentBtn") +
                    "\nstep 1");
    }
    return seen;
}

// Unlike CheckTopScreen this neither skips a repeated frame nor remembers what it reported, so
// calling it twice reports the same problem twice. A screen that is not shown gives a problem and
// 0.
std::size_t EndToEnd::ExpectAllReachable(std::string_view screen) {
    std::vector<std::string> problems;
    std::size_t controls = 0;
    const Norvane::UIPanel* panel = Norvane::UIMgr::GetPanel(std::string(screen));
    if (!panel || !panel->gameObject()->activeInHierarchy()) {
        const Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen();
        problems.push_back(std::string(screen) + " is not shown (the top screen is " + (top ? top->ClassName() : "none") + ")");
    } else {
        ScreenReach reach = ReachOfScreen(*panel);
        controls = reach.controls;
        for (std::string& p : reach.unreachable)
            problems.push_back("a control of " + std::string(screen) + " a tap does not reach: " + p);
    }
    if (problems.empty()) return controls;
    if (Reporter()) Reporter()(problems);
    else
        for (const std::string& problem : problems) std::cerr << "end-to-end road: " << problem << "\n";
    return controls;
}

// Uses a console and a buffer of its own, so the returned text holds this session alone; it is
// added to the transcript afterwards for the content check. Taps are checked once over the whole
// output, hence the general label instead of a command.
std::string EndToEnd::Session(std::string_view commands) {
    std::istringstream in{std::string(commands)};
    std::ostringstream out;
    ConsoleFrontEnd session(world_->runtime(), out);
    session.SetEcho(true);
    session.SetPacer([this](double next) { Pace(next); });
    session.SetObserver([this](std::string_view line, bool done) {
        if (done ? SettlesAfter(line) : SettlesBefore(line)) CheckTopScreen(line);
    });
    session.Run(in);
    CheckTaps("(a session)", out.str());
    out_ << out.str();
    return out.str();
}

bool EndToEnd::ReachMainScene(double maxGameSeconds) {
    if (!Begin()) return false;
    bool inGame = false;
    // The callback refers to a local variable, so it must be cleared before this method returns,
    // whether or not the scene was reached.
    ClientBootstrap::AutoPlay([&inGame] { inGame = true; });
    const int service = world_->runtime().AddFrameService([] { ClientBootstrap::AutoPlayStep(); });
    bool reached = StepUntil(
        [&] { return inGame && world_->runtime().activeScene().name().find("Main") != std::string::npos; },
        maxGameSeconds);
    // The client has told the server; the server counts it on a thread of its own. Frames go on
    // without game time until it has, so the road goes on from the same moment of the game
    // however busy the machine is.
    const auto began = std::chrono::steady_clock::now();
    while (reached && server_.CountOf(Protocol::PClientLoaded::Tag) == 0) {
        // Measured in real time, as game time stands still here; past the limit the loop ends and
        // the method returns false, after the hook and callback are removed.
        if (std::chrono::steady_clock::now() - began > std::chrono::duration<double>(kMaxPeerWait)) reached = false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        world_->runtime().RunFrame();
    }
    world_->runtime().RemoveHook(service);
    ClientBootstrap::AutoPlay(nullptr);
    return reached;
}

Engine::GameObject* EndToEnd::Find(std::string_view path) const { return console_->Find(path); }

}  // namespace Norvane::App
