#include "engine/Log.h"
#include "engine/Singleton.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureKeepsLinesAtOrAboveTheLevelAndRedacts) {
    Engine::Log::SetConsole(false);
    Engine::Log::ClearCaptured();
    Engine::Log::StartCapture();
    Engine::Log::SetLevel(Engine::LogLevel::Info);
    int id = Engine::Log::AddRedactor([](std::string_view s) {
        std::string out(s);
        for (auto p = out.find("secret"); p != std::string::npos; p = out.find("secret"))
            out.replace(p, 6, "***");
        return out;
    });
    Engine::Log::Debug("hidden {}", 1);
    Engine::Log::Info("code={} secret", 42);
    Engine::Log::RemoveRedactor(id);
    auto lines = Engine::Log::Captured();
    Engine::Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "code=42 ***");
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
}

struct Counter : Engine::Singleton<Counter> {
    static inline int live = 0;
    Counter() { ++live; }
    ~Counter() override { --live; }
};
struct Other : Engine::Singleton<Other> {};

TEST(Singleton, DisposeAllDestroysEveryInstanceAndInstanceMakesANewOne) {
    Counter::Instance();
    Other::Instance();
    EXPECT_EQ(Counter::live, 1);
    Engine::SingletonRegistry::DisposeAll();
    EXPECT_EQ(Counter::live, 0);
    EXPECT_FALSE(Counter::Exists());
    EXPECT_FALSE(Other::Exists());
    Counter::Instance();
    EXPECT_EQ(Counter::live, 1);
    Counter::Dispose();
    EXPECT_EQ(Engine::SingletonRegistry::Count(), 0u);
}

}  // namespace
