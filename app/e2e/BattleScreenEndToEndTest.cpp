// A card battle played by hand in the running program, along the player's road: after a guest
// login against the local server the main screen's card battle button fetches the battle state
// again and opens the card battle's main screen; from there the deck library (a character deck
// filled by dragging five cards through the console and saved), the healing space, a healing
// stage's pop-up and its start, the battle played by dragging hand cards onto cells, its report,
// the combat and healing settlements and back to the healing space, which no longer lists the
// healed card.
#include "app/e2e/BattleByDrags.h"
#include "app/testing/EndToEnd.h"
#include "app/ConsoleFrontEnd.h"

#include "battle/data/CardGameProxy.h"
#include "battle/model/CardGameCaptureRule.h"
#include "battle/screens/CardGameBattlePanel.h"
#include "battle/screens/CardGameBattlePanelData.h"
#include "battle/screens/CardGameCombatSettlementPanel.h"
#include "battle/screens/CardGameHealingSettlementPanel.h"
#include "battle/screens/CardGameHealingSpacePanel.h"
#include "battle/screens/CardGameHealingEntrancePanel.h"
#include "battle/screens/CardGameLibraryPanel.h"
#include "battle/screens/CardGameMainPanel.h"
#include "chat/topbar/MessageTopBarPanel.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "localserver/LocalGameServer.h"
#include "protocol/SprotoType/LYMJEachCardGroup.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PSaveCardGroup.h"
#include "protocol/SprotoType/PUpdateDeepHypnosisData.h"
#include "ui/panels/UIMgr.h"

#include <fmt/format.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace Norvane::App {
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

    // The main screen's card battle button fetches the whole state again, then opens the
    // feature's main screen.
    std::string out = e2e.Run("step 1\nclick clean\nstep 1.5\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetDeepHypnosisData>(), 2u) << out;
    ASSERT_NE(out.find("CardGameMainPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_NE(out.find("CardGameEnter1Item \"今日剩余次数：3/5\""), std::string::npos) << "Cognize\n" << out;

    // The deck library: character 1's deck of five cards is emptied by dragging each out of its
    // slot onto the list above, where the removal area shows while a deck card is dragged; then
    // it is filled again by dragging five healed cards onto its empty slots, and saved.
    out = e2e.Run("click cardLibraryBtn\nstep 0.5\nclick editorDeckBtn\nstep 0.5");
    auto* library = Norvane::UIMgr::GetPanel<Norvane::CardGameLibraryPanel>();
    ASSERT_NE(library, nullptr) << out;
    ASSERT_TRUE(library->isShowEditorDeck) << out;
    EXPECT_EQ(library->_curEditorDeckCount, 5);
    // The new-message bars announced at login slide over the top of the list for a while: the
    // player lets them pass before dragging cards out of it.
    auto* topBar = Norvane::UIMgr::GetPanel<Norvane::MessageTopBarPanel>();
    ASSERT_NE(topBar, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] {
        return topBar->targetAlpha <= 0 && topBar->msgWillShowLst.empty() && topBar->topicWillShowLst.empty();
    }, 60)) << "the bars keep coming";
    ASSERT_EQ(library->_curEditorDeck, (std::vector<int>{1101, 1102, 1103, 1104, 1105})) << "the sample deck";
    for (int left = 4; left >= 0; --left) {
        out = e2e.Run("drag editorRoot/chrLoopListView/Content/CardDeckItem1/cardRoot/Cards_Game listRoot\nstep 0.2");
        ASSERT_EQ(out.find("error"), std::string::npos) << out;
        ASSERT_EQ(static_cast<int>(library->_curEditorDeck.size()), left) << out;
    }
    int slot = 1;
    for (int card : {1103, 1102, 1105, 1101, 1104}) {
        SCOPED_TRACE(card);
        int row = -1, cell = -1;
        for (std::size_t r = 0; r < library->_curListData.size(); ++r)
            for (std::size_t c = 0; c < library->_curListData[r]->cardData.size(); ++c)
                if (library->_curListData[r]->cardData[c]->id() == card) {
                    row = static_cast<int>(r);
                    cell = static_cast<int>(c);
                }
        ASSERT_GE(row, 0);
        const std::string face = fmt::format("listRoot/listview/Content/CardGameMultiItem{}/{}/cardroot/Cards_Game", row, cell);
        // The player swipes the list by a group's title until the card shows between the tabs and
        // the editor: up while it lies below the list's middle, down while it lies above. A
        // short swipe (to the list's middle) when the title is far from it, so the list's glide
        // does not carry the card past the view.
        for (int swipe = 0; swipe < 8; ++swipe) {
            Engine::GameObject* card = e2e.Find(face);
            ASSERT_NE(card, nullptr) << face;
            const ConsoleFrontEnd::Reach reach = ConsoleFrontEnd::ReachOf(*card);
            if (reach.problem.empty()) break;
            const Engine::Vector2 middle = ConsoleFrontEnd::ReachOf(*library->cardList()->gameObject()).point;
            const bool up = reach.point.y < middle.y;
            std::string title;
            float titleY = 0;
            for (std::size_t i = 0; i < library->cardList()->content()->childCount(); ++i) {
                Engine::GameObject* at = library->cardList()->content()->GetChild(i)->gameObject();
                if (!at->activeInHierarchy() || at->name().rfind("CardGameListTitle", 0) != 0) continue;
                const ConsoleFrontEnd::Reach seen = ConsoleFrontEnd::ReachOf(*at);
                if (seen.problem.empty() && (title.empty() || up)) {
                    title = ConsoleFrontEnd::PathOf(at);
                    titleY = seen.point.y;
                }
            }
            ASSERT_FALSE(title.empty()) << reach.problem;
            const bool farFromMiddle = up ? titleY < middle.y - 100 : titleY > middle.y + 100;
            const std::string to = farFromMiddle ? "listRoot/listview" : up ? "tableGroup" : "editorRoot/chrTableGroup";
            out = e2e.Run("drag " + title + " " + to + "\nstep 1");
        }
        out = e2e.Run(fmt::format("step 0.1\ndrag {} editorRoot/chrLoopListView/Content/CardDeckItem{}/emptytips\nstep 0.2",
                                  face, slot));
        ASSERT_EQ(out.find("error"), std::string::npos) << out;
        ASSERT_EQ(static_cast<int>(library->_curEditorDeck.size()), slot) << out;
        ++slot;
    }
    out = e2e.Run("click editorRoot/confirmEditorDeckBtn\nstep 1");
    auto saved = e2e.server().LastRequest<SprotoType::PSaveCardGroup>();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->chr(), 1);
    EXPECT_EQ(saved->type(), 1);
    ASSERT_TRUE(e2e.StepUntil([&] { return proxy->GetChrCards(1)->id_list()->size() == 5u; }, 5)) << out;
    EXPECT_EQ(*proxy->GetChrCards(1)->id_list(), (std::vector<std::int32_t>{1103, 1102, 1105, 1101, 1104}));

    // Back on the main screen, the healing space lists the infected card 1106 of character 1.
    out = e2e.Run("step 2\nclick topRoot/backBtn\nstep 0.5\nclick healthSpaceBtn\nstep 0.5");
    ASSERT_NE(out.find("screen CardGameHealingSpacePanel"), std::string::npos) << out;
    auto* space = Norvane::UIMgr::GetPanel<Norvane::CardGameHealingSpacePanel>();
    ASSERT_NE(space, nullptr);
    ASSERT_EQ(space->_curListData.size(), 3u) << "a modern group: title, one stage, spacer";

    // The stage pop-up of stage 101 and its start.
    Engine::Random::Seed(41);
    out = e2e.Run("click listview/Content/CardGameMultiItem1/0\nstep 0.5");
    ASSERT_NE(out.find("screen CardGameHealingEntrancePanel"), std::string::npos) << out;
    out = e2e.Run("click startHealingBtn\nstep 0.5");
    Engine::Ref<CardGameBattlePanel> panel = Norvane::UIMgr::GetPanel<CardGameBattlePanel>();
    ASSERT_TRUE(panel) << out;
    EXPECT_EQ(panel->mData->playerDeckCardLst, (std::vector<int>{1103, 1102, 1105, 1101, 1104}));
    EXPECT_NE(out.find("screen CardGameBattlePanel"), std::string::npos) << out;

    // The player's turns: the card and cell a thoughtful player picks, dragged by the console.
    int drops = 0;
    ASSERT_NO_FATAL_FAILURE(Norvane::DragThePlayersMoves(e2e, panel, 6, drops));
    EXPECT_EQ(drops, 5) << "five cards, one every other turn";
    ASSERT_TRUE(e2e.StepUntil([&] { return panel->finishedResult != -1; }, 30));
    const bool won = panel->finishedResult == Norvane::CardGameCaptureRule::kWon;
    ASSERT_TRUE(won) << "the sample stage is won with this seed and these moves";

    // The end: the enemy's line, the report, the combat settlement, then the healing settlement;
    // closing it ends the battle and the healing space rebuilds without the healed card.
    out = e2e.Run("step 4");
    ASSERT_TRUE(e2e.StepUntil([] { return Norvane::UIMgr::GetPanel<Norvane::CardGameCombatSettlementPanel>(); }, 5));
    auto report = e2e.server().LastRequest<SprotoType::PCardPurification>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->mission_id(), 101);
    EXPECT_EQ(report->result(), 1);
    ASSERT_TRUE(e2e.StepUntil([&] { return proxy->GetCardState(1106) == 1; }, 5)) << "the server healed the card";
    int healed = 0;
    Norvane::EventToken listen = Norvane::QEventSystem::Subscribe(
        Norvane::GameSystemEvents::OnCardGameHealingSuccess, [&](int, const Norvane::EventArgs&) { ++healed; });
    out = e2e.Run("step 1.5\nclick closeBtn\nstep 0.5");
    ASSERT_NE(out.find("screen CardGameHealingSettlementPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("victorywords"), std::string::npos) << out;
    out = e2e.Run("click closeBtn\nstep 0.5\nscreens");
    EXPECT_FALSE(panel) << out;
    EXPECT_EQ(healed, 1);
    EXPECT_NE(out.find("CardGameHealingSpacePanel (screen, shown)"), std::string::npos) << out;
    EXPECT_TRUE(space->_curListData.empty()) << "nothing left to heal for character 1";
    EXPECT_TRUE(space->noTips()->activeSelf()) << "the list gives way to the no-card tips";
}

}  // namespace
}  // namespace Norvane::App
