// A disk that fills up during play, in the program itself (its console, the in-process server and
// the test store of --store approve) on a small file system of its own: the purchase made once
// no byte is left is refused with the box that says the game could not keep it, nothing is paid
// and nothing charged, and the run stops with exit status 1 and the reason on its last line, as a
// start on a data folder it cannot write does. Once there is room again the player holds what
// they held before the purchase.
//
// A disk that fills up in the moment between the payment channel's approval and the client keeping
// that approval with its order, in the program itself (its console, the in-process server and the
// channel of --store approve) on a small file system of its own. The order's record is kept all the
// same, in the room the purchase records set aside for themselves, and the run stops with exit
// status 1 and the reason on its last line. Once there is room again the next start asks about the
// payment and the player gets the pack: the channel never reports a payment twice, so without the
// record the payment would be lost. Mounting the file system needs root (the test says so and skips
// without it; CI runs as root).
#include "app/AppOptions.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "testkit/SmallDisk.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace Norvane::App {
namespace {

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

// Console lines handed out one at a time; before line `at` is read (once the command before it
// has run) the hook runs.
class LinesWithAHook : public std::streambuf {
public:
    LinesWithAHook(std::vector<std::string> lines, std::size_t at, std::function<void()> hook)
        : lines_(std::move(lines)), at_(at), hook_(std::move(hook)) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (next_ >= lines_.size()) return traits_type::eof();
        if (next_ == at_ && hook_) hook_();
        line_ = lines_[next_++] + "\n";
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::vector<std::string> lines_;
    std::size_t at_;
    std::function<void()> hook_;
    std::size_t next_ = 0;
    std::string line_;
};

const std::vector<std::string> kToMainScreen = {
    "step 1", "click UIRoot/Canvas/Level2/UserAgreementPanel/acceptBtn", "step 1", "click guestBtn", "step 1.5",
    "click enterButton", "step 8"};

struct RunResult {
    int status = -1;
    std::string out, errors;
};

RunResult Play(const std::string& data, std::vector<std::string> lines, std::size_t hookAt = 0,
         std::function<void()> hook = {}) {
    AppOptions o;
    o.dataDir = data;
    o.contentDir = NORVANE_CONTENT_DIR;
    o.console = true;
    o.store = StoreAnswer::Approve;
    LinesWithAHook input(std::move(lines), hookAt, std::move(hook));
    std::istream in(&input);
    std::ostringstream out, errors;
    RunResult run;
    run.status = RunApp(o, in, out, errors);
    run.out = out.str();
    run.errors = errors.str();
    Engine::StaticState::ResetAll();
    Engine::Application::Reset();
    return run;
}

std::string LastLine(const std::string& text) {
    const std::size_t end = text.size() > 1 ? text.size() - 2 : 0;
    const std::size_t from = text.rfind('\n', end);
    return from == std::string::npos ? text : text.substr(from + 1);
}

TEST(FullDiskEndToEndTest, APurchaseOnADiskThatFilledUpIsRefusedWithNothingTakenAndTheRunStops) {
    testkit::SmallDisk disk(24 * 1024 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const std::string data = (disk.path() / "data").string();

    // The recharge screen's first diamond pack, its pay choice; the disk fills before the choice.
    std::vector<std::string> lines = kToMainScreen;
    for (const char* line : {"click recharge", "step 2", "click tabs/tab3", "step 0.5", "click views/diamond/list/0/button",
                             "step 0.2", "click Views/MessageBoxSelectPayType/AliPayBtn", "step 0.2", "step 5", "step 5"})
        lines.emplace_back(line);
    const std::size_t choice = lines.size() - 4;
    std::size_t filled = 0;
    Engine::Log::ClearCaptured();
    Engine::Log::StartCapture();
    const RunResult full = Play(data, lines, choice, [&] { filled = disk.Fill(); });
    const bool errorLine = Engine::Log::CapturedContains("local server: cannot keep the player in " + data);
    Engine::Log::StopCapture();
    ASSERT_GT(filled, 0u);
    EXPECT_TRUE(Has(full.out, "diamond_num \"300\"")) << "the new player's diamonds\n" << full.out;
    EXPECT_TRUE(Has(full.out, "游戏数据无法保存")) << "the refusal's box\n" << full.out;
    EXPECT_FALSE(Has(full.out, "screen RewardPanel")) << full.out;
    EXPECT_EQ(full.status, 1) << full.errors;
    const std::string last = LastLine(full.errors);
    EXPECT_EQ(last.rfind("norvane: cannot write the data folder '" + data + "': cannot keep the player in ", 0), 0u)
        << full.errors;
    EXPECT_TRUE(Has(last, "database or disk is full")) << last;
    EXPECT_TRUE(errorLine) << "the error line naming the file";

    // With room again: the player holds what they held, and nothing waits to be delivered.
    disk.Free();
    std::vector<std::string> again = kToMainScreen;
    again.emplace_back("step 30");
    const RunResult later = Play(data, again);
    EXPECT_EQ(later.status, 0) << later.errors;
    const std::size_t shown = later.out.rfind("screen MainPanel");
    ASSERT_NE(shown, std::string::npos) << later.out;
    const std::string lastScreen = later.out.substr(shown);
    EXPECT_TRUE(Has(lastScreen, "diamond_num \"300\"")) << lastScreen;
    EXPECT_FALSE(Has(later.out, "screen RewardPanel")) << later.out;
}


TEST(FullDiskPaymentEndToEndTest, AnApprovalTheDiskHasNoRoomForIsKeptAndPaidAtTheNextStart) {
    testkit::SmallDisk disk(24 * 1024 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const std::string data = (disk.path() / "data").string();

    // The recharge screen's first diamond pack by the channel. The pay choice orders it (the
    // server and the client keep the order) and hands it to the channel, whose approval comes on
    // the next frame: the disk fills in between.
    std::vector<std::string> lines = kToMainScreen;
    for (const char* line : {"click recharge", "step 2", "click tabs/tab3", "step 0.5", "click views/diamond/list/0/button",
                             "step 0.2", "click Views/MessageBoxSelectPayType/AliPayBtn", "step 1", "step 5"})
        lines.emplace_back(line);
    const std::size_t approval = lines.size() - 2;
    std::size_t filled = 0;
    const RunResult full = Play(data, lines, approval, [&] { filled = disk.Fill(); });
    ASSERT_GT(filled, 0u);
    EXPECT_TRUE(Has(full.out, "diamond_num \"300\"")) << "the new player's diamonds\n" << full.out;
    EXPECT_TRUE(Has(full.out, "screen PayLoadingPanel")) << full.out;
    EXPECT_FALSE(Has(full.out, "screen RewardPanel")) << full.out;
    EXPECT_EQ(full.status, 1) << full.errors;
    // Which write meets the full disk first is the in-process server's thread against the
    // program's frame: the approval's order record (the next start asks about it), or the server
    // keeping the player for the order's query (refused whole). Either stops the run with its
    // reason, and either way the order is still open at the next start.
    const std::string last = LastLine(full.errors);
    const std::string stopped = "norvane: cannot write the data folder '" + data + "': ";
    EXPECT_EQ(last.rfind(stopped, 0), 0u) << full.errors;
    EXPECT_TRUE(Has(last, "database or disk is full")) << last;
    if (last.rfind(stopped + "cannot keep the purchase records ", 0) == 0)
        EXPECT_TRUE(Has(last, "the next start asks about the payment again")) << last;
    else
        EXPECT_TRUE(Has(last, "cannot keep the player in ") && Has(last, "the request was refused and nothing of it kept"))
            << last;

    // With room again: the next start asks about the order and the pack is paid, 60 diamonds and
    // the first purchase's 60 more, shown in the reward box and on the top bar (once the first
    // purchase's gift screen that follows is closed).
    disk.Free();
    std::vector<std::string> again = kToMainScreen;
    for (const char* line : {"step 10", "click cover", "step 2", "click UIRoot/Canvas/Level2/FirstRechargePanel/cover", "step 1"})
        again.emplace_back(line);
    const RunResult later = Play(data, again);
    EXPECT_EQ(later.status, 0) << later.errors;
    const std::size_t box = later.out.find("screen RewardPanel");
    ASSERT_NE(box, std::string::npos) << later.out;
    const std::string rewards = later.out.substr(box, later.out.find("\n>", box) - box);
    EXPECT_TRUE(Has(rewards, "awards/0/content/num_bg/num \"60\"")) << rewards;
    EXPECT_TRUE(Has(rewards, "awards/1/content/num_bg/num \"60\"")) << rewards;
    EXPECT_FALSE(Has(rewards, "awards/2/")) << "the pack and its bonus, once\n" << rewards;
    const std::size_t shown = later.out.rfind("screen MainPanel");
    ASSERT_NE(shown, std::string::npos) << later.out;
    EXPECT_TRUE(Has(later.out.substr(shown), "diamond_num \"420\"")) << later.out.substr(shown);
}

}  // namespace
}  // namespace Norvane::App
