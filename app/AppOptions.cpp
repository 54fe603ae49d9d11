#include "app/AppOptions.h"
#include "app/ClientBootstrap.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include <cstdio>

#include <atomic>
#include <charconv>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace norvane {
namespace {

std::atomic<bool> g_interrupted{false};

void OnSignal(int) { g_interrupted = true; }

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
    return "usage: norvane [options]\n"
           "  --content DIR   built-in content folder (default: content)\n"
           "  --data DIR      persistent data folder (default: $XDG_DATA_HOME/norvane)\n"
           "  --frames N      stop after N frames\n"
           "  --seconds S     stop after S seconds\n"
           "  --help          show this text\n";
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
        } else if (name == "--console") {
            r.options.console = true;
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
    namespace fs = std::filesystem;
    auto& settings = Engine::Application::Settings();
    settings.contentPath = options.contentDir.empty() ? "content" : options.contentDir;
    settings.persistentDataPath = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    settings.hotUpdatePath = (fs::path(settings.persistentDataPath) / "hotupdate").string();
    std::error_code ec;
    fs::create_directories(settings.hotUpdatePath, ec);
    if (ec) {
        Engine::Log::Error("cannot create the data folder '{}': {}", settings.persistentDataPath, ec.message());
        return 1;
    }

    Engine::Runtime runtime(std::make_unique<Engine::SystemClock>());
    g_interrupted = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    int service = runtime.AddFrameService([&runtime] {
        if (g_interrupted) runtime.RequestQuit();
    });
    Engine::Log::Info("norvane running (content '{}', data '{}')", settings.contentPath, settings.persistentDataPath);
    ServerChoice choice;
    LocalWorld local;
    const bool inProcess = options.server.empty() && options.serverList.empty();
    if (!options.server.empty()) {
        const auto colon = options.server.rfind(':');
        choice.host = options.server.substr(0, colon);
        choice.port = std::atoi(options.server.c_str() + colon + 1);
    } else if (!options.serverList.empty()) {
        choice.serverList = options.serverList;
    } else {
        if (!local.Start()) {
            Engine::Log::Error("the in-process game server could not start");
            return 1;
        }
        choice.serverList = local.serverListUrl();
        std::printf("in-process game server on 127.0.0.1:%d\n", local.gamePort());
    }
    ClientBootstrap::Install(choice, [](const std::string& line) {
        std::printf("[%.3f] %s\n", Engine::Time::realtimeSinceStartup(), line.c_str());
        std::fflush(stdout);
    });
    ClientBootstrap::AutoPlay([&runtime, inProcess, &options] {
        std::printf("in the game: main scene reached, PClientLoaded sent\n");
        std::fflush(stdout);
        if (inProcess && options.stopWhenInGame) runtime.RequestQuit();
    });
    int autoplay = runtime.AddFrameService([] { ClientBootstrap::AutoPlayStep(); });
    ClientBootstrap::Start();
    std::int64_t frames = runtime.Run({options.frames, options.seconds});
    runtime.RemoveHook(service);
    runtime.RemoveHook(autoplay);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    Engine::Log::Info("norvane stopped after {} frames", frames);
    return 0;
}

}  // namespace norvane
