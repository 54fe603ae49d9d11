// New players of the sample world unlocking by play what a screen shows locked: the lover rings
// of the alarm clock, which the encounter's result unlocks, and the detective case's word that
// the second card's story reveals. Each case starts a new player on a new data folder with the
// shipped content and plays by the console's taps, drags and steps only; what the screens show
// paid is read on the top bar.
#include "app/e2e/PlaythroughEndToEnd.h"

#include "app/DeviceHost.h"
#include "engine/Application.h"
#include "tables/TableEnvironment.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace Norvane::App::playthrough {
namespace {

class PlaythroughUnlocksEndToEndTest : public PlaythroughEndToEndTest {
protected:
    static constexpr const char* kClock = "UIRoot/Canvas/Level2/CharacterClockPanel/pages/settingPage/";
    static constexpr const char* kNoRing = "还没有解锁这一组的铃声";
    static constexpr const char* kBoard = "UIRoot/Canvas/Level1/DetectiveMainPanel/";

    // From the main screen to the lover's alarm clock; what it shows.
    std::string OpenTheLoversClock(bool firstDialogue = false) {
        EnterTheLoversRoom(firstDialogue);
        const std::string out = e2e.Run("step 2\nclick bottomRoot/clockBtn\nstep 2");
        EXPECT_TRUE(OnTop("CharacterClockPanel")) << out;
        return out;
    }
    // The setting page's third group of rings, the lover's; what it shows.
    std::string TheLoversGroup() { return e2e.Run(std::string("click ") + kClock + "ringTabs/tab2\nstep 1"); }

    // From the main screen to the first case's board; what it shows.
    std::string OpenTheCaseBoard() {
        const std::string out = e2e.Run("step 1\nclick notebook\nstep 1\nclick chapter_1_reference/0/button\nstep 2");
        EXPECT_TRUE(OnTop("DetectiveMainPanel")) << out;
        return out;
    }
};

// The alarm clock reads the device's local clock. The road pins it (10:00:<second> of a day), so
// that the alarm saved for "now" has passed when the program starts again a moment later, whatever
// second the machine's clock shows: an alarm saved in the first second of its minute may still ring
// that day, and a start later in that minute rings it.
void PinTheDevicesClock(int second) {
    std::tm at{};
    at.tm_year = 2027 - 1900;
    at.tm_mon = 2;
    at.tm_mday = 10;
    at.tm_hour = 10;
    at.tm_sec = second;
    at.tm_isdst = -1;
    const auto pinned = std::chrono::system_clock::from_time_t(std::mktime(&at));
    TableEnvironment::SetLocalNow([pinned] { return pinned; });
}

// The lover's encounter played to its result forms the couple, which unlocks his two lover rings:
// the alarm clock's third group, empty before, lists them; one is chosen and the alarm saved, and
// after a quit the group still lists them.
TEST_F(PlaythroughUnlocksEndToEndTest, TheEncountersResultUnlocksTheLoversRingsWhichTheAlarmClockKeepsListing) {
    Start();
    if (HasFatalFailure()) return;
    PinTheDevicesClock(30);
    std::string out = OpenTheLoversClock(true);
    EXPECT_EQ(ListedText(out, "CharacterClockPanel/headText"), "设置沈川的闹钟") << out;
    out = TheLoversGroup();
    EXPECT_TRUE(Has(out, kNoRing)) << out << "\nno lover ring before the couple is formed";
    EXPECT_EQ(ListedText(out, "settingPage/ringList/0/name"), "") << out;
    out = e2e.Run(std::string("click ") + kClock + "cancel\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 5)) << out << e2e.Run("screens");
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    // The encounter: the open chapters, the scene with the letter the bag holds, the result.
    constexpr const char* kEncounter = "UIRoot/Canvas/Level1/EncounterPanel/";
    out = e2e.Run("click lover_group/lover\nstep 1\nclick videoBtn\nstep 1");
    ASSERT_TRUE(OnTop("EncounterPanel")) << out;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        const std::string enter = fmt::format("{}chapterAnchors/anchor{}/{}/enter", kEncounter, chapter, chapter);
        ASSERT_FALSE(ButtonEndingIn(out, enter.substr(std::string(kEncounter).size())).empty()) << out << "\nchapter " << chapter;
        e2e.Run("click " + enter + "\nstep 2");
        e2e.TapThroughDialogue();
        if (e2e.StepUntil([] { return OnTop("RewardPanel"); }, 3)) Gain(RewardsListed(CloseRewardBox()));
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("EncounterPanel"); }, 10)) << e2e.Run("screens");
        out = e2e.Run("step 2");
    }
    out = e2e.Run(std::string("click ") + kEncounter + "confirmRoot/confirmBtn\nstep 2");
    ASSERT_TRUE(OnTop("StandingPicDialogPanel")) << out;
    e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("EncounterPanel"); }, 10)) << e2e.Run("screens");
    out = e2e.Run("step 2");
    const std::string result = ButtonEndingIn(out, "EncounterPanel/resultBtn");
    ASSERT_FALSE(result.empty()) << out;
    e2e.Run("click " + result + "\nstep 2");
    e2e.TapThroughDialogue();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("EncounterPanel"); }, 10)) << e2e.Run("screens");
    out = e2e.Run("step 2");
    ASSERT_FALSE(ListedText(out, "EncounterPanel/resultDate").empty()) << out << "\nthe couple is formed";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the encounter dialogue's first reward");

    // His lover rings are there now, and he is the player's lover: one is chosen and saved.
    OpenTheLoversClock();
    out = TheLoversGroup();
    EXPECT_FALSE(Has(out, kNoRing)) << out;
    EXPECT_EQ(ListedText(out, "settingPage/ringList/0/name"), "沈川·恋人1") << out;
    EXPECT_EQ(ListedText(out, "settingPage/ringList/1/name"), "沈川·恋人2") << out;
    out = e2e.Run(std::string("click ") + kClock + "ringList/1/button\nstep 1\nclick " + kClock + "save\nstep 1");
    EXPECT_TRUE(Has(out, "\"闹钟设置成功\"")) << out;
    out = e2e.Run("click ok\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 5)) << out << e2e.Run("screens");
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    // Quit and started again on the same data folder, the group still lists them.
    ASSERT_TRUE(e2e.RestartProgram([] {
        DeviceHost::Install(Engine::Application::persistentDataPath());
        PinTheDevicesClock(35);
    }));
    out = e2e.Run("step 3");
    ASSERT_FALSE(ButtonEndingIn(out, "LoginPanel/enterButton").empty()) << out;
    e2e.Run("click enterButton\nstep 8");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 20)) << e2e.Run("screens");
    CheckTopBar("kept over the quit");
    // The clock shows the alarm saved; changing it opens the lover's group again.
    out = OpenTheLoversClock();
    EXPECT_TRUE(Has(out, "沈川·恋人2")) << out << "\nthe alarm's ring";
    out = e2e.Run("click pages/selfRecord/change_self_clock\nstep 2");
    EXPECT_EQ(ListedText(out, "settingPage/ringList/0/name"), "沈川·恋人1") << out;
    EXPECT_EQ(ListedText(out, "settingPage/ringList/1/name"), "沈川·恋人2") << out;
}

// The case board's third word, 钟楼, waits for the second card's story: the lover's late-night
// chat proposes the bookshop, whose date gives the card; the card's chapter is read to its end,
// and the board shows the word found.
TEST_F(PlaythroughUnlocksEndToEndTest, TheSecondCardsStoryReadToItsEndFindsTheCasesClockTower) {
    Start();
    if (HasFatalFailure()) return;
    std::string out = OpenTheCaseBoard();
    EXPECT_EQ(ListedText(out, "words/content/2/text"), "") << out << "\nthe third word is locked";
    out = e2e.Run(std::string("click ") + kBoard + "words/content/2/button\nstep 0.5");
    EXPECT_TRUE(Has(out, "\"阅读沈川的故事「沈川·2」后解锁\"")) << out;
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    // The late-night chat proposes the bookshop for ten tomorrow; the date there gives the card.
    out = e2e.Run("click message\nstep 1\nclick loopListView/Content/MessageItem1\nstep 1");
    ASSERT_TRUE(OnTop("MessageChatPanel")) << out;
    out = e2e.Run("click chooseOptionStatus/OptionList/chatOptionItem1\nstep 0.3\nclick validStatus/sendBtn\n");
    for (int i = 0; i < 40 && !Has(out, "书店看书"); ++i) out = e2e.Run("step 0.5");
    for (int i = 0; i < 6; ++i) out += e2e.Run("step 0.5");  // the chat's reward toast
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    GainToasts();
    out = e2e.Run("click map\nstep 6");
    ASSERT_TRUE(OnTop("BigMapPanel")) << out;
    e2e.Run("step " + std::to_string(SecondsTo(1, 10) + 60));
    e2e.Run(std::string(EndToEnd::kDragMapLeft) +
            "drag BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1005/sceneBtn UIRoot/Canvas/Level1/BigMapPanel/left\nstep 2\n"
            "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1006/sceneBtn\nstep 2");
    out = e2e.Run("click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1006/foldpoint/foldroot/foldExtBtn(Clone)#2/sceneBtn\nstep 6");
    ASSERT_TRUE(Has(out, "上午的书店很安静")) << out;
    e2e.TapThroughDialogue();
    out = CloseRewardBox();
    ASSERT_EQ(RewardsListed(out).count("沈川·2"), 1u) << out;
    Gain(RewardsListed(out));
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("NewCardUnlockPanel"); }, 5)) << e2e.Run("screens");
    e2e.Run("step 1\nclick UIRoot/Canvas/TopLayer/NewCardUnlockPanel/cover\nstep 1.5");
    if (OnTop("RewardPanel")) e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1");
    ASSERT_TRUE(HomeOverANewDay()) << e2e.Run("screens");
    CheckTopBar("the chat's and the bookshop date's rewards");

    // The card's chapter, the second of his now chapters.
    out = e2e.Run("step 1\nclick deepdiving\nstep 1\nclick role_1/button\nstep 1\nclick now\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DeepDivingChapterPanel"); }, 8)) << out;
    out = e2e.Run("step 1\nclick UIRoot/Canvas/Level1/DeepDivingChapterPanel/scroll/chapter_content/3102/button\nstep 4");
    EXPECT_TRUE(Has(out, "\"第二章 沈川·2\"")) << out;
    EXPECT_EQ(ListedText(out, "DeepDivingChapterPanel/detail/cost"), "消耗5点体力") << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/DeepDivingChapterPanel/detail/ok\nstep 1");
    ASSERT_TRUE(Has(out, "screen DreamArticlePanel")) << out;
    out = e2e.Run("step 6\nclick loading/loading_continue\nstep 12\ndrag scroll top_title\nstep 1");
    EXPECT_TRUE(Has(out, "他说城东有一座旧钟楼")) << out << "\nthe card's story";
    out = e2e.Run("click scroll/viewport/content/function_block/btnCliff\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen DreamArticleEventPanel")) << out;
    out = e2e.Run("click branchObj/branches/0\nstep 1.5\nclick scroll/viewport/content/function_block/btnEnd\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DeepDivingSettlementPanel"); }, 5)) << out;
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedText(out, "part_2/items/2/name"), "金币") << out;
    expected.gold += ListedNumber(out, "part_2/items/2/num");
    e2e.Run("click UIRoot/Canvas/Level1/DeepDivingSettlementPanel/btn_next\nstep 1.5");
    out = e2e.Run("click UIRoot/Canvas/Level1/DeepDivingSettlementPanel/btn_continue\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out;
    CheckTopBar("the chapter's first finish");

    out = OpenTheCaseBoard();
    EXPECT_EQ(ListedText(out, "words/content/2/text"), "钟楼") << out << "\nfound by the story";
}

}  // namespace
}  // namespace Norvane::App::playthrough
