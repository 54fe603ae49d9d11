#pragma once
// Command-line options of the main program and the headless run they start.
#include "app/TestPayments.h"
#include "engine/Log.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Norvane::App {

struct AppOptions {
    std::string contentDir;   // built-in content; "content" when not given
    std::string dataDir;      // persistent data; a per-user folder when not given
    std::int64_t frames = -1;  // stop after this many frames (-1: no limit)
    double seconds = -1;      // stop after this many real seconds (-1: no limit)
    bool help = false;
    std::string server;      // "HOST:PORT" of a game server; empty: none
    std::string serverList;  // address of a server list; empty: none
    bool console = false;    // the interactive front end on stdin
    // Install the wiring, list the registered screens and ports and the gaps, and stop (exit
    // status 1 on a gap); no server is started and no scene loaded.
    bool selfCheck = false;
    bool developer = false;  // the developer tools; accepted in developer builds only
    // Purchases through the test store and channel answers (app/TestPayments.h); None: the
    // headless store and host, which refuse.
    StoreAnswer store = StoreAnswer::None;
    // The lowest level of the log lines written to standard error; warnings and errors are
    // always written.
    Engine::LogLevel logLevel = Engine::LogLevel::Warn;
    // Without a server: stop once the main scene is reached and PClientLoaded is out.
    bool stopWhenInGame = true;
};

struct ParsedOptions {
    AppOptions options;
    std::string error;  // empty when the arguments were understood
    bool ok() const { return error.empty(); }
};

// Parses the arguments after the program name. Accepts "--name value" and "--name=value".
ParsedOptions ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
// The first line of a run against the in-process server.
std::string InProcessServerLine(int gamePort);

// Sets up the runtime from the options and runs frames on the system clock until a limit is
// reached, the main scene is reached against the in-process server, the console session ends or
// the process is interrupted. Every service it made is gone when it returns. Returns the process
// exit code: 0 when the run reached the game (the client told the server it is loaded) or the
// console session was ended by its input, otherwise 1 with the reason on one line of `errors`.
int RunApp(const AppOptions& options);
// The same with the console's streams and the stream of the reason (standard input, output and
// error in the program).
int RunApp(const AppOptions& options, std::istream& consoleIn, std::ostream& consoleOut, std::ostream& errors);

}  // namespace Norvane::App
