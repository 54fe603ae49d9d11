// Types arbitrary lines into the console of a client on the main screen: the program's own wiring
// against the local game server and the shipped content (the end-to-end harness,
// app/testing/EndToEnd.h). Each input is up to kMaxLines lines, each run with
// ConsoleFrontEnd::Execute as the console runs a typed line; a `step` longer than kMaxStepSeconds
// runs for kMaxStepSeconds, so that no input holds the fuzzer for long. Every input starts on the
// main screen: when the one before left another screen on top, the client goes back to it as its
// home buttons take it (UIMgr::BackToMain, once a scene loading or a reply waited for is through);
// only when that does not bring it back (the client back at its start, or quit) are a new client
// and server played to it.
//
// A new client and server start some twenty threads, and a joined thread is never forgotten by
// the sanitizer runtime of this toolchain (clang 14): it keeps the thread's id, so once the kernel
// hands that id to a new thread (ids come round after pid_max, 32768 here) LeakSanitizer takes the
// new thread for the old one, does not scan its stack and thread-local storage, and reports what
// only they hold (an asio thread's handler cache, OpenSSL's per-thread state) as leaked. Starting
// a client and server for nearly every input made that happen within minutes; going home keeps
// the threads of one session for as long as the client stays in the game.
//
// Checks: no command crashes the client or its server, or leaks.
#include "app/ConsoleFrontEnd.h"
#include "app/testing/EndToEnd.h"
#include "engine/Runtime.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kMaxLines = 8;
constexpr double kMaxStepSeconds = 2;
// Game time given to what is on its way before going home, and to the way home.
constexpr double kSettleSeconds = 4;
constexpr int kHomeTries = 3;

class Session {
public:
    void BeginInput() {
        if (InGame() || GoHome()) return;
        Start();
    }
    void Execute(std::string_view line) {
        out_.str({});
        console_->Execute(Bounded(line));
    }
    void EndInput() {
        e2e_->world().ClearLogs();
        out_.str({});
    }

private:
    // On the main screen, as an input starts.
    bool InGame() const {
        if (!e2e_ || e2e_->world().runtime().quitRequested()) return false;
        const Norvane::UIPanel* top = Norvane::App::ConsoleFrontEnd::TopScreen();
        return top && top->ClassName() == "MainPanel";
    }

    // Takes the client back to the main screen as a home button does; false when it has left the
    // game (quit, or its main screen gone with the scene it was in) or the main screen does not
    // stay on top (a screen that opens itself over it again and again).
    bool GoHome() {
        if (!e2e_ || e2e_->world().runtime().quitRequested()) return false;
        for (int i = 0; i < kHomeTries; ++i) {
            if (!Norvane::UIMgr::GetPanel("MainPanel")) return false;
            e2e_->StepUntil([] { return !Busy(); }, kSettleSeconds);
            Norvane::UIMgr::BackToMain();
            if (e2e_->StepUntil([this] { return InGame(); }, kSettleSeconds)) return true;
        }
        return false;
    }

    // A scene loading or a reply waited for lies over the screen.
    static bool Busy() {
        const Norvane::UIPanel* top = Norvane::App::ConsoleFrontEnd::TopScreen();
        return top && (top->ClassName() == "LoadingPanel" || top->ClassName() == "NetWaitMaskPanel");
    }

    void Start() {
        console_.reset();
        e2e_.reset();
        Norvane::App::EndToEnd::SetContentReporter([](const std::vector<std::string>&) {});
        e2e_ = std::make_unique<Norvane::App::EndToEnd>();
        if (!e2e_->ReachMainScene()) {
            std::fprintf(stderr, "the client did not reach the main screen:\n%s\n", e2e_->Transcript().c_str());
            std::abort();
        }
        console_ = std::make_unique<Norvane::App::ConsoleFrontEnd>(e2e_->world().runtime(), out_);
        testkit::TestWorld* world = &e2e_->world();
        console_->SetPacer([world](double next) { world->PaceTo(next); });
    }

    // The line, with a step longer than kMaxStepSeconds cut to it.
    static std::string Bounded(std::string_view line) {
        std::string text(line);
        std::size_t at = text.find_first_not_of(" \t\r\v\f");
        if (at == std::string::npos || text.compare(at, 4, "step") != 0) return text;
        const std::string rest = text.substr(at + 4);
        if (!rest.empty() && rest.find_first_of(" \t\r\v\f") != 0) return text;  // another word
        const double seconds = std::strtod(rest.c_str(), nullptr);
        if (seconds <= kMaxStepSeconds) return text;  // also a step that is refused
        return "step " + std::to_string(kMaxStepSeconds);
    }

    std::unique_ptr<Norvane::App::EndToEnd> e2e_;
    std::ostringstream out_;
    std::unique_ptr<Norvane::App::ConsoleFrontEnd> console_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never torn down: the client's world outlives the engine's own static state otherwise.
    static Session& session = *new Session;
    session.BeginInput();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t lines = 0; lines < kMaxLines && !input.empty(); ++lines) {
        const std::size_t end = input.find('\n');
        session.Execute(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    }
    session.EndInput();
    return 0;
}
