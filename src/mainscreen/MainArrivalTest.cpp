// The main screen's arrival: the message bar's gate, the main-story redirect into a room, the
// resume prompt, and the start-up pop-ups with their order, their once-per-account marker and
// their retreat before guides.
#include "mainscreen/MainPanel.h"
#include "mainscreen/OpenFirstTopUp.h"

#include "core/boot/GamePlayManager.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "mainscreen/MainscreenTestSupport.h"
#include "player/ArticleFacts.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/PGetMainSpId.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/resources/StaticDataManager.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/GuideRunning.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Calls the function on each question instead of keeping a value, so a test can start a guide in
// the middle of a run.
struct GuideStand final : GuideRunning {
    explicit GuideStand(std::function<bool()> answer) : answer(std::move(answer)) {}
    bool IsGuiding() override { return answer(); }
    std::function<bool()> answer;
};

// The start-up pop-ups and a screen to leave the main screen for, as later features open them.
class SevenDaysLoginPanel : public UIPanel {};
class FirstRechargePanel : public UIPanel {
protected:
    // The marker is read when the offer opens.
    void InitUI(const UIDataPtr&) override { markerAtOpen = Engine::Preferences::GetInt("HAD_SHOW_FIRST_RECHARGE_guest-open", 0); }

public:
    // -1 means the offer has not opened; 0 and 1 are the marker as it stood at opening. Static, so
    // the test can read it without holding the panel.
    static inline int markerAtOpen = -1;
};
class BagPanel : public UIPanel {};
// The comma expression registers the three panels during static initialization, before a test
// opens them by name; the bool only gives it something to initialize.
[[maybe_unused]] const bool kScreens = (PanelRegistry::Add<SevenDaysLoginPanel>(), PanelRegistry::Add<FirstRechargePanel>(),
                                        PanelRegistry::Add<BagPanel>(), true);

// Asks for active in the hierarchy, so a panel that still exists but is hidden, itself or through
// a parent, counts as not open.
bool IsOpen(const char* name) {
    UIPanel* p = UIMgr::GetPanel(name);
    return p && p->gameObject()->activeInHierarchy();
}

std::shared_ptr<SprotoType::PGetMainSpId::response> SpId(int result, int spId) {
    auto r = std::make_shared<SprotoType::PGetMainSpId::response>();
    r->set_result(result);
    r->set_sp_id(spId);
    return r;
}

// The stands installed in SetUp capture the fixture and read its fields when asked. A test can
// therefore change guiding or the records after SetUp, even while the main screen is open.
class MainArrivalTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // A static value survives from one test to the next within the process, so each test
        // starts it again at -1.
        FirstRechargePanel::markerAtOpen = -1;
        events = EventRecordsStand::Put();
        // Only the first top-up event can have a record here, and it is null until
        // DueFirstRecharge fills it; other ids answer null.
        events->record = [this](int id) -> std::shared_ptr<const SprotoType::ActivityData> {
            return id == MainPanel::kFirstRechargeActivity ? firstRecharge : nullptr;
        };
        Ports::Stand<GuideRunning>(std::make_shared<GuideStand>([this] { return guiding; }));
        // The sign-in screen is the later feature's: its opener opens it.
        Ports::StandEntry<OpenSignInCat>([this](const OpenSignInCat& a) {
            // Noted by hand so that the sign-in shows up in the list of opened screens. The
            // offer's opener below notes nothing, which is why the tests look for the offer with
            // IsOpen.
            opened.emplace_back("SevenDaysLoginPanel", Seen{});
            UIPanel* cat = UIMgr::OpenPanel("SevenDaysLoginPanel", UILevel::Level2);
            // In a lambda a failed ASSERT returns from the lambda only: it keeps the null panel
            // from being used, while the test body goes on.
            ASSERT_NE(cat, nullptr);
            // Hands the arrival's continuation to the panel; without it the pop-ups would stop
            // after the sign-in.
            cat->OnClosed(a.closed);
        });
        // So is the first top-up offer: the arrival goes on once it closes.
        Ports::StandEntry<OpenFirstTopUp>([](const OpenFirstTopUp& a) {
            UIPanel* offer = UIMgr::OpenPanel("FirstRechargePanel", UILevel::Level2);
            ASSERT_NE(offer, nullptr);
            offer->OnClosed(a.closed);
        });
    }
    void DueSignIn() {
        events->signIn = std::make_shared<SprotoType::SignInCatData>();
        events->signIn->set_state(1);
    }
    void DueFirstRecharge() {
        firstRecharge = std::make_shared<SprotoType::ActivityData>();
        firstRecharge->set_id(MainPanel::kFirstRechargeActivity);
        firstRecharge->set_state(1);
    }
    // Leaves the main screen for a Level1 screen and comes back: one more show.
    void LeaveAndReturn() {
        UIMgr::OpenPanel("BagPanel", UILevel::Level1);
        world.Step(0.1);
        UIMgr::ClosePanel("BagPanel");
        world.Step(0.1);
    }

    std::shared_ptr<EventRecordsStand> events;
    std::shared_ptr<SprotoType::ActivityData> firstRecharge;
    bool guiding = false;
};

TEST_F(MainArrivalTest, ALevelOnePlayerGetsNoPopupsAndNoPopupSkipsOneShow) {
    DueSignIn();
    player->playerInfo = maintest::PlayerRecord({{1}}, 1);
    MainPanel* main = Open();
    world.Step(3);
    EXPECT_TRUE(Opened().empty()) << "level 1";

    // Changes the record the player already holds, so the next show sees level 2 without a new
    // record being put in.
    player->playerInfo->set_level(2);
    // The flag is spent by a single show: the first return below brings nothing, the second brings
    // the sign-in.
    main->noPopup(true);
    LeaveAndReturn();
    world.Step(3);
    EXPECT_TRUE(Opened().empty()) << "skipped once";
    LeaveAndReturn();  // back on the main screen 0.1 s ago
    // With the 0.1 s inside LeaveAndReturn this makes 0.9 s since the show, just short of the
    // one-second delay; the 0.2 s below brings it to 1.1 s.
    world.Step(0.8);
    EXPECT_TRUE(Opened().empty()) << "a second after the show";
    world.Step(0.2);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"SevenDaysLoginPanel"}));
}

TEST_F(MainArrivalTest, TheFirstTopUpOfferFollowsTheSignInOncePerAccountMarkedBeforeItOpens) {
    DueSignIn();
    DueFirstRecharge();
    MainPanel* main = Open();
    world.Step(1.2);
    EXPECT_TRUE(IsOpen("SevenDaysLoginPanel"));
    // Three seconds is far beyond the one-second delay, so the missing offer is really waiting for
    // the sign-in to close.
    world.Step(3);
    EXPECT_FALSE(IsOpen("FirstRechargePanel")) << "not while the sign-in is open";
    UIMgr::ClosePanel("SevenDaysLoginPanel");
    // The offer has a delay of its own, counted from the closing of the sign-in.
    world.Step(1.1);
    ASSERT_TRUE(IsOpen("FirstRechargePanel"));
    EXPECT_EQ(FirstRechargePanel::markerAtOpen, 1) << "the marker is set before the offer opens";
    UIMgr::ClosePanel("FirstRechargePanel");
    world.Step(1.1);
    EXPECT_FALSE(main->popupChainRunning());

    // The next show brings the sign-in again, the offer never.
    LeaveAndReturn();
    // The top-up record still has state 1 on this show, so the stored marker alone keeps the offer
    // away.
    world.Step(1.2);
    EXPECT_TRUE(IsOpen("SevenDaysLoginPanel"));
    UIMgr::ClosePanel("SevenDaysLoginPanel");
    world.Step(3);
    EXPECT_FALSE(IsOpen("FirstRechargePanel"));
}

TEST_F(MainArrivalTest, AGuideEndsThePopupsAndClosesTheOpenOnes) {
    DueSignIn();
    DueFirstRecharge();
    Open();
    world.Step(1.2);
    ASSERT_TRUE(IsOpen("SevenDaysLoginPanel"));
    // The guide starts while the sign-in is already open, so this covers both closing an open
    // pop-up and dropping the one still to come.
    guiding = true;
    world.Step(1.1);
    EXPECT_FALSE(IsOpen("SevenDaysLoginPanel")) << "closed by the guard";
    world.Step(3);
    EXPECT_FALSE(IsOpen("FirstRechargePanel")) << "a guide started in between";
    // The marker is still 0: an offer that a guide prevented does not count as shown.
    EXPECT_EQ(Engine::Preferences::GetInt("HAD_SHOW_FIRST_RECHARGE_guest-open", 0), 0);
}

TEST_F(MainArrivalTest, WithoutGuidesNoMainStoryRequestGoesOutAndTheGateOpens) {
    // Connected first, so the count of 0 below cannot come from a missing connection.
    ASSERT_TRUE(ConnectNow());
    MainPanel* main = Open();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(StaticDataManager::MsgTopBarStatus(), 1);
    world.Step(0.5);
    EXPECT_EQ(server.CountOf(Protocol::PGetMainSpId::Tag), 0u);
}

TEST_F(MainArrivalTest, WithGuidesTheMainStoryIsAskedAndItsAnswerOpensTheGate) {
    ASSERT_TRUE(ConnectNow());
    auto* gpm = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
    gpm->ShowGuideTest = true;
    // Set before Open, because opening the screen sends the request. Result 0 with dialogue 0
    // means that nothing waits.
    server.SetHandler(Protocol::PGetMainSpId::Tag, [](const testkit::FakeGameServer::Request&) {
        return testkit::FakeGameServer::Reply{SpId(0, 0), 0, {}};
    });
    Open();
    // The gate is still shut right after Open, since the reply only arrives once the test pumps
    // the connection.
    EXPECT_EQ(StaticDataManager::MsgTopBarStatus(), 0);
    ASSERT_TRUE(ServerGot(Protocol::PGetMainSpId::Tag, 1));
    ASSERT_TRUE(PumpUntil([] { return StaticDataManager::MsgTopBarStatus() == 1; }));
}

TEST_F(MainArrivalTest, TheMainStoryReplyDecidesTheGateAndTheRoom) {
    MainPanel* main = Open();
    const struct {
        int result, spId, gate;
    } cases[] = {
        {0, 0, 1},     // nothing waits
        {5, 4001, 1},  // a failed reply: the screen settles all the same
        {0, 9999, 0},  // no such dialogue: nowhere to go
    };
    for (const auto& c : cases) {
        // Shut again before each case. Otherwise the 1 left by the first case would let the second
        // pass unproved, and the third, which expects 0, would fail.
        StaticDataManager::MsgTopBarStatus() = 0;
        main->OnReceivedMainSpId(SpId(c.result, c.spId));
        world.Step(0.1);
        EXPECT_EQ(StaticDataManager::MsgTopBarStatus(), c.gate) << c.result << " " << c.spId;
    }
    // The last case left the gate at 0, so the 1 expected here comes from the null reply.
    main->OnReceivedMainSpId(nullptr);
    EXPECT_EQ(StaticDataManager::MsgTopBarStatus(), 1) << "a reply that did not decode is a failed one";
    EXPECT_TRUE(Opened().empty());
}

TEST_F(MainArrivalTest, AWaitingMainStoryDialogueLeadsIntoTheRoomAfterTheLoadingScreenWithoutPopups) {
    // A sign-in is due on purpose: without the redirect it would pop up, so its absence at the end
    // proves something.
    DueSignIn();
    LoadingPanel::minLoadingTime = 0;
    auto loading = std::make_shared<LoadingPanelData>();
    loading->SceneName = "TestPlace";
    loading->loadSceneMode = Engine::LoadSceneMode::Additive;
    UIMgr::OpenPanel<LoadingPanel>(UILevel::AlwayTop, loading);
    MainPanel* main = Open();
    main->OnReceivedMainSpId(SpId(0, 4002));  // the dialogue in character 2's room
    world.StepFrames(2);
    EXPECT_TRUE(Opened().empty()) << "not while the loading screen is up";
    // Bounded at 600 frames, so a loading screen that never closes fails the check below instead
    // of hanging the test.
    for (int i = 0; i < 600 && IsOpen("LoadingPanel"); ++i) world.StepFrames(1);
    ASSERT_FALSE(IsOpen("LoadingPanel"));
    world.StepFrames(2);
    ASSERT_EQ(Opened(), (std::vector<std::string>{"PlayerRoomPanel"}));
    EXPECT_EQ(opened[0].second.chrId, 2);
    EXPECT_EQ(opened[0].second.mapId, 2 + MainPanel::kRoomSceneOffset);
    world.Step(3);
    EXPECT_EQ(Opened().size(), 1u) << "no start-up pop-up";
    // The minimum is static and shared with later tests in the process, so it goes back to 3.
    LoadingPanel::minLoadingTime = 3;
}

TEST_F(MainArrivalTest, AnUnfinishedDeepDiveIsOfferedOnlyWhenItsRecordIsHeld) {
    std::shared_ptr<SprotoType::ArticleData> article;
    // Refers to the test's own pointer, so filling article later changes the answer without
    // putting in another stand.
    struct Articles final : ArticleFacts {
        explicit Articles(std::shared_ptr<SprotoType::ArticleData>& article) : article(article) {}
        std::optional<Record> RecordOf(int id) override {
            // No record and a record of another id give the same answer, nothing.
            if (!article || article->id() != id) return std::nullopt;
            return Record{article->state(), article->dt(), article->using_scan_buff() == 1};
        }
        int LastReadingId(int) override { return -1; }
        std::shared_ptr<SprotoType::ArticleData>& article;
    };
    Ports::Stand<ArticleFacts>(std::make_shared<Articles>(article));
    // The id is set for both shows and only the record is missing in the first, so the record is
    // what decides about the prompt.
    player->playerInfo->set_reading_article_id(301);
    MainPanel* main = Open();
    EXPECT_FALSE(MessageBox::Current() && MessageBox::Current()->IsShow()) << "no record";
    UIMgr::ClosePanel(main, false);
    world.Step(0.1);

    article = std::make_shared<SprotoType::ArticleData>();
    article->set_id(301);
    article->set_using_scan_buff(1);
    Open();
    MessageBox* box = MessageBox::Current();
    ASSERT_TRUE(box && box->IsShow());
    EXPECT_EQ(box->current().mContentTxt, "即将跳转到未完成的深潜");
    // Only confirming leads to the article. The scan buff set to 1 above passes through RecordOf
    // as true and arrives as the opened panel's flag.
    box->OnOK();
    ASSERT_EQ(Opened(), (std::vector<std::string>{"DreamArticlePanel"}));
    EXPECT_EQ(opened[0].second.id, 301);
    EXPECT_TRUE(opened[0].second.flag) << "with the scan buff";
}

}  // namespace
}  // namespace Norvane
