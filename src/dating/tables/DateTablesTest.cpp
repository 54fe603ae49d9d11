// The date tables: the hour lists, the refusal bands, the lookups of the date player and the
// gallery, the paid-mark tests and the weighted pick.
#include "dating/DatingTestSupport.h"
#include "dating/tables/ClockRingModel.h"
#include "dating/tables/DateEventExtension.h"
#include "dating/tables/DateEventModel.h"
#include "dating/tables/DateMarkModel.h"
#include "dating/tables/DateEventTipsModel.h"
#include "dating/tables/DateRefuseModel.h"
#include "dating/tables/EncounterModel.h"

#include "engine/Application.h"
#include "engine/Random.h"
#include "tables/SPDialogueModel.h"

#include <set>

namespace Norvane {
namespace {

using namespace datetest;

class DateTablesTest : public DatingTest {};

// Sets the place and leaves every other field at its default, enough for a row handed straight to
// GetDatePosInfos.
DateEvent Event0(int pos) {
    DateEvent e;
    e.pos = pos;
    return e;
}

// Keeps the order and the duplicates of the rows, so comparing with a vector checks a result's
// order as well as its content.
std::vector<int> Ids(const std::vector<DateEvent>& rows) {
    std::vector<int> out;
    for (const DateEvent& r : rows) out.push_back(r.id);
    return out;
}

// A piece of the list has to match as a whole number: "18" does not contain hour 8. Empty and
// unreadable pieces are passed over and not read as 0, so "8;;x;12" matches 8 and 12 but not 0.
// Spaces around a number do no harm, and "-1" does not match even when the hour asked for is -1.
TEST_F(DateTablesTest, AnHourListMatchesOnlyTheHoursThatRead) {
    struct Case {
        const char* list;
        int hour;
        bool match;
    } cases[] = {
        {"8;12", 8, true},      {"8;12", 12, true},     {"8;12", 10, false},  {"8;;x;12", 8, true},
        {"8;;x;12", 12, true},  {"8;;x;12", 0, false},  {"", 0, false},       {" 9 ;10", 9, true},
        {"18", 8, false},       {"-1", -1, false},      {"10;14;19", 19, true},
    };
    for (const Case& c : cases) EXPECT_EQ(DateEventModel::IsInTime(c.list, c.hour), c.match) << c.list << " " << c.hour;
}

// Sorted by bound the bands are 100, 300 and 600. A bound is exclusive: 99 still falls under 100
// and gives 10, while 100 moves on to the 300 band and gives 20. From 600 up no bound is greater,
// so the answer falls back to the first band's 10.
TEST_F(DateTablesTest, TheRefusalBandAboveTheLoveValueAndTheLowestAboveThemAll) {
    // Listed out of order: the bands count by their bounds.
    WriteTable("DateRefuseTable", R"({"id":3,"like":600,"refuse":30},{"id":1,"like":100,"refuse":10},)"
                                  R"({"id":2,"like":300,"refuse":20})");
    // The model copies and sorts the rows in its constructor, so the table is written before the
    // instance is asked for.
    const DateRefuseModel& refuse = DateRefuseModel::Instance();
    for (auto [like, percent] : std::vector<std::pair<int, int>>{{0, 10}, {99, 10}, {100, 20}, {599, 30}, {600, 10}, {5000, 10}})
        EXPECT_EQ(refuse.GetRefuseProb(like), percent) << like;
    // Guards the separate sorted copy. In file order id 2 is the third row; had the table's own
    // list been sorted, the third place would hold id 3 with bound 600.
    EXPECT_EQ(refuse.GetDateRefuseById(2)->like, 300) << "the id lookup keeps working";
}

TEST_F(DateTablesTest, AnEmptyRefusalTableNeverRefuses) {
    WriteTable("DateRefuseTable", "");
    EXPECT_EQ(DateRefuseModel::Instance().GetRefuseProb(50), 0);
}

TEST_F(DateTablesTest, ThePlayersLookupsIgnoreThresholdsAndChatDatesTheGalleryTakesOneRowPerDialogue) {
    // Each row differs from row 1 for a purpose: row 2 shares its dialogue and has high
    // thresholds, row 3 shares its place, row 4 is the chat date, and row 5 belongs to another
    // character.
    WriteTable("DateEventTable", Event(1, 501, 11, 1, "10;14", 1, "散步") + "," +
                                     Event(2, 501, 12, 1, "10", 1, "读书", 500, 500) + "," +
                                     Event(3, 502, 11, 1, "14", 2, "野餐") + "," +
                                     Event(4, 503, 13, 1, "10", 1, "聊天", 0, 0, -1, true) + "," +
                                     Event(5, 504, 11, 2, "10", 1, "别人"));
    const DateEventModel& model = DateEventModel::Instance();
    EXPECT_EQ(Ids(model.GetDatePosByTime(1, 10)), (std::vector<int>{1, 2})) << "thresholds do not count; chat dates never";
    EXPECT_EQ(Ids(model.GetDateEventByPos(1, 14, 11)), (std::vector<int>{1, 3}));
    // The order of the places follows the order of the rows passed in, so row 1's place 11 comes
    // before row 2's place 12.
    const std::vector<DatePosInfo> at10 = DateEventModel::GetDatePosInfos(model.GetDateEvents(0, 501));
    ASSERT_EQ(at10.size(), 2u);
    EXPECT_EQ(at10[0].posId, 11);
    EXPECT_EQ(at10[0].posName, "公园");
    EXPECT_EQ(at10[1].posName, "书店");
    const std::vector<DatePosInfo> same = DateEventModel::GetDatePosInfos(model.GetDatePosByTime(1, 14));
    ASSERT_EQ(same.size(), 1u) << "two rows of one place are one place, at the first's position";
    EXPECT_EQ(Ids(model.GetDateEvents(2, 501)), (std::vector<int>{1, 2})) << "the character does not narrow it";
    // Row 2 is left out because row 1 already stands for dialogue 501. The chat date, row 4, stays
    // in here, unlike in the lookups by hour.
    EXPECT_EQ(Ids(model.GetDateVideo(1)), (std::vector<int>{1, 3, 4}));
    // An unknown place still yields an entry, with an empty name; it is not dropped from the list,
    // so a caller has to expect empty names.
    EXPECT_EQ(DateEventModel::GetDatePosInfos({Event0(99)})[0].posName, "") << "an unknown place";
}

TEST_F(DateTablesTest, ThePaidMarkPointsToAnActivatedSpecialDateNotYetPlayed) {
    // Row 1 has thresholds 50 and 10 and special time 3; row 2 has no thresholds and special time
    // -1; row 3 is like row 2 but of type 3 where the others have type 5.
    WriteTable("DateEventTable", Event(1, 601, 11, 1, "19", 5, "晚餐", 50, 10, 3) + "," +
                                     Event(2, 602, 12, 1, "14", 5, "电影", 0, 0, -1) + "," +
                                     Event(3, 603, 12, 1, "14", 3, "福利", 0, 0, -1));
    const DateEventModel& m = DateEventModel::Instance();
    const DateEventModel::ActivedList on1{Actived(1)}, on2{Actived(2)}, none{};
    // The values sit exactly on both thresholds, so reaching a threshold is enough. Each check
    // down to the character one changes a single argument of this call, which shows that every
    // condition can refuse on its own.
    EXPECT_TRUE(m.HasSpecialDateBytime(1, 50, 10, 19, on1));
    EXPECT_FALSE(m.HasSpecialDateBytime(1, 49, 10, 19, on1)) << "the relationship threshold";
    EXPECT_FALSE(m.HasSpecialDateBytime(1, 50, 9, 19, on1)) << "the love threshold";
    EXPECT_FALSE(m.HasSpecialDateBytime(1, 50, 10, 14, on1)) << "another hour";
    EXPECT_FALSE(m.HasSpecialDateBytime(1, 50, 10, 19, none)) << "not activated";
    EXPECT_FALSE(m.HasSpecialDateBytime(2, 50, 10, 19, on1)) << "another character";
    EXPECT_TRUE(m.HasSpecialDateByPos(1, 50, 10, 19, 11, on1));
    EXPECT_FALSE(m.HasSpecialDateByPos(1, 50, 10, 19, 12, on1));
    EXPECT_TRUE(m.HasSpecialDateBySptime(1, 50, 10, 3, on1));
    EXPECT_FALSE(m.HasSpecialDateBySptime(1, 50, 10, 4, on1)) << "special time 3 only";
    for (int sptime : {0, 4, 9}) EXPECT_TRUE(m.HasSpecialDateBySptime(1, 0, 0, sptime, on2)) << "-1 matches " << sptime;
    // Row 3 is activated, at the right hour and without thresholds, so only its type can keep it
    // out.
    EXPECT_FALSE(m.HasSpecialDateBytime(1, 0, 0, 14, DateEventModel::ActivedList{Actived(3)})) << "a bonus date";
    // Comes last because the record turns row 1's earlier positive answers around. The model was
    // fetched before it, so the records are consulted at each call.
    AddDialogueRecord(601);
    EXPECT_FALSE(m.HasSpecialDateBytime(1, 50, 10, 19, on1)) << "its dialogue has a record";
}

TEST_F(DateTablesTest, TheWeightedPickGivesABaseABonusAndASpecialDateInThatOrder) {
    // Types 1 and 2 compete for the base date, type 3 is the bonus and type 5 the special date.
    // Row 5 would be a base date too, but its weight is 0.
    WriteTable("DateEventTable", Event(1, 701, 11, 1, "10", 1, "a") + "," + Event(2, 702, 11, 1, "10", 2, "b") + "," +
                                     Event(3, 703, 11, 1, "10", 3, "c") + "," + Event(4, 704, 11, 1, "10", 5, "d") + "," +
                                     Event(5, 705, 11, 1, "10", 1, "e", 0, 0, -1, false, 0));
    const DateEventModel& m = DateEventModel::Instance();
    std::set<int> bases;
    // Fixed seeds make the draws repeatable, and forty of them give both base rows the chance to
    // turn up.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        Engine::Random::Seed(seed);
        const std::vector<int> picked = Ids(m.GetEvents(1, 0, 0, 10, {Actived(3), Actived(4)}));
        // Stops the test here on a wrong size, since the next lines index three elements.
        ASSERT_EQ(picked.size(), 3u);
        bases.insert(picked[0]);
        EXPECT_EQ(picked[1], 3);
        EXPECT_EQ(picked[2], 4);
    }
    EXPECT_EQ(bases, (std::set<int>{1, 2})) << "a weight of 0 is never drawn";
    // With nothing activated only the base date is left, so the result shrinks to one row and
    // holds no placeholders.
    EXPECT_EQ(Ids(m.GetEvents(1, 0, 0, 10, {})).size(), 1u) << "bonus and special dates need activation";
    // No row is at hour 3, so the result is empty and the arguments, hour last, go into the log
    // line checked next.
    EXPECT_TRUE(m.GetEvents(1, 0, 0, 3, {}).empty());
    EXPECT_NE(LogText().find("Can not found data 1 0 0 3"), std::string::npos);
}

TEST_F(DateTablesTest, TheBundledTablesLoadAndEveryDateHasAPlaceAnHourAndAHint) {
    // Points the models at the bundled content and so has to come before the first table is asked
    // for.
    Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    const DateEventModel& events = DateEventModel::Instance();
    ASSERT_EQ(events.Status(), LoadStatus::Loaded);
    // Without rows the loop below would pass without checking anything.
    ASSERT_FALSE(events.Rows().empty());
    for (const DateEvent& e : events.Rows()) {
        EXPECT_TRUE(e.chr >= 1 && e.chr <= 4) << e.id;
        EXPECT_FALSE(e.choice.empty()) << e.id;
        EXPECT_FALSE(DateEventExtension::GetPosName(e).empty()) << e.id << " has no place on the map";
        EXPECT_TRUE(DateEventModel::IsInTime(e.time, 10) || DateEventModel::IsInTime(e.time, 14) ||
                    DateEventModel::IsInTime(e.time, 19))
            << e.id << " is at no hour the invitations offer";
        // Rows with aiPush set need no hint; for the others the hint's id is the dialogue id.
        if (!e.aiPush) {
            EXPECT_NE(DateEventTipsModel::Instance().GetDateEventTipsById(e.dialogueid), nullptr) << e.id;
        }
    }
    for (int chr = 1; chr <= 4; ++chr)
        for (int hour : {10, 14, 19})
            EXPECT_FALSE(events.GetDatePosByTime(chr, hour).empty()) << chr << " at " << hour;
    EXPECT_EQ(DateRefuseModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_EQ(DateRefuseModel::Instance().Rows().size(), 3u);
    // Every record type the calendar marks has its sentence for every character.
    const DateMarkModel& marks = DateMarkModel::Instance();
    ASSERT_EQ(marks.Status(), LoadStatus::Loaded);
    for (int chr = 1; chr <= 4; ++chr)
        for (int type = 1; type <= 8; ++type) EXPECT_NE(marks.GetDateMarkByType(type, chr), nullptr) << chr << " " << type;
    // The encounter screen fills four chapter slots, then the scene and the result of each character.
    ASSERT_EQ(EncounterModel::Instance().Status(), LoadStatus::Loaded);
    for (int chr = 1; chr <= 4; ++chr) {
        std::vector<int> types;
        for (const Encounter* e : EncounterModel::Instance().GetEncountersByCharacterId(chr)) {
            types.push_back(e->type);
            EXPECT_NE(SPDialogueModel::Instance().GetSPDialogueById(e->dialogueId), nullptr) << e->id;
        }
        // The rows arrive sorted by id, so this also checks that the ids run from the four
        // chapters to the scene and then the result.
        EXPECT_EQ(types, (std::vector<int>{1, 1, 1, 1, 2, 3})) << chr;
        // The alarm screen's three ring tabs.
        for (int group = 1; group <= 3; ++group)
            EXPECT_FALSE(ClockRingModel::Instance().GetClockRingByCharacterAndType(chr, group).empty()) << chr << " " << group;
    }
    EXPECT_EQ(ClockRingModel::Instance().Status(), LoadStatus::Loaded);
}

}  // namespace
}  // namespace Norvane
