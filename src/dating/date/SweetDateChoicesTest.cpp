// The date choices, over seeded draws: the places offered at the chosen hour, the events at the
// chosen place, the hour and special-time values behind the options, the paid marks and the
// refusal percentage of the answer node.
#include "dating/DatingTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Random.h"

#include <set>

namespace Norvane {
namespace {

using namespace datetest;

// A link to a block with no text, kept out of VisibleLinks(). A player node made only of these has
// zero visible choices, which is what sends it to the refusal draw in HandleAgreeDate.
Link Hidden(int block) { return Link{block, -1, -1, "", false}; }

// A player node whose extra text goes into extraData, the string that decides whether its options
// are special times, hours, places, events or plain lines.
Node Choice(int id, const std::string& extra, std::vector<Link> links) {
    Node n = Node(id).Player(std::move(links));
    n.extraData = extra;
    return n;
}

class SweetDateChoicesTest : public DatingTest {
protected:
    void SetUp() override {
        DatingTest::SetUp();
        WriteTable("SPDialogueTable", Row(40, false) + "," + Row(41, false) + "," + Row(42, false));
    }
};

// Eight events lie in pairs at places 11 to 14. Each seed plays one whole date: a place out of
// three, an event out of two draws, then the ending. What a single draw cannot show, such as each
// place turning up at some time, is gathered over the 24 seeds and checked after the loop.
TEST_F(SweetDateChoicesTest, ThreeDistinctPlacesOfFourEachOfThemOfferedAndEventsMayRepeatAndTheOtherButtonsHide) {
    WriteTable("DateEventTable", Event(1, 1, 11, 1, "0", 1, "e1") + "," + Event(2, 2, 11, 1, "0", 1, "e2") + "," +
                                     Event(3, 3, 12, 1, "0", 1, "e3") + "," + Event(4, 4, 12, 1, "0", 1, "e4") + "," +
                                     Event(5, 5, 13, 1, "0", 1, "e5") + "," + Event(6, 6, 13, 1, "0", 1, "e6") + "," +
                                     Event(7, 7, 14, 1, "0", 1, "e7") + "," + Event(8, 8, 14, 1, "0", 1, "e8"));
    Doc doc;
    doc.Block(Choice(0, "pos", {ToBlock(1, "p"), ToBlock(1, "p"), ToBlock(1, "p")}));
    doc.Block(Choice(1, "event", {ToEnding(1, "e"), ToEnding(1, "e"), ToEnding(1, "e")}));
    // The 3 is the value expected in endings once ending 1 is reached.
    doc.Ending(1, 3);
    WriteDoc(40, doc);
    std::set<std::string> offered;
    bool repeated = false;
    std::set<int> booked;
    for (std::uint32_t seed = 0; seed < 24; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::Seed(seed);
        endings.clear();
        ASSERT_NE(OpenDate(40), nullptr);
        ASSERT_TRUE(PlayToChoice());
        const std::vector<std::string> places = Options();
        ASSERT_EQ(places.size(), 3u);
        EXPECT_EQ(std::set<std::string>(places.begin(), places.end()).size(), 3u) << "distinct places";
        offered.insert(places.begin(), places.end());
        // Spreads the pick over the three buttons, so the place kept in posId is checked for each
        // index.
        Choose(seed % 3);
        const int pos = Date()->posId;
        ASSERT_TRUE(PlayToChoice());
        const std::vector<std::string> events = Options();
        ASSERT_EQ(events.size(), 2u) << "as many draws as the place has events";
        for (const std::string& e : events) {
            const int row = e[1] - '0';
            // The digit in the event's text gives its place, two events to a place: e1 and e2 give
            // 11, e5 and e6 give 13, e8 gives 14.
            EXPECT_EQ(10 + (row + 1) / 2, pos) << e << " is not at the chosen place";
        }
        repeated = repeated || events[0] == events[1];
        Choose(1);
        booked.insert(Date()->eventId);
        ASSERT_TRUE(PlayToEnd());
        EXPECT_EQ(endings, (std::vector<int>{3}));
    }
    EXPECT_EQ(offered, (std::set<std::string>{"公园", "书店", "咖啡店", "商业街"}));
    EXPECT_TRUE(repeated) << "a drawn event stays in the draw";
    // One place has only two events, so more than two different booked ids means that the event
    // followed the chosen place.
    EXPECT_GT(booked.size(), 2u);
}

// Each case plays a two-option node and reads the value behind the picked one. "time_x" gives 0
// through the fallback of the number reading, and " time_9 ; ;time_19" gives 9 and 19, because
// blank pieces are skipped and do not shift the later values. The kind a node does not set stays
// 0.
TEST_F(SweetDateChoicesTest, TheHourAndSpecialTimeBehindEachOptionAPieceThatDoesNotReadIsHourZero) {
    struct Case {
        const char* extra;
        std::size_t option;
        int timing, sptime;
    } cases[] = {
        {"time_10;time_14", 0, 10, 0},
        {"time_10;time_14", 1, 14, 0},
        {"time_x;time_14", 0, 0, 0},
        {" time_9 ; ;time_19", 1, 19, 0},
        {"sptime_3;sptime_5", 1, 0, 5},
    };
    int id = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        Doc doc;
        doc.Block(Choice(0, c.extra, {ToBlock(1, "甲"), ToBlock(1, "乙")}));
        doc.Block(Node(1).Aside(ToEnding(1, "完")));
        doc.Ending(1, 5);
        // Raised before use, so the first case writes dialogue 51 and each case has a dialogue of
        // its own.
        WriteDoc(++id, doc);
        ASSERT_NE(OpenDate(id), nullptr);
        ASSERT_TRUE(PlayToChoice());
        EXPECT_EQ(Options(), (std::vector<std::string>{"甲", "乙"}));
        Choose(c.option);
        EXPECT_EQ(Date()->timing, c.timing);
        EXPECT_EQ(Date()->sptime, c.sptime);
        ASSERT_TRUE(PlayToEnd());
    }
}

// Event 2 is the special one: dialogue 601, place 12, hour 19, special time 4. The walk goes
// through special time, hour, place, event and a plain choice, and the mark should follow event 2:
// the first option, then the second, then whichever button holds its place, then none.
TEST_F(SweetDateChoicesTest, PaidMarksShowOnOptionsLeadingToAnUnplayedActivatedSpecialDateAndClearOnLaterNodes) {
    WriteTable("DateEventTable", Event(1, 1, 11, 1, "10;19", 1, "散步") + "," + Event(2, 601, 12, 1, "19", 5, "晚餐", 0, 0, 4));
    Doc doc;
    doc.Block(Choice(0, "sptime_4;sptime_2", {ToBlock(1, "早"), ToBlock(1, "晚")}));
    doc.Block(Choice(1, "time_10;time_19", {ToBlock(2, "十点"), ToBlock(2, "七点")}));
    doc.Block(Choice(2, "pos", {ToBlock(3, "p"), ToBlock(3, "p")}));
    doc.Block(Choice(3, "event", {ToBlock(4, "e"), ToBlock(4, "e")}));
    doc.Block(Choice(4, "", {ToEnding(1, "好"), ToEnding(1, "好")}));
    doc.Ending(1, 5);
    WriteDoc(41, doc);
    for (bool played : {false, true}) {
        SCOPED_TRACE(played);
        // The second round keeps the event activated and only adds its dialogue to the played
        // ones, so the missing marks come from that record alone.
        if (played) AddDialogueRecord(601);
        ASSERT_NE(OpenDate(41, {Actived(2)}), nullptr);
        ASSERT_TRUE(PlayToChoice());
        EXPECT_EQ(Marks(2), (std::vector<bool>{!played, false})) << "special time 4";
        Choose(0);
        ASSERT_TRUE(PlayToChoice());
        EXPECT_EQ(Marks(2), (std::vector<bool>{false, !played})) << "hour 19";
        Choose(1);
        ASSERT_TRUE(PlayToChoice());
        const std::vector<std::string> places = Options();
        ASSERT_EQ(places.size(), 2u);
        const std::vector<bool> marks = Marks(2);
        // Places are drawn in random order, so the marked button is found by its text and not by
        // its index.
        for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(marks[i], !played && places[i] == "书店") << places[i];
        Choose(places[0] == "书店" ? 0 : 1);
        ASSERT_TRUE(PlayToChoice());
        // Place 12 has one event, so one draw is made and the button of the second link is hidden.
        EXPECT_EQ(Options(), (std::vector<std::string>{"晚餐"})) << "one event: one option";
        EXPECT_EQ(Marks(2), (std::vector<bool>{false, false})) << "events never carry the mark";
        Choose(0);
        EXPECT_EQ(Date()->eventId, 2);
        // The buttons are used again from node to node, so a plain choice has to switch the marks
        // off itself.
        ASSERT_TRUE(PlayToChoice());
        EXPECT_EQ(Marks(2), (std::vector<bool>{false, false})) << "a plain choice clears them";
        Choose(0);
        ASSERT_TRUE(PlayToEnd());
    }
}

// The click event stands in for a tap on the first option. It must store the place as a tap would,
// which posId shows, and walk on with the drawn place name in the link, whose written text was
// "p".
TEST_F(SweetDateChoicesTest, TheFirstChoiceShortcutTakesTheFirstPlaceOffered) {
    WriteTable("DateEventTable", Event(1, 1, 11, 1, "0", 1, "e1") + "," + Event(2, 2, 12, 1, "0", 1, "e2"));
    Doc doc;
    doc.Block(Choice(0, "pos", {ToBlock(1, "p"), ToBlock(1, "p")}));
    doc.Block(Node(1).Aside(ToEnding(1, "完")));
    doc.Ending(1, 3);
    WriteDoc(43, doc);
    ASSERT_NE(OpenDate(43), nullptr);
    ASSERT_TRUE(PlayToChoice());
    const std::string first = Options().at(0);
    QEventSystem::SendEvent(GameSystemEvents::SimulationClick);
    world.StepFrames(1);
    EXPECT_EQ(Date()->posId, Date()->filterPosLst.at(0).posId);
    ASSERT_TRUE(PlayTo(first)) << "the player says the place, not the link's own text";
}

TEST_F(SweetDateChoicesTest, TheAnswerTakesTheRefusalPercentageOfTheLoveValue) {
    // 0 % below a love of 100, 100 % up to 200, and above every band the lowest band's 0 %.
    WriteTable("DateRefuseTable", R"({"id":1,"like":100,"refuse":0},{"id":2,"like":200,"refuse":100})");
    Doc doc;
    doc.Block(Node(0).Player({Hidden(1), Hidden(2)}));
    doc.Block(Node(1).Role(0, 1, ToEnding(1, "好")));
    doc.Block(Node(2).Role(0, 1, ToEnding(2, "不")));
    doc.Ending(1, 6);
    doc.Ending(2, 7);
    WriteDoc(42, doc);
    // Love 0 falls in the first band and gives ending 1, reported as 6; 150 falls in the second
    // and gives ending 2, reported as 7; 250 lies above both and gives 6 again. At 0 and 100
    // percent no draw can change the answer, so each of the five seeds must agree.
    for (auto [like, ending] : std::vector<std::pair<int, int>>{{0, 6}, {150, 7}, {250, 6}}) {
        for (std::uint32_t seed = 0; seed < 5; ++seed) {
            SCOPED_TRACE(::testing::Message() << like << " seed " << seed);
            Engine::Random::Seed(seed);
            SetLove(0, like);
            endings.clear();
            ASSERT_NE(OpenDate(42), nullptr);
            ASSERT_TRUE(PlayToEnd());
            EXPECT_EQ(endings, (std::vector<int>{ending}));
        }
    }
    EXPECT_NE(LogText().find("prob 100"), std::string::npos);
}

}  // namespace
}  // namespace Norvane
