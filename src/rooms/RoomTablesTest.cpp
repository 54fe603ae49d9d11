/*
 * Checks the room tables in two ways: against small tables written by the tests and against the
 * sample content. The first tests write rows that differ in one condition or another, ask the
 * models for a pick and compare the result. Because picks are random, they repeat the draw or
 * leave a single row that can match. The last test points the content path at the bundled folder,
 * loads the tables and follows ids from row to row, so a reference that leads nowhere fails with
 * the id of the row holding it.
 */
#include "rooms/CafeBGMModel.h"
#include "rooms/ChefTipModel.h"
#include "rooms/DonutMakingModel.h"
#include "rooms/DonutQuestModel.h"
#include "rooms/RoomGoodsModel.h"
#include "rooms/RoomProcessModel.h"
#include "rooms/RoomProcessResModel.h"
#include "rooms/SentenceDocModel.h"

#include "core/time/TimeManager.h"
#include "core/util/StringHelper.h"
#include "engine/Time.h"
#include "tables/DailyTimeFrames.h"
#include "tables/DailyTimeModel.h"
#include "tables/DocModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/SoundModel.h"
#include "ui/resources/TablesTestFixture.h"

#include <fstream>
#include <set>

namespace Norvane {
namespace {

class RoomTablesTest : public TablesTest {
protected:
    // The ids the pick can give over many draws.
    std::set<int> Picks(int group, int rp, int level, int cpState, int cp) {
        // One draw shows one kept row, so 200 draws are gathered to see them all. A null result
        // adds nothing, so an empty set means that no row was kept.
        std::set<int> ids;
        for (int i = 0; i < 200; ++i)
            if (const RoomProcessRes* row = RoomProcessResModel::Instance().GetRoomProcessResByGroupId(group, rp, level,
                                                                                                       cpState, cp))
                ids.insert(row->id);
        return ids;
    }
};

TEST_F(RoomTablesTest, TheResultPickKeepsTheRowsTheValuesAllow) {
    // 1 any couple state, 2 not in a couple, 3 in a couple with 50 points, 4 another group,
    // 5 needs 200 rp, 6 levels 10 to 20.
    WriteTable("RoomProcessResTable", R"(
        {"id":1,"group":7,"value":"a","nextId_1":-1,"nextId_2":-1,"needRP":0,"minLv":1,"maxLv":99,"needCPState":-1,"needCP":0},
        {"id":2,"group":7,"needRP":0,"minLv":1,"maxLv":99,"needCPState":0,"needCP":0},
        {"id":3,"group":7,"needRP":0,"minLv":1,"maxLv":99,"needCPState":1,"needCP":50},
        {"id":4,"group":8,"needRP":0,"minLv":1,"maxLv":99,"needCPState":-1,"needCP":0},
        {"id":5,"group":7,"needRP":200,"minLv":1,"maxLv":99,"needCPState":-1,"needCP":0},
        {"id":6,"group":7,"needRP":0,"minLv":10,"maxLv":20,"needCPState":-1,"needCP":0})");
    struct Case {
        int cpState, cp, rp, level;
        std::set<int> ids;
    };
    // The cases step across the limits: cp 49 to 50 adds row 3, rp 100 to 200 adds row 5, and
    // level 20 has row 6 while 21 loses it. cpState 2 fits neither 0 nor 1, so only row 1 is left.
    for (const Case& c : {Case{0, 0, 100, 5, {1, 2}}, Case{1, 49, 100, 5, {1}}, Case{1, 50, 100, 5, {1, 3}},
                          Case{2, 99, 100, 5, {1}}, Case{0, 0, 200, 5, {1, 2, 5}}, Case{0, 0, 100, 20, {1, 2, 6}},
                          Case{0, 0, 100, 21, {1, 2}}})
        EXPECT_EQ(Picks(7, c.rp, c.level, c.cpState, c.cp), c.ids) << c.cpState << " " << c.cp << " " << c.rp;
    // No row has group 9, so nothing is kept and the pick is null.
    EXPECT_EQ(RoomProcessResModel::Instance().GetRoomProcessResByGroupId(9, 100, 5, 0, 0), nullptr);
    EXPECT_EQ(RoomProcessResModel::Instance().GetRoomProcessResById(1)->value, "a");
}

TEST_F(RoomTablesTest, GreetingsSplitTheTextOfARowThatFitsTheTimeOfDay) {
    WriteTable("DailyTimeTable", R"({"id":1,"startTime":"0:00","endTime":"11:59"},
                                    {"id":2,"startTime":"12:00","endTime":"23:59"})");
    Ports::Stand<TimeFrames>(std::make_shared<DailyTimeFrames>());
    TimeManager::SetServerTime(1700000000, Engine::Time::realtimeSinceStartup());
    // Taken from the clock the lookup itself reads, so the test does not assume which half of the
    // day the server time falls in.
    const std::string now = TimeManager::CurrentDateTime().Hour() < 12 ? "1" : "2";
    WriteTable("SentenceDocTable", R"(
        {"id":1,"chr":1,"type":1,"sentence":"a#b#","needRpMin":0,"needCpState":-1,"needTime":")" + now + R"("},
        {"id":2,"chr":1,"type":1,"sentence":"never","needRpMin":0,"needCpState":-1,"needTime":""},
        {"id":3,"chr":2,"type":1,"sentence":"other","needRpMin":0,"needCpState":-1,"needTime":")" + now + R"("},
        {"id":4,"chr":3,"type":1,"sentence":"couple","needRpMin":0,"needCpState":1,"needLikeMin":10,"needLikeMax":20,"needTime":")" + now + R"("},
        {"id":5,"chr":3,"type":2,"subType":4,"sentence":"plain","needRpMin":0,"needLikeMin":0,"needLikeMax":9})");
    const SentenceDocModel& docs = SentenceDocModel::Instance();
    // If its empty needTime let row 2 through, it would turn up only in some draws, so one call is
    // not enough.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(docs.GetSentence(1, 1, 1, -1, 0, 0, 0), (std::vector<std::string>{"a", "b", ""}))
            << "the empty-needTime row never matches, a trailing '#' gives an empty last line";
    EXPECT_EQ(docs.GetSentence(2, 1, 1, -1, 0, 0, 0), (std::vector<std::string>{"other"}));
    EXPECT_EQ(docs.GetSentence(3, 1, 1, -1, 0, 15, 1), (std::vector<std::string>{"couple"}));
    // Type 2 takes the other branch: favLv 4 equals subType 4 and 5 lies within 0 to 9, and the
    // row needs no needTime.
    EXPECT_EQ(docs.GetSentence(3, 2, 1, 4, 0, 5, 0), (std::vector<std::string>{"plain"}));
    // Drops earlier log lines, so the search below can find only what the next call wrote.
    Engine::Log::ClearCaptured();
    // 21 is one above row 4's needLikeMax of 20, and row 5 is of type 2, so nothing fits and the
    // single empty line comes back.
    EXPECT_EQ(docs.GetSentence(3, 1, 9, -1, 7, 21, 1), (std::vector<std::string>{""}));
    bool logged = false;
    for (const auto& line : Engine::Log::Captured())
        logged = logged || line.text.find("unsuitable 3 1 9 -1 7 21 1") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The sample content shipped for the main program.
class RoomsBundledContentTest : public TablesTest {
protected:
    void SetUp() override {
        // The base set-up runs first so that the content path set below has the last word.
        TablesTest::SetUp();
        Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    }
};

TEST_F(RoomsBundledContentTest, TheTablesLoadAndTheirReferencesResolve) {
    std::ifstream list(std::string(NORVANE_CONTENT_DIR) + "/../src/rooms/BundledTables.txt");
    ASSERT_TRUE(list.good());
    EXPECT_EQ(RoomGoodsModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(RoomProcessModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(RoomProcessResModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(SentenceDocModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(CafeBGMModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(ChefTipModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(DonutMakingModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(DonutQuestModel::Instance().Status(), LoadStatus::Loaded);
    for (const CafeBGM& song : CafeBGMModel::Instance().Rows())
        EXPECT_NE(SoundModel::Instance().GetSoundById(song.bgmId), nullptr) << song.id;
    // Only goods of type 1 must have a firstProcess that exists; other types are passed over.
    for (const RoomGoods& goods : RoomGoodsModel::Instance().Rows())
        if (goods.type == 1) {
            EXPECT_NE(RoomProcessModel::Instance().GetRoomProcessById(goods.firstProcess), nullptr) << goods.id;
        }
    for (const RoomProcess& step : RoomProcessModel::Instance().Rows()) {
        EXPECT_GE(step.resType, 1) << step.id;
        EXPECT_LE(step.resType, 9) << step.id;
        // Stays false when no result row has the step's group; the group pick would then return
        // null whatever values it is given.
        bool hasResult = false;
        for (const RoomProcessRes& res : RoomProcessResModel::Instance().Rows()) {
            if (res.group != step.resGroup) continue;
            hasResult = true;
            // -1 means there is no next step, so it is not looked up.
            for (int next : {res.nextId_1, res.nextId_2})
                if (next != -1) {
                    EXPECT_NE(RoomProcessModel::Instance().GetRoomProcessById(next), nullptr) << res.id;
                }
            if (step.resType == 9) {
                // value is text, read here as an icon id. std::stoi throws when the text does not
                // start with a number, which also fails the test.
                EXPECT_NE(TexIconModel::Instance().GetTexIconById(std::stoi(res.value)), nullptr) << res.id;
            }
        }
        EXPECT_TRUE(hasResult) << step.id;
    }
    for (int doc : {253, 7516, 1701}) EXPECT_NE(DocModel::Instance().GetDocById(doc), nullptr) << doc;
    for (int sound : {2115, 6101}) EXPECT_NE(SoundModel::Instance().GetSoundById(sound), nullptr) << sound;
    // Checked last, so errors logged while the tables loaded and the ids were followed count as
    // well.
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

}  // namespace
}  // namespace Norvane
