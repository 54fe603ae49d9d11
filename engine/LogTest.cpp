#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "... [repeated N more times]" -> N; 0 for a line without a count.
unsigned long long RepeatCount(const std::string& line) {
    const auto at = line.find(" [repeated ");
    return at == std::string::npos ? 0 : std::stoull(line.substr(at + 11));
}

// A flood of one warning over three seconds of the fold clock, with other lines in between:
// standard error gets the warning once and then one line a second with the count; lines that
// differ in a number are each written; the capture keeps every line.
TEST(Log, StandardErrorFoldsAFloodOfIdenticalLinesIntoOneLineASecondWithItsCount) {
    Engine::ManualClock clock;
    clock.SetNow(100);
    Engine::Log::SetFoldClock([&clock] { return clock.Now(); });
    Engine::Log::SetLevel(Engine::LogLevel::Info);
    Engine::Log::ClearCaptured();
    Engine::Log::StartCapture();
    Engine::Log::SetConsole(true);
    testing::internal::CaptureStderr();
    constexpr int kFlood = 100'000;
    for (int i = 0; i < kFlood; ++i) {
        Engine::Log::Warn("NetCore Dispatch: unknown push tag {} ignored", 4242);
        if (i % 20'000 == 0) Engine::Log::Info("queue holds {} packets", i);
        clock.Advance(3.0 / kFlood);
    }
    Engine::Log::Error("NetCore Dispatch: unknown push tag 4242 ignored");  // another level: another line
    const std::string beforeDue = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    clock.Advance(1.0);
    Engine::Log::FlushRepeats();  // a frame that logs nothing writes the count that is due
    Engine::Log::Warn("NetCore Dispatch: unknown push tag {} ignored", 4242);
    Engine::Log::FlushAllRepeats();  // the end of a run: whatever is pending, due or not
    const std::string afterDue = testing::internal::GetCapturedStderr();
    Engine::Log::SetConsole(false);
    Engine::Log::SetFoldClock(nullptr);
    Engine::Log::StopCapture();

    std::vector<std::string> flood, counted;
    int others = 0, errors = 0;
    for (const auto& out : {beforeDue, afterDue})
        for (const std::string& line : LinesOf(out)) {
            if (line.find("queue holds") != std::string::npos) ++others;
            else if (line.find(" E ") != std::string::npos) ++errors;
            else if (line.find("unknown push tag 4242 ignored") != std::string::npos) flood.push_back(line);
        }
    EXPECT_EQ(others, kFlood / 20'000);
    EXPECT_EQ(errors, 1);
    ASSERT_GE(flood.size(), 2u) << beforeDue;
    EXPECT_EQ(RepeatCount(flood.front()), 0u) << "the first is written as it is: " << flood.front();
    // One line a second: three seconds of flood, the rest after it, the last repeat.
    EXPECT_LE(flood.size(), 6u) << beforeDue << afterDue;
    unsigned long long total = 0;
    for (std::size_t i = 1; i < flood.size(); ++i) {
        EXPECT_GT(RepeatCount(flood[i]), 0u) << flood[i];
        total += RepeatCount(flood[i]);
    }
    EXPECT_EQ(total, static_cast<unsigned long long>(kFlood)) << "every repeat is counted, the late one too";
    EXPECT_EQ(LinesOf(afterDue).size(), 2u) << afterDue;
    EXPECT_EQ(Engine::Log::Captured().size(), static_cast<std::size_t>(kFlood + kFlood / 20'000 + 2));
    Engine::Log::ClearCaptured();
    Engine::Log::SetConsole(true);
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
