#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::atomic<int> level{static_cast<int>(LogLevel::Info)};
    bool console = true;
    bool capturing = false;
    std::vector<LogEntry> captured;
    std::map<int, Log::Redactor> redactors;
    int nextRedactor = 1;
    std::shared_ptr<spdlog::logger> logger;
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

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (!Enabled(level) || level == LogLevel::Off) return;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::string line(text);
    for (auto& [id, redactor] : s.redactors) line = redactor(line);
    if (s.capturing) s.captured.push_back({level, line});
    if (s.console) {
        if (!s.logger) {
            s.logger = spdlog::stderr_color_mt("norvane");
            s.logger->set_pattern("%H:%M:%S.%e %^%L%$ %v");
            s.logger->set_level(spdlog::level::trace);
        }
        s.logger->log(ToSpd(level), "{}", line);
    }
}

void Log::SetLevel(LogLevel level) { State().level = static_cast<int>(level); }
LogLevel Log::Level() { return static_cast<LogLevel>(State().level.load(std::memory_order_relaxed)); }

void Log::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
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
