#include "testkit/TestWorld.h"

#include "engine/Application.h"
#include "engine/Singleton.h"
#include "engine/Time.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace testkit {
namespace fs = std::filesystem;

TestWorld::TestWorld() {
    std::string pattern = (fs::temp_directory_path() / "norvane-world-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("TestWorld: cannot make a temporary folder");
    root_ = pattern;
    persistent_ = (fs::path(root_) / "persistent").string();
    content_ = (fs::path(root_) / "content").string();
    hotUpdate_ = (fs::path(root_) / "persistent" / "hotupdate").string();
    fs::create_directories(persistent_);
    fs::create_directories(content_);
    fs::create_directories(hotUpdate_);

    Engine::Application::Reset();
    auto& settings = Engine::Application::Settings();
    settings.persistentDataPath = persistent_;
    settings.contentPath = content_;
    settings.hotUpdatePath = hotUpdate_;

    Engine::Log::SetConsole(false);
    Engine::Log::ClearCaptured();
    Engine::Log::StartCapture();

    Engine::Time::Reset();
    auto clock = std::make_unique<Engine::ManualClock>();
    clock_ = clock.get();
    runtime_ = std::make_unique<Engine::Runtime>(std::move(clock));
}

TestWorld::~TestWorld() {
    runtime_.reset();
    Engine::SingletonRegistry::DisposeAll();
    Engine::StaticState::ResetAll();
    Engine::Time::Reset();
    Engine::Application::Reset();
    Engine::Log::StopCapture();
    Engine::Log::ClearCaptured();
    Engine::Log::SetConsole(true);
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void TestWorld::Step(double seconds, double frameDelta) {
    if (!(seconds > 0) || !(frameDelta > 0)) return;
    double start = clock_->Now();
    double end = start + seconds;
    auto frames = static_cast<long long>(std::ceil(seconds / frameDelta - 1e-9));
    for (long long k = 1; k <= frames; ++k) {
        double t = k == frames ? end : start + static_cast<double>(k) * frameDelta;
        clock_->SetNow(t);
        runtime_->RunFrame();
    }
}

void TestWorld::StepFrames(int n, double frameDelta) {
    double start = clock_->Now();
    for (int k = 1; k <= n; ++k) {
        clock_->SetNow(start + static_cast<double>(k) * frameDelta);
        runtime_->RunFrame();
    }
}

std::vector<Engine::LogEntry> TestWorld::Logs() const { return Engine::Log::Captured(); }
bool TestWorld::LogContains(std::string_view text) const { return Engine::Log::CapturedContains(text); }
void TestWorld::ClearLogs() { Engine::Log::ClearCaptured(); }

}  // namespace testkit
