#include "app/AppOptions.h"

#include "app/ClientBootstrap.h"
#include "app/ConsoleFrontEnd.h"
#include "app/DeviceHost.h"
#include "app/StartupCheck.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerStore.h"
#include "shop/AccountRecords.h"
#include "ui/panels/UIPanel.h"
#include "ui/resources/TableRegistry.h"

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Developer.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ProtectedStorage.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include <cstdio>

#include <atomic>
#include <charconv>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#include <system_error>

namespace Norvane::App {
namespace {

std::atomic<bool> g_interrupted{false};

// Frames a refusal of the in-process server is shown for before a run it stops ends.
constexpr int kFramesToShowARefusal = 30;

pthread_t g_mainThread;

void OnSignal(int sig) {
    g_interrupted = true;
    // A signal taken by a worker thread (network, HTTP) is passed on to the main thread, so a
    // console waiting for a line wakes up too.
    if (!pthread_equal(pthread_self(), g_mainThread)) pthread_kill(g_mainThread, sig);
}

// Without SA_RESTART, so a console waiting for a line stops waiting at Ctrl-C as well.
void InstallSignalHandlers() {
    g_interrupted = false;
    g_mainThread = pthread_self();
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void RestoreSignalHandlers() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

bool ParseInt(const std::string& s, std::int64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

bool ParseSeconds(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/norvane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/norvane";
    return "norvane-data";
}

}  // namespace

std::string AppUsage() {
    std::string usage =
        "usage: norvane [options]\n"
        "  --content DIR        built-in content folder (default: content)\n"
        "  --data DIR           persistent data folder (default: $XDG_DATA_HOME/norvane)\n"
        "  --frames N           stop after N frames\n"
        "  --seconds S          stop after S seconds\n"
        "  --server HOST:PORT   play against this game server\n"
        "  --server-list URL    pick the game server from this server list\n"
        "  --console            play on stdin, one command a line ('help' lists them)\n"
        "  --self-check         list the screens and ports the program holds and stop;\n"
        "                       exit status 1 when a port or screen is missing\n"
        "  --store ANSWER       pay through a test store whose payments answer ANSWER:\n"
        "                       approve, fail, cancel or pending\n"
        "  --log-level LEVEL    also write log lines from LEVEL up to standard error:\n"
        "                       trace, debug, info or warn (default: warn; warnings and\n"
        "                       errors are always written)\n";
    if constexpr (Engine::kDeveloperBuild) usage += "  --developer          turn the developer tools on\n";
    usage +=
        "  --help               show this text\n"
        "Without a server the client plays against an in-process server and ends once it\n"
        "reaches the main scene. --frames and --seconds do not apply to --console.\n"
        "Exit status: 0 when the game was reached (or the console session ended), else 1\n"
        "with the reason on standard error.\n";
    return usage;
}

std::string InProcessServerLine(int gamePort) {
    return "in-process game server on 127.0.0.1:" + std::to_string(gamePort);
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                r.error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        if (name == "--help" || name == "-h") {
            r.options.help = true;
        } else if (name == "--content") {
            if (!takeValue()) return r;
            r.options.contentDir = value;
        } else if (name == "--data") {
            if (!takeValue()) return r;
            r.options.dataDir = value;
        } else if (name == "--frames") {
            if (!takeValue()) return r;
            if (!ParseInt(value, r.options.frames) || r.options.frames < 0) {
                r.error = "--frames needs a whole number of frames, not '" + value + "'";
                return r;
            }
        } else if (name == "--seconds") {
            if (!takeValue()) return r;
            if (!ParseSeconds(value, r.options.seconds) || r.options.seconds < 0) {
                r.error = "--seconds needs a number of seconds, not '" + value + "'";
                return r;
            }
        } else if (name == "--server") {
            if (!takeValue()) return r;
            const auto colon = value.rfind(':');
            std::int64_t port = 0;
            if (colon == std::string::npos || colon == 0 || !ParseInt(value.substr(colon + 1), port) || port <= 0 ||
                port > 65535) {
                r.error = "--server needs HOST:PORT, not '" + value + "'";
                return r;
            }
            r.options.server = value;
        } else if (name == "--server-list") {
            if (!takeValue()) return r;
            if (value.empty()) {
                r.error = "--server-list needs an address";
                return r;
            }
            r.options.serverList = value;
        } else if (name == "--store") {
            if (!takeValue()) return r;
            if (!ParseStoreAnswer(value, r.options.store)) {
                r.error = "--store needs approve, fail, cancel or pending, not '" + value + "'";
                return r;
            }
        } else if (name == "--console") {
            r.options.console = true;
        } else if (name == "--self-check") {
            r.options.selfCheck = true;
        } else if (name == "--developer") {
            if (!Engine::kDeveloperBuild) {
                r.error = "--developer is only accepted in developer builds";
                return r;
            }
            r.options.developer = true;
        } else if (name == "--log-level") {
            if (!takeValue()) return r;
            static constexpr std::pair<const char*, Engine::LogLevel> kLevels[] = {
                {"trace", Engine::LogLevel::Trace}, {"debug", Engine::LogLevel::Debug},
                {"info", Engine::LogLevel::Info}, {"warn", Engine::LogLevel::Warn}};
            bool known = false;
            for (const auto& [levelName, level] : kLevels)
                if (value == levelName) {
                    r.options.logLevel = level;
                    known = true;
                }
            if (!known) {
                r.error = "--log-level needs trace, debug, info or warn, not '" + value + "'";
                return r;
            }
        } else {
            r.error = "unknown option '" + args[i] + "'";
            return r;
        }
        if ((name == "--content" || name == "--data") && value.empty()) {
            r.error = name + " needs a folder";
            return r;
        }
    }
    return r;
}

int RunApp(const AppOptions& options) {
    return RunApp(options, std::cin, std::cout, std::cerr);
}

namespace {

namespace fs = std::filesystem;

// Where the run stopped, for the reason line: the top screen and the scene.
std::string WhereItStopped(Engine::Runtime& runtime) {
    std::string where = "in scene " + runtime.activeScene().name();
    if (Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen()) where = "on screen " + top->ClassName() + ", " + where;
    return where;
}

// Restores the log level of the process when the run ends (tests run several in one process).
struct LogLevelScope {
    explicit LogLevelScope(Engine::LogLevel level) : saved(Engine::Log::Level()) { Engine::Log::SetLevel(level); }
    ~LogLevelScope() { Engine::Log::SetLevel(saved); }
    Engine::LogLevel saved;
};

// The folders the run reads and keeps its data in; why they cannot be made, or empty.
std::string SetFolders(const AppOptions& options) {
    auto& settings = Engine::Application::Settings();
    settings.contentPath = options.contentDir.empty() ? "content" : options.contentDir;
    settings.persistentDataPath = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    settings.hotUpdatePath = (fs::path(settings.persistentDataPath) / "hotupdate").string();
    std::error_code ec;
    fs::create_directories(settings.hotUpdatePath, ec);
    if (ec) return "cannot create the data folder '" + settings.persistentDataPath + "': " + ec.message();
    return {};
}

// `--self-check`: the wiring's list, and how many gaps it has.
int SelfCheck(std::ostream& consoleOut) {
    auto runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::SystemClock>());
    ClientBootstrap::Install(ServerChoice{}, [](const std::string&) {});
    const int gaps = StartupCheck::Print(consoleOut);
    consoleOut << std::flush;
    runtime.reset();
    Engine::SingletonRegistry::DisposeAll();
    return gaps;
}

// A data folder the program cannot write would lose everything played (and paid) from here on:
// no start then; why, or empty. Temporary files of writes a stopped run left behind go.
std::string CheckTheDataFolder() {
    const std::string& data = Engine::Application::Settings().persistentDataPath;
    if (std::string why; !Engine::Files::CheckWritable(data, &why)) return "cannot write the data folder '" + data + "': " + why;
    {
        const bool kept = Engine::Preferences::Store().persistent();
        const std::string why = Engine::Preferences::Store().failure();
        Engine::Preferences::Close();
        if (!kept) return "cannot keep the settings in the data folder '" + data + "': " + why;
    }
    {
        // The secrets' store (the login record, the records of payments not yet confirmed).
        std::string why;
        const bool kept = Engine::ProtectedStorage::Keeps(&why);
        Engine::ProtectedStorage::Close();
        if (!kept) return "cannot keep the secrets in the data folder '" + data + "': " + why;
    }
    for (const std::string& leftover : Engine::AtomicFile::RemoveLeftovers(data))
        Engine::Log::Info("removed {}, left by a write that was cut off", leftover);
    return {};
}

// The game server the run plays against: the one named, the server list named, or the in-process
// server started now. Why none could be had, or empty.
std::string ChooseServer(const AppOptions& options, Norvane::LocalGameServer& local, ServerChoice& choice) {
    if (!options.server.empty()) {
        const auto colon = options.server.rfind(':');
        choice.host = options.server.substr(0, colon);
        choice.port = std::atoi(options.server.c_str() + colon + 1);
    } else if (!options.serverList.empty()) {
        choice.serverList = options.serverList;
    } else if (local.Start()) {
        choice.serverList = local.HttpUrl(Norvane::LocalGameServer::kServerListPath);
        choice.webService = local.HttpUrl("");
        std::printf("%s\n", InProcessServerLine(local.gamePort()).c_str());
        std::fflush(stdout);
    } else {
        return "the in-process game server did not start: " + local.failure();
    }
    return {};
}

// The console against the in-process server runs game time as fast as the machine can, waiting
// only for what that server owes (`paced` is then its clock); against an outside server, and
// unattended, the real clock.
std::unique_ptr<Engine::Runtime> MakeRuntime(bool pacedConsole, Engine::ManualClock*& paced) {
    paced = nullptr;
    std::unique_ptr<Engine::Clock> clock;
    if (pacedConsole) {
        auto manual = std::make_unique<Engine::ManualClock>();
        paced = manual.get();
        clock = std::move(manual);
    } else {
        clock = std::make_unique<Engine::SystemClock>();
    }
    return std::make_unique<Engine::Runtime>(std::move(clock));
}

// What could not be kept during the run, as the frame services below found it.
struct KeepFailures {
    std::string server;   // a change the in-process server's store refused
    std::string payment;  // a payment's record the client's own store refused
};

// A change the in-process server's store refused (a disk that filled up during play): that request
// was refused, with its box; once the client has its answer and has shown it, the run stops as a
// start on a data folder it cannot write does, so nothing more is played (or paid) that could not be
// kept. A payment's record the client's own store refused (the same full disk): kept in the room
// set aside for such records or not, nothing more can be kept, so the run stops the same way, and
// the next start asks about the payment again.
void StopWhenNothingCanBeKept(Engine::Runtime& runtime, Norvane::LocalGameServer& local, bool inProcess,
                              KeepFailures& failures) {
    if (inProcess) {
        runtime.AddFrameService([rt = &runtime, &local, &failures, shownFor = 0]() mutable {
            if (failures.server.empty()) {
                failures.server = local.keepFailure();
                return;
            }
            if (ClientBootstrap::WaitsFor(local)) return;
            if (++shownFor >= kFramesToShowARefusal) rt->RequestQuit();
        });
    }
    runtime.AddFrameService([rt = &runtime, &failures, shownFor = 0]() mutable {
        if (failures.payment.empty()) {
            failures.payment = Norvane::AccountRecords::KeepFailure();
            return;
        }
        if (++shownFor >= kFramesToShowARefusal) rt->RequestQuit();
    });
}

// The steps of the start as the screens pass them: printed with their time, or in the console to
// the log, so they do not mix with the screens shown.
StepReporter StepsReporter(bool console) {
    if (console) return [](const std::string& line) { Engine::Log::Info("step: {}", line); };
    return [](const std::string& line) {
        std::printf("[%.3f] %s\n", Engine::Time::realtimeSinceStartup(), line.c_str());
        std::fflush(stdout);
    };
}

// `--console`: the session the input plays; why it did not end as it should, or empty.
std::string RunConsole(const AppOptions& options, Engine::Runtime& runtime, Engine::ManualClock* paced,
                       Norvane::LocalGameServer& local, std::istream& consoleIn, std::ostream& consoleOut) {
    ClientBootstrap::Start();
    ConsoleFrontEnd console(runtime, consoleOut);
    Engine::PeerPacing pacing;
    if (paced) {
        pacing.SetBusy([&local] { return ClientBootstrap::WaitsFor(local); });
        console.SetPacer([&pacing, paced](double next) { pacing.PaceTo(*paced, next); });
    }
    console.SetEcho(&consoleIn == &std::cin && !isatty(STDIN_FILENO));
    console.SetDeveloper(options.developer);
    console.Run(consoleIn);
    // The input ended the session (quit or its end), unless a signal did first.
    if (g_interrupted && !ClientBootstrap::ReachedGame())
        return "the console session was interrupted " + WhereItStopped(runtime);
    return {};
}

// The unattended run: the start played to the game; why the game was not reached, or empty.
std::string RunUnattended(const AppOptions& options, Engine::Runtime& runtime, bool inProcess) {
    Engine::Runtime* rt = &runtime;
    const bool stopInGame = inProcess && options.stopWhenInGame;
    ClientBootstrap::AutoPlay([rt, stopInGame] {
        std::printf("in the game: main screen shown, PClientLoaded sent\n");
        std::fflush(stdout);
        if (stopInGame) rt->RequestQuit();
    });
    runtime.AddFrameService([rt] {
        ClientBootstrap::AutoPlayStep();
        if (!ClientBootstrap::BoxBeforeMainScreen().empty()) rt->RequestQuit();
    });
    ClientBootstrap::Start();
    const double started = runtime.clock().Now();
    const std::int64_t frames = runtime.Run({options.frames, options.seconds});
    std::printf("norvane stopped after %lld frames\n", static_cast<long long>(frames));
    std::fflush(stdout);
    if (const std::string& box = ClientBootstrap::BoxBeforeMainScreen(); !box.empty())
        return "the game was not reached: a box said \"" + box + "\" " + WhereItStopped(runtime);
    if (ClientBootstrap::ReachedGame()) return {};
    std::string why;
    if (g_interrupted) why = "interrupted";
    else if (options.frames >= 0 && frames >= options.frames) why = "stopped after " + std::to_string(frames) + " frames";
    else if (options.seconds >= 0 && runtime.clock().Now() - started >= options.seconds)
        why = fmt::format("stopped after {} seconds", options.seconds);
    else why = "stopped";
    return "the game was not reached: " + why + " " + WhereItStopped(runtime);
}

// The reason a write that failed during the run gives, before any other: the payment's record
// first, as it is what the next start needs. Empty when everything was kept.
std::string WhatCouldNotBeKept(const KeepFailures& failures) {
    const std::string& data = Engine::Application::Settings().persistentDataPath;
    if (!failures.payment.empty())
        return "cannot write the data folder '" + data + "': " + failures.payment +
               (Norvane::AccountRecords::KeptInTheRoom()
                    ? " (kept in the room set aside for it: the next start asks about the payment again)"
                    : " (not kept)");
    if (!failures.server.empty())
        return "cannot write the data folder '" + data + "': " + failures.server +
               " (the request was refused and nothing of it kept)";
    return {};
}

}  // namespace

// The run, step by step: the folders, the wiring's list for `--self-check`, the data folder
// checked, the server chosen, the runtime and its services, the wiring checked, then the console's
// session or the unattended start, and the shutdown in the order a restart uses.
int RunApp(const AppOptions& options, std::istream& consoleIn, std::ostream& consoleOut, std::ostream& errors) {
    LogLevelScope logLevel(options.logLevel);
    auto fail = [&errors](const std::string& reason) {
        // Counts of repeated log lines still pending come before the reason, the last line.
        Engine::Log::FlushAllRepeats();
        errors << "norvane: " << reason << "\n" << std::flush;
        return 1;
    };
    if (std::string why = SetFolders(options); !why.empty()) return fail(why);
    if (options.selfCheck) {
        const int gaps = SelfCheck(consoleOut);
        Engine::Log::FlushAllRepeats();
        return gaps == 0 ? 0 : fail("the program's wiring has " + std::to_string(gaps) + " gaps");
    }
    if (std::string why = CheckTheDataFolder(); !why.empty()) return fail(why);
    const std::string& data = Engine::Application::Settings().persistentDataPath;

    // The in-process server outlives the runtime and every service that talks to it. It keeps the
    // player in the data folder, so a later run goes on where this one stops.
    Norvane::LocalGameServer local(
        Norvane::LocalGameServer::Options{{}, (fs::path(data) / Norvane::LocalServerStore::kFileName).string()});
    ServerChoice choice;
    const bool inProcess = options.server.empty() && options.serverList.empty();
    if (std::string why = ChooseServer(options, local, choice); !why.empty()) return fail(why);

    Engine::ManualClock* paced = nullptr;
    std::unique_ptr<Engine::Runtime> runtime = MakeRuntime(options.console && inProcess, paced);
    // The in-process server's time is the game's: a console's `step` moves both alike.
    if (inProcess) local.clock().Follow(&runtime->clock());
    Engine::Input::Attach(*runtime);
    DeviceHost::Install(data);
    TestPayments::Install(options.store, data);
    InstallSignalHandlers();
    runtime->AddFrameService([rt = runtime.get()] {
        if (g_interrupted) rt->RequestQuit();
    });
    KeepFailures failures;
    StopWhenNothingCanBeKept(*runtime, local, inProcess, failures);
    Engine::Log::Info("norvane running (content '{}', data '{}')", Engine::Application::Settings().contentPath, data);

    // A table file cut to nothing is named now: the table itself loads only when first used.
    Norvane::TableRegistry::ReportEmptyFiles();
    ClientBootstrap::Install(choice, StepsReporter(options.console));
    // Shut down in the order a restart uses: the scenes with the runtime, then the services
    // (connections, HTTP transfers, storage) newest first, then the in-process server. Services
    // hook into the runtime they were made with, so none may outlive it.
    auto shutDown = [&] {
        local.clock().Follow(nullptr);  // the runtime's clock goes with it
        runtime.reset();
        Engine::SingletonRegistry::DisposeAll();
        TestPayments::Uninstall(options.store);
        DeviceHost::Uninstall();
        RestoreSignalHandlers();
        local.Stop();
    };
    // A port nobody provides or a screen the program lost: the game does not start.
    if (const std::vector<std::string> gaps = StartupCheck::Gaps(); !gaps.empty()) {
        for (const std::string& gap : gaps) Engine::Log::Error("start-up: {}", gap);
        shutDown();
        return fail("the program's wiring has " + std::to_string(gaps.size()) + " gaps (" + gaps.front() + ")");
    }

    std::string reason = options.console ? RunConsole(options, *runtime, paced, local, consoleIn, consoleOut)
                                         : RunUnattended(options, *runtime, inProcess);
    if (std::string unkept = WhatCouldNotBeKept(failures); !unkept.empty()) reason = unkept;
    shutDown();
    Engine::Log::FlushAllRepeats();
    return reason.empty() ? 0 : fail(reason);
}

}  // namespace Norvane::App

