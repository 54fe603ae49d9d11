/*
 * Keeps one shared entry subject, made by the first Listener call; publishing and HasListeners
 * look at the pointer directly, so logging with no listener creates nothing.
 */
#include "devtools/framework/rx/Logger.h"

#include "devtools/framework/rx/Subject.h"
#include "engine/Singleton.h"

#include <memory>

namespace Norvane::Rx {
namespace {

std::unique_ptr<Subject<LogEntry>>& Stream() {
    static std::unique_ptr<Subject<LogEntry>> stream;
    return stream;
}

Subject<LogEntry>& Listeners() {
    auto& stream = Stream();
    if (!stream) stream = std::make_unique<Subject<LogEntry>>();
    return *stream;
}

// Resetting drops the subject together with its observers; the next Listener call makes a new one,
// so a stream obtained earlier does not carry over.
[[maybe_unused]] const bool kListenersReset = Engine::StaticState::Register([] { Stream().reset(); });

}  // namespace

std::string LogEntry::ToString() const { return "[" + loggerName + "]" + message; }

Observable<LogEntry> ObservableLogger::Listener() { return Listeners().AsObservable(); }

void ObservableLogger::Publish(const LogEntry& entry) {
    if (Stream()) Stream()->OnNext(entry);
}

bool ObservableLogger::HasListeners() { return Stream() && Stream()->HasObservers(); }

void Logger::Publish(Engine::LogLevel level, std::string_view message) const {
    ObservableLogger::Publish(LogEntry{name_, level, std::string(message)});
}

}  // namespace Norvane::Rx
