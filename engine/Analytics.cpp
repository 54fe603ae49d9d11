#include "engine/Analytics.h"

namespace Engine {
namespace {

// The installed sink; the headless one stands in when none is.
std::shared_ptr<Analytics>& Installed() {
    static auto* sink = new std::shared_ptr<Analytics>();  // lives for the whole process
    return *sink;
}

}  // namespace

Analytics& Analytics::Current() {
    static HeadlessAnalytics* headless = new HeadlessAnalytics();
    auto& sink = Installed();
    return sink ? *sink : *headless;
}

void Analytics::SetCurrent(std::shared_ptr<Analytics> sink) { Installed() = std::move(sink); }

}  // namespace Engine
