// The sample world as a new player meets it: every road starts from a new data folder and the
// agreement, the guest login and the entry tapped on the console, and goes on by the console's
// taps, drags and steps only, reading what it checks from what the screens list. Nothing is
// arranged on the server: the sample player has what each feature needs or gets it by playing.
//
// - Tavin is the player's lover: the lover button leads to the sweetheart page, its calendar books
//   tomorrow's walk in the park, the big map shows the date at the park; the park plays as any
//   place until the date's hour, and entering it then plays the date to its end with its
//   reward; back on the main screen the new day's login cat is taken; the page then tells of the date, its replay is open in the gallery, and the
//   encounters play the open chapter and open the next.
// - In Tavin's room the player taps him, and after his words gives him a gift from the bag; the
//   goal board then has the level's goals done, and the claim pays the level's reward (the old
//   photo the player has already comes as gold) and announces what the level unlocks.
// - The store's first banner is the classic draw: its screen opens with the server's counters
//   and draws once.
// - On the dream page a card and its chapter are unlocked with the fragments of the bag: the
//   chapter's dream is told in the plain dialogue box; the sweet-dream page's second episode has
//   the player catch the record before it stops.
#include "app/testing/ConsoleListing.h"
#include "app/testing/EndToEnd.h"
#include "app/testing/RewardBoxes.h"

#include "protocol/SprotoType/PDateEvent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Norvane::App {
namespace {

class SampleWorldEndToEndTest : public ::testing::Test {
protected:
    // The start as a player plays it: the agreement, the guest login, the entry, the main screen.
    void SetUp() override {
        e2e.Run("step 1\nclick UIRoot/Canvas/Level2/UserAgreementPanel/acceptBtn\nstep 1\nclick guestBtn\nstep 3");
        e2e.Run("click enterButton\nstep 8");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 20)) << e2e.Transcript();
    }

    // Taps the date player's box on until it offers its choices (or says `line`); what it printed.
    std::string TapUntilChoice(const std::string& line = {}) {
        std::string seen;
        for (int i = 0; i < 6; ++i) {
            const std::string out = e2e.Run("click contentBtn\nstep 1.5");
            seen += out;
            if (!ButtonEndingIn(out, "playerSeleteView/item0/Button").empty()) break;
            if (!line.empty() && out.find(line) != std::string::npos) break;
        }
        return seen;
    }

    // The reward box the road expects: what it listed; a box that does not come fails the road.
    std::string CloseRewardBox() {
        const std::string listed = Norvane::App::CloseRewardBox(e2e);
        EXPECT_FALSE(listed.empty()) << e2e.Run("screens") << "\nthe reward box did not come";
        return listed;
    }

    EndToEnd e2e;
};

TEST_F(SampleWorldEndToEndTest, ADateWithTheLoverIsBookedKeptAtItsPlaceAndPaidAndAnEncounterChapterOpensTheNext) {
    std::string out = e2e.Run("step 1");
    const std::string gold = ListedText(out, "money/money_num");
    ASSERT_FALSE(gold.empty()) << out;

    // The lover button, the sweetheart page, its calendar; tomorrow's cell follows today's, the
    // one already chosen.
    out = e2e.Run("click lover_group/lover\nstep 1");
    ASSERT_NE(out.find("screen SweetiePanel"), std::string::npos) << out;
    out = e2e.Run("click calenderBtn\nstep 1");
    ASSERT_NE(out.find("screen DateCalenderPanel"), std::string::npos) << out;
    const std::string today = ButtonEndingIn(out, "/dayBtn", "(disabled)");
    ASSERT_NE(today.find("slots/slot"), std::string::npos) << out;
    const int todayCell = std::stoi(today.substr(today.find("slots/slot") + 10));
    out = e2e.Run("click slots/slot" + std::to_string(todayCell + 1) + "/dayBtn\nstep 0.5");
    EXPECT_NE(out.find("这一天还没有安排，邀请他约会吧~"), std::string::npos) << out;

    // The invitation: ten in the morning, the park, the walk; he agrees and the date is booked.
    out = e2e.Run("click dateBtn\nstep 3");
    ASSERT_NE(out.find("screen SweetDatePanel"), std::string::npos) << out;
    out = TapUntilChoice();
    ASSERT_FALSE(ButtonNamed(out, "上午十点").empty()) << out;
    out = e2e.Run("click " + ButtonNamed(out, "上午十点") + "\nstep 1.5");
    out = TapUntilChoice();
    ASSERT_FALSE(ButtonNamed(out, "中央公园").empty()) << out << "\nthe park is offered at ten";
    out = e2e.Run("click " + ButtonNamed(out, "中央公园") + "\nstep 1.5");
    out = TapUntilChoice();
    ASSERT_FALSE(ButtonNamed(out, "去公园散步").empty()) << out;
    out = e2e.Run("click " + ButtonNamed(out, "去公园散步") + "\nstep 1.5");
    out = TapUntilChoice("明天见");
    EXPECT_NE(out.find("好，就这么说定了。明天见。"), std::string::npos) << out;
    out = e2e.Run("click contentBtn\nstep 3");
    ASSERT_NE(out.find("screen DateCalenderPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("10点，约好在中央公园见面。"), std::string::npos) << out;

    // The big map shows the date; before its hour the park plays as any place.
    out = e2e.Run("click backBtn\nstep 1\nclick topRoot/backBtn\nstep 1\nclick map\nstep 6");
    ASSERT_NE(out.find("screen BigMapPanel"), std::string::npos) << out;
    EXPECT_EQ(ListedText(out, "date/date_info"), "中央公园 10:00") << out;
    const std::string park =
        std::string(EndToEnd::kDragMapLeft) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1005/sceneBtn\nstep 6";
    out = e2e.Run(park);
    ASSERT_NE(out.find("screen CommonScenePanel"), std::string::npos) << out;
    EXPECT_EQ(out.find("林荫道上的落叶被风吹得沙沙作响。"), std::string::npos) << out << "\nnot before its hour";
    // The player waits on the map until ten tomorrow; then the park plays the date.
    out = e2e.Run("click topRoot/backBtn\nstep 3");
    ASSERT_NE(out.find("screen BigMapPanel"), std::string::npos) << out;
    const auto booked = e2e.server().LastRequest<SprotoType::PDateEvent>();
    ASSERT_NE(booked, nullptr);
    const std::int64_t wait = booked->event_time() - e2e.server().clock().Now();
    ASSERT_GT(wait, 0);
    out = e2e.Run("step " + std::to_string(wait + 60));
    EXPECT_EQ(ListedText(out, "date/date_info"), "中央公园 10:00") << out;
    out = e2e.Run(park);
    ASSERT_NE(out.find("林荫道上的落叶被风吹得沙沙作响。"), std::string::npos) << out;
    out = e2e.TapThroughDialogue();
    EXPECT_NE(out.find("下次还一起来吧。"), std::string::npos) << out;
    out = CloseRewardBox();
    EXPECT_NE(out.find("\"玫瑰花束\""), std::string::npos) << out;
    EXPECT_EQ(ListedText(out, "awards/0/content/num_bg/num"), "300") << out;

    // Back on the main screen: the day that came meanwhile brings the login cat, whose day the
    // player takes; then the gold is paid; the sweetheart page tells of today's date, its replay
    // is open in the gallery.
    out = e2e.Run("click topRoot/backBtn\nstep 2\nclick topRoot/backBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 10)) << out << e2e.Run("screens");
    e2e.Run("click cat/cat_click\nstep 2.5");
    CloseRewardBox();
    out = e2e.Run("click close_click\nstep 1.5\nstep 1");
    ASSERT_NE(out.find("screen MainPanel"), std::string::npos) << out;
    EXPECT_EQ(ListedText(out, "money/money_num"), std::to_string(std::stoi(gold) + 300)) << out;
    out = e2e.Run("click lover_group/lover\nstep 1");
    EXPECT_NE(ListedText(out, "event_desc").find("我们一起度过了美好的约会"), std::string::npos) << out;
    out = e2e.Run("click loverVideoBtn\nstep 1");
    ASSERT_NE(out.find("screen LoverVideoPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("\"在中央公园的林荫道上慢慢走。\""), std::string::npos) << out << "\nthe walk is open";
    out = e2e.Run("click backBtn\nstep 1");

    // The encounters: the open chapter plays, and the next one opens.
    out = e2e.Run("click videoBtn\nstep 1");
    ASSERT_NE(out.find("screen EncounterPanel"), std::string::npos) << out;
    const std::string chapter = ButtonEndingIn(out, "/enter");
    ASSERT_NE(chapter.find("anchor1"), std::string::npos) << out << "\nthe second chapter is open";
    EXPECT_EQ(out.find("anchor2/2/enter"), std::string::npos) << out << "\nthe third is locked";
    out = e2e.Run("click " + chapter + "\nstep 2");
    out += e2e.TapThroughDialogue();
    EXPECT_NE(out.find("傍晚的咖啡馆里"), std::string::npos) << out;
    CloseRewardBox();  // the chapter's first play pays its award
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("EncounterPanel"); }, 10)) << out << e2e.Run("screens");
    out = e2e.Run("step 3\nshow");
    EXPECT_NE(ButtonEndingIn(out, "/enter").find("anchor2"), std::string::npos) << out << "\nthe third chapter opened";
}

TEST_F(SampleWorldEndToEndTest, AGiftInTheLoversRoomCompletesTheLevelsGoalsAndTheClaimPaysConvertsAndAnnounces) {
    // The goal board of level 2: the date is done, the gift not; the claim waits.
    std::string out = e2e.Run("step 1\nclick common_info/goal/goal_button\nstep 1.5");
    ASSERT_NE(out.find("screen GoalCardPanel"), std::string::npos) << out;
    EXPECT_FALSE(ButtonEndingIn(out, "card_104/go_to").empty()) << out;
    EXPECT_TRUE(ButtonEndingIn(out, "card_103/go_to").empty()) << out;
    EXPECT_FALSE(ButtonEndingIn(out, "content/main/level_reward", "(disabled)").empty()) << out;
    e2e.Run("click content/main/back\nstep 1.5");

    // The lover's room: his entry dialogue, then a tap on him, his words, and the gift screen.
    out = e2e.Run("click room\nstep 6");
    out += e2e.TapThroughDialogue();
    CloseRewardBox();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 10)) << out << e2e.Run("screens");
    out = e2e.Run("step 3\nclick Room/Character\nstep 2");
    out += e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("GivingPresentsPanel"); }, 10)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick menuRoot/givingPresentsBtn\nstep 1");
    const std::string chocolate = ButtonEndingIn(out, "MultiDataItem0/1/bagItem/btn");
    ASSERT_FALSE(chocolate.empty()) << out << "\nthe bag's two gifts";
    out = e2e.Run("click " + chocolate + "\nstep 0.5");
    EXPECT_EQ(ListedText(out, "giftItemPanel/giftName"), "手工巧克力") << out;
    out = e2e.Run("click giftItemPanelRoot/giftItemPanel/sendGiftBtn\nstep 7");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 10)) << out << e2e.Run("screens");

    // Back on the main screen the board has both goals done: the claim pays the level's reward;
    // the old photo the player holds already comes as gold, and the level's unlock is announced.
    out = e2e.Run("step 3\nclick topRoot/backBtn\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 10)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    const std::string diamonds = ListedText(out, "diamond/diamond_num"), gold = ListedText(out, "money/money_num");
    out = e2e.Run("click common_info/goal/goal_button\nstep 1.5");
    ASSERT_NE(out.find("screen GoalCardPanel"), std::string::npos) << out;
    EXPECT_EQ(ButtonEndingIn(out, "card_104/go_to"), "") << out << "\nthe gift is done";
    ASSERT_FALSE(ButtonEndingIn(out, "content/main/level_reward").empty()) << out;
    EXPECT_EQ(ButtonEndingIn(out, "content/main/level_reward", "(disabled)"), "") << out;
    out = e2e.Run("click content/main/level_reward\nstep 1");
    out = CloseRewardBox();
    EXPECT_EQ(ListedText(out, "awards/0/content/num_bg/num"), "50") << out;
    EXPECT_EQ(ListedText(out, "awards/1/content/num_bg/num"), "1000") << out;
    EXPECT_EQ(ListedText(out, "awards/2/content/name"), "旧照片") << out;
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("RewardDecomposePanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_NE(out.find("\"旧照片\""), std::string::npos) << out << "\nthe photo held already";
    EXPECT_NE(out.find("\"200\""), std::string::npos) << out << "\nis paid as 200 gold";
    out = e2e.Run("click cover\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("NewFuncUnlockPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick backBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("GoalCardPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 2");
    EXPECT_NE(out.find("card_105/detail \"Tavin的共鸣度达到150\""), std::string::npos) << out << "\nlevel 3's goals";
    EXPECT_NE(out.find("card_106/detail \"完成一次深潜\""), std::string::npos) << out;
    out = e2e.Run("click content/main/back\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out;
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedText(out, "diamond/diamond_num"), std::to_string(std::stoi(diamonds) + 50)) << out;
    EXPECT_EQ(ListedText(out, "money/money_num"), std::to_string(std::stoi(gold) + 1000 + 200)) << out;

    // Level 3 asks for Tavin's resonance at 150: the two bracelets of the bag bring it there.
    EXPECT_EQ(ListedText(out, "MainPanel/resonance_num"), "100") << out;
    out = e2e.Run("click bag\nstep 1.5");
    for (int use = 0; use < 2; ++use) {
        out = e2e.Run("click bagView/Viewport/Content/MultiDataItem0/2/btn\nstep 0.5");
        ASSERT_EQ(ListedText(out, "ItemDetailItem/itemName"), "星光手链") << out;
        out = e2e.Run("click bagView/Viewport/Content/ItemDetailItem/itemUseBtn\nstep 2");
        ASSERT_NE(out.find("screen RPItemPanel"), std::string::npos) << out;
        e2e.Run("click UIRoot/Canvas/Level2/RPItemPanel/cover\nstep 1");
    }
    out = e2e.Run("click topRoot/backBtn\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out;
    out = e2e.Run("step 1\nclick common_info/goal/goal_button\nstep 1.5");
    EXPECT_NE(out.find("card_105/detail"), std::string::npos) << out;
    EXPECT_EQ(ButtonEndingIn(out, "card_105/go_to"), "") << out << "\nthe resonance goal is done";
    EXPECT_FALSE(ButtonEndingIn(out, "card_106/go_to").empty()) << out << "\nthe deep dive is not";
    out = e2e.Run("click content/main/back\nstep 1.5");
    EXPECT_EQ(ListedText(out, "MainPanel/resonance_num"), "160") << out;
}

TEST_F(SampleWorldEndToEndTest, TheStoresFirstBannerOpensTheClassicDrawWhichDrawsOnce) {
    std::string out = e2e.Run("step 1\nclick shop\nstep 2");
    ASSERT_NE(out.find("screen StorePanel"), std::string::npos) << out;
    e2e.ExpectAllReachable("StorePanel");
    out = e2e.Run("click content/recommend_content/page/banner/touch\nstep 2");
    ASSERT_NE(out.find("screen DrawCardPanel"), std::string::npos) << out;
    EXPECT_EQ(ListedText(out, "once/last_time_one"), "今日剩余次数 10") << out << "\nthe server's counters";
    EXPECT_EQ(ListedText(out, "once/once_cost"), "100") << out;
    e2e.ExpectAllReachable("DrawCardPanel");
    out = e2e.Run("click once/draw_once\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DrawCardResultPanel"); }, 5)) << out << e2e.Run("screens");
    // The drawn card, then the summary of the draw, then back to the draw.
    out = e2e.Run("step 1");
    EXPECT_NE(out.find("card_parent/now/card_name \"沈川·1\""), std::string::npos) << out;
    // The summary; the drawn item is one the player holds already, so it comes as what it converts
    // into, which a reward box over the summary shows.
    out = e2e.Run("click btn_continue\nstep 0.5");
    EXPECT_FALSE(ButtonEndingIn(out, "ten/awards/101001/button").empty()) << out;
    out = e2e.Run("step 2");
    ASSERT_NE(out.find("screen RewardPanel"), std::string::npos) << out;
    EXPECT_EQ(ListedText(out, "awards/0/content/num_bg/num"), "200") << out;
    out = e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/cover\nstep 1");
    ASSERT_NE(out.find("screen DrawCardResultPanel"), std::string::npos) << out;
    out = e2e.Run("click btn_continue\nstep 1");
    EXPECT_NE(out.find("screen DrawCardPanel"), std::string::npos) << out;
}

TEST_F(SampleWorldEndToEndTest, ADreamChapterIsToldInThePlainBoxAndASweetDreamAsksForATouch) {
    std::string out = e2e.Run("step 1\nclick map\nstep 6\nclick BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1019/sceneBtn\nstep 1");
    ASSERT_NE(out.find("screen DreamMainPanel"), std::string::npos) << out;
    for (int i = 0; i < 4 && ListedText(out, "DreamMainPanel/card_name") != "海边的黄昏"; ++i)
        out = e2e.Run("click previews/" + std::to_string(i) + "/button\nstep 0.5");
    ASSERT_EQ(ListedText(out, "DreamMainPanel/card_name"), "海边的黄昏") << out;

    // The card, then its one chapter, with the fragments of the bag: the chapter's dream is told
    // in the plain dialogue box, a line at a tap, with a choice, and ends on its own.
    out = e2e.Run("click unlock\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DreamCardReceivedPanel"); }, 5)) << out;
    out = e2e.Run("click cover\nstep 1");
    ASSERT_FALSE(ButtonEndingIn(out, "DreamMainPanel/unlock_part").empty()) << out;
    out = e2e.Run("click unlock_part\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SimpleDialogPanel"); }, 5)) << out << e2e.Run("screens");
    e2e.ExpectAllReachable("SimpleDialogPanel");
    for (int i = 0; i < 4 && ButtonNamed(out, "我只听见你的声音。").empty(); ++i) out = e2e.Run("click content\nstep 1.5");
    EXPECT_EQ(ButtonEndingIn(out, "SimpleDialogPanel/content"), "UIRoot/Canvas/Level2/SimpleDialogPanel/content") << out;
    EXPECT_NE(out.find("content \"沈川\""), std::string::npos) << out << "\nhis head and name";
    const std::string answer = ButtonNamed(out, "我只听见你的声音。");
    ASSERT_FALSE(answer.empty()) << out;
    out = e2e.Run("click " + answer + "\nstep 1.5");
    EXPECT_NE(out.find("content \"我\""), std::string::npos) << out << "\nthe answer is the player's line";
    for (int i = 0; i < 3 && OnTop("SimpleDialogPanel"); ++i) out = e2e.Run("click content\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DreamMainPanel"); }, 5)) << out << e2e.Run("screens");
    EXPECT_EQ(ListedText(e2e.Run("step 1"), "DreamMainPanel/fragment_num"), "5") << "25 fragments less a card and a chapter";

    // The sweet dreams: the second episode, over its scene; after two lines the needle is about
    // to slip, and the touch catches it.
    constexpr const char* kBox = "UIRoot/Canvas/Level1/DialogueStoryPanel/content/EmptyButton";
    out = e2e.Run("click sweet_dream\nstep 2");
    const std::string episode = ButtonNamed(out, "午后的旧唱片");
    ASSERT_FALSE(episode.empty()) << out;
    out = e2e.Run("click " + episode + "\nstep 1");
    EXPECT_EQ(ListedText(out, "MessageBoxNormal/Content"), "一张旧唱片，带你回到那个午后。") << out;
    out = e2e.Run("click Views/MessageBoxNormal/OKBtn\nstep 6");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DialogueStoryPanel"); }, 10)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedText(out, "asideDialog/asideDlgText"), "唱片机里，旧唱片慢慢转着。") << out;
    std::string target;
    for (int i = 0; i < 4 && target.empty(); ++i) {
        out = e2e.Run(std::string("click ") + kBox + "\nstep 3");
        target = ButtonEndingIn(out, "qtePanel/EDSTouchBtn(Clone)");
    }
    ASSERT_FALSE(target.empty()) << e2e.Transcript();
    e2e.ExpectAllReachable("DialogueStoryPanel");
    out = e2e.Run("click " + target + "\nstep 5");
    EXPECT_TRUE(ButtonEndingIn(out, "qtePanel/EDSTouchBtn(Clone)").empty()) << out << "\nthe target is gone";
    EXPECT_EQ(ListedText(out, "aIDialog/npcDlgText"), "还好你接住了，歌还能继续唱下去。") << out << "\nthe touched branch";
    out = e2e.Run(std::string("click ") + kBox + "\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 10)) << out << e2e.Run("screens") << "\nthe dream is over";
}

}  // namespace
}  // namespace Norvane::App
