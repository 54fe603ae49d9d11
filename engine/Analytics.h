#pragma once
// The analytics event sink. The game reports its start-up, login and purchase milestones to it;
// this build sends them nowhere, so the headless sink does nothing. Tests that want to see the
// reports install a recording sink.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    // Records one event (its code, e.g. "103", and a free text). Never fails.
    virtual void UploadEvent(std::string_view eventName, std::string_view data) = 0;

    // The sink in use: the headless one unless another was installed.
    static Analytics& Current();
    // Installs a sink; null puts the headless one back.
    static void SetCurrent(std::shared_ptr<Analytics> sink);
    static void Reset() { SetCurrent(nullptr); }
};

// Does nothing.
class HeadlessAnalytics final : public Analytics {
public:
    void UploadEvent(std::string_view, std::string_view) override {}
};

// Keeps every event in order (for tests).
class RecordingAnalytics final : public Analytics {
public:
    void UploadEvent(std::string_view eventName, std::string_view data) override {
        events.emplace_back(std::string(eventName), std::string(data));
    }
    std::vector<std::pair<std::string, std::string>> events;
};

}  // namespace Engine
