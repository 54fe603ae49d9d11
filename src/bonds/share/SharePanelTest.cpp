/*
 * Drives the share chooser against a host that records the platform calls. The fixture writes the
 * share and icon tables and one small picture; Open shows the panel with a counting callback, and
 * Answer posts what the platform would reply. The tests follow a share from the chosen target
 * through the written file to the recorded call, and check when the callback runs and when it does
 * not.
 */
#include "bonds/share/SharePanel.h"

#include "bonds/BondsFeature.h"
#include "bonds/photo/PhotoTestSupport.h"
#include "bonds/share/ShareManager.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/EventSubscriptions.h"
#include "core/platform/AndroidMgr.h"
#include "engine/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

class SharePanelTest : public phototest::PhotoTest {
protected:
    void SetUp() override {
        PhotoTest::SetUp();
        // Rows 0 and 1001 lead to icon 501. Row 1008 lists no usable id, and row 77 is left out on
        // purpose for the test of a missing row.
        WriteTable("ShareTable", R"({"id":0,"texiconId":"501","docId":""},{"id":1001,"texiconId":"501","docId":""},)"
                                 R"({"id":1008,"texiconId":"x;-","docId":""})");
        WriteTable("TexIconTable", R"({"id":501,"picName":"share_a"})");
        // The size of 3 by 2 differs from the pictures the tests pass in, so a width of 3
        // identifies the row's picture.
        const auto png = Engine::Texture2D(3, 2, Engine::TextureFormat::RGB24, false).EncodeToPNG();
        testkit::WriteFile(fs::path(world.contentPath()) / "Textures/Texture/Share/share_a.png",
                           std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    SharePanel* Open(int shareId, int tipId, std::shared_ptr<Engine::Texture2D> texture = nullptr) {
        auto data = std::make_shared<SharePanelData>();
        data->shareId = shareId;
        data->tipId = tipId;
        data->texture = std::move(texture);
        // The counter belongs to the fixture and adds up over several openings, so tests with more
        // than one case either reset it or expect the sum.
        data->successCallback = [this] { ++shared; };
        UIMgr::OpenPanel<SharePanel>(UILevel::Level3, data);
        world.StepFrames(2);
        return UIMgr::GetPanel<SharePanel>();
    }
    // One second of world time lets the closing finish before the panel is looked up.
    bool Closed() {
        world.Step(1);
        return UIMgr::GetPanel<SharePanel>() == nullptr;
    }
    // The platform answers the share as its bridge would.
    void Answer(const char* method) {
        // The bridge is created with the first answer and kept for the later ones, so a second
        // answer does not add another receiver.
        if (!bridge_) bridge_ = Engine::GameObject::Create("bridge")->AddComponent<AndroidMgr>();
        host->Post(method, "");
        world.StepFrames(2);
    }
    // The share calls the host received.
    std::size_t ShareCalls() const {
        std::size_t n = 0;
        // rfind with position 0 matches only at the start of the name, and the comparison adds 1
        // or 0 to the count.
        for (const auto& call : host->calls()) n += call.method.rfind("ShareTo", 0) == 0;
        return n;
    }
    int shared = 0;
    Engine::Ref<AndroidMgr> bridge_;
};

TEST_F(SharePanelTest, TheTipShowsOnlyForADocIdAboveZero) {
    struct Case {
        int tip;
        bool shown;
    };
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{326, true}}) {
        SCOPED_TRACE(c.tip);
        SharePanel* panel = Open(1001, c.tip);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->tipsFrame()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(panel->tips()->text(), "邀请好友");
        }
        panel->CloseSelf();
        world.StepFrames(2);
    }
}

TEST_F(SharePanelTest, APassedPictureReachesTheShareFileUnchangedAndTheChosenCall) {
    // The two pixels differ in place, colour and alpha, so a flipped picture, swapped channels or
    // a lost alpha of 40 would show in the comparison below.
    auto picture = std::make_shared<Engine::Texture2D>(4, 3, Engine::TextureFormat::RGBA32, false);
    picture->SetPixel32(1, 2, {10, 20, 30, 40});
    picture->SetPixel32(3, 0, {200, 100, 50, 255});
    struct Case {
        const char* target;
        const char* call;
    };
    for (const Case& c : {Case{"wechat", "ShareToWechatSession"}, Case{"wechat_timeline", "ShareToWechatTimeLine"},
                          Case{"qq", "ShareToQQ"}, Case{"weibo", "ShareToWeibo"}, Case{"qzore", "ShareToQzone"}}) {
        SCOPED_TRACE(c.target);
        // Calls of the previous target are dropped, so the counts of 1 below belong to this target
        // alone.
        host->ClearCalls();
        SharePanel* panel = Open(1001, -1, picture);
        ASSERT_NE(panel, nullptr);
        panel->Share(c.target);
        ASSERT_EQ(host->CallCount(c.call), 1u);
        EXPECT_EQ(ShareCalls(), 1u);
        EXPECT_EQ(host->CallsTo(c.call)[0].Text(0), ShareManager::SharePath());
        EXPECT_EQ(fs::path(ShareManager::SharePath()), fs::path(world.persistentPath()) / "shareImage.png");
        Engine::Texture2D back(0, 0);
        ASSERT_TRUE(back.LoadImageFile(ShareManager::SharePath()));
        // PNG keeps pixels without loss, so the file read back must equal the source exactly.
        EXPECT_EQ(back.GetPixels32(), picture->GetPixels32());
        EXPECT_TRUE(Closed());
    }
    // One callback for each of the five targets, as the counter is not reset between them.
    EXPECT_EQ(shared, 5);
}

TEST_F(SharePanelTest, ThePickedTargetRunsTheCallbackOnceAtOnceWhateverThePlatformAnswers) {
    struct Case {
        const char* name;
        std::vector<const char*> answers;
    } cases[] = {
        {"no answer", {}},
        {"failed", {"ShareFailure"}},
        {"succeeded", {"ShareSuccess"}},
        {"succeeded twice", {"ShareSuccess", "ShareSuccess"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from zero, so 1 after Share and still 1 after the answers shows that
        // neither a success, a failure nor a repeated success reaches the callback.
        shared = 0;
        SharePanel* panel = Open(1001, -1, std::make_shared<Engine::Texture2D>(2, 2));
        ASSERT_NE(panel, nullptr);
        panel->Share("qq");
        EXPECT_EQ(shared, 1) << "before the platform answers";
        EXPECT_TRUE(Closed());
        for (const char* answer : c.answers) Answer(answer);
        EXPECT_EQ(shared, 1) << "the platform's answers run nothing more";
    }
    // An unknown target shares nothing and tells the caller nothing.
    shared = 0;
    host->ClearCalls();
    Open(1001, -1, std::make_shared<Engine::Texture2D>(2, 2))->Share("fax");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(ShareCalls(), 0u);
    EXPECT_EQ(shared, 0);
}

TEST_F(SharePanelTest, WithoutAPictureNothingIsHandedOverAndTheCallbackDoesNotRun) {
    struct Case {
        int shareId;
        bool handed;
    };
    // Row 1001 yields a picture, 1008 has no id that leads to one, and 77 has no row at all. The
    // last two must leave no call, no file and no callback, yet still close the panel.
    for (const Case& c : {Case{1001, true}, Case{1008, false}, Case{77, false}}) {
        SCOPED_TRACE(c.shareId);
        host->ClearCalls();
        // Shares write to the same path, so a file left by the case before would make the check
        // for existence pass wrongly.
        fs::remove(ShareManager::SharePath());
        shared = 0;
        SharePanel* panel = Open(c.shareId, -1);
        ASSERT_NE(panel, nullptr);
        panel->Share("qq");
        EXPECT_EQ(host->CallCount("ShareToQQ"), c.handed ? 1u : 0u);
        EXPECT_EQ(fs::exists(ShareManager::SharePath()), c.handed);
        EXPECT_TRUE(Closed());
        EXPECT_EQ(shared, c.handed ? 1 : 0);
    }
    Engine::Texture2D back(0, 0);
    fs::remove(ShareManager::SharePath());
    // The callback count says nothing about which picture was used, so the file itself is loaded
    // and measured.
    Open(1001, -1)->Share("wechat");
    ASSERT_TRUE(back.LoadImageFile(ShareManager::SharePath()));
    EXPECT_EQ(back.width(), 3) << "the row's picture";
}

TEST_F(SharePanelTest, TheBackdropClosesWithoutSharingAndANameOnlyOpenSharesRowZero) {
    SharePanel* panel = Open(1001, -1, std::make_shared<Engine::Texture2D>(2, 2));
    ASSERT_NE(panel, nullptr);
    panel->OnBack();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(ShareCalls(), 0u);
    EXPECT_EQ(shared, 0);

    // Without open data the defaults apply: shareId 0 and tipId -1. Row 0 exists in the fixture's
    // table, so the share to weibo finds a picture.
    ASSERT_NE(UIMgr::OpenPanel(SharePanel::NAME, UILevel::Level3), nullptr);
    world.StepFrames(2);
    panel = UIMgr::GetPanel<SharePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->openData().shareId, 0);
    EXPECT_EQ(panel->openData().tipId, -1);
    EXPECT_FALSE(panel->tipsFrame()->activeSelf());
    panel->Share("weibo");
    EXPECT_EQ(host->CallCount("ShareToWeibo"), 1u);
}

TEST_F(SharePanelTest, TheBridgesAnswersArePostedAsEvents) {
    std::vector<int> heard;
    const auto record = [&](int key, const EventArgs&) { heard.push_back(key); };
    // Declared after heard and record, the subscriptions are destroyed before them, so no listener
    // outlives the vector it writes to.
    EventSubscriptions subscriptions;
    subscriptions.Listen(GameSystemEvents::OnShareSuccess, record);
    subscriptions.Listen(GameSystemEvents::OnShareFailure, record);
    // The failure is sent first, so the expected keys are 2061 and then 2060; swapped events would
    // be noticed.
    Answer("ShareFailure");
    Answer("ShareSuccess");
    EXPECT_EQ(heard, (std::vector<int>{2061, 2060}));
}

}  // namespace
}  // namespace Norvane
