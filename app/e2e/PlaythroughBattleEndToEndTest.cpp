// A new player's roads through the card battle's modes, its reward tasks, the store's refresh of
// the mystery page and the detective's second question: a new data folder, the shipped content,
// the console's taps, drags and steps only (PlaythroughEndToEnd.h). Every balance is read from the
// top bar and every item where a screen counts it (the experience books on a card's level page,
// which the bag does not list), and compared with what the screens showed paid or charged;
// every count a screen shows is seen moving by the deed, and the day's limits come back after the
// server's midnight.
#include "app/e2e/BattleByDrags.h"
#include "app/e2e/PlaythroughEndToEnd.h"

#include "battle/screens/CardGameBattlePanel.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "ui/panels/UIMgr.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Norvane::App::playthrough {
namespace {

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
    void TakeTheLoginCat(const std::string& back = "topRoot/backBtn") {
        std::string out = e2e.Run("click " + back + "\nstep 2");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 10)) << out << e2e.Run("screens");
        e2e.Run("click cat/cat_click\nstep 2.5");
        Gain(RewardsListed(CloseRewardBox()));
        out = e2e.Run("click close_click\nstep 1.5\nstep 1");
        ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
        CheckTopBar("the login cat's day");
    }

    // The answer screen's button of the offered word `word` ("selections/N/button"); empty when
    // no word of that name is offered.
    static std::string SelectionOf(const std::string& out, const std::string& word) {
        for (int i = 0; i < 8; ++i) {
            const std::string at = "selections/" + std::to_string(i);
            if (ListedText(out, at + "/main_bg/main_text") == word || ListedText(out, at + "/sub_bg/sub_text") == word)
                return at + "/button";
        }
        return {};
    }
    // Answers the open answer screen with these words in slot order, each confirmed, and plays
    // the dialogue of a right answer to the case board; what the board shows then.
    std::string AnswerWith(const std::vector<std::string>& words) {
        std::string out = e2e.Run("show");
        for (const std::string& word : words) {
            const std::string selection = SelectionOf(out, word);
            EXPECT_FALSE(selection.empty()) << out << "\n" << word << " is offered";
            for (int i = 0; i < 4 && ButtonEndingIn(out, "confirm_panel/confirm").empty(); ++i)
                out = e2e.Run("click " + selection + "\nstep 0.5");
            EXPECT_FALSE(ButtonEndingIn(out, "confirm_panel/confirm").empty()) << out;
            out = e2e.Run("click confirm_panel/confirm\nstep 1");
        }
        EXPECT_TRUE(e2e.StepUntil([] { return OnTop("StandingPicDialogPanel"); }, 5)) << out << e2e.Run("screens");
        out = e2e.Run("step 2");
        EXPECT_TRUE(Has(out, "线索终于连成了一条线。")) << out << "\nthe right answer's dialogue";
        out = e2e.Run("click contentBtn\nstep 2");
        EXPECT_TRUE(e2e.StepUntil([] { return OnTop("DetectiveMainPanel"); }, 5)) << out << e2e.Run("screens");
        return e2e.Run("step 1");
    }

    // Seconds from the server's now to a minute past its next midnight.
    std::int64_t ToTheNextDay() { return SecondsTo(1, 0) + 60; }
};

// Each mode from the battle's main screen: a stage of Cognize, of Memory (its deck filled first in
// the deck library) and of Dreamland is won by dragging cards; each takes one of the mode's plays
// of the day and pays what its settlement shows (gold on the top bar, experience books on a
// card's level page, diamonds on the top bar), and each win opens the mode's next stage, which the stage list's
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

// The reward tasks: the first, done already, is claimed for what its row shows; the healing task
// counts the cards healed ("当前已治愈4张"), a healing battle won by drags makes it five, and its
// claim pays what its row shows (the books on a card's level page).
TEST_F(PlaythroughBattleEndToEndTest, TheHealingTaskCountsAHealingWonAndIsClaimed) {
    Start();
    if (HasFatalFailure()) return;
    const long long books = Books();
    std::string out = OpenBattle();
    out = e2e.Run("click cardGameRewardBtn\nstep 1");
    ASSERT_TRUE(OnTop("CardGameRewardPanel")) << out;
    e2e.ExpectAllReachable("CardGameRewardPanel");
    EXPECT_TRUE(Has(ButtonLine(out, "CardGameRewardItem2"), "\"治愈达人\"")) << out;
    EXPECT_TRUE(Has(ButtonLine(out, "CardGameRewardItem2"), "\"当前已治愈4张\"")) << out;
    EXPECT_EQ(ButtonEndingIn(out, "CardGameRewardItem2/state2/getRewardBtn"), "") << out << "\nnot done yet";
    ASSERT_FALSE(ButtonEndingIn(out, "CardGameRewardItem1/state2/getRewardBtn").empty()) << out << "\nthe first is done";
    e2e.Run("click loopListView/Content/CardGameRewardItem1/state2/getRewardBtn\nstep 1");
    out = CloseRewardBox();
    EXPECT_EQ(RewardsListed(out), (std::map<std::string, long long>{{"钻石", 50}, {"金币", 1000}})) << out;
    Gain(RewardsListed(out));
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ButtonEndingIn(out, "CardGameRewardItem1/state2/getRewardBtn"), "") << out << "\nclaimed once";
    out = Leave("CardGameRewardPanel", "UIRoot/Canvas/Level2/CardGameRewardPanel/topRoot/backBtn");

    // The healing space's card of the first character, healed by a battle won by drags.
    out = e2e.Run("click healthSpaceBtn\nstep 0.5");
    ASSERT_TRUE(OnTop("CardGameHealingSpacePanel")) << out;
    Engine::Random::Seed(41);
    out = e2e.Run("click listview/Content/CardGameMultiItem1/0\nstep 0.5");
    ASSERT_TRUE(OnTop("CardGameHealingEntrancePanel")) << out;
    out = e2e.Run("click startHealingBtn\nstep 0.5");
    ASSERT_NO_FATAL_FAILURE(PlayTheBattle("healing"));
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameCombatSettlementPanel"); }, 5)) << e2e.Run("screens");
    out = e2e.Run("step 1.5\nclick closeBtn\nstep 0.5");
    ASSERT_TRUE(OnTop("CardGameHealingSettlementPanel")) << out << "\nthe card healed";
    out = e2e.Run("click closeBtn\nstep 0.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameHealingSpacePanel"); }, 5)) << out << e2e.Run("screens");
    out = Leave("CardGameHealingSpacePanel", "UIRoot/Canvas/Level1/CardGameHealingSpacePanel/topRoot/backBtn");
    ASSERT_TRUE(OnTop("CardGameMainPanel")) << out;

    out = e2e.Run("click cardGameRewardBtn\nstep 1");
    ASSERT_TRUE(OnTop("CardGameRewardPanel")) << out;
    EXPECT_TRUE(Has(ButtonLine(out, "CardGameRewardItem2"), "\"当前已治愈5张\"")) << out << "\nthe card healed counts";
    ASSERT_FALSE(ButtonEndingIn(out, "CardGameRewardItem2/state2/getRewardBtn").empty()) << out << "\nfive: done";
    e2e.Run("click loopListView/Content/CardGameRewardItem2/state2/getRewardBtn\nstep 1");
    out = CloseRewardBox();
    const auto paid = RewardsListed(out);
    EXPECT_EQ(paid, (std::map<std::string, long long>{{"经验书", 3}, {"体力", 20}})) << out << "\nwhat its row shows";
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ButtonEndingIn(out, "CardGameRewardItem2/state2/getRewardBtn"), "") << out << "\nclaimed once";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the first task's diamonds and gold");
    EXPECT_EQ(Books(), books + (paid.count("经验书") ? paid.at("经验书") : 0)) << "the healing task's books";
}

// The store's mystery page: its first manual refresh of the day is free (its box says so and
// asks no price), the next ones cost what their boxes show, on the top bar; the refreshes left go
// down to none, and after the server's midnight the day's three are there again, the first free.
TEST_F(PlaythroughBattleEndToEndTest, TheStoresFreeRefreshIsFreeAndTheNextAreChargedTheirPrice) {
    Start();
    if (HasFatalFailure()) return;
    const std::string page = "content/secret_content/";
    std::string out = e2e.Run("step 1\nclick shop\nstep 2\nclick content/tabs/tab3\nstep 1");
    ASSERT_TRUE(OnTop("StorePanel")) << out;
    EXPECT_EQ(ListedText(out, page + "reflesh_count"), "3") << out;
    EXPECT_EQ(ButtonLine(out, page + "reflesh"), " \"免费刷新\"") << out << "\nthe first is free";
    e2e.ExpectAllReachable("StorePanel");
    const std::string offers = ButtonLine(out, page + "secret_item_1") + ButtonLine(out, page + "secret_item_2");

    out = e2e.Run("click " + page + "reflesh\nstep 1");
    ASSERT_TRUE(OnTop("StoreRefleshPanel")) << out;
    EXPECT_EQ(ListedText(out, "StoreRefleshPanel/free"), "本次刷新免费") << out << "\nthe box says it is free";
    EXPECT_EQ(ListedText(out, "PriceTagView(Clone)/price"), "") << out << "\nand asks no price";
    e2e.ExpectAllReachable("StoreRefleshPanel");
    out = e2e.Run("click UIRoot/Canvas/Level2/StoreRefleshPanel/oK\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("StorePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, page + "reflesh_count"), "2") << out;
    EXPECT_NE(ButtonLine(out, page + "secret_item_1") + ButtonLine(out, page + "secret_item_2"), offers)
        << out << "\nnew offers";

    // The next two at the prices their boxes show.
    for (const char* left : {"1", "0"}) {
        SCOPED_TRACE(left);
        const std::string button = ButtonLine(out, page + "reflesh");
        EXPECT_TRUE(Has(button, "\"手动刷新\"")) << out;
        out = e2e.Run("click " + page + "reflesh\nstep 1");
        ASSERT_TRUE(OnTop("StoreRefleshPanel")) << out;
        EXPECT_EQ(ListedText(out, "StoreRefleshPanel/free"), "") << out << "\nnot free";
        const long long price = ListedNumber(out, "PriceTagView(Clone)/price");
        EXPECT_GT(price, 0) << out;
        EXPECT_TRUE(Has(button, "\"" + std::to_string(price) + "\"")) << button << "\nthe button's price";
        out = e2e.Run("click UIRoot/Canvas/Level2/StoreRefleshPanel/oK\nstep 2");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("StorePanel"); }, 5)) << out << e2e.Run("screens");
        out = e2e.Run("step 1\nshow");
        EXPECT_EQ(ListedText(out, page + "reflesh_count"), left) << out;
        expected.diamonds -= std::max(0LL, price);
    }
    EXPECT_EQ(ButtonEndingIn(out, page + "reflesh"), "") << out << "\nnone left today";
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the refreshes' prices");

    // The next day: three again, the first free.
    out = e2e.Run("step " + std::to_string(ToTheNextDay()));
    out = e2e.Run("click shop\nstep 2\nclick content/tabs/tab3\nstep 1");
    ASSERT_TRUE(OnTop("StorePanel")) << out;
    EXPECT_EQ(ListedText(out, page + "reflesh_count"), "3") << out << "\na new day's refreshes";
    EXPECT_EQ(ButtonLine(out, page + "reflesh"), " \"免费刷新\"") << out;
    // And the day's first is taken, free again.
    out = e2e.Run("click " + page + "reflesh\nstep 1");
    ASSERT_TRUE(OnTop("StoreRefleshPanel")) << out;
    EXPECT_EQ(ListedText(out, "StoreRefleshPanel/free"), "本次刷新免费") << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/StoreRefleshPanel/oK\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("StorePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, page + "reflesh_count"), "2") << out << "\nthe new day's first taken";
    TakeTheLoginCat("common_info/back");
}

// The detective's first case: its second question waits for the first answered and for the
// word the deduction of the old photo finds (asking Tavin about it); both done by play, it is
// answered, the chapter is finished and its reward claimed for what the board shows.
TEST_F(PlaythroughBattleEndToEndTest, TheDetectivesSecondQuestionIsReachedByDeductionAndAnswered) {
    Start();
    if (HasFatalFailure()) return;
    // First the settings: the music's figure follows its slider, a hundred at its top.
    std::string out = e2e.Run("click common_info/head/head_button\nstep 2");
    ASSERT_TRUE(OnTop("SystemPanel")) << out;
    EXPECT_EQ(ListedText(out, "SystemPanel/musicValueText"), "100") << out << "\nthe music at its top";
    out = e2e.Run("drag music_slider photo\nstep 0.5");
    EXPECT_EQ(ListedText(out, "SystemPanel/musicValueText"), "0") << out;
    out = e2e.Run("drag music_slider effectValueText\nstep 0.5");
    EXPECT_EQ(ListedText(out, "SystemPanel/musicValueText"), "100") << out;
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    out = e2e.Run("step 1\nclick notebook\nstep 1\nclick chapter_1_reference/0/button\nstep 1");
    ASSERT_TRUE(OnTop("DetectiveMainPanel")) << out;
    EXPECT_EQ(ListedText(out, "questions/0/text"), "这封信是从哪里寄出的？") << out;
    EXPECT_EQ(ListedText(out, "questions/1/text"), "???") << out << "\nthe second is locked";
    const long long rewardDiamonds = ListedNumber(out, "rewards/0/num");
    const long long rewardGold = ListedNumber(out, "rewards/1/num");
    out = e2e.Run("click questions/1/button\nstep 0.5");
    EXPECT_TRUE(Has(out, "\"需要先解开前面的问题\"")) << out;
    EXPECT_FALSE(OnTop("DetectiveAnswerPanel")) << out;

    out = e2e.Run("step 2\nclick questions/0/button\nstep 1");
    ASSERT_TRUE(OnTop("DetectiveAnswerPanel")) << out;
    out = AnswerWith({"邮戳", "码头"});
    EXPECT_EQ(ListedText(out, "questions/0/text"), "信是三年前从城南的旧码头寄出的。") << out;
    EXPECT_EQ(ListedText(out, "questions/1/text"), "???") << out << "\nits word is not found yet";

    // The deduction: the old photo's step "询问沈川" plays its dialogue and finds the word.
    out = e2e.Run("click detective\nstep 1");
    ASSERT_TRUE(OnTop("DetectiveDeductionPanel")) << out;
    e2e.ExpectAllReachable("DetectiveDeductionPanel");
    ASSERT_EQ(ListedText(out, "word_list/content/1/processes/process_3/label"), "询问沈川") << out;
    out = e2e.Run("click word_list/content/1/button\nstep 2\nclick word_list/content/1/processes/process_3/button\nstep 2");
    ASSERT_TRUE(OnTop("StandingPicDialogPanel")) << out;
    EXPECT_TRUE(Has(out, "沈川看着照片，沉默了很久。")) << out;
    out = e2e.Run("click contentBtn\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DetectiveDeductionPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "process_3/describes/0"), "合影的人") << out << "\nthe step is done";
    out = Leave("DetectiveDeductionPanel", "UIRoot/Canvas/Level2/DetectiveDeductionPanel/end");
    ASSERT_TRUE(OnTop("DetectiveMainPanel")) << out;
    EXPECT_EQ(ListedText(out, "questions/1/text"), "照片里的人是谁？") << out << "\nthe second question opened";

    out = e2e.Run("click questions/1/button\nstep 1");
    ASSERT_TRUE(OnTop("DetectiveAnswerPanel")) << out;
    out = AnswerWith({"合影的人"});
    EXPECT_EQ(ListedText(out, "questions/1/text"), "照片里的人是沈川多年前的旧友。") << out << "\nanswered";
    ASSERT_EQ(ButtonEndingIn(out, "DetectiveMainPanel/get_reward", "(disabled)"), "") << out;
    e2e.Run("click get_reward\nstep 1");
    out = CloseRewardBox();
    EXPECT_EQ(RewardsListed(out), (std::map<std::string, long long>{{"钻石", rewardDiamonds}, {"金币", rewardGold}}))
        << out << "\nwhat the board showed";
    Gain(RewardsListed(out));
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    CheckTopBar("the chapter's reward");
}

}  // namespace
}  // namespace Norvane::App::playthrough
