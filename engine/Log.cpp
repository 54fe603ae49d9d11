#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

// Folding of repeated lines on standard error (see Log.h).
constexpr double kFoldSeconds = 1.0;
// How often the folds are looked over for counts that are due and texts that have ended.
constexpr double kSweepSeconds = 0.25;
// Texts followed at once; further ones are written as they come, unfolded, until a sweep makes
// room (a flood of different lines cannot grow the table).
constexpr std::size_t kMaxFolds = 1024;

struct Fold {
    double since = 0;            // when the text or its last count was written
    std::uint64_t repeats = 0;   // repeats since then, not written
};

struct LogState {
    std::mutex mutex;
    std::atomic<int> level{static_cast<int>(LogLevel::Info)};
    bool console = true;
    bool capturing = false;
    std::vector<LogEntry> captured;
    std::map<int, Log::Redactor> redactors;
    int nextRedactor = 1;
    std::shared_ptr<spdlog::logger> logger;
    // Keyed by the level's digit followed by the text.
    std::unordered_map<std::string, Fold> folds;
    double lastSweep = 0;
    std::function<double()> foldClock;
};

LogState& State() {
    static LogState* state = new LogState();  // lives for the whole process, also past exit
    return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return spdlog::level::trace;
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warn: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Off: return spdlog::level::off;
    }
    return spdlog::level::info;
}

// Under the state's lock from here on.
void ToConsole(LogState& s, LogLevel level, std::string_view line) {
    if (!s.logger) {
        s.logger = spdlog::stderr_color_mt("norvane");
        s.logger->set_pattern("%H:%M:%S.%e %^%L%$ %v");
        s.logger->set_level(spdlog::level::trace);
    }
    s.logger->log(ToSpd(level), "{}", line);
}

double FoldNow(const LogState& s) {
    if (s.foldClock) return s.foldClock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Writes the counts that are due (all of them when `all`) and forgets the texts whose repeats
// have ended.
void Sweep(LogState& s, double now, bool all) {
    s.lastSweep = now;
    for (auto it = s.folds.begin(); it != s.folds.end();) {
        Fold& f = it->second;
        if (!all && now - f.since < kFoldSeconds) {
            ++it;
            continue;
        }
        if (f.repeats == 0) {
            it = s.folds.erase(it);
            continue;
        }
        const auto level = static_cast<LogLevel>(it->first.front() - '0');
        const std::string_view text = std::string_view(it->first).substr(1);
        ToConsole(s, level, fmt::format("{} [repeated {} more time{}]", text, f.repeats, f.repeats == 1 ? "" : "s"));
        f.repeats = 0;
        f.since = now;
        ++it;
    }
    if (all) s.folds.clear();
}

void SweepIfDue(LogState& s, double now) {
    if (!s.folds.empty() && now - s.lastSweep >= kSweepSeconds) Sweep(s, now, false);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (!Enabled(level) || level == LogLevel::Off) return;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::string line(text);
    for (auto& [id, redactor] : s.redactors) line = redactor(line);
    if (s.capturing) s.captured.push_back({level, line});
    if (!s.console) return;
    const double now = FoldNow(s);
    SweepIfDue(s, now);
    std::string key;
    key.reserve(line.size() + 1);
    key += static_cast<char>('0' + static_cast<int>(level));
    key += line;
    if (auto it = s.folds.find(key); it != s.folds.end()) {
        ++it->second.repeats;
        return;
    }
    if (s.folds.size() < kMaxFolds) s.folds.emplace(std::move(key), Fold{now, 0});
    ToConsole(s, level, line);
}

void Log::FlushRepeats() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.console) SweepIfDue(s, FoldNow(s));
}

void Log::FlushAllRepeats() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.console && !s.folds.empty()) Sweep(s, FoldNow(s), true);
}

void Log::SetFoldClock(std::function<double()> now) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.console && !s.folds.empty()) Sweep(s, FoldNow(s), true);
    s.foldClock = std::move(now);
    s.lastSweep = 0;
}

void Log::SetLevel(LogLevel level) { State().level = static_cast<int>(level); }
LogLevel Log::Level() { return static_cast<LogLevel>(State().level.load(std::memory_order_relaxed)); }

void Log::SetConsole(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Counts still pending belong to the lines already written.
    if (s.console && !on && !s.folds.empty()) Sweep(s, FoldNow(s), true);
    s.console = on;
}

int Log::AddRedactor(Redactor redactor) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextRedactor++;
    s.redactors.emplace(id, std::move(redactor));
    return id;
}

void Log::RemoveRedactor(int id) {
    std::lock_guard lock(State().mutex);
    State().redactors.erase(id);
}

void Log::ClearRedactors() {
    std::lock_guard lock(State().mutex);
    State().redactors.clear();
}

void Log::StartCapture() {
    std::lock_guard lock(State().mutex);
    State().capturing = true;
}

void Log::StopCapture() {
    std::lock_guard lock(State().mutex);
    State().capturing = false;
}

std::vector<LogEntry> Log::Captured() {
    std::lock_guard lock(State().mutex);
    return State().captured;
}

void Log::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}

bool Log::CapturedContains(std::string_view text) {
    std::lock_guard lock(State().mutex);
    for (const auto& e : State().captured)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace Engine
