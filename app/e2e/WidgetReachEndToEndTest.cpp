// Every control a screen shows can be tapped: for each screen a road of the console opens, the
// tap at the centre of each shown, interactable control reaches that control, unless the screen
// means something else to lie over it there (app/testing/ScreenReach.cpp says what and why).
#include "app/BuiltScreens.h"
#include "app/ConsoleFrontEnd.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/EventList.h"
#include "devtools/framework/uiexample/UIExamplePaths.h"

#include "engine/GameObject.h"
#include "festivals/birthday/ActivityCharacterBirthdayPanel.h"
#include "festivals/matchtest/MatchTestAnswerQuestionPanel.h"
#include "mainscreen/EventRecords.h"
#include "items/store/ItemInfoPanel.h"
#include "mail/MailDetailPanel.h"
#include "mail/MailProxy.h"
#include "protocol/SprotoType/MailData.h"
#include "core/services/ProxyManager.h"
#include "rooms/NRoomNotePanel.h"
#include "rooms/ShowImagePanel.h"
#include "items/followups/DreamArticlePanelData.h"
#include "shop/StoreGoodsView.h"
#include "mainscreen/MainScreenPorts.h"
#include "story/spd/StandingPicDialog.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/ShowMaskTipsPanel.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/UIMgr.h"
#include "ui/panels/UIPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane::App {
namespace {

constexpr const char* kMap = "click map\nstep 6\n";
constexpr const char* kPlaces = "click BigMapCanvas/BigMapSceneView/RawImage/";

// The top screen is `screen` and a tap at each of its shown controls reaches it.
void ExpectEveryControlReached(EndToEnd& e2e, const char* screen, const std::string& out) {
    Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen();
    ASSERT_NE(top, nullptr) << out;
    ASSERT_EQ(top->ClassName(), screen) << out;
    e2e.ExpectAllReachable(screen);
}

TEST(WidgetReachEndToEndTest, EveryShownControlOfTheScreensOfTheMapIsReachedByATapAtItsCentre) {
    struct Case {
        const char* screen;
        std::string road;  // console commands from the main screen
        const char* scene = nullptr;  // the scene's own screen under it, whose places a tap reaches too
    } cases[] = {
        {"MainPanel", ""},
        {"BigMapPanel", kMap},
        {"DreamMainPanel", std::string(kMap) + kPlaces + "SceneBtn_1019/sceneBtn\nstep 1"},
        {"TemplePanel", std::string(kMap) + kPlaces + "SceneBtn_1004/sceneBtn\nstep 1"},
        {"BackyardGardenPanel", std::string(kMap) + EndToEnd::kDragMapRight + kPlaces + "SceneBtn_1001/sceneBtn\nstep 6",
         "GardenScenePanel"},
        {"CommonScenePanel", std::string(kMap) + EndToEnd::kDragMapLeft + kPlaces + "SceneBtn_1005/sceneBtn\nstep 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EndToEnd e2e;
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        ExpectEveryControlReached(e2e, c.screen, e2e.Run(c.road));
        if (c.scene) e2e.ExpectAllReachable(c.scene);
    }
}

TEST(WidgetReachEndToEndTest, EveryShownControlOfTheGoalBoardCaseListCalendarAndEventScreensIsReachedByATap) {
    // Character 1 and the player are a couple: the lover button leads to the sweetheart page.
    auto couple = [](EndToEnd& e2e) {
        e2e.server().WithState([](Norvane::LocalServerState& s) {
            for (auto& c : *s.player->characters())
                if (c->id() == 1) {
                    c->set_cp_rp(400);
                    c->set_cp_state(1);
                }
        });
    };
    struct Case {
        const char* screen;
        std::function<std::string(EndToEnd&)> road;  // from the main screen
        std::function<void(EndToEnd&)> before = {};  // the server's state before the login
    } cases[] = {
        {"DateCalenderPanel", [](EndToEnd& e2e) { return e2e.Run("step 2\nclick lover_group/lover\nstep 1\nclick calenderBtn\nstep 1"); },
         couple},
        {"GoalCardPanel", [](EndToEnd& e2e) { return e2e.Run("step 2\nclick common_info/goal/goal_button\nstep 1"); }},
        {"DetectiveSectionPanel", [](EndToEnd& e2e) { return e2e.Run("step 3\nclick notebook\nstep 1"); }},
        {"MatchTestSectionPanel", [](EndToEnd& e2e) { return OpenEventFromList(e2e, 7001); }},
        {"MatchTestMyQuestionsPanel",
         [](EndToEnd& e2e) {
             const std::string hub = OpenEventFromList(e2e, 7001);
             return hub + e2e.Run("click my_questions\nstep 1");
         }},
        {"ActivityCharacterBirthdayPanel",
         [](EndToEnd& e2e) {
             const std::string list = OpenEventFromList(e2e, 19001);
             return list + e2e.Run("step 2");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EndToEnd e2e;
        if (c.before) c.before(e2e);
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        ExpectEveryControlReached(e2e, c.screen, c.road(e2e));
    }
}

TEST(WidgetReachEndToEndTest, EveryShownControlOfTheCardBattleScreensIsReachedByATapWithTheirRowsShown) {
    // From the main screen's card battle button; the stage list of the first mode, the healing
    // space and the task rewards show the sample world's rows.
    const std::string battle = "step 1\nclick clean\nstep 1.5\n";
    struct Case {
        const char* screen;
        std::string road;
    } cases[] = {
        {"CardGameMainPanel", battle},
        {"CardGameEntrancePanel", battle + "click loopListView/Content/CardGameEnter1Item\nstep 1"},
        {"CardGameHealingSpacePanel", battle + "click healthSpaceBtn\nstep 1"},
        {"CardGameRewardPanel", battle + "click cardGameRewardBtn\nstep 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EndToEnd e2e;
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        ExpectEveryControlReached(e2e, c.screen, e2e.Run(c.road));
    }
}

// A pop-up that a tap beside its box closes is closed by a tap on its backdrop, which the console
// aims where the backdrop shows (its box lies over its centre) and says where.
TEST(WidgetReachEndToEndTest, EachPopUpThatATapBesideItsBoxClosesIsClosedSo) {
    const std::string settings = "step 8\nclick common_info/head/head_button\nstep 1\n";
    struct Case {
        const char* screen;
        std::function<std::string(EndToEnd&)> road;  // from the main screen to the pop-up
        const char* backdrop;
    } cases[] = {
        {"MessageStylePanel", [](EndToEnd& e2e) { return e2e.Run("step 8\nclick message\nstep 1\nclick msgSkinBtn\nstep 1"); },
         "emptyBg"},
        {"SystemChangeNamePanel", [&](EndToEnd& e2e) { return e2e.Run(settings + "click name\nstep 1"); }, "cover"},
        {"SystemChoosePhotoPanel", [&](EndToEnd& e2e) { return e2e.Run(settings + "click photo\nstep 1"); }, "cover"},
        {"RPItemPanel",
         [](EndToEnd& e2e) {
             return e2e.Run("step 1\nclick bag\nstep 1.5\nclick bagView/Viewport/Content/MultiDataItem0/2/btn\nstep 0.5\n"
                            "click bagView/Viewport/Content/ItemDetailItem/itemUseBtn\nstep 2");
         },
         "cover"},
        {"TempleShopDetailPanel",
         [](EndToEnd& e2e) {
             // The sample's sold-out goods: its detail shows neither price nor buy button.
             std::string out = e2e.Run(std::string("step 2\n") + kMap + kPlaces + "SceneBtn_1004/sceneBtn\nstep 1\nclick shop\nstep 1");
             Norvane::UIPanel* shop = Norvane::UIMgr::GetPanel("TempleShopPanel");
             if (!shop) return out;
             for (auto* cell : shop->gameObject()->GetComponentsInChildren<Norvane::StoreGoodsView>(false))
                 if (cell->sold_out && cell->sold_out->activeInHierarchy())
                     return out + e2e.Run("click " + ConsoleFrontEnd::PathOf(cell->gameObject()) + "\nstep 1");
             return out + "(no sold-out goods)";
         },
         "cover"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EndToEnd e2e;
        ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
        const std::string opened = c.road(e2e);
        Norvane::UIPanel* top = ConsoleFrontEnd::TopScreen();
        ASSERT_TRUE(top && top->ClassName() == c.screen) << opened;
        const std::string closed = e2e.Run(std::string("click ") + c.backdrop + "\nstep 1");
        EXPECT_NE(closed.find("aimed at ("), std::string::npos) << closed;
        EXPECT_NE(closed.find(" over its centre\n"), std::string::npos) << closed;
        EXPECT_EQ(Norvane::UIMgr::GetPanel(c.screen), nullptr) << closed;
    }
}

// Every screen the program registers, opened over the main screen of the sample world as its
// opener does when it has no arguments to pass, and checked as above.

// Screens that are not opened this way, and why: their roads open them with what they need and
// check them there while they show (EndToEnd::ExpectAllReachable), in the road test named.
struct Reason {
    std::string_view screen;
    std::string_view why;
    std::string_view road;  // the test that checks it: suite.test
};

// Whether this binary holds the test named "suite.test".
bool Registered(std::string_view road) {
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
            if (std::string(suite.name()) + "." + suite.GetTestInfo(j)->name() == road) return true;
    }
    return false;
}
constexpr Reason kOnlyByTheirRoads[] = {
    {"ActivitySecretsPanel", "opens its opening dialogue over itself at once",
     "SecretsEndToEndTest.FromTheMainScreenThePlayerExploresCollectsRevealsAndClaimsAMilestone"},
    {"CommonJumpPanel", "closes at once without the jump it is to make",
     "ItemsEndToEndTest.AFragmentsWayToObtainIsTappedInItsDetailRowAndOpensTheStore"},
    {"DIYHousePanel", "opens its entry dialogue over itself at once",
     "DiyEndToEndTest.ThePlayerOpensTheShopFromTheEventListStartsAnOrderAndIsPaidForIt"},
    {"DeepDivingSettlementPanel", "needs the result of a read chapter (its role's picture)",
     "DeepDivingEndToEndTest.TheMainScreenLeadsThroughTheSectionPageToTheLoadingScreen"},
    {"DialogueStoryPanel", "closes at once without a dialogue to play",
     "DreamSceneEndToEndTest.TheSampleSweetDreamIsReachedByTapsAndPlaysOverItsOwnScene"},
    {"DrawCardResultPanel", "closes at once without a draw's result",
     "ItemsEndToEndTest.APieceReadyToComposeIsTurnedIntoItsItemThroughTheResultScreen"},
    {"DreamCardSharePanel", "opens the share screen over itself at once",
     "DreamEndToEndTest.FragmentsBuyACardAndAChapterWhoseDialoguePlaysAndTheCompleteCardBecomesTheFavourite"},
    {"EffectPanel", "shows nothing without an effect to play",
     "MainscreenEndToEndTest.TheProgramReachesTheMainScreenAndItsEntriesAnswer"},
    {"GuidePanel", "shows nothing without a guide step",
     "GuideEndToEndTest.TheShippedGuideFramesTheMailButtonAndTheServersReplyTakesTheMaskAway"},
    {"LoadingPanel", "shows nothing without a load in progress",
     "StartupEndToEndTest.APlayerTapsThroughTheStartAndEachScreenOnTheWayTakesTheTaps"},
    {"LoginLoadingPanel", "shows nothing without a login in progress",
     "StartupEndToEndTest.APlayerTapsThroughTheStartAndEachScreenOnTheWayTakesTheTaps"},
    {"LoginPanel", "belongs to the start: opened over the main scene it uses the freed login state",
     "StartupEndToEndTest.APlayerTapsThroughTheStartAndEachScreenOnTheWayTakesTheTaps"},
    {"LotteryUIPanel", "lives in the lottery's own scene, which its road loads",
     "LotteryEndToEndTest.AFreeDigFromTheMainScreensLotteryButtonToTheCardAndBack"},
    {"MessageTopBarPanel", "shows nothing without an arrived message",
     "RoomsEndToEndTest.AReadyObjectOfCharacter1sRoomGivesItsRewardsOnceAndCoolsDown"},
    {"NetWaitMaskPanel", "shows nothing without a request being waited for",
     "StartupEndToEndTest.APlayerTapsThroughTheStartAndEachScreenOnTheWayTakesTheTaps"},
    {"SimpleDialogPanel",
     "closes at once without a dialogue to play, and no dialogue of the sample is a simple one: no road "
     "reaches it, so its shipped layout is checked by its unit test",
     "SimpleDialogPanelTest.ATapAtTheCentreOfEachShownControlOfTheShippedLayoutReachesIt"},
    {"SweetDatePanel", "closes at once without a date",
     "DatingEndToEndTest.FromTheMainScreenTheCalendarBooksTheChosenHourOfTomorrowAndCancelsIt"},
};

// Screens whose opener names a template of their own instead of the screen's default one.
struct OwnTemplate {
    std::string_view screen;
    std::string_view path;
};
constexpr OwnTemplate kOwnTemplates[] = {
    {"UIGamePanel", Norvane::UIExamplePaths::kGame},
    {"UIMenuPanel", Norvane::UIExamplePaths::kMenu},
    {"UISectionPanel", Norvane::UIExamplePaths::kSection},
    {"UISettingPanel", Norvane::UIExamplePaths::kSetting},
};

// Screens that show what they are given: opened as their openers open them, with the sample's
// data (an item of the item table, a picture of the content).
struct OpenedWith {
    const char* screen;
    void (*open)();
    double settle = 2;  // the game seconds until it is checked
};
const OpenedWith kOpenedWith[] = {
    // The reader reads a card: the sample player's first one (a reader with no card closes).
    {"DreamArticlePanel",
     [] {
         auto data = std::make_shared<Norvane::DreamArticlePanelData>();
         data->ArticleAttrId = 3101;
         Norvane::UIMgr::OpenPanel("DreamArticlePanel", Norvane::UILevel::Level1, data);
     }},
    {"ItemInfoPanel",
     [] {
         auto data = std::make_shared<Norvane::ItemInfoPanelData>();
         data->itemId = 2;  // gold
         Norvane::UIMgr::OpenPanel<Norvane::ItemInfoPanel>(Norvane::UILevel::Level3, data, {}, {}, false, false);
     }},
    {"ShowImagePanel",
     [] {
         auto data = std::make_shared<Norvane::ShowImagePanelData>();
         data->spritename = "Room/Room_img_diary";
         data->clickClose = true;
         Norvane::UIMgr::OpenPanel<Norvane::ShowImagePanel>(Norvane::UILevel::Level3, data, false);
     }},
    {"NRoomNotePanel",
     [] {
         auto data = std::make_shared<Norvane::NRoomNotePanelData>();
         data->iconId = 8001;  // the sample room note
         Norvane::UIMgr::OpenPanel<Norvane::NRoomNotePanel>(Norvane::UILevel::Level3, data, false);
     }},
    {"SweetiePanel", [] { Norvane::Ports::Call(Norvane::OpenSweetiePanel{1}); }},
    {"EncounterPanel", [] { Norvane::Ports::Call(Norvane::OpenEncounterPanel{1}); }},
    {"StandingPicDialogPanel", [] { Norvane::StandingPicDialog::Start(Norvane::UILevel::Level2, 1, [](int) {}); }},
    {"MatchTestAnswerQuestionPanel", [] { Norvane::MatchTestAnswerQuestionPanel::Open(2, {201, 202}); }},
    {"MailDetailPanel",
     [] {
         // As the mailbox does: the first sample mail's detail, then its screen.
         Norvane::MailProxy* mail = Norvane::ProxyManager::GetProxy<Norvane::MailProxy>();
         mail->RequestGetAllMail([mail](const Norvane::MailProxy::MailList& mails) {
             if (!mails || mails->empty()) return;
             mail->RequestGetMailDetail(mails->front()->mail_id(), [](const Norvane::MailProxy::MailPtr& detail) {
                 if (!detail) return;
                 auto data = std::make_shared<Norvane::MailDetailPanelData>();
                 data->mail_id = detail->mail_id();
                 Norvane::UIMgr::OpenPanel<Norvane::MailDetailPanel>(Norvane::UILevel::Level2, data);
             });
         });
     }},
    {"ActivityCharacterBirthdayPanel", [] { Norvane::ActivityCharacterBirthdayPanel::Open(19001); }},
    {"SevenDaysLoginPanel",
     [] {
         // The login cat as the main screen's arrival shows it, with the sample's cat record.
         Norvane::EventRecords* events = Norvane::Ports::Get<Norvane::EventRecords>();
         Norvane::Ports::Call(Norvane::OpenSignInCat{events ? events->SignInCat() : nullptr, {}});
     }},
    {"RewardPanel", [] { Norvane::MessageBox::ShowReward("", "", {Norvane::DialogItem{0, 2, 100}}); }},
    // A passing tip, checked while it shows (it goes by itself after a second and a half).
    {"MessageTips", [] { Norvane::MessageTips::Show("……"); }, 0.5},
    {"ShowMaskTipsPanel",
     [] {
         auto data = std::make_shared<Norvane::ShowMaskTipsPanelData>();
         data->content = "……";
         data->staytime = 10;
         Norvane::UIMgr::OpenPanel<Norvane::ShowMaskTipsPanel>(Norvane::UILevel::Level3, data, false);
     }},
};

std::vector<std::string> RegisteredScreens() {
    std::vector<std::string> names;
    for (const BuiltScreen& s : BuiltScreens()) names.emplace_back(s.name);
    return names;
}

class WidgetReachOfEveryScreenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(WidgetReachOfEveryScreenTest, ATapAtTheCentreOfEachShownControlReachesIt) {
    const std::string& name = GetParam();
    for (const Reason& r : kOnlyByTheirRoads) {
        if (r.screen != name) continue;
        // A road lives beside this test; a screen no road reaches is checked by its unit test.
        if (r.road.find("EndToEndTest.") != std::string_view::npos) {
            ASSERT_TRUE(Registered(r.road)) << name << "'s road " << r.road << " is not a test here";
        }
        GTEST_SKIP() << name << " is opened only by its road (" << r.why << "): checked in " << r.road;
    }
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string opened = name;
    for (const OwnTemplate& t : kOwnTemplates)
        if (t.screen == name) opened = std::string(t.path);
    const auto with = std::find_if(std::begin(kOpenedWith), std::end(kOpenedWith),
                                   [&](const OpenedWith& o) { return o.screen == name; });
    if (with != std::end(kOpenedWith)) with->open();
    else Norvane::UIMgr::OpenPanel(opened, Norvane::UILevel::Level1);
    e2e.Step(with != std::end(kOpenedWith) ? with->settle : 2);
    // The top screen, or a passing one over it (a toast).
    std::vector<Norvane::UIPanel*> shown = ConsoleFrontEnd::PassingScreens();
    shown.push_back(ConsoleFrontEnd::TopScreen());
    ASSERT_TRUE(std::any_of(shown.begin(), shown.end(), [&](Norvane::UIPanel* p) { return p && p->ClassName() == name; }))
        << e2e.Run("screens");
    if (e2e.ExpectAllReachable(name) == 0) std::cout << name << " shows no control: there is nothing to tap\n";
}

INSTANTIATE_TEST_SUITE_P(Registered, WidgetReachOfEveryScreenTest, ::testing::ValuesIn(RegisteredScreens()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Norvane::App
