// The second half of the playthrough (PlaythroughEndToEndTest.cpp), after the quit and the new
// start on the same data folder: cards and both draws, the battle, the story modes, bonds and
// photos, the rooms, the garden and the coffee house, the shop, the events and the festivals.
#include "app/e2e/BattleByDrags.h"
#include "app/e2e/PlaythroughEndToEnd.h"
#include "app/e2e/PlaythroughQuit.h"

#include "app/testing/ShownPictures.h"
#include "battle/screens/CardGameBattlePanel.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "testkit/TempDir.h"
#include "ui/panels/UIMgr.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace Norvane::App::playthrough {

namespace {

// How many of the materials that give `worth` experience each the card's level page lists (every
// material of that worth, each in its cell).
long long MaterialsOnTheLevelPage(const std::string& listing, long long worth) {
    long long held = 0;
    for (int i = 0; i < 6; ++i) {
        const std::string item = "level_up/items/" + std::to_string(i) + "/";
        if (ListedNumber(listing, item + "exp") == worth) held += std::max(0LL, ListedNumber(listing, item + "num"));
    }
    return held;
}

}  // namespace

void PlaythroughEndToEndTest::EnterTheLoversRoom(bool firstDialogue) {
    std::string out = e2e.Run("click room\nstep 6");
    if (firstDialogue) {
        // His entry dialogue, the encounter's first chapter, pays its award the first time.
        if (!OnTop("StandingPicDialogPanel")) ADD_FAILURE() << out << "\nno entry dialogue in the lover's room";
        else Gain(DialogueReward(&out));
    } else if (OnTop("StandingPicDialogPanel")) {
        // Played before, it pays its award once only.
        out += e2e.TapThroughDialogue(40, [](const std::string& box) { ADD_FAILURE() << "a reward paid again:" << box; });
    }
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("PlayerRoomPanel"); }, 10)) << out << e2e.Run("screens");
    EXPECT_FALSE(OnTop("RewardPanel")) << e2e.Run("show") << "\na reward paid again";
}

long long PlaythroughEndToEndTest::MaterialsListed(long long worth) {
    e2e.Run("step 1\nclick card\nstep 1.5\nclick role_1\nstep 1");
    e2e.Run("click content/group_list/1/card_content/3104/button\nstep 1.5");
    const std::string out = e2e.Run("click except_card_layer/function_tags/tab2\nstep 0.5");
    EXPECT_TRUE(Has(out, "screen CardsDetailPanel")) << out;
    const long long held = MaterialsOnTheLevelPage(out, worth);
    EXPECT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    return held;
}

// The card collection: a people card of the first character is levelled up by one key; the
// store's first banner opens the classic draw, which charges the price it shows and pays the
// card; the timed lottery's free dig runs to its card.
void PlaythroughEndToEndTest::CardsAndDraws() {
    std::string out = e2e.Run("step 1\nclick card\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen CardsSelectionPanel")) << out;
    out = e2e.Run("click role_1\nstep 1");
    ASSERT_TRUE(Has(out, "screen CardsPanel")) << out;
    out = e2e.Run("click content/group_list/1/card_content/3104/button\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen CardsDetailPanel")) << out;
    e2e.ExpectAllReachable("CardsDetailPanel");
    out = e2e.Run("click except_card_layer/function_tags/tab2\nstep 0.5");
    EXPECT_EQ(ListedText(out, "level_label"), " 2/5") << out;
    EXPECT_EQ(ListedText(out, "exp_label"), "40/150") << out;
    // The page lists the materials the player holds, each with the experience it gives; the key
    // takes the best of them, as many as the level needs.
    const long long worth = ListedNumber(out, "level_up/items/0/exp");
    ASSERT_GT(worth, 0) << out;
    const long long books = MaterialsOnTheLevelPage(out, worth);
    out = e2e.Run("click except_card_layer/level_page/level_up/one_level_up\nstep 3");
    EXPECT_EQ(ListedText(out, "level_label"), " 3/5") << out;
    EXPECT_EQ(ListedText(out, "exp_label"), "90/200") << out;
    const long long gained = (150 - 40) + 90;
    expectedMaterials[worth] = books - gained / worth;
    EXPECT_EQ(MaterialsOnTheLevelPage(out, worth), expectedMaterials[worth]) << out << "\nthe materials the level took";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");

    // The classic draw.
    out = e2e.Run("click shop\nstep 2\nclick content/recommend_content/page/banner/touch\nstep 2");
    ASSERT_TRUE(Has(out, "screen DrawCardPanel")) << out;
    EXPECT_EQ(ListedText(out, "once/last_time_one"), "今日剩余次数 10") << out;
    const long long price = ListedNumber(out, "once/once_cost");
    EXPECT_EQ(price, 100) << out;
    e2e.ExpectAllReachable("DrawCardPanel");
    out = e2e.Run("click once/draw_once\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DrawCardResultPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_TRUE(Has(out, "card_parent/now/card_name \"沈川·1\"")) << out;
    out = e2e.Run("click btn_continue\nstep 2.5");
    ASSERT_TRUE(Has(out, "screen RewardPanel")) << out << "\nthe card held already comes converted";
    const long long converted = ListedNumber(out, "awards/0/content/num_bg/num");
    const std::string convertedName = ListedText(out, "awards/0/content/name");
    EXPECT_EQ(converted, 200) << out;
    out = e2e.Run("click UIRoot/Canvas/TopLayer/RewardPanel/cover\nstep 1\nclick btn_continue\nstep 1");
    ASSERT_TRUE(Has(out, "screen DrawCardPanel")) << out;
    EXPECT_EQ(ListedText(out, "once/last_time_one"), "今日剩余次数 9") << out << "\na draw of the day used";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    expected.diamonds -= price;
    if (convertedName == "金币") expected.gold += converted;
    CheckTopBar("the classic draw's price and its card converted into " + convertedName);

    // The timed lottery: the free dig, three tags, the start; the countdown is sped up with a
    // bought accelerator, the card collected and revealed, and the skip ends it.
    out = e2e.Run("step 1\nclick draw\nstep 4");
    ASSERT_FALSE(ButtonEndingIn(out, "IdleStateRoot/StartFreeExtractBtn").empty()) << out;
    EXPECT_EQ(ListedText(out, "IdleStateRoot/StartTips"), "本次免费") << out;
    out = e2e.Run("click LotteryPanel/IdleStateRoot/StartFreeExtractBtn\nstep 7");
    out = e2e.Run("click LotteryPanel/ChooseStateRoot/tagSlot4/button\nclick LotteryPanel/ChooseStateRoot/tagSlot1/button\n"
                  "click LotteryPanel/ChooseStateRoot/tagSlot5/button\nclick LotteryPanel/ExtractingStateRoot/StartBtn\nstep 3");
    // The speed-up's box asks its price and says what the top bar holds.
    out = e2e.Run("step 2\nclick LotteryPanel/ExtractingStateRoot/SpeedUpBtn\nstep 0.5");
    EXPECT_EQ(ListedText(out, "LotteryMsgBox/box/desc1"), "是否花费20钻石购买一个加速器并立即完成挖掘？") << out;
    EXPECT_EQ(ListedText(out, "LotteryMsgBox/box/desc2"), "当前拥有钻石" + std::to_string(expected.diamonds)) << out;
    out = e2e.Run("click LotteryPanel/LotteryMsgBox/box/ConfirmBtn\nstep 3");
    expected.diamonds -= 20;
    // The card is one the player holds: it comes decomposed, and the box says into what.
    out = e2e.Run("click LotteryPanel/ExtractingStateRoot/ExtractFinishBtn\nstep 11\ndrag LotteryPanel LotteryPanel\nstep 9");
    EXPECT_FALSE(ButtonEndingIn(out, "CardShareRoot/JumpOverBtn").empty()) << out;
    EXPECT_EQ(ListedText(out, "decomposeRewardBox/item1/itemname"), "金币") << out;
    const long long decomposed = ListedNumber(out, "decomposeRewardBox/item1/itemnum");
    EXPECT_EQ(decomposed, 500) << out;
    expected.gold += std::max(0LL, decomposed);
    out = e2e.Run("click LotteryPanel/CardShareRoot/JumpOverBtn\nstep 1");
    EXPECT_TRUE(Has(ListedText(out, "IdleStateRoot/StartTips"), "下次免费挖掘时间")) << out;
    out = e2e.Run("click LotteryPanel/backBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 5)) << out;
}

// The card battle: the main screen's button, the healing space, its stage and a battle played by
// dragging hand cards onto cells (the move a thoughtful player picks on the board shown), its
// settlements, and the healed card gone from the space.
void PlaythroughEndToEndTest::Battle() {
    std::string out = e2e.Run("step 1\nclick clean\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen CardGameMainPanel")) << out;
    EXPECT_TRUE(Has(out, "CardGameEnter1Item \"今日剩余次数：5/5\"")) << out << "\nthe day's plays";
    out = e2e.Run("click healthSpaceBtn\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen CardGameHealingSpacePanel")) << out;
    e2e.ExpectAllReachable("CardGameHealingSpacePanel");
    Engine::Random::Seed(41);
    out = e2e.Run("click listview/Content/CardGameMultiItem1/0\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen CardGameHealingEntrancePanel")) << out;
    out = e2e.Run("click startHealingBtn\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen CardGameBattlePanel")) << out;
    Engine::Ref<Norvane::CardGameBattlePanel> panel = Norvane::UIMgr::GetPanel<Norvane::CardGameBattlePanel>();
    ASSERT_TRUE(panel);
    int drops = 0;
    ASSERT_NO_FATAL_FAILURE(Norvane::DragThePlayersMoves(e2e, panel, 6, drops));
    ASSERT_TRUE(e2e.StepUntil([&] { return !panel || panel->finishedResult != -1; }, 30));
    out = e2e.Run("step 4");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameCombatSettlementPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1.5\nclick closeBtn\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen CardGameHealingSettlementPanel")) << out;
    EXPECT_TRUE(Has(out, "victorywords")) << out;
    out = e2e.Run("click closeBtn\nstep 0.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CardGameHealingSpacePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    EXPECT_TRUE(ButtonEndingIn(out, "listview/Content/CardGameMultiItem1/0").empty()) << out << "\nhealed";
    ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
}

// The story modes: on the dream page a card and its chapter are unlocked with the bag's
// fragments and the chapter's dream is told in the plain box; a sweet dream asks for a touch; the
// deep dive reads the first character's chapter to its end; the notebook's first case is
// answered right.
void PlaythroughEndToEndTest::StoryModes() {
    std::string out = e2e.Run("step 1\nclick map\nstep 6\nclick BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1019/sceneBtn\nstep 1");
    ASSERT_TRUE(Has(out, "screen DreamMainPanel")) << out;
    // The previews below slide the page on; a tap while it slides is not taken, so the player
    // waits for it before the next.
    for (int i = 0; i < 12 && ListedText(out, "DreamMainPanel/card_name") != "海边的黄昏"; ++i)
        out = e2e.Run("click previews/" + std::to_string(i % 4) + "/button\nstep 1.5");
    ASSERT_EQ(ListedText(out, "DreamMainPanel/card_name"), "海边的黄昏") << out;
    // The card's price and then its chapter's, in the bag's fragments the page counts.
    const long long fragments = ListedNumber(out, "DreamMainPanel/fragment_num");
    const std::vector<std::string> cardPrice = ButtonTexts(out, "DreamMainPanel/unlock");
    ASSERT_EQ(cardPrice.size(), 1u) << out;
    out = e2e.Run("click unlock\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DreamCardReceivedPanel"); }, 5)) << out;
    out = e2e.Run("click cover\nstep 1");
    const std::vector<std::string> chapterPrice = ButtonTexts(out, "DreamMainPanel/unlock_part");
    ASSERT_EQ(chapterPrice.size(), 1u) << out;
    const long long spent = std::stoll(cardPrice[0]) + std::stoll(chapterPrice[0]);
    EXPECT_EQ(spent, 20) << out;
    expectedBag["梦境碎片·沈川"] -= spent;
    out = e2e.Run("click unlock_part\nstep 2");
    MoveEnergy(-ConstantRow(1012));  // a dream chapter's energy
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SimpleDialogPanel"); }, 5)) << out << e2e.Run("screens");
    for (int i = 0; i < 4 && ButtonNamed(out, "我只听见你的声音。").empty(); ++i) out = e2e.Run("click content\nstep 1.5");
    const std::string answer = ButtonNamed(out, "我只听见你的声音。");
    ASSERT_FALSE(answer.empty()) << out;
    out = e2e.Run("click " + answer + "\nstep 1.5");
    for (int i = 0; i < 3 && OnTop("SimpleDialogPanel"); ++i) out = e2e.Run("click content\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DreamMainPanel"); }, 5)) << out << e2e.Run("screens");
    EXPECT_EQ(ListedNumber(e2e.Run("step 1"), "DreamMainPanel/fragment_num"), fragments - spent) << "a card and a chapter";

    constexpr const char* kBox = "UIRoot/Canvas/Level1/DialogueStoryPanel/content/EmptyButton";
    out = e2e.Run("click sweet_dream\nstep 2");
    const std::string episode = ButtonNamed(out, "午后的旧唱片");
    ASSERT_FALSE(episode.empty()) << out;
    out = e2e.Run("click " + episode + "\nstep 1\nclick Views/MessageBoxNormal/OKBtn\nstep 6");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DialogueStoryPanel"); }, 10)) << out << e2e.Run("screens");
    std::string target;
    for (int i = 0; i < 4 && target.empty(); ++i) {
        out = e2e.Run(std::string("click ") + kBox + "\nstep 3");
        target = ButtonEndingIn(out, "qtePanel/EDSTouchBtn(Clone)");
    }
    ASSERT_FALSE(target.empty()) << e2e.Transcript();
    out = e2e.Run("click " + target + "\nstep 5");
    EXPECT_EQ(ListedText(out, "aIDialog/npcDlgText"), "还好你接住了，歌还能继续唱下去。") << out;
    out = e2e.Run(std::string("click ") + kBox + "\nstep 3");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("MainPanel"); }, 10)) << out << e2e.Run("screens");

    // The deep dive.
    out = e2e.Run("step 1\nclick deepdiving\nstep 1\nclick role_1/button\nstep 1\nclick now\nstep 1");
    ASSERT_TRUE(Has(out, "screen DeepDivingLoadingPanel")) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DeepDivingChapterPanel"); }, 8)) << e2e.Run("screens");
    out = e2e.Run("step 1\nclick UIRoot/Canvas/Level1/DeepDivingChapterPanel/scroll/chapter_content/3101/button\nstep 4");
    EXPECT_TRUE(Has(out, "\"第一章 沈川·1\"")) << out;
    // "消耗5点体力": what its detail says entering costs.
    const std::string cost = ListedText(out, "DeepDivingChapterPanel/detail/cost");
    ASSERT_TRUE(cost.starts_with("消耗") && cost.ends_with("点体力")) << out;
    const std::string points = cost.substr(std::string_view("消耗").size(), cost.size() - std::string_view("消耗点体力").size());
    ASSERT_FALSE(points.empty() || points.find_first_not_of("0123456789") != std::string::npos) << cost;
    out = e2e.Run("click UIRoot/Canvas/Level1/DeepDivingChapterPanel/detail/ok\nstep 1");
    ASSERT_TRUE(Has(out, "screen DreamArticlePanel")) << out;
    MoveEnergy(-std::stoll(points));
    out = e2e.Run("step 6\nclick loading/loading_continue\nstep 12\ndrag scroll top_title\nstep 1");
    out = e2e.Run("click scroll/viewport/content/function_block/btnCliff\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen DreamArticleEventPanel")) << out;
    out = e2e.Run("click branchObj/branches/0\nstep 1.5\nclick scroll/viewport/content/function_block/btnEnd\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DeepDivingSettlementPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedText(out, "part_1/endings/process"), "完成") << out;
    // What the dive pays, cell by cell (each named after its item), a count where it shows one.
    EXPECT_EQ(ListedText(out, "part_2/items/2/name"), "金币") << out;
    for (const std::string& line : Lines(out)) {
        const std::size_t at = line.find("part_2/items/"), end = line.find("/name \"");
        if (line.rfind("  text ", 0) != 0 || at == std::string::npos || end == std::string::npos) continue;
        const std::string cell = line.substr(at, end - at);
        const long long count = CountShown(out, cell + "/num");
        Gain({{count < 0 ? kUnreadable + ListedText(out, cell + "/name") + " \"" + ListedText(out, cell + "/num") + "\""
                         : ListedText(out, cell + "/name"),
               count}});
    }
    out = e2e.Run("click UIRoot/Canvas/Level1/DeepDivingSettlementPanel/btn_next\nstep 1.5");
    out = e2e.Run("click UIRoot/Canvas/Level1/DeepDivingSettlementPanel/btn_continue\nstep 1");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");

    // The notebook's first case.
    out = e2e.Run("click notebook\nstep 1\nclick chapter_1_reference/0/button\nstep 1");
    ASSERT_TRUE(Has(out, "screen DetectiveMainPanel")) << out;
    e2e.ExpectAllReachable("DetectiveMainPanel");
    EXPECT_TRUE(Has(out, "这封信是从哪里寄出的？")) << out;
    out = e2e.Run("click questions/0/button\nstep 1");
    ASSERT_TRUE(Has(out, "screen DetectiveAnswerPanel")) << out;
    // The right words in slot order, the postmark and then the dock, each confirmed.
    for (const char* word : {"selections/2/button", "selections/3/button"}) {
        for (int i = 0; i < 4 && ButtonEndingIn(out, "confirm_panel/confirm").empty(); ++i)
            out = e2e.Run(std::string("click ") + word + "\nstep 0.5");
        ASSERT_FALSE(ButtonEndingIn(out, "confirm_panel/confirm").empty()) << out;
        out = e2e.Run("click confirm_panel/confirm\nstep 1");
    }
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("StandingPicDialogPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 2");
    EXPECT_TRUE(Has(out, "线索终于连成了一条线。")) << out;
    out = e2e.Run("click contentBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DetectiveMainPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_TRUE(Has(out, "信是三年前从城南的旧码头寄出的。")) << out;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
}

// The relationship page: the name plate opens it with the day count, the re-sign card of the bag
// makes up a day; the room's camera takes a photo that the album keeps.
void PlaythroughEndToEndTest::BondsAndPhotos() {
    std::string out = e2e.Run("step 1\nclick name_bg\nstep 2");
    ASSERT_TRUE(Has(out, "screen RPRewardPanel")) << out;
    e2e.ExpectAllReachable("RPRewardPanel");
    const std::string days = ListedText(out, "dandelionDays");
    ASSERT_FALSE(days.empty()) << out;
    out = e2e.Run("click resignBtn\nstep 0.5");
    EXPECT_TRUE(Has(out, "是否消耗1张补签卡补签？可补签1天")) << out;
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 1.5");
    EXPECT_TRUE(Has(out, "\"补签成功\"")) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return !OnTop("MessageTips"); }, 6)) << e2e.Run("screens");
    out = e2e.Run("show");
    EXPECT_EQ(ListedText(out, "dandelionDays"), std::to_string(std::stoi(days) + 1) + "天") << out;
    EXPECT_TRUE(ButtonEndingIn(out, "RPRewardPanel/resignBtn").empty()) << out << "\nthe offer is withdrawn";
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");

    EnterTheLoversRoom();
    if (HasFatalFailure()) return;
    out = e2e.Run("step 3\nclick bottomRoot/cameraBtn\nstep 1");
    out = e2e.Run("click bottom/take_photo\nstep 1\nclick save\nstep 2");
    out = e2e.Run("step 3\nclick bottom/album\nstep 1");
    EXPECT_FALSE(ButtonEndingIn(out, "news/new/0/button").empty()) << out << "\nthe photo is kept";
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
}

// The room's diary pays the gold its toast names and then cools down.
void PlaythroughEndToEndTest::Rooms() {
    EnterTheLoversRoom();
    if (HasFatalFailure()) return;
    std::string out = e2e.Run("step 3\nclick Room/Objects/Diary\nstep 0.5");
    EXPECT_TRUE(Has(out, "\"获得金币(X100)\"")) << out;
    out = e2e.Run("step 3");
    EXPECT_TRUE(Has(ButtonEndingIn(out, "itemRoot/roomItem_2"), "roomItem_2")) << out;
    for (const auto& [path, rest] : ListedButtons(out)) {
        if (Has(path, "itemRoot/roomItem_2")) {
            EXPECT_TRUE(Has(rest, "\"00:")) << out << "\nits cool-down";
        }
    }
    out = e2e.Run("click Room/Objects/Diary\nstep 0.3");
    EXPECT_TRUE(Has(out, "\"物品冷却中~\"")) << out;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
}

// The garden: the express box pays what its box shows and the cat its gold; the coffee house's
// coffee gives its reading effect, and while it lasts another cup and the cola are held back; a
// song is picked; room 8 is walked into and out of.
void PlaythroughEndToEndTest::GardenAndCoffeeHouse() {
    const std::string garden = "Garden/GardenScenePanel/";
    const auto inGarden = [] { return OnTop("GardenScenePanel") || OnTop("BackyardGardenPanel"); };
    std::string out = e2e.Run("click map\nstep 6\n" + std::string(EndToEnd::kDragMapRight) +
                              "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1001/sceneBtn\nstep 6");
    ASSERT_TRUE(e2e.StepUntil(inGarden, 5)) << out;
    out = e2e.Run("click " + garden + "express\nstep 2");
    Gain(RewardsListed(CloseRewardBox()));
    out = e2e.Run("step 1");
    EXPECT_TRUE(ButtonEndingIn(out, "GardenScenePanel/express").empty()) << out << "\nthe day's express box is taken";

    out = e2e.Run("step 1\nclick " + garden + "coffeeHouse\nstep 6");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CoffeeHousePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("click Cafe/Places/drinkCoffee\nstep 0.5");
    EXPECT_TRUE(Has(out, "\"咖啡效果已生效\"")) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CoffeeHousePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick Cafe/Places/drinkCoffee\nstep 0.5");
    EXPECT_TRUE(Has(out, "\"已有效果生效中，稍后再来吧\"")) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("CoffeeHousePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nclick Cafe/Places/coffeeMusic\nstep 2");
    ASSERT_TRUE(Has(out, "screen CoffeeMusicPanel")) << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/CoffeeMusicPanel/loopListView/Content/CoffeeMusicListItem/btn\nstep 1");
    EXPECT_EQ(ListedText(out, "CoffeeMusicPanel/songName"), "午后咖啡") << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/CoffeeMusicPanel/backBtn\nstep 2\nclick UIRoot/Canvas/Level1/CoffeeHousePanel/backBtn\nstep 6");
    ASSERT_TRUE(e2e.StepUntil(inGarden, 5)) << out;

    out = e2e.Run("click " + garden + "nRoom\nstep 6");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("NRoomPanel") || OnTop("Player8ScenePanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("click Room/Player8ScenePanel/item1\nstep 1\nclick Room/Player8ScenePanel/item2\nstep 1");
    out = e2e.Run("click UIRoot/Canvas/Level1/NRoomPanel/topRoot/backBtn\nstep 6");
    ASSERT_TRUE(e2e.StepUntil(inGarden, 5)) << out;
    out = e2e.Run("click " + garden + "cola\nstep 0.5");
    EXPECT_TRUE(Has(out, "\"已有效果生效中，稍后再来吧\"")) << out << "\nthe coffee's effect holds the cola back";
    out = e2e.Run("step 3\nclick UIRoot/Canvas/Level1/BackyardGardenPanel/topRoot/backBtn\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("BigMapPanel"); }, 5)) << out << e2e.Run("screens");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    CheckTopBar("the garden's express box");

    // The cat's tip names the gold but not how much: the garden's reward row the server pays it
    // from says so (its first item, as the tip names it).
    const nlohmann::json catReward =
        nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Server/Rooms/garden_rewards.json")).at(0);
    ASSERT_EQ(catReward.at("item_id").get<int>(), 2) << catReward.dump() << "\nthe cat's gold";
    out = e2e.Run("click map\nstep 6\n" + std::string(EndToEnd::kDragMapRight) +
                  "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1001/sceneBtn\nstep 6");
    ASSERT_TRUE(e2e.StepUntil(inGarden, 5)) << out;
    out = e2e.Run("click " + garden + "cat2Btn\nstep 0.5");
    EXPECT_EQ(ListedText(out, "ShowMaskTipsPanel/txtBg/content"), "获得：金币") << out;
    ASSERT_TRUE(e2e.StepUntil(inGarden, 5)) << out;
    out = e2e.Run("step 3\nclick UIRoot/Canvas/Level1/BackyardGardenPanel/topRoot/backBtn\nstep 2");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    expected.gold += catReward.at("count").get<long long>();
}

// The next day, waited for on the main screen: what the player used up yesterday is back (the
// classic draw's draws, the garden's express box), and coming back to the main screen brings the
// day's login cat with its reward.
void PlaythroughEndToEndTest::ANewDay() {
    std::string out = e2e.Run("step " + std::to_string(SecondsTo(1, 0) + 60));
    out = e2e.Run("click shop\nstep 2\nclick content/recommend_content/page/banner/touch\nstep 2");
    ASSERT_TRUE(Has(out, "screen DrawCardPanel")) << out;
    EXPECT_EQ(ListedText(out, "once/last_time_one"), "今日剩余次数 10") << out << "\nthe day's draws again";
    BackToMainScreen();
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysLoginPanel"); }, 10)) << out << e2e.Run("screens");
    e2e.Run("click cat/cat_click\nstep 2.5");
    Gain(RewardsListed(CloseRewardBox()));
    out = e2e.Run("click close_click\nstep 1.5\nstep 1");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");

    out = e2e.Run("click map\nstep 6\n" + std::string(EndToEnd::kDragMapRight) +
                  "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1001/sceneBtn\nstep 6");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("GardenScenePanel") || OnTop("BackyardGardenPanel"); }, 5)) << out;
    out = e2e.Run("step 1");
    EXPECT_FALSE(ButtonEndingIn(out, "GardenScenePanel/express").empty()) << out << "\nthe day's express box again";
    out = e2e.Run("click UIRoot/Canvas/Level1/BackyardGardenPanel/topRoot/backBtn\nstep 2");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");

    // The new day is one more day together.
    out = e2e.Run("click lover_group/lover\nstep 1");
    ASSERT_TRUE(Has(out, "screen SweetiePanel")) << out;
    EXPECT_EQ(ListedText(out, "firsttimetips"), DaysTogether()) << out;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
}

// The store sells an offer through its detail for the price it shows, times the number chosen;
// the books it holds are the card materials the card's level page then lists.
void PlaythroughEndToEndTest::Shop() {
    // The books give a card experience: the card's level page lists them, before and after.
    EXPECT_EQ(MaterialsListed(100), expectedMaterials[100]) << "the books the level-up left";
    std::string out = e2e.Run("step 1\nclick shop\nstep 1.5\nclick content/recommend_content/page/items/list/0\nstep 0.5");
    ASSERT_TRUE(Has(out, "screen StoreDetailPanel")) << out;
    EXPECT_EQ(ListedText(out, "StoreDetailPanel/bg/title"), "回忆之书礼包") << out;
    const long long price = ListedNumber(out, "PriceTagView(Clone)/price");
    const long long each = ListedNumber(out, "bg/infos/item/num_bg/num");
    EXPECT_EQ(price, 60) << out;
    out = e2e.Run("click bg/buttons/number_setting/add\nstep 0.3");
    const long long number = ListedNumber(out, "number_setting/num");
    EXPECT_EQ(number, 2) << out;
    out = e2e.Run("click bg/buttons/buy\nstep 1.5");
    EXPECT_TRUE(Has(out, "\"获得回忆之书(X" + std::to_string(each * number) + ")\"")) << out << "\nwhat the cell's badge shows, per unit";
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
    expected.diamonds -= price * number;
    GainToasts();  // the books the purchase's toast named
    EXPECT_EQ(MaterialsListed(100), expectedMaterials[100]) << "the books bought";
}

// The event list's sign-in: today's cell pays what it shows; a missed day is made up for the
// price its box asks and pays its cell, and both stay signed over a quit. The seven days' wheel is
// spun once.
void PlaythroughEndToEndTest::Events() {
    std::string out = e2e.Run("click banner/button\nstep 2");
    ASSERT_TRUE(Has(out, "screen ActivityPanel")) << out;
    e2e.ExpectAllReachable("ActivityPanel");
    out = e2e.Run("click loopListView/Content/ActivityListItem3\nstep 1");
    ASSERT_TRUE(Has(out, "screen DailyCheckPanel")) << out;
    e2e.ExpectAllReachable("DailyCheckPanel");
    const long long days = ListedNumber(out, "top/totalsigndays");
    // Today's cell by the game's clock: the date and the new day have turned the 5th into the 7th;
    // the 6th was not signed.
    constexpr std::int64_t kZone = 8 * 3600, kDay = 86400;
    const std::int64_t day = 5 + (e2e.server().clock().Now() + kZone) / kDay - (EndToEnd::kStartTime + kZone) / kDay;
    ASSERT_EQ(day, 7);
    // The calendar's cells show their reward, their day and what it is in.
    std::string today, missed;
    long long cell = -1, missedCell = -1;
    for (const auto& [path, rest] : ListedButtons(out)) {
        if (!Has(path, "loopListView/Content/MultiDataItem")) continue;
        const std::vector<std::string> texts = ButtonTexts(out, path);
        if (texts.size() < 2) continue;
        if (texts[1] == std::to_string(day)) today = path, cell = std::stoll(texts[0]);
        if (texts[1] == std::to_string(day - 1)) missed = path, missedCell = std::stoll(texts[0]);
    }
    ASSERT_FALSE(today.empty()) << out;
    ASSERT_FALSE(missed.empty()) << out;
    out = e2e.Run("click " + today + "\nstep 1.5");
    EXPECT_FALSE(Has(out, "screen RewardPanel")) << out << "\nno reward the calendar does not show";
    EXPECT_TRUE(Has(out, "\"获得钻石(X" + std::to_string(cell) + ")\"")) << out << "\nits toast";
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("DailyCheckPanel"); }, 6)) << e2e.Run("screens");
    out = e2e.Run("show");
    EXPECT_EQ(ListedNumber(out, "top/totalsigndays"), days + 1) << out;
    out = e2e.Run("click " + missed + "\nstep 1");
    ASSERT_TRUE(Has(out, "是否花费10钻石补签？")) << out;
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 1.5");
    EXPECT_TRUE(Has(out, "\"获得钻石(X" + std::to_string(missedCell) + ")\"")) << out << "\nits toast";
    expected.diamonds -= 10;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");

    // Quit within the day: both cells stay signed, the total of signed days with them.
    const auto readTheSignIn = [&](ScreenSnapshot& seen) {
        std::string page = e2e.Run("click banner/button\nstep 2");
        ASSERT_TRUE(Has(page, "screen ActivityPanel")) << page;
        page = e2e.Run("click loopListView/Content/ActivityListItem3\nstep 1");
        ASSERT_TRUE(Has(page, "screen DailyCheckPanel")) << page;
        seen.AddListing("sign-in", page);
        EXPECT_EQ(ListedNumber(page, "top/totalsigndays"), days + 2) << page << "\ntoday's and the missed day's";
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    const std::string differs = ReadOverAQuit(e2e, readTheSignIn);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the sign-in after the quit:" << differs;

    // The seven days: one spin of the wheel.
    out = e2e.Run("click banner/button\nstep 2\nclick loopListView/Content/ActivityListItem1\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SevenDaysPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1\nshow");
    e2e.ExpectAllReachable("SevenDaysPanel");
    // The wheel's slots as the player sees them: each one's prize (the picture and the count of
    // its first item) and whether it is taken; the slot the wheel stops on is lit.
    struct Slot {
        std::string picture;
        long long count = -1;
        bool taken = false, lit = false;
        bool operator==(const Slot&) const = default;
    };
    const auto slots = [&](const std::string& listing) {
        std::map<int, Slot> wheel;
        for (const ShownPicture& p : ShownPictures()) {
            const std::size_t at = p.path.find("SevenDaysPanel/lotteryRoot/item");
            if (at == std::string::npos) continue;
            const std::string rest = p.path.substr(at + std::string_view("SevenDaysPanel/lotteryRoot/item").size());
            const int k = std::atoi(rest.c_str());
            const std::string part = rest.substr(rest.find('/') == std::string::npos ? rest.size() : rest.find('/') + 1);
            Slot& slot = wheel[k];
            if (part == "itemicon") slot.picture = p.sprite;
            if (part == "received") slot.taken = true;
            if (part == "selected") slot.lit = true;
            slot.count = CountShown(listing, "lotteryRoot/item" + std::to_string(k) + "/itemcountbg/itemcount");
        }
        return wheel;
    };
    const std::map<int, Slot> before = slots(out);
    ASSERT_GE(before.size(), 2u) << out << "\nthe wheel's slots";
    // The wheel turns and stops on the server's prize, which its toasts name.
    out = e2e.Run("click lotteryRoot/lotteryBtn\nstep 1");
    for (int i = 0; i < 12; ++i) out += e2e.Run("step 0.5");
    EXPECT_TRUE(Has(out, "\"获得经验书(X3)\"")) << out;
    EXPECT_TRUE(Has(out, "\"获得体力(X20)\"")) << out;
    // It stops on the slot of that prize (its first item, 经验书 X3: its picture by the item's
    // icon row), which is then taken; the other slots stay as they were.
    const nlohmann::json pictures =
        nlohmann::json::parse(testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Data/Table/TexIconTable.json"));
    std::string books;
    for (const nlohmann::json& row : pictures.at("TableData"))
        if (row.at("id").get<int>() == 701) books = row.at("picName").get<std::string>();
    const std::map<int, Slot> after = slots(e2e.Run("step 2\nshow"));
    int stop = 0;
    for (const auto& [k, slot] : after)
        if (slot.lit) {
            EXPECT_EQ(stop, 0) << "one slot lit";
            stop = k;
        }
    ASSERT_TRUE(after.count(stop) && before.count(stop)) << out << "\nthe wheel stopped on no slot";
    EXPECT_TRUE(Has(after.at(stop).picture, books)) << "the slot it stopped on shows " << after.at(stop).picture
                                                    << ", the prize paid is 经验书 X3 (" << books << ")";
    EXPECT_EQ(after.at(stop).count, 3) << "the slot it stopped on";
    EXPECT_FALSE(before.at(stop).taken) << "it stopped on a slot not taken before";
    EXPECT_TRUE(after.at(stop).taken) << "the slot is taken";
    for (const auto& [k, slot] : before)
        if (k != stop && after.count(k)) EXPECT_EQ(after.at(k).taken, slot.taken) << "slot " << k;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
}

// The spring festival: its hub shows the top bar's diamonds; the beast's third stage is won by
// turning its cards with fireworks, and its reward is claimed; a quit keeps the fireworks spent and
// the stage won. The temple fair's free prayer.
void PlaythroughEndToEndTest::Festivals() {
    std::string out = e2e.Run("step 1\nclick entries/spring\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SpringMainPanel"); }, 5)) << out << e2e.Run("screens");
    out = e2e.Run("step 1");
    EXPECT_EQ(ListedNumber(out, "SpringMainPanel/diamond_num"), expected.diamonds) << out;
    // The fireworks, refilled by the new day; each card turned costs one.
    const std::string fireworks = ListedText(out, "SpringMainPanel/cracker_num");
    ASSERT_TRUE(Has(fireworks, "/10")) << out;
    const int held = std::stoi(fireworks.substr(0, fireworks.find('/')));
    ASSERT_GE(held, 3) << out;
    out = e2e.Run("click beast\nstep 1");
    ASSERT_TRUE(Has(out, "screen SpringBeastPanel")) << out;
    e2e.ExpectAllReachable("SpringBeastPanel");
    out = e2e.Run("click map/level_content/level_3/level_temple/button\nstep 1");
    // Each card turned pays its toast; the player lets it pass before the next.
    for (int card : {3, 4, 7}) {
        out = e2e.Run("click UIRoot/Canvas/Level2/SpringBeastPanel/level/block_" + std::to_string(card) + "/button");
        for (int i = 0; i < 16; ++i) {
            out += e2e.Run("step 0.5");
            if (!Has(e2e.Run("show"), "TopLayer/MessageTips/")) break;
        }
        ASSERT_TRUE(OnTop("SpringBeastPanel")) << out << e2e.Run("screens");
        out = e2e.Run("show");
    }
    EXPECT_TRUE(Has(out, "本关进度:3/3")) << out;
    out = e2e.Run("click UIRoot/Canvas/Level2/SpringBeastPanel/level/level_reward/level_reward_next\nstep 1");
    Gain(RewardsListed(CloseRewardBox()));
    out = e2e.Run("step 2");
    EXPECT_TRUE(Has(out, "消灭进度：3/7")) << out;
    out = Leave("SpringBeastPanel", "UIRoot/Canvas/Level2/SpringBeastPanel/common_info/back");
    EXPECT_EQ(ListedText(out, "SpringMainPanel/cracker_num"), std::to_string(held - 3) + "/10") << out;
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");

    // Quit within the day: the fireworks spent and the stage won stay so.
    const auto readTheFestival = [&](ScreenSnapshot& seen) {
        std::string page = e2e.Run("step 1\nclick entries/spring\nstep 2");
        ASSERT_TRUE(e2e.StepUntil([] { return OnTop("SpringMainPanel"); }, 5)) << page << e2e.Run("screens");
        page = e2e.Run("step 1");
        seen.AddListing("spring hub", page);
        EXPECT_EQ(ListedText(page, "SpringMainPanel/cracker_num"), std::to_string(held - 3) + "/10") << page;
        page = e2e.Run("click beast\nstep 1");
        ASSERT_TRUE(Has(page, "screen SpringBeastPanel")) << page;
        seen.AddListing("spring beast", page);
        Leave("SpringBeastPanel", "UIRoot/Canvas/Level2/SpringBeastPanel/common_info/back");
        ASSERT_TRUE(BackToMainScreen()) << e2e.Run("screens");
    };
    const std::string differs = ReadOverAQuit(e2e, readTheFestival);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(differs.empty()) << "the spring festival after the quit:" << differs;

    // The temple fair from the big map: a wish is picked and the free prayer offered.
    out = e2e.Run("click map\nstep 6\nclick BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1004/sceneBtn\nstep 1.5");
    ASSERT_TRUE(Has(out, "screen TemplePanel")) << out;
    out = e2e.Run("click latern\nstep 2.5");
    ASSERT_TRUE(Has(out, "screen TempleLaternPanel")) << out;
    e2e.ExpectAllReachable("TempleLaternPanel");
    EXPECT_EQ(ListedText(out, "TempleLaternPanel/pray_count"), "总次数：0/10") << out;
    // The guarantee comes after the fair's five prayers (Temple/state.json).
    EXPECT_EQ(ListedText(out, "TempleLaternPanel/reward_label"), "再祈福5次可获得") << out;
    const std::string wish = ButtonEndingIn(out, "wishes/wish_temple(Clone)");
    ASSERT_FALSE(wish.empty()) << out << "\nwishes have drifted in";
    out = e2e.Run("click " + wish + "\nstep 0.2\nclick pray_free\nstep 1");
    Gain(RewardsListed(CloseRewardBox()));
    out = e2e.Run("step 1\nshow");
    EXPECT_EQ(ListedText(out, "TempleLaternPanel/pray_count"), "总次数：1/10") << out;
    EXPECT_EQ(ListedText(out, "TempleLaternPanel/reward_label"), "再祈福4次可获得") << out << "\none prayer nearer the guarantee";
    out = Leave("TempleLaternPanel", "UIRoot/Canvas/Level2/TempleLaternPanel/cover");
    ASSERT_TRUE(BackToMainScreen()) << out << e2e.Run("screens");
}

}  // namespace Norvane::App::playthrough
