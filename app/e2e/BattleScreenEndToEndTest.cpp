// A card battle played by hand in the running program: after a guest login against the local
// server the main screen's card battle button fetches the battle state again; the battle screen
// is then opened on the sample healing stage 101, as the stage pop-up will
// open it (with the character's deck and the stage's enemy deck, the card views' pool made as
// the feature's main screen will make it), the player drags hand cards onto cells through the
// console and steps through the computer's turns and the fights, to the end of the battle, its
// report to the server, the result screen and back; a won healing heals the stage's card.
#include "app/testing/EndToEnd.h"

#include "battle/data/CardGameProxy.h"
#include "battle/data/DeckCardModel.h"
#include "battle/data/MissionModel.h"
#include "battle/model/CardGameCaptureRule.h"
#include "battle/model/CardGameSimulator.h"
#include "battle/screens/CardGameBattlePanel.h"
#include "battle/screens/CardGameBattlePanelData.h"
#include "battle/screens/CardGameCombatSettlementPanel.h"
#include "battle/views/UObjectPool.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "localserver/LocalGameServer.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PUpdateDeepHypnosisData.h"
#include "ui/panels/UIMgr.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace norvane {
namespace {

using Norvane::CardGameBattlePanel;

TEST(BattleScreenEndToEndTest, AHealingBattleIsPlayedByDraggingCardsThroughTheConsole) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* proxy = Norvane::ProxyManager::GetProxy<Norvane::CardGameProxy>();
    ASSERT_NE(proxy, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return proxy->GetCardGameInfo() != nullptr; }, 5));
    ASSERT_EQ(proxy->GetCardState(1106), 0) << "the card stage 101 heals is infected";
    ASSERT_EQ(e2e.server().CountOf<SprotoType::PGetDeepHypnosisData>(), 1u) << "fetched once at login";

    // The main screen's card battle button fetches the whole state again before it goes on to
    // the feature's main screen; that screen and its stage list are not built yet, so the main
    // screen stays and the battle is opened below as the stage pop-up will open it.
    std::string out = e2e.Run("step 1\nclick clean\nstep 1.5\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetDeepHypnosisData>(), 2u) << out;
    EXPECT_NE(out.find("MainPanel (screen, shown)"), std::string::npos) << out;

    // The stage pop-up's opening of the battle, with the card views' pool of the main screen.
    Norvane::CardGamePool::Init();
    Engine::Random::Seed(41);
    const Norvane::Mission* stage = Norvane::MissionModel::Instance().GetMissionById(101);
    ASSERT_NE(stage, nullptr);
    auto data = std::make_shared<Norvane::CardGameBattlePanelData>();
    data->missionId = stage->id;
    auto deck = proxy->GetChrCards(stage->chr)->id_list();
    data->playerDeckCardLst.assign(deck->begin(), deck->end());
    data->enemyDeckCardLst = Norvane::StringHelper::String2IdList(
        Norvane::DeckCardModel::Instance().GetDeckCardById(stage->deck1)->deckCards, ';');
    Norvane::UIMgr::OpenPanel<CardGameBattlePanel>(Norvane::UILevel::Level2, data);
    Engine::Ref<CardGameBattlePanel> panel = Norvane::UIMgr::GetPanel<CardGameBattlePanel>();
    ASSERT_TRUE(panel);

    std::string shown = e2e.Run("step 0.5");
    EXPECT_NE(shown.find("screen CardGameBattlePanel"), std::string::npos) << shown;
    EXPECT_NE(shown.find("chrLoopListView/Content/CardGameFightingCardItem1/cardRoot/Cards_Game/number/up/upnum \"4\""),
              std::string::npos) << "the hand's first card, 1101, by its sides\n" << shown;

    // The player's turns: the card and cell a thoughtful player picks, dragged by the console.
    int drops = 0;
    while (panel && panel->finishedResult == -1 && drops < 6) {
        if (!panel->PlayerCanDoChess()) {
            e2e.Run("step 0.5");
            continue;
        }
        const auto move = Norvane::CardGameSimulator::PlayerMoveByEasyOpponent(panel->battle);
        const auto hand = panel->battle.Hand();
        const auto at = std::find(hand.begin(), hand.end(), move.cardId);
        ASSERT_NE(at, hand.end());
        const std::string out = e2e.Run(fmt::format(
            "drag chrLoopListView/Content/CardGameFightingCardItem{} chessboardroot/CardGameChessBoard/board{}",
            at - hand.begin() + 1, move.pos));
        ASSERT_EQ(out.find("error"), std::string::npos) << out;
        ++drops;
        ASSERT_EQ(panel->battle.board()[static_cast<std::size_t>(move.pos)].cardId(), move.cardId) << out;
    }
    EXPECT_EQ(drops, 5) << "five cards, one every other turn";
    ASSERT_TRUE(e2e.StepUntil([&] { return panel->finishedResult != -1; }, 30));
    const bool won = panel->finishedResult == Norvane::CardGameCaptureRule::kWon;

    // The end: the enemy's line, the report, the result screen; closing it ends the battle.
    out = e2e.Run("step 4");
    ASSERT_TRUE(e2e.StepUntil([] { return Norvane::UIMgr::GetPanel<Norvane::CardGameCombatSettlementPanel>(); }, 5));
    auto report = e2e.server().LastRequest<SprotoType::PCardPurification>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->mission_id(), 101);
    EXPECT_EQ(report->result(), won ? 1 : 0);
    int healed = 0;
    Norvane::EventToken listen = Norvane::QEventSystem::Subscribe(
        Norvane::GameSystemEvents::OnCardGameHealingSuccess, [&](int, const Norvane::EventArgs&) { ++healed; });
    out = e2e.Run("step 1.5\nclick closeBtn\nstep 0.5\nscreens");
    EXPECT_NE(out.find("screen CardGameCombatSettlementPanel"), std::string::npos) << out;
    EXPECT_FALSE(panel) << out;
    EXPECT_EQ(out.find("CardGameBattlePanel (pop-up"), std::string::npos) << "closed\n" << out;
    EXPECT_EQ(out.find("CardGameCombatSettlementPanel (pop-up"), std::string::npos) << out;
    EXPECT_NE(out.find("MainPanel (screen, shown)"), std::string::npos) << "back on the main screen\n" << out;
    EXPECT_EQ(healed, won ? 1 : 0);
    ASSERT_TRUE(won) << "the sample stage is won with this seed and these moves";
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PUpdateDeepHypnosisData>(), 0u) << "a push is not a request";
    ASSERT_TRUE(e2e.StepUntil([&] { return proxy->GetCardState(1106) == 1; }, 5)) << "the server healed the card";
}

}  // namespace
}  // namespace norvane
