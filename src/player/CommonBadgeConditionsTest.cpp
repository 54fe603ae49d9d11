/*
 * Drives the badge conditions through one door, CommonProxy::GetRedPoint, and checks which badge
 * ids light for which input. The fixture writes a badge table, starts the services and gives the
 * player four characters. Each test then sets the state a condition reads: server marks, lottery
 * records, or small fakes put in place with Ports::Stand. The input of a question may be a bare
 * number, a list or a screen context, and several checks show that the wrong kind leaves a badge
 * off.
 */
#include "player/CommonBadgeConditions.h"
#include "player/DatingFacts.h"

#include "core/services/CommonProxy.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "player/PlayerFeature.h"
#include "player/DetectiveFacts.h"
#include "player/DreamCardFacts.h"
#include "player/ItemFacts.h"
#include "player/PlayerInfoProxy.h"
#include "player/PlayerTestSupport.h"
#include "player/RedPointModuleType.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using playertest::BadgeProxy;
using playertest::BadgeRow;

// The screen's form of a question: the shown character plus a page. Asking with a bare number
// instead is a different input, and the arrow and page badges stay off for it.
MainRedPointData Context(int chr, int page = 0) {
    MainRedPointData d;
    d.mainChrId = chr;
    d.page = page;
    return d;
}

class CommonBadgeConditionsTest : public testkit::WorldTest {
protected:
    // The order matters to what the tests see: the test service, the player feature and the badge
    // table are in place before Init runs, and the proxies are fetched after it.
    void SetUp() override {
        ProxyManager::RegisterService<BadgeProxy>("MailProxy");
        PlayerFeature::Install();
        // The rows the arrow and case conditions expand: a character's own badges (asked of the
        // test service) and the four case rows (answered by the common service itself).
        std::string rows;
        for (int id : CommonBadgeConditions::CharacterBadgeRows) rows += BadgeRow(id, "W", "", "-1", "MailProxy") + ",";
        for (int id : CommonBadgeConditions::CaseRows) rows += BadgeRow(id, "W", "", "-1", "CommonProxy") + ",";
        // Each row was added with a comma behind it, so the last comma has to go. This relies on
        // at least one row having been written.
        rows.pop_back();
        playertest::WriteTable(world, "RedPointTable", rows);
        ProxyManager::Instance()->Init();
        common = ProxyManager::GetProxy<CommonProxy>();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        badges = ProxyManager::GetProxy<BadgeProxy>();
        ASSERT_TRUE(common && player && badges);
        player->playerInfo = std::make_shared<SprotoType::PlayerData>();
        auto chars = std::make_shared<std::vector<std::shared_ptr<SprotoType::CharacterData>>>();
        // Ids run from 1 to 4 in list order, so character 2 sits at index 1, and state 1 makes all
        // of them count as met.
        for (int id = 1; id <= 4; ++id) {
            auto c = std::make_shared<SprotoType::CharacterData>();
            c->set_id(id);
            c->set_state(1);
            chars->push_back(c);
        }
        player->playerInfo->set_characters(chars);
    }
    // The default is an empty context, for badges that need neither a character nor a page.
    bool Ask(int id, const BadgeContext& data = {}) { return common->GetRedPoint({id, data}); }
    // Replaces the module's whole list instead of adding to it, so a later call for the same
    // module drops the earlier marks.
    void Mark(RedPointModuleType module, std::vector<std::int32_t> ids) {
        *common->redPoints.modules[static_cast<int>(module)] = std::move(ids);
    }

    CommonProxy* common = nullptr;
    PlayerInfoProxy* player = nullptr;
    BadgeProxy* badges = nullptr;
};

// 10009 looks at the characters before the shown one and 10010 at those after it. With character 2
// alone lit, 10009 lights from 3 and 10010 from 1, while from 2 itself both stay off.
TEST_F(CommonBadgeConditionsTest, TheArrowsAskTheOtherCharactersOnTheirSide) {
    // Character 2 has a lit badge of its own; the context reaching the rows names it.
    badges->answer = [](int id, const BadgeContext& data) {
        // Lights one row for one character. A true result therefore shows that the arrow asked row
        // 10003 with character 2 in the context, although the question named 1 or 3.
        return id == 10003 && data.context && data.context->mainChrId == 2;
    };
    auto lit = [&](int id, int main) { return Ask(id, Context(main)); };
    EXPECT_FALSE(lit(10009, 1)) << "nobody left of the first";
    EXPECT_FALSE(lit(10010, 4)) << "nobody right of the last";
    EXPECT_TRUE(lit(10009, 3));
    EXPECT_TRUE(lit(10010, 1));
    EXPECT_FALSE(lit(10009, 2)) << "the shown character itself is not asked";
    EXPECT_FALSE(lit(10010, 2));
    (*player->playerInfo->characters())[1]->set_state(0);
    // The same question was true above; character 2's state, now 0, is what changed.
    EXPECT_FALSE(lit(10009, 3)) << "a character not met lights nothing";
    EXPECT_FALSE(Ask(10009, 3)) << "only the main screen's context";
}

TEST_F(CommonBadgeConditionsTest, PagesServerMarksAndTheLottery) {
    struct Case {
        int id, page;
        bool lit;
    } pages[] = {{10015, 0, false}, {10015, 2, true}, {10016, 1, false}, {10016, 0, true}, {10017, 2, false},
                 {10017, 1, true}};
    // No server mark is set yet, so the page decides alone: 10016 is lit on page 0 and off on page
    // 1, while 10017 is lit on 1 and off on 2.
    for (const Case& c : pages) EXPECT_EQ(Ask(c.id, Context(1, c.page)), c.lit) << c.id << " " << c.page;
    EXPECT_FALSE(Ask(10016, 1)) << "only the main screen's context";

    EXPECT_FALSE(Ask(10007));
    Mark(RedPointModuleType::Clock, {0});
    Mark(RedPointModuleType::Garden, {0});
    Mark(RedPointModuleType::RoomItems, {801});
    EXPECT_TRUE(Ask(10007));
    EXPECT_TRUE(Ask(50007));
    EXPECT_FALSE(Ask(50012));
    // This overwrites 801, so 50012 is lit by 802 alone.
    Mark(RedPointModuleType::RoomItems, {802});
    EXPECT_TRUE(Ask(50012));
    EXPECT_FALSE(Ask(99999));

    // An absent record and a record with state 0 are different inputs: mark 0 lights the badge
    // with the latter and not with the former. Mark 1 needs no record, state 3 needs no mark, and
    // player state -1 turns the badge off even with both.
    struct Lottery {
        int playerState;
        std::optional<int> record;
        std::vector<std::int32_t> marks;
        bool lit;
    } lotteries[] = {
        {0, std::nullopt, {}, false},
        {0, 0, {0}, true},   // a free draw of an open lottery
        {0, 2, {0}, false},
        {0, std::nullopt, {1}, true},
        {0, 3, {}, true},    // a lottery waiting to be claimed
        {-1, 3, {1}, false},  // the lottery is not open to the player
    };
    for (const Lottery& l : lotteries) {
        player->playerInfo->set_card_lottery_state(l.playerState);
        // Cleared in each round, so a row without a record does not see the one left by the row
        // before.
        common->_CardLotteryData = nullptr;
        if (l.record) {
            common->_CardLotteryData = std::make_shared<SprotoType::CardLotteryData>();
            common->_CardLotteryData->set_state(*l.record);
        }
        Mark(RedPointModuleType::Lottery, l.marks);
        EXPECT_EQ(Ask(10032), l.lit) << l.playerState << " " << l.record.value_or(-9) << " " << l.marks.size();
    }
}

TEST_F(CommonBadgeConditionsTest, RingsEncountersAndCasesReadTheirFeaturesRecords) {
    // Nothing installed by those features yet: every such badge is off.
    for (int id : {221001, 270002, 290001, 330001, 340001}) EXPECT_FALSE(Ask(id, 3)) << id;

    // Both rings are unlocked, but the fake gives ring 5 to character 3 in group 2 and ring 6 to
    // character 4 in group 1. Only ring 5 gets a mark, so 221002 lights for character 3 and 221001
    // for neither.
    common->unlockRings = std::vector<int>{5, 6};
    struct Dating : DatingFacts {
        std::optional<ClockRing> ClockRingOf(int ring) override {
            if (ring == 5) return ClockRing{3, 2};
            if (ring == 6) return ClockRing{4, 1};
            return std::nullopt;
        }
        int EncounterChapterState(int chr, int chapter) override {
            // Logs the question, so the test can check which chapter a badge id turns into: 330002
            // asked for character 3 becomes chapter 302.
            chapters.emplace_back(chr, chapter);
            return chapter == 302 ? 1 : 0;
        }
        std::vector<std::pair<int, int>> chapters;
    };
    auto dating = std::make_shared<Dating>();
    Ports::Stand<DatingFacts>(dating);
    Mark(RedPointModuleType::Clock, {5});
    EXPECT_TRUE(Ask(221002, 3));
    EXPECT_TRUE(Ask(221002, Context(3)));
    EXPECT_FALSE(Ask(221001, 3));
    EXPECT_FALSE(Ask(221001, 4)) << "ring 6 has no server mark";

    EXPECT_TRUE(Ask(330002, 3));
    EXPECT_FALSE(Ask(330003, 3));
    EXPECT_EQ(dating->chapters.front(), std::make_pair(3, 302));

    struct Cases : DetectiveFacts {
        // Theme type 1 has three sub-themes: one of two cases, one of a single case, and a text
        // that holds no number.
        std::vector<std::string> Subthemes(int type) override {
            return type == 1 ? std::vector<std::string>{"11;12", "21", "x"} : std::vector<std::string>{};
        }
        int ThemeState(int id) override { return id == 21 ? 2 : 0; }
        bool IsFinished(int) override { return false; }
    };
    Ports::Stand<DetectiveFacts>(std::make_shared<Cases>());
    Mark(RedPointModuleType::Detective, {12});
    // The badge id picks a position in the list: 290001 reads 11, which has no mark, 290002 reads
    // 12, which has one, and 290003 finds no third entry.
    EXPECT_FALSE(Ask(290001, std::vector<int>{11, 12}));
    EXPECT_TRUE(Ask(290002, std::vector<int>{11, 12}));
    EXPECT_FALSE(Ask(290003, std::vector<int>{11, 12})) << "a position beyond the list";
    EXPECT_FALSE(Ask(290002, 12)) << "a case row needs the list";
    EXPECT_TRUE(Ask(290001, std::vector<int>{21})) << "a case waiting for its reward";
    EXPECT_TRUE(Ask(270002)) << "sub-theme 12 is marked";
    EXPECT_TRUE(Ask(270003)) << "sub-theme 21 waits";
    // The third sub-theme's text is "x", which yields no case to light.
    EXPECT_FALSE(Ask(270004));
    EXPECT_FALSE(Ask(270005)) << "no fourth theme";
}

TEST_F(CommonBadgeConditionsTest, DreamFragmentsReachACardOrItsNextChapter) {
    // Ties the fragment item to character 2. The bag below holds 5 of it, the amount the costs in
    // the cases are measured against.
    playertest::WriteTable(world, "ItemTable", R"({"id":3001,"type":9,"subtype":10,"chr":2})");
    struct Bag : ItemFacts {
        int Count(int item) override { return item == 3001 ? 5 : 0; }
    };
    Ports::Stand<ItemFacts>(std::make_shared<Bag>());
    using Record = DreamCardFacts::Record;
    // Cards are {id, acquireType, cost}, records {stage, schedule}, chapters {sort, cost}. Record
    // {1, 1} leads to the chapter with sort 2, whose cost of 4 is covered by 5 fragments. Its
    // neighbours cost 9 and stand around it out of order, so picking by list position would fail.
    // A card cost of 99 shows that the card's own price no longer counts at stage 1.
    struct Case {
        const char* name;
        DreamCardFacts::Card card;
        std::optional<Record> record;
        std::vector<DreamCardFacts::Chapter> chapters;
        bool lit;
    } cases[] = {
        {"an affordable card to collect", {1, 1, 5}, std::nullopt, {}, true},
        {"too dear", {1, 1, 6}, Record{0, 0}, {}, false},
        {"not bought with fragments", {1, 2, 1}, std::nullopt, {}, false},
        {"the next chapter is affordable", {1, 1, 99}, Record{1, 1}, {{3, 9}, {2, 4}, {1, 9}}, true},
        {"the next chapter is too dear", {1, 1, 99}, Record{1, 1}, {{2, 6}}, false},
        {"no next chapter: need 0", {1, 1, 99}, Record{1, 4}, {{2, 6}}, true},
        {"finished", {1, 1, 0}, Record{2, 0}, {}, false},
    };
    struct Dreams : DreamCardFacts {
        // Must point at a case before character 2 is asked about, since the methods below read
        // through it unchecked.
        const Case* shown = nullptr;
        std::vector<Card> CardsOf(int chr) override { return chr == 2 ? std::vector<Card>{shown->card} : std::vector<Card>{}; }
        std::optional<Record> RecordOf(int) override { return shown->record; }
        std::vector<Chapter> ChaptersOf(int) override { return shown->chapters; }
    };
    auto dreams = std::make_shared<Dreams>();
    Ports::Stand<DreamCardFacts>(dreams);
    for (const Case& c : cases) {
        dreams->shown = &c;
        EXPECT_EQ(Ask(340001, Context(2)), c.lit) << c.name;
    }
    EXPECT_FALSE(Ask(340001, 3)) << "a character without a fragment item";
}

}  // namespace
}  // namespace Norvane
