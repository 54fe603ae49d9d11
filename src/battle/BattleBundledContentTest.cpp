// The card-battle tables shipped for the main program: they load, every id they name has its row,
// and a battle of every sample stage, with an enemy deck drawn from the stage's deck, plays to its end.
#include "battle/data/CardsModel.h"
#include "battle/data/CardsQuestModel.h"
#include "battle/data/DeckCardModel.h"
#include "battle/data/DeckModel.h"
#include "battle/data/MissionModel.h"
#include "battle/data/MissionType.h"
#include "battle/data/RandomDeckCardModel.h"
#include "battle/BattleFeature.h"
#include "battle/model/CardGameSimulator.h"
#include "battle/views/CardGameCard.h"
#include "chat/whisper/WhisperBubble.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "tables/TexIconModel.h"
#include "core/util/StringHelper.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "tables/ArticleAttrModel.h"
#include "tables/RewardModel.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Runs against the real shipped content instead of made-up rows, so an edit to a table or template
// can fail these tests with no code change.
class BattleBundledContentTest : public testkit::WorldTest {
protected:
    // The content path is set before each test body, ahead of the body's first request for a table
    // or template.
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }

    static bool IsCard(int id) { return CardsModel::Instance().GetCard(id) != nullptr; }
};

TEST_F(BattleBundledContentTest, TheTablesLoadAndEveryIdHasItsRow) {
    // The load states are checked first because the loops below would pass without a single check
    // on a table that came up empty.
    EXPECT_EQ(CardsModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(MissionModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(DeckModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(DeckCardModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(RandomDeckCardModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(CardsQuestModel::Instance().Status(), LoadStatus::Loaded);

    for (const Cards& card : CardsModel::Instance().GetTable()) {
        EXPECT_NE(ArticleAttrModel::Instance().GetArticleAttrById(card.articleId), nullptr) << card.id;
        // Taking the smallest of the four sides lets one check cover them all: sides 3, 1, 4, 2
        // give 1 and pass, while a single 0 fails.
        EXPECT_GE(std::min({card.up, card.right, card.down, card.left}), 1) << card.id << ": a side below 1";
        EXPECT_TRUE(card.rare >= 0 && card.rare <= 3) << card.id;
    }
    // Each of the four modes needs at least one mission; the stage loop below could not notice a
    // mode that has none.
    for (int mode = 1; mode <= 4; ++mode) EXPECT_FALSE(MissionModel::Instance().GetMissionsByType(mode, -1).empty()) << mode;
    for (const Mission& stage : MissionModel::Instance().GetTable()) {
        EXPECT_TRUE(stage.type >= 1 && stage.type <= 4) << stage.id;
        EXPECT_TRUE(stage.chr >= 1 && stage.chr <= 4) << stage.id;
        EXPECT_TRUE(IsCard(stage.cardsId)) << stage.id;
        // The stage type decides which table deck1 points into: a healing stage names a fixed deck
        // row, the other types name a random deck that cards are drawn from.
        if (stage.type == static_cast<int>(MissionType::HealingSpace)) {
            EXPECT_NE(DeckCardModel::Instance().GetDeckCardById(stage.deck1), nullptr) << stage.id;
        } else {
            // This only shows that the draw yields something; the ids a random deck can hold are
            // checked one by one further down.
            EXPECT_FALSE(RandomDeckCardModel::Instance().GetRandomCards(stage.deck1, stage.type, stage.moneyCards).empty())
                << stage.id;
        }
        if (stage.type == static_cast<int>(MissionType::Cognize)) {
            EXPECT_GT(stage.moneyCards, 0) << stage.id;
        }
    }
    // A fixed deck is a flat list of ids split at semicolons, and a failure prints the deck id
    // followed by the unknown card id.
    for (const DeckCard& deck : DeckCardModel::Instance().GetTable())
        for (int id : StringHelper::String2IdList(deck.deckCards, ';')) EXPECT_TRUE(IsCard(id)) << deck.id << " " << id;
    // A random deck has two levels: semicolons separate the slots and ampersands separate the ids
    // within a slot. A text such as 7&8;9 means two slots, the first with 7 and 8, the second with
    // 9. Checking every id here covers cards that a single draw would miss.
    for (const RandomDeckCard& deck : RandomDeckCardModel::Instance().GetTable())
        for (const std::string& slot : StringHelper::String2StringList(deck.randomCards, ';'))
            for (int id : StringHelper::String2IdList(slot, '&')) EXPECT_TRUE(IsCard(id)) << deck.id << " " << id;
    // A reward text must convert to at least one item.
    for (const CardsQuest& task : CardsQuestModel::Instance().GetTable())
        EXPECT_FALSE(RewardModel::Instance().ConvertToItem(task.reward).empty()) << task.id;
    // These counts are pinned to the shipped deck rows, so adding or removing decks means updating
    // the numbers here too.
    for (int chr = 1; chr <= 4; ++chr) EXPECT_EQ(DeckModel::Instance().GetUnLockCount(chr), 5) << chr;
    for (int mode : {2, 3}) {
        // Only fills the third argument; its value after the call is not checked.
        int next = 0;
        EXPECT_EQ(DeckModel::Instance().GetUnLockCount(mode, nullptr, next), 2);
        EXPECT_EQ(DeckModel::Instance().GetTotalCount(mode), 5);
    }
    // Comes last so that it covers everything logged by the loads and lookups above. The message
    // is built only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(world.Logs().empty()) << world.Logs().front().text;
}

TEST_F(BattleBundledContentTest, EverySampleStagePlaysToItsEnd) {
    // A fixed seed makes the draws from this generator repeat from run to run, so a failing stage
    // can be reproduced.
    Engine::Random::Seed(5);
    for (const Mission& stage : MissionModel::Instance().GetTable()) {
        std::vector<int> enemy;
        // The enemy deck follows the same split by type as in the table test: the fixed list as it
        // stands, or a fresh draw.
        if (stage.type == static_cast<int>(MissionType::HealingSpace))
            enemy = StringHelper::String2IdList(DeckCardModel::Instance().GetDeckCardById(stage.deck1)->deckCards, ';');
        else
            enemy = RandomDeckCardModel::Instance().GetRandomCards(stage.deck1, stage.type, stage.moneyCards);
        // The player's five cards follow from the stage's chr: chr 2 gives first = 1200 and the
        // hand 1201 to 1205.
        const int first = 1000 + stage.chr * 100;
        CardGameSimulator::Options options;
        // The same moneyCards value goes into the enemy draw and the battle options, so change
        // both together.
        options.moneyCards = stage.moneyCards;
        const auto outcome =
            CardGameSimulator::Play(stage.type, {first + 1, first + 2, first + 3, first + 4, first + 5}, enemy, options);
        // Only reaching the end matters here; who wins is not checked.
        EXPECT_TRUE(outcome.finished) << stage.id << ": " << outcome.error;
    }
}

TEST_F(BattleBundledContentTest, TheShippedTemplatesHoldEveryPartTheViewsAndScreensName) {
    // Keep this ahead of the first Instantiate, as the checks further down look for view
    // components on the instances.
    BattleFeature::Install();
    // Each template with the parts its view or screen finds by path (none may be made).
    const std::vector<std::pair<const char*, std::vector<std::string>>> templates = {
        {"Prefabs/UI/Cards/Cards_Game",
         {"card0", "card1", "card2", "now", "people", "bloom", "redEffect2D", "redEffect", "number", "number/up/upnum",
          "number/up/uplock", "number/right/rightnum", "number/right/rightlock", "number/down/downnum",
          "number/down/downlock", "number/left/leftnum", "number/left/leftlock", "use", "redPoint"}},
        {"Prefabs/UI/Cards/CardGameChessBoard", {"board0", "board4", "board8", "board4/frame", "board4/cardroot", "board4/ban"}},
        {"Blueprints/UI/CardGameBattlePanel",
         {"bg", "topRoot", "topRoot/backBtn", "helpBtn", "chessboardroot", "enemycardbg", "enemycardroot",
          "enemyNumbg", "enemyNumbg/enemyNum", "enemyTalk/toyTalkDesc", "enemyTalk/img", "chrLoopListView/Content",
          "chrLoopListView/CardGameFightingCardItem/cardRoot", "chrLoopListView/CardGameFightingCardItem/emptytips",
          "dragRoot", "playeranchor/playerTalk/toyTalkDesc", "healingInfoRoot", "fightingInfoRoot/fightingRight/rewardcardroot",
          "fightingInfoRoot/fightingRight/rewardcount", "fightingInfoRoot/fightingLeft/handcount"}},
        {"Blueprints/UI/CardGameCombatSettlementPanel",
         {"title", "titlebg", "panel", "cardroot", "rewardscount", "rewardroot/RewardItem0/itemNum",
          "rewardroot/RewardItem3/choose", "noRewardTips", "closeBtn"}},
        {"Blueprints/UI/CardGameCardInfoPanel", {"cardroot", "desc", "jumpBtn", "closeBtn"}},
        {"Blueprints/UI/CardGameEntrancePanel",
         {"bg", "topRoot/backBtn", "entranceBanner", "bannerRawImg", "bannerTitle", "replenishBtn", "lefttips",
          "chrTableGroup/tab0/active", "chrTableGroup/tab3/active", "cardLibraryBtn", "cardGameRewardBtn", "loopListView",
          "sliderLevel"}},
        {"Blueprints/UI/CardGameHealingSpacePanel",
         {"bg", "topRoot/backBtn", "topRoot/homeBtn", "tableGroup/tab0/active", "tableGroup/tab3/active", "listview",
          "notips"}},
        {"Blueprints/UI/CardGameRewardPanel", {"bg", "topRoot/backBtn", "loopListView"}},
    };
    // A template that fails to load or instantiate ends the whole test, while a missing part is
    // only recorded, so one run lists all the missing parts of a template. The trace adds the
    // template's path to each failure.
    for (const auto& [path, parts] : templates) {
        SCOPED_TRACE(path);
        auto tpl = Engine::Resources::LoadTemplate(path);
        ASSERT_TRUE(tpl);
        Engine::GameObject* go = Engine::Instantiate(*tpl);
        ASSERT_NE(go, nullptr);
        for (const std::string& part : parts) EXPECT_NE(Engine::FindChild(go, part), nullptr) << part;
        Engine::Destroy(go);
    }
    // The battle screen's speech bubbles wait at scale 0 for their first line.
    auto screen = Engine::Resources::LoadTemplate("Blueprints/UI/CardGameBattlePanel");
    // The loop above has already loaded and instantiated this template, or the test would have
    // ended there, so the result is used without another check.
    Engine::GameObject* panel = Engine::Instantiate(*screen);
    for (const char* bubble : {"enemyTalk", "playeranchor/playerTalk"}) {
        Engine::GameObject* go = Engine::FindChild(panel, bubble);
        ASSERT_NE(go, nullptr) << bubble;
        EXPECT_NE(go->GetComponent<WhisperBubble>(), nullptr) << bubble;
        // Read before any frame is stepped, so this is the scale the bubble starts with.
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0) << bubble;
    }
    Engine::Destroy(panel);
    auto card = Engine::Resources::LoadTemplate("Prefabs/UI/Cards/Cards_Game");
    Engine::GameObject* view = Engine::Instantiate(*card);
    EXPECT_NE(view->GetComponent<CardGameCard>(), nullptr);

    // Every effect the views show, and every card's face picture.
    for (const char* effect : CardGameCard::kRarityGlows) EXPECT_TRUE(Engine::Resources::HasTemplate(std::string("Blueprints/Effects/") + effect)) << effect;
    // Reading the names from CardGameCard means an effect added to its list is checked here as
    // well; the names spelled out below have to be kept up by hand.
    for (const char* effect : CardGameCard::kSideEffects) EXPECT_TRUE(Engine::Resources::HasTemplate(std::string("Blueprints/Effects/") + effect)) << effect;
    for (const char* effect : {"Effect_RedToBlue", "Effect_BlueToRed", "Effect_HypnosisFrame", "Effect_RedTopBroken",
                               "Effect_CardGame_Win01", "Effect_CardGame_Win02", "Effect_CardGame_Lose", "Effect_CardGame_RunOut"})
        EXPECT_TRUE(Engine::Resources::HasTemplate(std::string("Blueprints/Effects/") + effect)) << effect;
    for (const Cards& row : CardsModel::Instance().GetTable()) {
        const TexIcon* picture = TexIconModel::Instance().GetTexIconById(row.picture);
        // Must stop the test on a null row, because the next line reads picName through this
        // pointer.
        ASSERT_NE(picture, nullptr) << row.id;
        // The icon row existing is not enough: the texture it names has to load too.
        EXPECT_TRUE(TexIconModel::LoadTexture("Textures/Texture/Cards/" + picture->picName)) << row.id;
    }
    // The card view has not been destroyed, so this frame runs with it in the world.
    world.StepFrames(1);
}

}  // namespace
}  // namespace Norvane
