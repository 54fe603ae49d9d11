// The date player's walk and booking: the chosen day, hour and event are booked at ending 1 and
// the play finishes when the reply comes, whatever it says; other endings book nothing; the call
// screen; the nickname in lines and backlog; a link to nowhere and a broken choice end the play.
#include "dating/DatingTestSupport.h"

#include "core/time/TimeManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/Application.h"
#include "story/spd/SPDialogCharType.h"
#include "tables/ConstDataModel.h"
#include "tables/SPDialogueModel.h"

#include <algorithm>

namespace Norvane {
namespace {

using namespace datetest;

// The trailing false hides the link. A player node whose links are all hidden offers no buttons
// and is taken as the character's answer, so node 4 below is built from two of these.
Link HiddenToBlock(int block) { return Link{block, -1, -1, "", false}; }

// Hour (10 or 14), place, event, the answer (accepted: ending 1, refused: ending 2).
Doc Invitation() {
    Doc doc;
    doc.bg = "";
    // %name stands for the player's nickname; the first test checks that neither the shown line
    // nor the backlog keeps the raw mark.
    doc.Block(Node(0).Role(0, 1, ToBlock(1, "%name，明天有空吗？")));
    Node hour = Node(1).Player({ToBlock(2, "上午"), ToBlock(2, "下午")});
    // Pieces pair with the links by position: option 0 means 10 o'clock, option 1 means 14. Both
    // links lead to block 2, so the hour is carried by this string alone and not by the route
    // through the document.
    hour.extraData = "time_10;time_14";
    doc.Block(hour);
    // Three links give room for up to three drawn places. Their texts are overwritten with place
    // names, and links without a place are hidden, so "p" must not appear on a button.
    Node place = Node(2).Player({ToBlock(3, "p"), ToBlock(3, "p"), ToBlock(3, "p")});
    place.extraData = "pos";
    doc.Block(place);
    Node event = Node(3).Player({ToBlock(4, "e"), ToBlock(4, "e"), ToBlock(4, "e")});
    event.extraData = "event";
    doc.Block(event);
    // The order is the rule here: link 0 is the accepted branch (block 5), link 1 the refused one
    // (block 6).
    doc.Block(Node(4).Player({HiddenToBlock(5), HiddenToBlock(6)}));
    doc.Block(Node(5).Role(0, 1, ToEnding(1, "说定了")));
    doc.Block(Node(6).Role(0, 1, ToEnding(2, "改天吧")));
    // The first number is the ending node that links point to, the second the ending reported to
    // the callback; the stage tests use Ending(1, 3) and receive 3.
    doc.Ending(1, 1);
    doc.Ending(2, 2);
    return doc;
}

class SweetDatePanelTest : public DatingTest {
protected:
    void SetUp() override {
        DatingTest::SetUp();
        // The two events share neither hour nor place: choosing 14 leaves only place 11 and event
        // 31, choosing 10 only place 12 and event 32. The draws therefore have a single outcome
        // and the tests can name it.
        WriteTable("DateEventTable", Event(31, 801, 11, 1, "14", 1, "散步") + "," + Event(32, 802, 12, 1, "10", 1, "看书"));
        WriteTable("SPDialogueTable", Row(9, false));
        WriteDoc(9, Invitation());
    }
};

TEST_F(SweetDatePanelTest, EndingOneBooksTheChosenHourAndEventAndFinishesOnTheReplyWhateverItSays) {
    // 12 stands for any reply that is not a success; the ending must come back as 1 in both
    // rounds.
    for (int result : {0, 12}) {
        SCOPED_TRACE(result);
        bookingResult = result;
        // Endings are cleared for each round but bookings are not, which is why the expected
        // number of bookings below is 1 in the first round and 2 in the second.
        endings.clear();
        ASSERT_NE(OpenDate(9), nullptr);
        ASSERT_TRUE(PlayToChoice());
        EXPECT_NE(DateLine().find(kNickname), std::string::npos) << DateLine();
        EXPECT_EQ(Options(), (std::vector<std::string>{"上午", "下午"})) << "the hours keep their own texts";
        Choose(1);
        EXPECT_EQ(Date()->timing, 14);
        ASSERT_TRUE(PlayToChoice());
        EXPECT_EQ(Options(), (std::vector<std::string>{"公园"})) << "one place at 14; the other buttons hidden";
        Choose(0);
        EXPECT_EQ(Date()->posId, 11);
        ASSERT_TRUE(PlayTo("公园")) << "the pick is the player's line";
        ASSERT_TRUE(PlayToChoice());
        EXPECT_EQ(Options(), (std::vector<std::string>{"散步"}));
        Choose(0);
        EXPECT_EQ(Date()->eventId, 31);
        ASSERT_TRUE(PlayTo("说定了"));
        const auto& logs = Date()->chatLogs;
        ASSERT_FALSE(logs.empty());
        EXPECT_NE(logs.front().content.find(kNickname), std::string::npos) << "the backlog names the player too";
        EXPECT_EQ(logs.front().content.find("%name"), std::string::npos);
        // This tap leaves the last line and reaches ending 1, which sends the booking. The
        // callback waits for the reply, so the test pumps until an ending arrives instead of
        // checking at once.
        Date()->OnNextTipsClick();
        ASSERT_TRUE(PumpUntil([&] { return !endings.empty(); }));
        EXPECT_EQ(endings, (std::vector<int>{1}));
        ASSERT_EQ(Bookings().size(), result == 0 ? 1u : 2u);
        const auto booking = Bookings().back();
        EXPECT_EQ(booking->chr(), kChr);
        EXPECT_EQ(booking->event_data_id(), 31);
        EXPECT_EQ(booking->event_time(), TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(2027, 1, 5, 14)));
        // The literal pins the calendar independently of the conversion above: midnight of that
        // day is 1799078400, and 14 * 3600 = 50400 more gives 1799128800.
        EXPECT_EQ(booking->event_time(), 1799128800);
        // One more second gives a second callback the time to show up before the count is checked.
        world.Step(1);
        EXPECT_EQ(endings.size(), 1u) << "called back once";
        EXPECT_EQ(Date(), nullptr);
    }
}

TEST_F(SweetDatePanelTest, TapsWhileTheHourChoiceIsUpNeitherEndNorBook) {
    ASSERT_NE(OpenDate(9), nullptr);
    ASSERT_TRUE(PlayToChoice());
    for (int i = 0; i < 3; ++i) {
        // The panel is fetched again before each tap, because a tap that wrongly ended the play
        // would leave an old pointer dangling.
        if (SweetDatePanel* p = Date()) p->OnNextTipsClick();
        if (SweetDatePanel* p = Date()) p->OnContentBtnClick();
        world.Step(0.5);
        ASSERT_NE(Date(), nullptr) << LogText();
    }
    EXPECT_TRUE(endings.empty());
    EXPECT_TRUE(Bookings().empty());
    EXPECT_EQ(Options(), (std::vector<std::string>{"上午", "下午"}));
    // The choice must still work after the taps, not merely still be on screen.
    Choose(0);
    EXPECT_EQ(Date()->timing, 10);
}

TEST_F(SweetDatePanelTest, APlayerClosedWhileItsBookingIsOutStillCallsItsEndingBackOnce) {
    Doc doc;
    doc.Block(Node(0).Role(0, 1, ToEnding(1, "明天见")));
    doc.Ending(1, 1);
    WriteDoc(10, doc);
    // Replies are held before the play starts, so the booking is certain to be unanswered when the
    // panel is closed.
    server.HoldReplies(Protocol::PDateEvent::Tag);
    ASSERT_NE(OpenDate(10), nullptr);
    ASSERT_TRUE(PlayTo("明天见"));
    Date()->OnNextTipsClick();
    ASSERT_TRUE(PumpUntil([&] { return Bookings().size() == 1; }));
    // From here on no panel exists, so the reply handler has to reach the ending callback without
    // it.
    Date()->CloseSelf(false);
    world.StepFrames(2);
    ASSERT_EQ(Date(), nullptr);
    EXPECT_TRUE(endings.empty()) << "the booking has not been answered";
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([&] { return !endings.empty(); }));
    world.Step(1);
    EXPECT_EQ(endings, (std::vector<int>{1}));
}

TEST_F(SweetDatePanelTest, WithoutHourAndEventChoicesTheDayIsBookedAtMidnightForEventZero) {
    Doc doc;
    doc.Block(Node(0).Role(0, 1, ToEnding(1, "明天见")));
    doc.Ending(1, 1);
    WriteDoc(10, doc);
    ASSERT_NE(OpenDate(10), nullptr);
    ASSERT_TRUE(PlayToEnd());
    ASSERT_EQ(Bookings().size(), 1u);
    EXPECT_EQ(Bookings()[0]->event_data_id(), 0);
    // The hour and event were never chosen and keep their initial 0. The value is 16:00 UTC on 4
    // January 2027, which is 00:00 on 5 January at UTC+8.
    EXPECT_EQ(Bookings()[0]->event_time(), 1799078400) << "00:00 of the day on the server's calendar";
}

TEST_F(SweetDatePanelTest, OtherEndingsAndTheBackButtonBookNothing) {
    // A refusal percentage of 100 takes the chance out of the answer node: it follows link 1 to
    // block 6 and so to ending 2.
    WriteTable("DateRefuseTable", R"({"id":1,"like":100,"refuse":100})");
    ASSERT_NE(OpenDate(9), nullptr);
    ASSERT_TRUE(PlayToChoice());
    Choose(0);
    ASSERT_TRUE(PlayToChoice());
    Choose(0);
    ASSERT_TRUE(PlayToChoice());
    Choose(0);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(endings, (std::vector<int>{2})) << "refused";
    EXPECT_TRUE(Bookings().empty());

    auto data = std::make_shared<SweetDatePanelData>();
    data->m_SPDialogMsgBody.Id = 9;
    data->chrId = kChr;
    // The data is built by hand here because this play needs the back button enabled.
    data->showBack = true;
    data->EndingCallback = [this](int e) { endings.push_back(e); };
    ASSERT_NE(UIMgr::OpenPanel<SweetDatePanel>(UILevel::Level2, data, false), nullptr);
    ASSERT_TRUE(PlayToChoice());
    Date()->OnBack();
    world.StepFrames(2);
    // The list still holds the 2 of the refused play; leaving by the back button adds 0.
    EXPECT_EQ(endings, (std::vector<int>{2, 0}));
    EXPECT_TRUE(Bookings().empty());
}

TEST_F(SweetDatePanelTest, TheCallScreenShowsTheCharacterThenHandsOverToTheCall) {
    WriteTable("CharacterTable", R"({"id":1,"type":1,"name":"沈川","skeleton":"01T","initParts":""})");
    // 3001 is kCallPictureBase (3000) plus character 1, the icon whose picture the calling layer
    // shows.
    WriteTable("TexIconTable", R"({"id":3001,"picName":"call_1"})");
    Write("Textures/Texture/Character/call_1.json", R"({"width": 64, "height": 64})");
    SweetDatePanel* panel = OpenDate(9);
    ASSERT_NE(panel, nullptr);
    Engine::CanvasGroup* calling = panel->doCallRoot().Get();
    Engine::CanvasGroup* inCall = panel->callingRoot().Get();
    ASSERT_TRUE(calling && inCall);
    EXPECT_EQ(Engine::Find<Engine::Text>(calling->gameObject(), "name")->text(), "沈川");
    EXPECT_NE(Engine::Find<Engine::RawImage>(calling->gameObject(), "role")->texture().find("call_1"), std::string::npos);
    // Only the layer that is up may take taps; the check is reversed after the handover.
    EXPECT_TRUE(calling->blocksRaycasts());
    EXPECT_FALSE(inCall->blocksRaycasts());
    // 0.35 s is just past the 0.3 s fade and well short of the two-second hold, so the first layer
    // is full and the second still invisible.
    world.Step(0.35);
    EXPECT_FLOAT_EQ(calling->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(inCall->alpha(), 0.0f);
    // The total is now 2.7 s, past fade, hold and second fade together (0.3 + 2.0 + 0.3 = 2.6).
    world.Step(2.35);
    EXPECT_FLOAT_EQ(calling->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(inCall->alpha(), 1.0f);
    EXPECT_FALSE(calling->blocksRaycasts());
    EXPECT_TRUE(inCall->blocksRaycasts());
}

TEST_F(SweetDatePanelTest, AnInvitationThatCannotGoOnEndsWithZeroAndBooksNothing) {
    struct Case {
        const char* what;
        Doc doc;
        const char* logged;
    };
    Doc nowhere;
    // All three target slots are -1, so the link names no block, extra node or ending.
    nowhere.Block(Node(0).Role(0, 1, Link{-1, -1, -1, "然后呢"}));
    Doc noPlace;
    Node p = Node(0).Player({ToBlock(1, "p"), ToBlock(1, "p")});
    // No hour is chosen before this node, so timing is still 0, and the table has dates only at 10
    // and 14.
    p.extraData = "pos";
    noPlace.Block(p);
    noPlace.Block(Node(1).Aside(ToEnding(1, "x")));
    noPlace.Ending(1, 1);
    Doc tooMany;
    tooMany.Block(Node(0).Player({ToEnding(1, "a"), ToEnding(1, "b"), ToEnding(1, "c"), ToEnding(1, "d")}));
    tooMany.Ending(1, 1);
    Doc shortPiece;
    Node h = Node(0).Player({ToEnding(1, "a"), ToEnding(1, "b")});
    // The first piece ends where its value should begin, while the second is well formed: one bad
    // piece is enough to end the play.
    h.extraData = "time;time_14";
    shortPiece.Block(h);
    shortPiece.Ending(1, 1);
    Doc fewPieces;
    Node f = Node(0).Player({ToEnding(1, "a"), ToEnding(1, "b")});
    f.extraData = "time_10";
    fewPieces.Block(f);
    fewPieces.Ending(1, 1);
    Doc oneAnswer;
    // An answer needs both an accepted and a refused link; with one of them missing the node is a
    // fault even though its target exists.
    oneAnswer.Block(Node(0).Player({HiddenToBlock(1)}));
    oneAnswer.Block(Node(1).Aside(ToEnding(1, "x")));
    oneAnswer.Ending(1, 1);
    const Case cases[] = {
        {"a link without any target", nowhere, "a link leads nowhere"},
        {"a place choice with no place at the hour", noPlace, "no place has a date at hour 0"},
        {"more choices than buttons", tooMany, "4 choices for 3 buttons"},
        {"an hour piece without a value", shortPiece, "holds no value"},
        {"fewer hours than links", fewPieces, "2 links and 1 values"},
        {"an answer node with one link", oneAnswer, "has 1 links, not two"},
    };
    // The cases use documents 21 to 26. Five of them contain an ending 1 that would book if play
    // went on, so the empty booking list after the loop shows that each stopped at its fault.
    int id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        endings.clear();
        WriteDoc(++id, c.doc);
        ASSERT_NE(OpenDate(id), nullptr);
        ASSERT_TRUE(PlayToEnd());
        EXPECT_EQ(endings, (std::vector<int>{0}));
        EXPECT_NE(LogText().find(c.logged), std::string::npos) << LogText();
    }
    EXPECT_TRUE(Bookings().empty());
}

TEST_F(SweetDatePanelTest, StaticLinesNeedThreeTapsThenCallBackWithOneATenthLater) {
    auto data = std::make_shared<SweetDatePanelData>();
    data->chrId = kChr;
    data->staticDialogName = "沈川";
    data->staticDialog = std::deque<std::string>{"一", "二", "三"};
    data->EndingCallback = [this](int e) { endings.push_back(e); };
    ASSERT_NE(UIMgr::OpenPanel<SweetDatePanel>(UILevel::Level2, data, false), nullptr);
    for (const char* line : {"一", "二", "三"}) {
        // Waiting for isShowComplete makes sure the line is fully typed, so the one tap that
        // follows moves on to the next line.
        ASSERT_TRUE(world.StepUntil([&] { return Date() && DateLine() == line && Date()->isShowComplete; }, 5)) << line;
        EXPECT_TRUE(endings.empty());
        Date()->OnNextTipsClick();
    }
    // The panel goes first and the callback follows a tenth of a second later. Static lines report
    // 1 as well, yet book nothing.
    ASSERT_TRUE(world.StepUntil([&] { return Date() == nullptr; }, 1));
    EXPECT_TRUE(endings.empty());
    world.Step(0.1);
    EXPECT_EQ(endings, (std::vector<int>{1}));
    EXPECT_TRUE(Bookings().empty());
}

TEST_F(SweetDatePanelTest, TheShippedInvitationsOfferAnHourAPlaceAnEventAndAnAnswer) {
    // Switches from the tables written by the fixture to the real content, which the rest of this
    // test reads.
    Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    for (int chr = 1; chr <= 4; ++chr) {
        // Characters 1 to 4 use the constants 7008 to 7011.
        const int id = ConstDataModel::Instance().GetIntById(SweetDatePanelData::kInvitationConstBase + chr);
        ASSERT_GT(id, 0) << chr;
        ASSERT_NE(SPDialogueModel::Instance().GetSPDialogueById(id), nullptr) << id;
        SPDialogProxy spd;
        spd.LoadData(id);
        ASSERT_TRUE(spd.HasDocument()) << id;
        std::vector<std::string> kinds;
        for (const auto& node : spd.SData().BlockNodes) {
            if (node.CharType() != SPDialogCharType::PLAYER) continue;
            // The kind is the text before the first underscore: "time_10;time_14" gives "time".
            // "pos" has none, so find returns npos and substr keeps the whole string.
            kinds.push_back(node.VisibleLinks().empty() ? "answer" : node.extraData.substr(0, node.extraData.find('_')));
            if (node.VisibleLinks().empty()) EXPECT_EQ(node.linkPort.size(), 2u) << id;
            else EXPECT_LE(node.linkPort.size(), 3u) << id;
        }
        EXPECT_EQ(kinds, (std::vector<std::string>{"time", "pos", "event", "answer"})) << id;
        std::vector<int> indexes;
        for (const auto& e : spd.SData().EndingNodes) indexes.push_back(e.index);
        // Without an ending of index 1 an invitation could be played through but never book a
        // date.
        EXPECT_NE(std::find(indexes.begin(), indexes.end(), 1), indexes.end()) << id;
    }
}

}  // namespace
}  // namespace Norvane
