/*
 * Checks the lookup rules of several catalogues: time frames, garden backgrounds, relationship
 * levels, the road map, dandelions, lotteries and story cards. Each test writes small JSON tables
 * first and then takes the model's instance, because the model answers from the rows it finds
 * there. The story card tests also put a fake player progress behind the ArticleProgress port and
 * change it between calls, which shows that held, read and last-read cards are worked out at call
 * time and not stored in the model.
 */
#include "tables/ActivityLotteryModel.h"
#include "tables/ArticleAttrModel.h"
#include "tables/DailyTimeModel.h"
#include "tables/DandelionModel.h"
#include "tables/GardenBGModel.h"
#include "tables/RPLevelModel.h"
#include "tables/RPdiagramModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <map>
#include <set>

namespace Norvane {
namespace {

using StoryCardsAndTimesTest = TablesTest;

// Times compare as minutes of the day with both ends included: frame 1 runs from 480 to 750, so
// 7:59 (479) and 12:31 (751) fall just outside.
TEST_F(StoryCardsAndTimesTest, TimeFramesIncludeBothEnds) {
    WriteTable("DailyTimeTable", R"({"id":1,"startTime":"8:00","endTime":"12:30"},{"id":2,"startTime":"20:00","endTime":"23:00"},)"
                                 R"({"id":3,"startTime":"22:00","endTime":"2:00"},{"id":4,"startTime":"8","endTime":"x:1"})");
    const DailyTimeModel& t = DailyTimeModel::Instance();
    struct Case {
        int frame, h, m;
        bool in;
    } cases[] = {
        {1, 8, 0, true}, {1, 12, 30, true}, {1, 10, 15, true}, {1, 7, 59, false}, {1, 12, 31, false},
        {3, 23, 0, false},  // an end before the start holds no time
        {4, 8, 0, false},   // unreadable times
        {9, 8, 0, false},   // no frame
    };
    for (const Case& c : cases) EXPECT_EQ(t.IsInTimeFrame(c.frame, c.h, c.m), c.in) << c.frame << " " << c.h << ":" << c.m;
    // Two log lines naming the table are expected after all eight cases have run; a time that is
    // merely outside its frame must not add more.
    EXPECT_EQ(CapturedCount("DailyTime"), 2u);
    // One matching frame of the list is enough: 21:00 is outside frame 1 but inside frame 2. In
    // the next check 13:00 falls between the two frames, and the empty piece of the list matches
    // nothing.
    EXPECT_TRUE(t.IsInTimeSection(21, 0, "1;2"));
    EXPECT_FALSE(t.IsInTimeSection(13, 0, "1;;2"));

    // The garden takes the hour at minute 0, so a frame ending at 23:00 holds 23.
    WriteTable("GardenBGTable", R"({"id":1,"timeSection":"1","weather":1,"res":"morning"},)"
                                R"({"id":2,"timeSection":"1;2","weather":2,"res":"rain"},)"
                                R"({"id":3,"timeSection":"2","weather":1,"res":"night"})");
    const GardenBGModel& g = GardenBGModel::Instance();
    // Time and weather must both match. Row 1 has weather 1 but its frame ends at 12:30, so hour
    // 23 goes on to row 3; hour 15 lies in neither frame and gives none.
    EXPECT_EQ(g.GetGardenBGByHour(23, 1)->res, "night");
    EXPECT_EQ(g.GetGardenBGByHour(9, 2)->res, "rain");
    EXPECT_FALSE(g.GetGardenBGByHour(15, 1));
}

TEST_F(StoryCardsAndTimesTest, RelationshipLevelByPoints) {
    WriteTable("RPLevelTable", R"({"id":1,"chr":1,"level":1,"rp":100},{"id":9,"chr":2,"level":1,"rp":10},)"
                               R"({"id":2,"chr":1,"level":2,"rp":300},{"id":3,"chr":1,"level":3,"rp":600})");
    // The level is the one whose rp is the smallest not below the points: 100 still belongs to
    // level 1, 101 moves to level 2 (300), and 601 exceeds the last bound. The row of character 2
    // must not count for character 1.
    const RPLevelModel& m = RPLevelModel::Instance();
    struct Case {
        int rp, expected;  // 0: none
    } cases[] = {{50, 1}, {100, 1}, {101, 2}, {300, 2}, {599, 3}, {600, 3}, {601, 0}};
    for (const Case& c : cases) {
        const RPLevel* row = m.GetRPLevelByRP(1, c.rp);
        EXPECT_EQ(row ? row->id : 0, c.expected) << c.rp;
    }
    EXPECT_EQ(m.GetRPLevelByLevel(1, 2)->id, 2);
    EXPECT_EQ(m.GetRPLevelsByChara(1).size(), 3u);
}

TEST_F(StoryCardsAndTimesTest, RoadMapDandelionAndLotteryLookups) {
    WriteTable("RPdiagramTable", R"({"id":1,"Chr":1,"RP":0,"Target":0,"show":1,"Num":1},{"id":2,"Chr":1,"RP":50,"show":0,"Num":2},)"
                                 R"({"id":3,"Chr":1,"RP":0,"Target":5,"show":1,"Num":3})");
    const RPdiagramModel& rp = RPdiagramModel::Instance();
    // Of these four ids only 1 is hidden: its show is 1 while RP and Target are both 0. Row 2 has
    // show 0, row 3 has a Target, and 99 has no row, which counts as visible.
    EXPECT_FALSE(rp.CheckIsVisible(1));
    EXPECT_TRUE(rp.CheckIsVisible(2));
    EXPECT_TRUE(rp.CheckIsVisible(3));
    EXPECT_TRUE(rp.CheckIsVisible(99));
    EXPECT_EQ(rp.GetRPRewardById(1).size(), 2u);
    // The next row follows Num within the character: after Num 1 comes row 2, and after Num 3
    // there is nothing.
    EXPECT_EQ(rp.GetNextRPBySortId(1, 1)->id, 2);
    EXPECT_FALSE(rp.GetNextRPBySortId(1, 3));

    WriteTable("DandelionTable", R"({"id":1,"loveState":1,"maxDays":7,"icon":71},{"id":2,"loveState":-1,"maxDays":100,"icon":80},)"
                                 R"({"id":3,"loveState":1,"maxDays":30,"icon":72})");
    const DandelionModel& d = DandelionModel::Instance();
    // Here maxDays is an exclusive bound, unlike the rp of a level: day 3 is below 7 and takes
    // icon 71, while day 7 already moves on to the row of 30 days. A loveState without rows gives
    // -1.
    EXPECT_EQ(d.GetDandelionIcon(3, 1), 71);
    EXPECT_EQ(d.GetDandelionIcon(7, 1), 72);
    EXPECT_EQ(d.GetDandelionIcon(400, 1), 71);  // beyond every maxDays: the first row
    EXPECT_EQ(d.GetDandelionIcon(1, 5), -1);
    EXPECT_EQ(CapturedCount("Dandelion"), 1u);

    WriteTable("ActivityLotteryTable", R"({"id":1,"activityId":5,"weight":3},{"id":2,"activityId":6},{"id":3,"activityId":5})");
    const ActivityLotteryModel& l = ActivityLotteryModel::Instance();
    // The list is a copy, so changing or clearing it must leave the model's rows as they were; the
    // weight read afterwards is still 3.
    std::vector<ActivityLottery> copy = l.GetAllLottery(5);
    ASSERT_EQ(copy.size(), 2u);
    copy[0].weight = 99;
    copy.clear();
    EXPECT_EQ(l.GetLotteryData(5, 1)->weight, 3);
    // Row 1 belongs to activity 5, so asking for it under activity 6 finds nothing.
    EXPECT_FALSE(l.GetLotteryData(6, 1));
}

TEST_F(StoryCardsAndTimesTest, ChapterNamesInChineseNumerals) {
    // From 10 to 19 the leading one is left out, and round tens have no unit digit. Numbers
    // outside 1 to 99 give the None text instead of failing.
    std::pair<int, const char*> cases[] = {{1, "第一章"}, {9, "第九章"}, {10, "第十章"}, {11, "第十一章"}, {20, "第二十章"},
                                           {21, "第二十一章"}, {30, "第三十章"}, {99, "第九十九章"}, {100, "第None章"},
                                           {0, "第None章"}, {-3, "第None章"}};
    for (auto [n, name] : cases) EXPECT_EQ(ArticleAttrModel::GetArticleChapterName(n), name) << n;
}

// The player's records as the article service would hand them in.
struct FakeProgress : ArticleProgress {
    // Keyed by card id. A missing entry means the player has no record of the card, which differs
    // from an entry with state 0 (held but unread).
    std::map<int, Record> records;
    // The value -1 for lastReading means that no last-read card is stored.
    int level = 1, rp = 0, lastReading = -1;
    std::optional<Record> GetArticleRecord(int id) const override {
        auto it = records.find(id);
        return it == records.end() ? std::nullopt : std::optional<Record>(it->second);
    }
    int GetLevel() const override { return level; }
    int GetRP(int) const override { return rp; }
    bool IsDetectiveFinish(int) const override { return false; }
    int GetLastReadingId(int) const override { return lastReading; }
    std::optional<std::pair<std::int64_t, int>> GetDialogueRecord(int id) const override {
        // Only dialogue 801 has a record, so 802 can show what the model does without one.
        if (id == 801) return std::pair<std::int64_t, int>{90001, 2};
        return std::nullopt;
    }
};

// Writes a card table that covers the filters: card 14 is not current, card 12 needs level 3, and
// id 21 occurs twice under different characters. Tests change the player's state through
// progress_, the same object that was given to the port.
class StoryCardListsTest : public StoryCardsAndTimesTest {
protected:
    void SetUp() override {
        StoryCardsAndTimesTest::SetUp();
        WriteTable("ArticleAttrTable",
                   R"({"id":11,"chr":1,"type":1,"chp":2,"isNowVersion":true,"ancestor":5,"includeDS":"801;x;802"},)"
                   R"({"id":12,"chr":1,"type":1,"chp":1,"isNowVersion":true,"needTaskLevel":3,"ancestor":5},)"
                   R"({"id":13,"chr":1,"type":1,"chp":3,"isNowVersion":true},)"
                   R"({"id":14,"chr":1,"type":1,"chp":4,"isNowVersion":false},)"
                   R"({"id":21,"chr":1,"type":3,"isNowVersion":true,"timeId":2},)"
                   R"({"id":22,"chr":1,"type":3,"isNowVersion":true,"timeId":1},)"
                   R"({"id":23,"chr":1,"type":3,"isNowVersion":true,"timeId":2},)"
                   R"({"id":21,"chr":2,"type":1,"isNowVersion":true})");
        progress_ = std::make_shared<FakeProgress>();
        Ports::Stand<ArticleProgress>(progress_);
    }
    // Reduces a card list to its ids in order, so that one comparison checks both content and
    // order. The pointers in the list must not be null.
    static std::vector<int> Ids(const std::vector<const ArticleAttr*>& list) {
        std::vector<int> out;
        for (const ArticleAttr* a : list) out.push_back(a->id);
        return out;
    }
    std::shared_ptr<FakeProgress> progress_;
};

TEST_F(StoryCardListsTest, CardsOfACharacterAreHeldCurrentCardsInDisplayOrder) {
    // State -1 counts as not held, so card 13 drops out, and card 14 drops out for not being
    // current although it is held.
    progress_->records = {{11, {1, ""}}, {12, {0, ""}}, {13, {-1, ""}}, {14, {1, ""}},
                          {21, {1, "2020-01-05 10:00:00"}}, {22, {1, "2020-03-01 09:00:00"}}, {23, {1, "2019-12-31 23:59:59"}}};
    const ArticleAttrModel& m = ArticleAttrModel::Instance();
    // Cards of type NOW sort by chapter: 12 (chapter 1) comes before 11 (chapter 2), against their
    // table order.
    EXPECT_EQ(Ids(m.GetArticleAttrsByCharAndType(1, ArticleType::NOW)), (std::vector<int>{12, 11}));
    // Cards of type PEOPLE sort by record date, newest first: March 2020, January 2020, then
    // December 2019.
    EXPECT_EQ(Ids(m.GetArticleAttrsByCharAndType(1, ArticleType::PEOPLE)), (std::vector<int>{22, 21, 23}));
    // PEOPLE, every record read and no stored card: the latest dated card.
    EXPECT_EQ(m.GetLastArticleAttrByCharAndType(1, ArticleType::PEOPLE)->id, 22);
    // A stored last-read card takes precedence over the newest date.
    progress_->lastReading = 23;
    EXPECT_EQ(m.GetLastArticleAttrByCharAndType(1, ArticleType::PEOPLE)->id, 23);
    // NOW: the first card (chapter 1) is unread but needs level 3: none before it.
    EXPECT_FALSE(m.GetLastArticleAttrByCharAndType(1, ArticleType::NOW));
    progress_->level = 3;
    EXPECT_EQ(m.GetLastArticleAttrByCharAndType(1, ArticleType::NOW)->id, 12);
    // With card 12 read as well, no unread card is left in the list.
    progress_->records[12].state = 1;
    EXPECT_EQ(m.GetLastArticleAttrByCharAndType(1, ArticleType::NOW)->id, 11);  // all read: the last one

    Ports::Reset();  // no progress: the player holds no records
    EXPECT_TRUE(m.GetArticleAttrsByCharAndType(1, ArticleType::NOW).empty());
    EXPECT_FALSE(m.GetLastArticleAttrByCharAndType(1, ArticleType::NOW));
}

TEST_F(StoryCardListsTest, IndexesGroupsAndIncludedDialogues) {
    const ArticleAttrModel& m = ArticleAttrModel::Instance();
    EXPECT_EQ(m.GetArticleAttrById(21)->chr, 1);  // first row of the id
    EXPECT_EQ(m.GetArticleById(21)->chr, 2);      // the card index keeps the last
    EXPECT_FALSE(m.GetArticleById(99));
    EXPECT_EQ(CapturedCount("not find 99"), 1u);
    // Asserted before the result is dereferenced below; an unknown ancestor gives null, not an
    // empty list.
    ASSERT_TRUE(m.GetArticleAttrByAncestorId(5));
    EXPECT_EQ(Ids(*m.GetArticleAttrByAncestorId(5)), (std::vector<int>{11, 12}));
    EXPECT_FALSE(m.GetArticleAttrByAncestorId(6));
    // Groups are keyed by timeId and keep the order of first appearance, so 2 (card 21) comes
    // before 1 (card 22). The player holds no records here, so grouping does not depend on them.
    auto groups = m.GetArticleAttrGroup(1, ArticleType::PEOPLE);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, 2);
    EXPECT_EQ(Ids(groups[0].second), (std::vector<int>{21, 23}));
    EXPECT_EQ(Ids(m.GetPeopleArticleAttrs()), (std::vector<int>{21, 22, 23}));

    // The field reads "801;x;802": the piece that is not a number is skipped and the order of the
    // others is kept.
    std::vector<DialogueInfo> infos = m.GetArticleAttrsByArticleId(11);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].dialogId, 801);
    EXPECT_EQ(infos[0].uuid, 90001);
    EXPECT_EQ(infos[0].state, 2);
    EXPECT_EQ(infos[1].uuid, 802);  // not held by the dialogue service: the id itself
    EXPECT_TRUE(m.GetArticleAttrsByArticleId(99).empty());
}

TEST_F(StoryCardsAndTimesTest, SampleProgressRecordsFollowTheCards) {
    WriteTable("ArticleAttrTable",
               R"({"id":31,"articleID":7,"includeDS":"801;0;x;802","achieveReward":"5&100;0&3;;6;x&1"},)"
               R"({"id":0,"includeDS":"900"},)"
               R"({"id":-2,"includeDS":"901"},)"
               R"({"id":32,"articleID":8},)"
               R"({"id":31,"articleID":99})");
    // Collected over all seeds, because a single round cannot show the full range of the random
    // values.
    std::set<int> stars, dialogueStates;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeding before each conversion makes every round repeatable.
        Engine::Random::Seed(seed);
        std::map<int, ArticleInfo> infos = ArticleAttrModel::Instance().ConvertToInfo();
        // Five rows leave two records: ids 0 and -2 are dropped, and the second row with id 31
        // does not replace the first.
        ASSERT_EQ(infos.size(), 2u);  // ids above 0 only, one record per card
        const ArticleInfo& a = infos.at(31);
        EXPECT_EQ(a.id, 31);
        EXPECT_EQ(a.articleId, 7);  // the first row of the id
        EXPECT_EQ(a.exp, 2880);
        EXPECT_EQ(a.endingStr, "测试");
        stars.insert(a.star);
        std::vector<int> dialogues, achievements;
        for (const DialogueInfo& d : a.dialoguesState) {
            dialogues.push_back(d.dialogId);
            dialogueStates.insert(d.state);
        }
        for (const AchievementInfo& x : a.achievementStates) {
            achievements.push_back(x.achievementId);
            EXPECT_GE(x.state, 0);
            EXPECT_LE(x.state, 2);
        }
        // Of "801;0;x;802" the zero and the unreadable piece are dropped. For rewards the number
        // before "&" counts: "5&100" gives 5, a bare "6" gives 6, and "0&3", the empty piece and
        // "x&1" give nothing.
        EXPECT_EQ(dialogues, (std::vector<int>{801, 802}));
        EXPECT_EQ(achievements, (std::vector<int>{5, 6}));
        EXPECT_TRUE(infos.at(32).dialoguesState.empty());
        EXPECT_TRUE(infos.at(32).achievementStates.empty());
    }
    // Exact sets check both directions: no value outside the range turns up, and each value inside
    // it is drawn at least once in the 40 rounds.
    EXPECT_EQ(stars, (std::set<int>{1, 2}));
    EXPECT_EQ(dialogueStates, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace Norvane
