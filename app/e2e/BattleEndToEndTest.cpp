// The card battle in the running program: after a guest login against the local server the data
// service holds the sample state (its badges answer from it and from the server's marks), the
// feature's entry fetches it again, headless battles of a healing stage and of a Cognize stage,
// decided by the simulator from the player's decks and the stages' enemy decks, are reported and
// answered, and a saved deck comes back with the next fetch.
#include "app/testing/EndToEnd.h"

#include "battle/data/CardGameProxy.h"
#include "battle/data/DeckCardModel.h"
#include "battle/data/DeckModel.h"
#include "battle/data/MissionModel.h"
#include "battle/data/RandomDeckCardModel.h"
#include "battle/model/CardGameSimulator.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/Random.h"
#include "localserver/LocalGameServer.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PSaveCardGroup.h"
#include "protocol/SprotoType/PUpdateRedPointData.h"
#include "protocol/SprotoType/RedPointData.h"
#include "ui/widgets/UGUIHelper.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using Norvane::CardGameProxy;
using Norvane::CardGameSimulator;

std::vector<int> Ints(const sproto::List<std::int32_t>& list) { return list ? std::vector<int>(list->begin(), list->end()) : std::vector<int>{}; }

TEST(BattleEndToEndTest, TheSampleStateIsFetchedAndHeadlessBattlesAreReported) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* proxy = Norvane::ProxyManager::GetProxy<CardGameProxy>();
    ASSERT_NE(proxy, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return proxy->GetCardGameInfo() != nullptr; }, 5));
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetDeepHypnosisData>(), 1u) << "fetched once, at login";

    // The sample state: the infected card of each character, the decks, the tasks and the modes.
    EXPECT_EQ(proxy->GetCardState(1106), 0);
    EXPECT_EQ(proxy->GetCardState(1105), 1);
    EXPECT_EQ(Ints(proxy->GetChrCards(1)->id_list()), (std::vector<int>{1101, 1102, 1103, 1104, 1105}));
    EXPECT_TRUE(proxy->HasAllLeftTimes());
    int next = 0;
    EXPECT_EQ(Norvane::DeckModel::Instance().GetUnLockCount(2, proxy->GetMyCards(), next), 2);
    EXPECT_EQ(next, 3) << "one healed card that a stage names";
    auto badges = [&] {
        std::vector<int> on;
        for (int id : {10033, 300001, 300003, 310001, 310002, 310003, 310004, 320001, 320002, 320003})
            if (proxy->GetRedPoint({id, {}})) on.push_back(id);
        return on;
    };
    EXPECT_EQ(badges(), (std::vector<int>{300003, 320001, 320003})) << "a task to claim, a deck of 4, a short Memory deck";

    // The server marks a new card of character 2.
    SprotoType::PUpdateRedPointData::request marks;
    auto lists = std::make_shared<std::vector<std::shared_ptr<SprotoType::RedPointData>>>();
    for (int module = 1; module <= 27; ++module) lists->push_back(std::make_shared<SprotoType::RedPointData>());
    lists->back()->set_list(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1206}));
    marks.set_data(lists);
    e2e.server().Push<SprotoType::PUpdateRedPointData>(marks);
    ASSERT_TRUE(e2e.StepUntil([&] { return proxy->GetRedPoint({10033, {}}); }, 5));
    EXPECT_EQ(badges(), (std::vector<int>{10033, 300001, 300003, 310002, 320001, 320003}));

    // The feature's entry (main screen, big map) fetches again before its screen opens.
    Norvane::UGUIHelper::HandleEnterDeepHyponsis();
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PGetDeepHypnosisData>() == 2 &&
                                           Norvane::NetSender::PendingCount() == 0; }, 5));

    int posts = 0;
    Norvane::EventToken posted = Norvane::QEventSystem::Subscribe(Norvane::GameSystemEvents::OnCardGameDataUpdate,
                                                                  [&](int, const Norvane::EventArgs&) { ++posts; });

    // A healing battle of stage 101: the player's deck of character 1 against the stage's deck.
    Engine::Random::Seed(101);
    const Norvane::Mission* healing = Norvane::MissionModel::Instance().GetMissionById(101);
    ASSERT_NE(healing, nullptr);
    const std::vector<int> healingEnemy = Norvane::StringHelper::String2IdList(
        Norvane::DeckCardModel::Instance().GetDeckCardById(healing->deck1)->deckCards, ';');
    const auto won = CardGameSimulator::Play(healing->type, Ints(proxy->GetChrCards(healing->chr)->id_list()),
                                             healingEnemy, {});
    ASSERT_TRUE(won.finished) << won.error;
    EXPECT_EQ(won.turns, 9);
    bool healed = false;
    proxy->RequestFinishHealing(healing->id, won.reportValue, [&] { healed = true; });
    ASSERT_TRUE(e2e.StepUntil([&] { return healed; }, 5));
    auto report = e2e.server().LastRequest<SprotoType::PCardPurification>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->mission_id(), 101);
    EXPECT_EQ(report->result(), won.result == 3 ? 1 : 0);

    // A Cognize battle of stage 201: the shared deck against five cards drawn from the stage's deck.
    const Norvane::Mission* gold = Norvane::MissionModel::Instance().GetMissionById(201);
    ASSERT_NE(gold, nullptr);
    CardGameSimulator::Options options;
    options.moneyCards = gold->moneyCards;
    const std::vector<int> goldEnemy =
        Norvane::RandomDeckCardModel::Instance().GetRandomCards(gold->deck1, gold->type, gold->moneyCards);
    EXPECT_EQ(goldEnemy.size(), 5u);
    const auto fought = CardGameSimulator::Play(gold->type, Ints(proxy->GetGoldStageInfo()->cardgroup()), goldEnemy, options);
    ASSERT_TRUE(fought.finished) << fought.error;
    int status = -1;
    std::size_t rewards = 0;
    proxy->RequestFinishGold(gold->id, fought.reportValue, [&](int s, const CardGameProxy::ItemList& items) {
        status = s;
        rewards = items ? items->size() : 0;
    });
    const int playsBefore = proxy->GetGoldStageInfo()->day_num();
    ASSERT_TRUE(e2e.StepUntil([&] { return status != -1; }, 5));
    const int beaten = gold->moneyCards - fought.result;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PDHGoldGame>()->card_num(), beaten);
    // A stage beaten at all is won and pays its Mission row's reward1 ("2&500"); the play is one
    // of the day's, and its push brings the plays left ("今日剩余次数").
    EXPECT_EQ(status, beaten >= 1 ? 1 : 0);
    EXPECT_EQ(rewards, beaten >= 1 ? 1u : 0u);
    ASSERT_TRUE(e2e.StepUntil([&] { return proxy->GetGoldStageInfo()->day_num() == playsBefore - 1; }, 5));
    EXPECT_EQ(posts, won.result == 3 ? 4 : 3) << "each report posts, and so do the pushes of a card healed and of the plays";

    // A task claimed: what its row shows is paid and the pushed tasks take its claim button away.
    ASSERT_EQ(proxy->GetCardGameInfo()->task_data()->front()->status(), 1);
    std::size_t claimed = 0;
    proxy->RequestGetCardReward(1, [&](const CardGameProxy::ItemList& items) { claimed = items ? items->size() : 0; });
    ASSERT_TRUE(e2e.StepUntil([&] {
        for (const auto& task : *proxy->GetCardGameInfo()->task_data())
            if (task->id() == 1) return task->status() == 2;
        return false;
    }, 5)) << "the claim's push";
    EXPECT_EQ(claimed, 2u) << "钻石×50，金币×1000";

    // A deck of five for character 3, saved, pushed back and fetched again: its badge goes out.
    bool saved = false;
    proxy->RequestSaveDeck(3, 1, {1301, 1302, 1303, 1304, 1305}, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(e2e.StepUntil([&] { return saved; }, 5));
    ASSERT_TRUE(e2e.StepUntil([&] { return !proxy->GetRedPoint({CardGameProxy::CharacterDeckBadge, {}}); }, 5))
        << "the saved deck comes back in a push";
    bool fetched = false;
    proxy->RequestGetCardGameInfo([&] { fetched = true; });
    ASSERT_TRUE(e2e.StepUntil([&] { return fetched; }, 5));
    EXPECT_EQ(Ints(proxy->GetChrCards(3)->id_list()), (std::vector<int>{1301, 1302, 1303, 1304, 1305}));
    EXPECT_FALSE(proxy->GetRedPoint({CardGameProxy::CharacterDeckBadge, {}}));
}

}  // namespace
}  // namespace Norvane::App
