/*
 * Checks the player service by setting its records directly, calling its push handlers and queries
 * by hand, and comparing results and posted events. The fixture brings up the registered services
 * and subscribes to the rise and profile events, so each test can see what was posted, in which
 * order and what the record held at that moment. Small builders make records with only the chosen
 * fields set, which matters because a field left out of a push must not count as a change. Tables
 * are written only by the tests whose queries read them.
 */
#include "player/PlayerInfoProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Random.h"
#include "player/PlayerFeature.h"
#include "player/PlayerPropChangeData.h"
#include "player/PlayerTestSupport.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/PUpdateLotteryTimesData.h"
#include "protocol/SprotoType/PUpdateMessageSkinData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PUpdateTaskCardData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Norvane {
namespace {

using SprotoType::CharacterData;
using SprotoType::PlayerData;
using Values = std::map<int, int>;  // property key -> value

// A character record with the given values by property key (0 rp ... 7 cp_rp).
std::shared_ptr<CharacterData> Chr(int id, const Values& values = {}) {
    using Setter = void (CharacterData::*)(std::int32_t);
    // Indexed by property key, so the order has to match kKeyedValues in the service; keys passed
    // to Chr must lie between 0 and 7.
    static constexpr Setter setters[] = {&CharacterData::set_rp,        &CharacterData::set_courage,
                                         &CharacterData::set_wisdom,    &CharacterData::set_tenacity,
                                         &CharacterData::set_kindness,  &CharacterData::set_temperance,
                                         &CharacterData::set_transcendence, &CharacterData::set_cp_rp};
    auto c = std::make_shared<CharacterData>();
    c->set_id(id);
    // Only the listed values are set. The others stay absent, not 0, so the service skips them
    // when it looks for rises.
    for (const auto& [key, value] : values) ((*c).*setters[key])(value);
    return c;
}

// An empty argument still sets a character list with no entries, which differs from a record that
// has no list.
std::shared_ptr<PlayerData> Player(std::vector<std::shared_ptr<CharacterData>> chars) {
    auto p = std::make_shared<PlayerData>();
    p->set_characters(std::make_shared<std::vector<std::shared_ptr<CharacterData>>>(std::move(chars)));
    return p;
}

// A null argument leaves the data field unset and so makes the push without a record.
std::shared_ptr<SprotoType::PUpdatePlayerData::request> Push(std::shared_ptr<PlayerData> data) {
    auto req = std::make_shared<SprotoType::PUpdatePlayerData::request>();
    if (data) req->set_data(std::move(data));
    return req;
}

template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> List(std::vector<std::shared_ptr<T>> items) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(items));
}

std::shared_ptr<SprotoType::TaskCardData> Card(int id, int state) {
    auto c = std::make_shared<SprotoType::TaskCardData>();
    c->set_id(id);
    c->set_state(state);
    return c;
}

std::shared_ptr<SprotoType::MessageSkinData> Skin(int id, int state) {
    auto s = std::make_shared<SprotoType::MessageSkinData>();
    s->set_id(id);
    s->set_state(state);
    return s;
}

// A flat copy of one rise event, so that whole sequences can be compared by value and not by the
// identity of the event object.
struct Rise {
    int chrId;
    int originalValue;
    // Holds the amount of each rise, not the new value.
    Values changed;
    bool operator==(const Rise&) const = default;
};
// GoogleTest finds this overload by argument lookup and uses it to print readable values when a
// comparison fails.
void PrintTo(const Rise& r, std::ostream* os) {
    *os << "chr " << r.chrId << " from " << r.originalValue << " {";
    for (const auto& [k, v] : r.changed) *os << k << ":" << v << " ";
    *os << "}";
}

class PlayerInfoProxyTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        PlayerFeature::Install();
        ProxyManager::Instance()->Init();
        proxy = ProxyManager::GetProxy<PlayerInfoProxy>();
        // Stops the test here, as the subscriptions below and the test bodies dereference this
        // pointer without a check.
        ASSERT_NE(proxy, nullptr);
        // Every rise and profile event, with the stored rp of the risen character at that moment.
        rises = QEventSystem::Subscribe(GameSystemEvents::OnPlayerPropUpdate, [this](int, const EventArgs& a) {
            const auto* change = EventArg::Get<std::shared_ptr<PlayerPropChangeData>>(a, 0);
            ASSERT_TRUE(change && *change);
            seen.push_back(Rise{(*change)->chrId, (*change)->originalValue, (*change)->propChanged});
            // Asks the service during the event. If the merge had already run, this would record
            // the new rp and not the old one.
            storedRpAtRise.push_back(proxy->GetRP((*change)->chrId));
            order.push_back("2003");
        });
        updates = QEventSystem::Subscribe(GameSystemEvents::OnPlayerDataUpdate, [this](int, const EventArgs& a) {
            const auto* record = EventArg::Get<std::shared_ptr<PlayerData>>(a, 0);
            // Compares pointers: the event must hand out the very record the service holds.
            EXPECT_TRUE(record && *record == proxy->playerInfo);
            order.push_back("2000");
        });
    }

    PlayerInfoProxy* proxy = nullptr;
    std::vector<Rise> seen;
    std::vector<int> storedRpAtRise;
    std::vector<std::string> order;
    EventToken rises, updates;
};

TEST_F(PlayerInfoProxyTest, RisesArePostedPerCharacterBeforeTheMergeAndPairedById) {
    // Expected rises read as character id, original rp, then the rise by key. In the first case
    // 120 to 150 and 10 to 12 give {0: 30, 1: 2}; in the second the original value is 0, because
    // only wisdom rose.
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<CharacterData>> pushed;
        bool withCharacters;
        std::vector<Rise> rises;
    } cases[] = {
        {"rp and courage rise", {Chr(2, {{0, 150}, {1, 12}})}, true, {{2, 120, {{0, 30}, {1, 2}}}}},
        {"rp falls, wisdom rises", {Chr(2, {{0, 100}, {2, 9}})}, true, {{2, 0, {{2, 4}}}}},
        // Character 3 alone sits at position 0 of the push: it is still compared with character 3.
        {"a character alone", {Chr(3, {{7, 60}})}, true, {{3, 0, {{7, 10}}}}},
        {"two characters, in push order", {Chr(4, {{6, 3}}), Chr(1, {{0, 11}})}, true,
         {{4, 0, {{6, 5}}}, {1, 10, {{0, 1}}}}},
        {"no rise", {Chr(2, {{0, 120}, {1, 10}})}, true, {}},
        {"a character the record does not hold", {Chr(9, {{0, 500}})}, true, {}},
        {"fields the push leaves out keep their values", {Chr(2)}, true, {}},
        {"no characters", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case, since the merge of the case before has changed the record.
        // Character 4 starts at -2, so its pushed 3 counts as a rise of 5.
        proxy->playerInfo = Player({Chr(1, {{0, 10}}), Chr(2, {{0, 120}, {1, 10}, {2, 5}}), Chr(3, {{7, 50}}),
                                    Chr(4, {{6, -2}})});
        seen.clear();
        storedRpAtRise.clear();
        order.clear();
        // The last case needs a push with no character list at all, which Player({}) would not
        // give.
        auto pushed = c.withCharacters ? Player(c.pushed) : std::make_shared<PlayerData>();
        // Gives every push something to merge besides characters, so the check at the end proves
        // that the merge ran even where no rise is expected.
        pushed->set_gold(77);
        EXPECT_EQ(proxy->UpdatePlayerData(Push(pushed)), nullptr);
        EXPECT_EQ(seen, c.rises);
        // One 2003 for each expected rise and a single 2000 after them, also when there was no
        // rise.
        std::vector<std::string> expected(c.rises.size(), "2003");
        expected.push_back("2000");
        EXPECT_EQ(order, expected);
        // The listeners saw the values before the push; afterwards the record holds the new ones.
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // Characters 3 and 4 were built without rp, so theirs reads as 0.
            const int before = seen[i].chrId == 1 ? 10 : seen[i].chrId == 2 ? 120 : 0;
            EXPECT_EQ(storedRpAtRise[i], before);
        }
        // Covers character 9 as well, which was not held before: it posts no rise, but its rp of
        // 500 must be there after the merge.
        for (const auto& p : c.pushed) {
            if (!p->HasRp()) continue;
            EXPECT_EQ(proxy->GetRP(p->id()), p->rp());
        }
        EXPECT_EQ(proxy->GetAccount(2), 77);
    }
}

TEST_F(PlayerInfoProxyTest, APushWithoutARecordStartsOneAndAnEmptyPushStillPostsTheUpdate) {
    auto pushed = Player({Chr(2, {{0, 40}})});
    pushed->set_level(3);
    proxy->UpdatePlayerData(Push(pushed));
    ASSERT_NE(proxy->playerInfo, nullptr);
    // No record existed before the first push, so even an rp of 40 is not reported as a rise.
    EXPECT_TRUE(seen.empty()) << "nothing to compare with";
    EXPECT_EQ(proxy->GetLevel(), 3);
    EXPECT_EQ(proxy->GetRP(2), 40);
    // The second push has no data: it must leave level 3 in place and still add the second 2000.
    proxy->UpdatePlayerData(Push(nullptr));
    EXPECT_EQ(order, (std::vector<std::string>{"2000", "2000"}));
    EXPECT_EQ(proxy->GetLevel(), 3);
}

TEST_F(PlayerInfoProxyTest, QueriesAnswerForMissingCharactersAndUnknownTypes) {
    // The two energy constants are 20 and 10, and the record below has 15 energy, so exactly one
    // of the two checks can pass.
    playertest::WriteTable(world, "ConstDataTable", R"({"id":1012,"type":1,"valueInt":20},{"id":1013,"type":1,"valueInt":10})");
    playertest::WriteTable(world, "CharacterTable", R"({"id":1,"type":1},{"id":2,"type":2},{"id":3,"type":3})");
    // These checks run before a record is set and cover the answers given with no player at all.
    EXPECT_EQ(proxy->GetRP(1), 0);
    EXPECT_FALSE(proxy->CanCoveryHP());
    EXPECT_EQ(proxy->GetCurCharacterInfo(), nullptr);

    // The order 2, 1, 3 keeps ids apart from list positions, so a lookup by position would return
    // the wrong rp.
    auto record = Player({Chr(2, {{0, 70}}), Chr(1, {{0, 30}}), Chr(3)});
    (*record->characters())[0]->set_state(1);
    (*record->characters())[1]->set_state(1);
    (*record->characters())[2]->set_state(1);
    record->set_diamond(5);
    record->set_gold(6);
    record->set_dust(7);
    record->set_cur_hp(15);
    record->set_max_hp(100);
    record->set_cur_character(3);
    proxy->playerInfo = record;

    auto missing = proxy->GetCharacterInfoById(99);
    ASSERT_NE(missing, nullptr) << "never none";
    EXPECT_EQ(missing->id(), 0);
    EXPECT_EQ(missing->rp(), 0);
    EXPECT_EQ(proxy->GetCurCharacterInfo()->id(), 3);
    // Relationship points by id, whatever the list position; 0 for a character not held.
    EXPECT_EQ(proxy->GetRP(1), 30);
    EXPECT_EQ(proxy->GetRP(2), 70);
    EXPECT_EQ(proxy->GetRP(5), 0);
    // Types 4 and 0 stand for unknown ones on both sides of the valid range and must give 0.
    const std::pair<int, int> accounts[] = {{1, 5}, {2, 6}, {3, 7}, {4, 0}, {0, 0}};
    for (const auto& [type, value] : accounts) EXPECT_EQ(proxy->GetAccount(type), value) << type;
    EXPECT_TRUE(proxy->CanCoveryHP());
    EXPECT_TRUE(proxy->CanWhisper());
    EXPECT_FALSE(proxy->CanDreamDungon());
    std::vector<int> msg;
    // Character 3 has state 1 but table type 3, so it is missing here while GetChars still counts
    // it.
    for (const auto& c : proxy->GetMsgChars()) msg.push_back(c->id());
    EXPECT_EQ(msg, (std::vector<int>{2, 1})) << "types 1 and 2 in record order";
    EXPECT_EQ(proxy->GetChars().size(), 3u);
}

TEST_F(PlayerInfoProxyTest, TheStrongestAttributeKeepsItsPickAmongEqualMaxima) {
    // Character 1 ties courage and wisdom at 7, types 1 and 2; character 2 ties wisdom and
    // kindness at 9, types 2 and 4. Type 2 is the one they share.
    proxy->playerInfo = Player({Chr(1, {{1, 7}, {2, 7}, {3, 1}}), Chr(2, {{2, 9}, {4, 9}})});
    std::set<int> firstPicks;
    // Several seeds are tried so that both tied types turn up as a first pick; one seed could only
    // show one of them.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        // A remembered 1 or 2 would be among the maxima and suppress the draw, so the pick is
        // cleared for each seed.
        PlayerInfoProxy::pInfoMaxAttr = 0;
        Engine::Random::Seed(seed);
        const int pick = proxy->GetMaxAttrType(1);
        firstPicks.insert(pick);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(proxy->GetMaxAttrType(1), pick);
    }
    EXPECT_EQ(firstPicks, (std::set<int>{1, 2})) << "either of the two, drawn at random";

    PlayerInfoProxy::pInfoMaxAttr = 2;
    EXPECT_EQ(proxy->GetMaxAttrType(2), 2) << "a pick for one character holds for another among its maxima";
    (*proxy->playerInfo->characters())[0]->set_kindness(8);
    // With kindness at 8, type 4 is the only maximum. The remembered 2 no longer qualifies, so the
    // result is certain without a seed.
    EXPECT_EQ(proxy->GetMaxAttrType(1), 4);
    EXPECT_EQ(proxy->GetMaxAttrType(1), 4);

    // Comes last because it takes the service away that proxy points to.
    ProxyManager::Instance()->UnInit();
    EXPECT_EQ(PlayerInfoProxy::pInfoMaxAttr, 0) << "removal forgets the pick";
}

TEST_F(PlayerInfoProxyTest, TheGoalBadgeWaitsForEveryCardAndTheLastLevel) {
    // Three rows make 3 the highest level, the one at which the badge stays dark.
    playertest::WriteTable(world, "TaskLevelTable", R"({"id":1,"level":1},{"id":2,"level":2},{"id":3,"level":3})");
    // The service starts without a record, and the loop needs one to set the level on.
    proxy->playerInfo = Player({});
    struct Case {
        int level;
        std::vector<int> states;
        bool lit;
    } cases[] = {
        {1, {1, 0}, false},  // a card is still open
        {1, {1, -1}, false},
        {3, {1, 2}, false},  // the highest level
        {1, {1, 2}, true},
        {2, {}, true},
    };
    for (const Case& c : cases) {
        proxy->playerInfo->set_level(c.level);
        // Emptied in place, so the list stays non-null as GetRedPoint requires.
        proxy->taskCardDatas->clear();
        int id = 100;
        for (int s : c.states) proxy->taskCardDatas->push_back(Card(++id, s));
        // State -1 keeps the badge dark just like 0, state 2 counts as done like 1, and an empty
        // list at level 2 lights it.
        EXPECT_EQ(proxy->GetRedPoint({PlayerInfoProxy::GoalBadge, {}}), c.lit) << c.level << " " << c.states.size();
    }
    // An id without a rule here is dark, although the last case above left the goal badge lit.
    EXPECT_FALSE(proxy->GetRedPoint({12345, {}}));

    // The chat-skin badge is the server's mark of module MsgSkin.
    EXPECT_FALSE(proxy->GetRedPoint({PlayerInfoProxy::MsgSkinBadge, {}}));
    // The mark is written straight into the store of the common service; one entry is enough to
    // light the badge.
    ProxyManager::GetProxy<CommonProxy>()->redPoints.modules[22]->push_back(3);
    EXPECT_TRUE(proxy->GetRedPoint({PlayerInfoProxy::MsgSkinBadge, {}}));
}

TEST_F(PlayerInfoProxyTest, CardSkinAndDrawCountPushesMergeAndPostTheirEvents) {
    std::vector<int> events;
    std::vector<EventToken> tokens;
    for (GameSystemEvents e : {GameSystemEvents::OnTaskDataUpdate, GameSystemEvents::OnMessageSkinDataUpdate,
                               GameSystemEvents::OnDrawCardDataUpdate})
        tokens.push_back(QEventSystem::Subscribe(e, [&](int key, const EventArgs&) { events.push_back(key); }));

    proxy->taskCardDatas->push_back(Card(101, 0));
    // Kept to show by pointer that the update changes the existing card and does not exchange it.
    const auto held = proxy->taskCardDatas->front();
    auto cards = std::make_shared<SprotoType::PUpdateTaskCardData::request>();
    // Card 101 is already held and moves from state 0 to 1, while 102 is new, so the list ends
    // with two cards.
    cards->set_data(List<SprotoType::TaskCardData>({Card(101, 1), Card(102, 0)}));
    EXPECT_EQ(proxy->OnUpdateTaskCardData(cards), nullptr);
    ASSERT_EQ(proxy->taskCardDatas->size(), 2u);
    EXPECT_EQ(proxy->taskCardDatas->front(), held) << "a known card only takes the state";
    EXPECT_EQ(held->state(), 1);

    proxy->msgSkinData->push_back(Skin(1, 1));
    proxy->msgSkinId = 1;
    auto skins = std::make_shared<SprotoType::PUpdateMessageSkinData::request>();
    // Skin 1 goes out of use and the unknown skin 5 comes into use, so the id derived from the
    // list moves to 5 while the stored msgSkinId stays 1.
    skins->set_data(List<SprotoType::MessageSkinData>({Skin(1, 0), Skin(5, 1)}));
    proxy->OnUpdateMessageSkinData(skins);
    EXPECT_EQ(proxy->msgSkinData->size(), 2u);
    EXPECT_EQ(proxy->msgSkinData->front()->state(), 0) << "a known skin is replaced";
    EXPECT_TRUE(proxy->HasMessageSkin(5));
    EXPECT_FALSE(proxy->HasMessageSkin(6));
    EXPECT_EQ(proxy->GetMessageSkinId(), 5);
    EXPECT_EQ(proxy->msgSkinId, 1) << "the skin in use is not recomputed by a push";

    auto draws = std::make_shared<SprotoType::PUpdateLotteryTimesData::request>();
    auto times = std::make_shared<SprotoType::LotteryTimesData>();
    times->set_lottery_type(2);
    draws->set_data(List<SprotoType::LotteryTimesData>({times}));
    // Has the exact type of the event argument, because it is also used as the type asked of
    // EventArg::Get.
    std::shared_ptr<std::vector<std::shared_ptr<SprotoType::LotteryTimesData>>> relayed;
    EventToken relay = QEventSystem::Subscribe(GameSystemEvents::OnDrawCardDataUpdate, [&](int, const EventArgs& a) {
        if (const auto* l = EventArg::Get<decltype(relayed)>(a, 0)) relayed = *l;
    });
    proxy->OnUpdateLotteryTimesData(draws);
    // Equal pointers show that the list is passed on without a copy.
    EXPECT_EQ(relayed, draws->data());
    // Any record will do here, since the heartbeat handler does not look at its argument.
    EXPECT_EQ(proxy->OnHeartbeat(std::make_shared<SprotoType::PUpdateLotteryTimesData::request>()), nullptr);
    // One event for each of the three pushes, in the order they were made; the heartbeat adds
    // none.
    EXPECT_EQ(events, (std::vector<int>{2002, 2040, 2033}));
}

}  // namespace
}  // namespace Norvane
