// The card-battle tables shipped for the main program: they load, every id they name has its row,
// and a battle of every sample stage, with an enemy deck drawn from the stage's deck, plays to its end.
#include "battle/data/CardsModel.h"
#include "battle/data/CardsQuestModel.h"
#include "battle/data/DeckCardModel.h"
#include "battle/data/DeckModel.h"
#include "battle/data/MissionModel.h"
#include "battle/data/MissionType.h"
#include "battle/data/RandomDeckCardModel.h"
#include "battle/model/CardGameSimulator.h"
#include "core/util/StringHelper.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "tables/ArticleAttrModel.h"
#include "tables/RewardModel.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class BattleBundledContentTest : public testkit::WorldTest {
protected:
    void SetUp() override { Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR; }

    static bool IsCard(int id) { return CardsModel::Instance().GetCard(id) != nullptr; }
};

TEST_F(BattleBundledContentTest, TheTablesLoadAndEveryIdHasItsRow) {
    EXPECT_EQ(CardsModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(MissionModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(DeckModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(DeckCardModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(RandomDeckCardModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(CardsQuestModel::Instance().Status(), LoadStatus::Loaded);

    for (const Cards& card : CardsModel::Instance().GetTable()) {
        EXPECT_NE(ArticleAttrModel::Instance().GetArticleAttrById(card.articleId), nullptr) << card.id;
        EXPECT_GE(std::min({card.up, card.right, card.down, card.left}), 1) << card.id << ": a side below 1";
        EXPECT_TRUE(card.rare >= 0 && card.rare <= 3) << card.id;
    }
    for (int mode = 1; mode <= 4; ++mode) EXPECT_FALSE(MissionModel::Instance().GetMissionsByType(mode, -1).empty()) << mode;
    for (const Mission& stage : MissionModel::Instance().GetTable()) {
        EXPECT_TRUE(stage.type >= 1 && stage.type <= 4) << stage.id;
        EXPECT_TRUE(stage.chr >= 1 && stage.chr <= 4) << stage.id;
        EXPECT_TRUE(IsCard(stage.cardsId)) << stage.id;
        if (stage.type == static_cast<int>(MissionType::HealingSpace)) {
            EXPECT_NE(DeckCardModel::Instance().GetDeckCardById(stage.deck1), nullptr) << stage.id;
        } else {
            EXPECT_FALSE(RandomDeckCardModel::Instance().GetRandomCards(stage.deck1, stage.type, stage.moneyCards).empty())
                << stage.id;
        }
        if (stage.type == static_cast<int>(MissionType::Cognize)) {
            EXPECT_GT(stage.moneyCards, 0) << stage.id;
        }
    }
    for (const DeckCard& deck : DeckCardModel::Instance().GetTable())
        for (int id : StringHelper::String2IdList(deck.deckCards, ';')) EXPECT_TRUE(IsCard(id)) << deck.id << " " << id;
    for (const RandomDeckCard& deck : RandomDeckCardModel::Instance().GetTable())
        for (const std::string& slot : StringHelper::String2StringList(deck.randomCards, ';'))
            for (int id : StringHelper::String2IdList(slot, '&')) EXPECT_TRUE(IsCard(id)) << deck.id << " " << id;
    for (const CardsQuest& task : CardsQuestModel::Instance().GetTable())
        EXPECT_FALSE(RewardModel::Instance().ConvertToItem(task.reward).empty()) << task.id;
    for (int chr = 1; chr <= 4; ++chr) EXPECT_EQ(DeckModel::Instance().GetUnLockCount(chr), 5) << chr;
    for (int mode : {2, 3}) {
        int next = 0;
        EXPECT_EQ(DeckModel::Instance().GetUnLockCount(mode, nullptr, next), 2);
        EXPECT_EQ(DeckModel::Instance().GetTotalCount(mode), 5);
    }
    EXPECT_TRUE(world.Logs().empty()) << world.Logs().front().text;
}

TEST_F(BattleBundledContentTest, EverySampleStagePlaysToItsEnd) {
    Engine::Random::Seed(5);
    for (const Mission& stage : MissionModel::Instance().GetTable()) {
        std::vector<int> enemy;
        if (stage.type == static_cast<int>(MissionType::HealingSpace))
            enemy = StringHelper::String2IdList(DeckCardModel::Instance().GetDeckCardById(stage.deck1)->deckCards, ';');
        else
            enemy = RandomDeckCardModel::Instance().GetRandomCards(stage.deck1, stage.type, stage.moneyCards);
        const int first = 1000 + stage.chr * 100;
        CardGameSimulator::Options options;
        options.moneyCards = stage.moneyCards;
        const auto outcome =
            CardGameSimulator::Play(stage.type, {first + 1, first + 2, first + 3, first + 4, first + 5}, enemy, options);
        EXPECT_TRUE(outcome.finished) << stage.id << ": " << outcome.error;
    }
}

}  // namespace
}  // namespace Norvane
