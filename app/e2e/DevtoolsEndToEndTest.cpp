// The developer tools in the running program: after a guest login against the local server and
// the main scene, the console of a developer build run with --developer presses the developer
// button, walks the UI demonstration (menu, sections, the third section's game screen) and goes
// back to the sections. And a download queued through the task queue, in the program's own
// wiring, frame services and HTTP client, stops half-way when the program stops; after a restart
// the same task picks up from the bytes kept and the file completes.
#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"

#include "engine/Developer.h"

#if NORVANE_DEVELOPER
#include "devtools/framework/download/HttpDownloaderMgr.h"
#include "devtools/framework/download/IDownloadTask.h"
#include "devtools/framework/download/ResDownloader.h"
#include "engine/ComponentTypes.h"
#include "testkit/HttpTestServer.h"
#include "testkit/TempDir.h"
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Norvane::App {
namespace {

// The developer tools exist in developer builds only, and so do their roads.
#if NORVANE_DEVELOPER

TEST(DevtoolsEndToEndTest, TheDeveloperButtonLeadsThroughTheDemoMenuToASectionAndBack) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    // Without --developer there is no developer button.
    EXPECT_NE(e2e.Run("developer demo\n").find("unknown command 'developer'"), std::string::npos);
    e2e.console().SetDeveloper(true);
    EXPECT_NE(e2e.Run("help\n").find("developer"), std::string::npos);

    const std::string menu = e2e.Run("developer demo\n");
    EXPECT_NE(menu.find("screen UIMenuPanel"), std::string::npos) << menu;
    EXPECT_NE(menu.find("UIMenuPanel/BtnPlay"), std::string::npos) << menu;

    const std::string sections = e2e.Run("click BtnPlay\n");
    EXPECT_NE(sections.find("screen UISectionPanel"), std::string::npos) << sections;
    for (const char* name : {"Sections/Section1", "Sections/Section2", "Sections/Section3", "Sections/Section4"})
        EXPECT_NE(sections.find(name), std::string::npos) << name << "\n" << sections;
    EXPECT_EQ(sections.find("note:"), std::string::npos) << "the buttons are hit as a finger hits them\n" << sections;

    const std::string game = e2e.Run("click Sections/Section3\n");
    EXPECT_NE(game.find("screen UIGamePanel"), std::string::npos) << game;
    EXPECT_NE(game.find("\"Hello,You are in Section 3\""), std::string::npos) << game;

    const std::string back = e2e.Run("click backBtn\n");
    EXPECT_NE(back.find("screen UISectionPanel"), std::string::npos) << back;
    EXPECT_NE(back.find("Sections/Section4"), std::string::npos) << back;
    EXPECT_EQ(back.find("Section5"), std::string::npos) << back;
}

// The developer screen's demonstrations of the reward box and the new-card screen show what the
// shipped tables hold: seven named rewards, and card 3101 above the developer screen.
TEST(DevtoolsEndToEndTest, TheRewardBoxAndNewCardDemonstrationsShowRowsOfTheShippedTables) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    e2e.console().SetDeveloper(true);
    std::string out = e2e.Run("developer gm\nstep 1");
    ASSERT_TRUE(OnTop("SettingPanel")) << out;

    out = e2e.Run("click tab0View/messageBoxTestAwardBtn\nstep 1\nstep 5");  // the cells come out one by one
    const auto rewards = RewardsListed(out);
    EXPECT_EQ(rewards.size(), 7u) << out;
    for (const char* name : {"钻石", "金币", "体力", "回忆之书", "经验书", "衬衫", "玫瑰花束"})
        EXPECT_EQ(rewards.count(name), 1u) << name << "\n" << out;
    // Every second one is marked decomposed: the decomposition box names those three next.
    out = e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1");
    EXPECT_EQ(ListedText(out, "decomposedList/0"), "金币") << out;
    EXPECT_EQ(ListedText(out, "decomposedList/1"), "回忆之书") << out;
    EXPECT_EQ(ListedText(out, "decomposedList/2"), "衬衫") << out;
    out = e2e.Run("click UIRoot/Canvas/TopLayer/RewardDecomposePanel/cover\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SettingPanel"); }, 3)) << out;

    out = e2e.Run("click tab0View/newCardUnlockBtn\nstep 2");
    EXPECT_TRUE(OnTop("NewCardUnlockPanel")) << "above the developer screen\n" << out;
    EXPECT_EQ(ListedText(out, "card/name"), "沈川·1") << out;
    EXPECT_FALSE(e2e.world().LogContains("no card row")) << out;
}

// The settlement demonstration opens the first chapter's result page under the developer screen,
// with rewards of the shipped item table of the kinds the page sorts apart, each named and counted.
TEST(DevtoolsEndToEndTest, TheSettlementDemonstrationShowsAChapterAndRewardsOfTheShippedTables) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    e2e.console().SetDeveloper(true);
    std::string out = e2e.Run("developer gm\nstep 1");
    ASSERT_TRUE(OnTop("SettingPanel")) << out;
    out = e2e.Run("click tab0View/testSettlement\nstep 1\nclick backBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DeepDivingSettlementPanel"); }, 3)) << out;
    out = e2e.Run("step 3");
    EXPECT_EQ(ListedText(out, "DeepDivingSettlementPanel/title"), "沈川·1") << out;
    EXPECT_EQ(ListedText(out, "part_2/entries/130001/topic"), "笔记") << out;
    const struct {
        const char* item;
        const char* name;
        long long count;  // -1: a single one, whose cell shows no count
    } shown[] = {{"1", "钻石", 50},        {"2", "金币", 120},           {"501", "回忆之书", 2},
                 {"120001", "信件碎片", 3}, {"19101", "梦境碎片·沈川", 5}, {"170001", "玫瑰花束", -1},
                 {"150001", "星光手链", -1}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.item);
        const std::string cell = std::string("part_2/items/") + s.item;
        EXPECT_EQ(ListedText(out, cell + "/name"), s.name) << out;
        EXPECT_EQ(ListedNumber(out, cell + "/num"), s.count) << out;
    }
}

namespace fs = std::filesystem;
using Norvane::HttpDownloaderMgr;
using Norvane::ResDownloader;

class PackTask : public Norvane::IDownloadTask {
public:
    PackTask(std::string url, std::string path) : url_(std::move(url)), path_(std::move(path)) {}
    std::string LocalResPath() const override { return path_; }
    bool NeedDownload() const override { return true; }
    std::string Url() const override { return url_; }
    void DeleteOldResFile() override {
        std::error_code ec;
        fs::remove(path_, ec);
    }
    void OnDownLoadResult(bool ok) override { result = ok; }
    std::optional<bool> result;

private:
    std::string url_, path_;
};

std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 509) & 0xff);
    return s;
}

TEST(DevtoolsEndToEndTest, AQueuedDownloadStoppedHalfWayCompletesAfterARestart) {
    constexpr std::size_t kHalf = 1024 * 1024;
    const std::string pack = Pattern(2 * kHalf + 17);
    testkit::HttpTestServer files;  // the resource host, holding the second half back
    files.Body("/res/pack.bin", pack, "application/octet-stream");
    files.HoldAfter("/res/pack.bin", kHalf);
    testkit::TempDir keep{"devtools-e2e"};  // the player's files, kept across the restart
    const std::string target = (keep.path() / "res" / "pack.bin").string();
    const std::string url = files.Url("/res/pack.bin");

    {
        EndToEnd e2e;
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        EXPECT_TRUE(Engine::ComponentTypes::Has(HttpDownloaderMgr::kTypeName)) << "the wiring installs the tools";
        auto task = std::make_shared<PackTask>(url, target);
        ResDownloader::Instance().AddDownloadTask(task);
        ASSERT_TRUE(e2e.StepUntil(
            [] {
                auto* d = HttpDownloaderMgr::Instance();
                return d && d->currentDownloadByte() == static_cast<std::int64_t>(kHalf);
            },
            30));
        EXPECT_FALSE(task->result);
        EXPECT_EQ(HttpDownloaderMgr::Instance()->fileLength(), static_cast<std::int64_t>(pack.size()));
    }  // the program stops in the middle of the transfer
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target + ".temp"), kHalf);

    files.ClearFaults("/res/pack.bin");
    files.ClearRequests();
    {
        EndToEnd e2e;  // the program starts again
        auto task = std::make_shared<PackTask>(url, target);
        ResDownloader::Instance().AddDownloadTask(task);
        ASSERT_TRUE(e2e.StepUntil([&] { return task->result.has_value(); }, 30));
        EXPECT_TRUE(*task->result);
    }
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(files.Requests()[0].Header("Range"), "bytes=" + std::to_string(kHalf - 1) + "-");
    EXPECT_TRUE(testkit::ReadFile(target) == pack) << "a file of " << fs::file_size(target) << " bytes";
    EXPECT_FALSE(fs::exists(target + ".temp"));
}

#endif  // NORVANE_DEVELOPER

}  // namespace
}  // namespace Norvane::App
