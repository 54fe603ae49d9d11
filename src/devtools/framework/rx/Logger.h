#pragma once
// The observable layer's own log: named loggers publish entries on one process-wide stream,
// ObservableLogger::Listener(), and write nothing themselves; whoever wants the entries in the
// engine log subscribes and writes them (the test bench does). A test world starts with no
// listeners.
//
//   static Rx::Logger log("L Log");
//   log.Debug("pressed");      // an entry {"L Log", Debug, "pressed"} on the listener stream
#include "devtools/framework/rx/Observable.h"
#include "engine/Log.h"

#include <string>
#include <string_view>

namespace Norvane::Rx {

struct LogEntry {
    std::string loggerName;
    Engine::LogLevel level = Engine::LogLevel::Info;
    std::string message;
    // "[loggerName]message"
    std::string ToString() const;
};

class ObservableLogger {
public:
    static Observable<LogEntry> Listener();
    static void Publish(const LogEntry& entry);
    static bool HasListeners();
};

class Logger {
public:
    explicit Logger(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    void Debug(std::string_view message) const { Publish(Engine::LogLevel::Debug, message); }
    void Log(std::string_view message) const { Publish(Engine::LogLevel::Info, message); }
    void Warning(std::string_view message) const { Publish(Engine::LogLevel::Warn, message); }
    void Error(std::string_view message) const { Publish(Engine::LogLevel::Error, message); }

private:
    void Publish(Engine::LogLevel level, std::string_view message) const;
    std::string name_;
};

}  // namespace Norvane::Rx
