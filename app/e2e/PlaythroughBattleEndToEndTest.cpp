// A new player's roads through the card battle's modes, its reward tasks, the store's refresh of
// the mystery page and the detective's second question: a new data folder, the shipped content,
// the console's taps, drags and steps only (PlaythroughEndToEnd.h). Every balance is read from the
// top bar and every item from the bag, and compared with what the screens showed paid or charged;
// every count a screen shows is seen moving by the deed, and the day's limits come back after the
// server's midnight.
#include "app/e2e/BattleByDrags.h"
#include "app/e2e/PlaythroughEndToEnd.h"

#include "battle/screens/CardGameBattlePanel.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "ui/panels/UIMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace norvane::playthrough {
namespace {

constexpr std::int64_t kZone = 8 * 3600, kDay = 86400;

class PlaythroughBattleEndToEndTest : public PlaythroughEndToEndTest {
protected:
    // What follows the path of the last listed button whose path ends in `ending` (its texts and
    // marks); empty when none is listed.
    static std::string ButtonLine(const std::string& out, const std::string& ending) {
        std::string line;
        for (const auto& [path, rest] : ListedButtons(out))
            if (path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0) line = rest;
        return line;
    }
    // The value a slider's line shows ("  slider PATH 1 (0 to 2)"); -1 when it is not listed.
    static int SliderValue(const std::string& out, const std::string& ending) {
        for (const std::string& line : Lines(out)) {
            const std::size_t at = line.find(ending + " ");
            if (line.rfind("  slider ", 0) != 0 || at == std::string::npos) continue;
            return std::stoi(line.substr(at + ending.size() + 1));
        }
        return -1;
    }

    // The experience books ("经验书") the player holds, as a card's level page shows them: the
    // third of its level items (回忆之书 100, 回忆残页 40, 经验书 100 experience). From the main
    // screen, back to it.
    long long Books() {
        std::string out = e2e.Run("step 1\nclick card\nstep 1.5\nclick role_1\nstep 1\n"
                                  "click content/group_list/1/card_content/3104/button\nstep 1.5\n"
                                  "click except_card_layer/function_tags/tab2\nstep 0.5");
        EXPECT_TRUE(OnTop("CardsDetailPanel")) << out;
        EXPECT_EQ(ListedText(out, "level_page/level_up/items/2/exp"), "100") << out << "\nthe level page's books";
        const long long count = ListedNumber(out, "level_page/level_up/items/2/num");
        EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
        return count;
    }

    // From the main screen to the card battle's main screen.
    std::string OpenBattle() {
        const std::string out = e2e.Run("step 1\nclick clean\nstep 1.5");
        EXPECT_TRUE(OnTop("CardGameMainPanel")) << out;
        return out;
    }

    // Plays the open battle screen to its end by dragging the player's cards; the screen that
    // comes after it (its settlement or a reward box) is on top then.
    void PlayTheBattle(const std::string& what) {
        Engine::Ref<Norvane::CardGameBattlePanel> panel = Norvane::UIMgr::GetPanel<Norvane::CardGameBattlePanel>();
        ASSERT_TRUE(panel) << what << e2e.Run("screens");
        int drops = 0;
        ASSERT_NO_FATAL_FAILURE(Norvane::DragThePlayersMoves(e2e, panel, 9, drops)) << what;
        ASSERT_GT(drops, 0) << what;
        ASSERT_TRUE(e2e.StepUntil([&] { return !panel || panel->finishedResult != -1; }, 30)) << what;
        e2e.Run("step 4");
    }

    // Back on the main screen after a new day: the login cat's box comes, and the player takes
    // the day's reward; the top bar shows what it paid.
    void TakeTheLoginCat() {
        std::string out = e2e.Run("click topRoot/backBtn\nstep 2");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 10)) << out << e2e.Run("screens");
        e2e.Run("click cat/cat_click\nstep 2.5");
        Gain(RewardsListed(CloseRewardBox()));
        out = e2e.Run("click close_click\nstep 1.5\nstep 1");
        ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
        CheckTopBar("the login cat's day");
    }

    // Seconds from the server's now to a minute past its next midnight.
    std::int64_t ToTheNextDay() {
        const std::int64_t now = e2e.server().clock().Now();
        return ((now + kZone) / kDay + 1) * kDay - kZone - now + 60;
    }
};

// Each mode from the battle's main screen: a stage of Cognize, of Memory (its deck filled first in
// the deck library) and of Dreamland is won by dragging cards; each takes one of the mode's plays
// of the day and pays what its settlement shows (gold on the top bar, experience books in the
// bag, diamonds on the top bar), and each win opens the mode's next stage, which the stage list's
// slider counts. After the server's midnight every mode has its plays of the day again.
TEST_F(PlaythroughBattleEndToEndTest, EachBattleModeIsWonByDragsAndItsPlaysComeBackWithTheDay) {
    Start();
    if (HasFatalFailure()) return;
    const long long books = Books();
    ASSERT_GT(books, 0) << "the card's level page shows the books held";
    std::string out = OpenBattle();
    EXPECT_EQ(ButtonLine(out, "CardGameEnter1Item"), " \"今日剩余次数：3/5\"") << out << "\nCognize";
    EXPECT_EQ(ButtonLine(out, "CardGameEnter2Item"), " \"今日剩余次数：2/5\"") << out << "\nMemory";
    EXPECT_EQ(ButtonLine(out, "CardGameEnter3Item"), " \"今日剩余次数：2/3\"") << out << "\nDreamland";
    e2e.ExpectAllReachable("CardGameMainPanel");

    // Cognize: its second stage (two of three open).
    out = e2e.Run("click loopListView/Content/CardGameEnter1Item\nstep 1");
    ASSERT_TRUE(OnTop("CardGameEntrancePanel")) << out;
    EXPECT_EQ(ListedText(out, "CardGameEntrancePanel/lefttips"), "今日剩余次数：3/5") << out;
    EXPECT_EQ(SliderValue(out, "sliderLevel"), 1) << out << "\ntwo stages open";
    // The stage's enemy cards are drawn as its pop-up opens.
    Engine::Random::Seed(7);
    out = e2e.Run("click loopListView/Content/CardGameSelectLevelItem_02\nstep 1");
    ASSERT_TRUE(OnTop("CardGameHealingEntrancePanel")) << out;
    EXPECT_EQ(ListedText(out, "CardGameHealingEntrancePanel/tips"), "今日剩余次数:3") << out;
    EXPECT_EQ(ListedText(out, "CardGameHealingEntrancePanel/rewarddesc"), "金币") << out;
    e2e.ExpectAllReachable("CardGameHealingEntrancePanel");
    out = e2e.Run("click startMemoryBtn\nstep 1");
    ASSERT_NO_FATAL_FAILURE(PlayTheBattle("Cognize"));
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameCombatSettlementPanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 1.5");
    const long long gold = ListedNumber(out, "rewardroot/RewardItem0/itemNum");
    EXPECT_EQ(gold, 500) << out << "\nthe stage's gold";
    out = Leave("CardGameCombatSettlementPanel", "closeBtn");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameEntrancePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "CardGameEntrancePanel/lefttips"), "今日剩余次数：2/5") << out << "\na play taken";
    EXPECT_EQ(SliderValue(out, "sliderLevel"), 2) << out << "\nthe third stage opened";
    expected.gold += std::max(0LL, gold);
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the Cognize stage's gold");

    // Memory: its first stage, the only one open; the shared deck holds one card of the two its
    // slots take, and the deck library adds a second.
    out = OpenBattle();
    out = e2e.Run("click loopListView/Content/CardGameEnter2Item\nstep 1");
    ASSERT_TRUE(OnTop("CardGameEntrancePanel")) << out;
    EXPECT_EQ(ListedText(out, "CardGameEntrancePanel/lefttips"), "今日剩余次数：2/5") << out;
    EXPECT_EQ(SliderValue(out, "sliderLevel"), 0) << out << "\none stage open";
    Engine::Random::Seed(11);
    out = e2e.Run("click loopListView/Content/CardGameSelectLevelItem_01\nstep 1");
    ASSERT_TRUE(OnTop("CardGameHealingEntrancePanel")) << out;
    EXPECT_EQ(ListedText(out, "CardGameHealingEntrancePanel/cardcount"), "牌组数量1/2") << out;
    EXPECT_EQ(ListedText(out, "CardGameHealingEntrancePanel/rewarddesc"), "经验书") << out;
    out = e2e.Run("click startMemoryBtn\nstep 1");
    EXPECT_FALSE(OnTop("CardGameBattlePanel")) << out << "\na short deck does not start";
    out = e2e.Run("step 2\nclick editorDeckBtn\nstep 1");
    ASSERT_TRUE(OnTop("CardGameLibraryPanel")) << out;
    EXPECT_EQ(ListedText(out, "editorRoot/cardcount"), "1/2") << out;
    // The new-message bars slide over the list's top for a while; the player lets them pass.
    out = e2e.Run("step 40\ndrag listRoot/listview/Content/CardGameMultiItem1/0/cardroot/Cards_Game "
                  "editorRoot/comLoopListView/Content/CardDeckItem2/emptytips\nstep 1");
    EXPECT_EQ(ListedText(out, "editorRoot/cardcount"), "2/2") << out;
    out = e2e.Run("click editorRoot/confirmEditorDeckBtn\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameHealingEntrancePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "CardGameHealingEntrancePanel/cardcount"), "牌组数量2/2") << out << "\nthe saved deck";
    out = e2e.Run("click startMemoryBtn\nstep 1");
    ASSERT_NO_FATAL_FAILURE(PlayTheBattle("Memory"));
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameCombatSettlementPanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 1.5");
    const long long booksWon = ListedNumber(out, "rewardroot/RewardItem0/itemNum");
    EXPECT_EQ(booksWon, 2) << out << "\nthe stage's experience books";
    out = Leave("CardGameCombatSettlementPanel", "closeBtn");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameEntrancePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "CardGameEntrancePanel/lefttips"), "今日剩余次数：1/5") << out << "\na play taken";
    EXPECT_EQ(SliderValue(out, "sliderLevel"), 1) << out << "\nthe second stage opened";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    EXPECT_EQ(Books(), books + std::max(0LL, booksWon)) << "the Memory stage's books, on the level page";
    CheckTopBar("a Memory stage pays no balance");

    // Dreamland: the first character's stages (the only one it is open to), the first open.
    out = OpenBattle();
    out = e2e.Run("click loopListView/Content/CardGameEnter3Item\nstep 1");
    ASSERT_TRUE(OnTop("CardGameEntrancePanel")) << out;
    EXPECT_EQ(ListedText(out, "CardGameEntrancePanel/lefttips"), "今日剩余次数：2/3") << out;
    EXPECT_EQ(SliderValue(out, "sliderLevel"), 0) << out << "\none stage open";
    e2e.ExpectAllReachable("CardGameEntrancePanel");
    Engine::Random::Seed(13);
    out = e2e.Run("click loopListView/Content/CardGameSelectLevelItem_01\nstep 1");
    ASSERT_TRUE(OnTop("CardGameHealingEntrancePanel")) << out;
    EXPECT_EQ(ListedText(out, "CardGameHealingEntrancePanel/tips2"), "今日剩余次数:2") << out;
    out = e2e.Run("click startHealingBtn\nstep 1");
    ASSERT_NO_FATAL_FAILURE(PlayTheBattle("Dreamland"));
    // The settlement of the win, then the box of what it paid.
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameCombatSettlementPanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 1.5");
    EXPECT_EQ(ListedText(out, "CardGameCombatSettlementPanel/noRewardTips"), "") << out << "\na win is not a loss";
    out = Leave("CardGameCombatSettlementPanel", "closeBtn");
    out = CloseRewardBox();
    const auto dream = RewardsListed(out);
    EXPECT_EQ(dream, (std::map<std::string, long long>{{"钻石", 20}})) << out << "\nthe stage's diamonds";
    Gain(dream);
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameEntrancePanel"); }, 8)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "CardGameEntrancePanel/lefttips"), "今日剩余次数：1/3") << out << "\na play taken";
    EXPECT_EQ(SliderValue(out, "sliderLevel"), 1) << out << "\nthe character's second stage opened";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the Dreamland stage's diamonds");

    // The server's midnight: every mode has its plays of the day again.
    out = e2e.Run("step " + std::to_string(ToTheNextDay()));
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 10)) << out << e2e.Run("screens");
    out = OpenBattle();
    EXPECT_EQ(ButtonLine(out, "CardGameEnter1Item"), " \"今日剩余次数：5/5\"") << out << "\nCognize, a new day";
    EXPECT_EQ(ButtonLine(out, "CardGameEnter2Item"), " \"今日剩余次数：5/5\"") << out << "\nMemory, a new day";
    EXPECT_EQ(ButtonLine(out, "CardGameEnter3Item"), " \"今日剩余次数：3/3\"") << out << "\nDreamland, a new day";
    TakeTheLoginCat();
}

}  // namespace
}  // namespace norvane::playthrough
