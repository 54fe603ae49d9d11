#pragma once
// The engine log: one process-wide sink on spdlog with levels, a capture that tests read, and a
// redaction hook that every line passes through before it is written or captured.
//
// Standard error folds repeats: a line with the same level and the same text (after redaction)
// as one written less than a second before is counted instead of written, and once a second a
// line with the count follows ("<text> [repeated 52311 more times]") for as long as the repeats
// go on. Other lines in between do not end a fold; a line that differs in anything, a number
// included, is another line. The capture keeps every line.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Off = 5 };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    // Writes one line at the given level (below the current level it is dropped).
    static void Write(LogLevel level, std::string_view text);

    template <class... A>
    static void Trace(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Trace, f, std::forward<A>(a)...); }
    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Debug, f, std::forward<A>(a)...); }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Info, f, std::forward<A>(a)...); }
    template <class... A>
    static void Warn(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Warn, f, std::forward<A>(a)...); }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Error, f, std::forward<A>(a)...); }

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level(); }

    // Lines also go to the console (stderr) when on; off while a capture runs unless asked.
    static void SetConsole(bool on);

    // Writes the counts of folded repeats that are due (a second after the last line of their
    // text); the runtime calls it every frame, so a count is written also when nothing else is.
    static void FlushRepeats();
    // Writes every count still pending, due or not (the end of a run).
    static void FlushAllRepeats();
    // The clock of the folding, in seconds (monotonic); null: the steady clock. For tests.
    static void SetFoldClock(std::function<double()> now);

    // A redactor rewrites every line before it leaves the log (secrets are never written).
    // Several redactors chain in the order they were added; the returned id removes one.
    using Redactor = std::function<std::string(std::string_view)>;
    static int AddRedactor(Redactor redactor);
    static void RemoveRedactor(int id);
    static void ClearRedactors();

    // Capture: every line that passes the level is also kept in memory (thread-safe).
    static void StartCapture();
    static void StopCapture();
    static std::vector<LogEntry> Captured();
    static void ClearCaptured();
    // True when some captured line contains the text.
    static bool CapturedContains(std::string_view text);

private:
    template <class... A>
    static void Emit(LogLevel level, fmt::format_string<A...> f, A&&... a) {
        if (!Enabled(level)) return;
        Write(level, fmt::vformat(f, fmt::make_format_args(a...)));
    }
};

}  // namespace Engine
