// The temple fair's hub: the opening dialogue once per record, the activity badges, the delayed
// doors that closing the hub cancels, the red point cleared on show
// and the badges re-read when an activity screen closes; and the help and tip pop-ups.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "festivals/temple/TempleConfirmPanel.h"
#include "festivals/temple/TempleHelpPanel.h"
#include "festivals/temple/TempleLaternPanel.h"
#include "festivals/temple/TemplePanel.h"
#include "festivals/temple/TempleRiddlePanel.h"
#include "festivals/temple/TempleSimpleTipPanel.h"
#include "festivals/temple/TempleTestSupport.h"
#include "navigation/OpenTempleFair.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using templetest::Record;

class TemplePanelTest : public templetest::TempleTest {
protected:
    // Opens the hub through the navigation port, as the game does, then steps a frame before
    // looking it up. The result is null if the hub did not open, so tests that depend on it assert
    // on it.
    TemplePanel* Hub() {
        Ports::Call(OpenTempleFair{});
        world.StepFrames(1);
        return UIMgr::GetPanel<TemplePanel>();
    }
    void CloseHub() {
        UIMgr::ClosePanel<TemplePanel>();
        world.StepFrames(1);
    }
};

TEST_F(TemplePanelTest, TheOpeningDialoguePlaysUntilSeenAndAgainForANewRecord) {
    // The test world has no dialogue files: the player opens, logs that it cannot play, and ends.
    auto played = [] {
        int n = 0;
        // Counts over the whole captured log, so the expected values below are running totals: 0,
        // then 1, still 1 after reopening, and 2 for the new record.
        for (const auto& line : Engine::Log::Captured())
            if (line.text.find("dialogue 7 cannot be played") != std::string::npos) ++n;
        return n;
    };
    // Neither 0 nor -1 passes the hub's "greater than zero" test, so these two openings must leave
    // the count at 0.
    for (int none : {0, -1}) {
        auto record = Record();
        record->set_first_spds_id(none);
        Give(record);
        ASSERT_NE(Hub(), nullptr);
        world.StepFrames(1);
        CloseHub();
    }
    EXPECT_EQ(played(), 0);
    auto record = Record();
    record->set_first_spds_id(7);
    Give(record);
    ASSERT_NE(Hub(), nullptr);
    // Gives the dialogue frames to open, fail and end; its ending callback is what writes the -1
    // checked below.
    world.StepFrames(2);
    EXPECT_EQ(played(), 1);
    EXPECT_EQ(Held()->first_spds_id(), -1) << "the ending marks it seen";
    CloseHub();
    ASSERT_NE(Hub(), nullptr);
    world.StepFrames(2);
    EXPECT_EQ(played(), 1) << "seen once";
    CloseHub();
    // Works as a new record only because the local one still carries 7 while the held one was set
    // to -1, so the two must be separate objects.
    Give(record);
    ASSERT_NE(Hub(), nullptr);
    world.StepFrames(2);
    EXPECT_EQ(played(), 2) << "a new record asks for it again";
}

TEST_F(TemplePanelTest, BadgesShowWhatIsLeftToDo) {
    struct Case {
        int count, consume, tickets, freePrayer;
        bool riddle, signature, latern;
    };
    // The first two cases sit on either side of the riddle limit: 1 try at a cost of 1 shows the
    // badge, 0 at a cost of 1 does not. The last has a try left, but 1 is below the cost of 2, so
    // only the free prayer shows.
    for (const Case& c : {Case{1, 1, 0, 0, true, false, false}, Case{0, 1, 0, 0, false, false, false},
                          Case{3, 2, 1, 1, true, true, true}, Case{1, 2, 0, 1, false, false, true}}) {
        auto record = Record();
        record->set_riddle_count(c.count);
        record->set_riddle_consume(c.consume);
        record->set_signin_ticket(c.tickets);
        record->set_is_free_lottery(c.freePrayer);
        Give(record);
        TemplePanel* hub = Hub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(Shown(hub->riddle_hint()), c.riddle) << c.count << "/" << c.consume;
        EXPECT_EQ(Shown(hub->signature_hint()), c.signature) << c.tickets;
        EXPECT_EQ(Shown(hub->latern_hint()), c.latern) << c.freePrayer;
        // The badges are read at opening, so each case needs a freshly opened hub.
        CloseHub();
    }
}

TEST_F(TemplePanelTest, ADoorOpensItsScreenAfterTheHubsLeaveUnlessTheHubClosesFirst) {
    Give(Record());
    TemplePanel* hub = Hub();
    hub->riddle()->Press();
    // At 0.2 s the 0.33 s delay is still running, so OnBack must cancel it; the further 1.0 s
    // would be ample for a surviving call to open the screen.
    world.Step(0.2);
    hub->OnBack();
    world.Step(1.0);
    EXPECT_EQ(UIMgr::GetPanel<TempleRiddlePanel>(), nullptr);

    hub = Hub();
    hub->riddle()->Press();
    world.Step(0.2);
    EXPECT_EQ(UIMgr::GetPanel<TempleRiddlePanel>(), nullptr);
    // Brings the total to 0.4 s, just past the delay, while the check before it at 0.2 s was still
    // too early.
    world.Step(0.2);
    EXPECT_NE(UIMgr::GetPanel<TempleRiddlePanel>(), nullptr);

    // The fortune-stick door opens its screen the same way.
    UIMgr::ClosePanel<TempleRiddlePanel>();
    world.StepFrames(1);
    // The same hub pointer is used again, since opening and closing an activity screen leaves the
    // hub itself open.
    hub->signature()->Press();
    world.Step(0.5);
    EXPECT_NE(UIMgr::GetPanel("TempleSignaturePanel"), nullptr);
}

TEST_F(TemplePanelTest, ShowingTheHubClearsTheEventsRedPoint) {
    Give(Record());
    // The hub clears the id found in the record when there is one, so this passes only if the test
    // record carries activity id 11001.
    Mark(RedPointModuleType::ActivityPoint, 11001);
    ASSERT_TRUE(Marked(RedPointModuleType::ActivityPoint, 11001));
    ASSERT_NE(Hub(), nullptr);
    EXPECT_FALSE(Marked(RedPointModuleType::ActivityPoint, 11001));
}

TEST_F(TemplePanelTest, ClosingAnActivityReReadsTheBadges) {
    auto record = Record();
    record->set_is_free_lottery(1);
    Give(record);
    TemplePanel* hub = Hub();
    ASSERT_TRUE(Shown(hub->latern_hint()));
    hub->latern()->Press();
    world.Step(0.4);
    TempleLaternPanel* prayer = UIMgr::GetPanel<TempleLaternPanel>();
    ASSERT_NE(prayer, nullptr);
    // Replaces the record while the prayer screen is open, leaving the hub's badge out of date
    // until that screen closes.
    Give(Record());  // the free prayer is used
    EXPECT_TRUE(Shown(hub->latern_hint())) << "the hub does not follow the pushes";
    prayer->cover()->Press();
    // Leaves time for the prayer screen to finish closing, which calls the hub's HideSubPanel and
    // so reads the new record.
    world.Step(1.0);
    EXPECT_EQ(UIMgr::GetPanel<TempleLaternPanel>(), nullptr);
    EXPECT_FALSE(Shown(hub->latern_hint()));
}

TEST_F(TemplePanelTest, HelpButtonsOpenTheirOwnTextsAndTheTipShowsTitleAndContent) {
    Give(Record());
    TemplePanel* hub = Hub();
    hub->help()->Press();
    world.StepFrames(1);
    TempleHelpPanel* help = UIMgr::GetPanel<TempleHelpPanel>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->docId(), 1750);
    help->cover()->Press();
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<TempleHelpPanel>(), nullptr);

    TempleRiddlePanel* riddles = OpenScreen<TempleRiddlePanel>();
    // Both buttons sit on the riddle screen but open the same pop-up with different documents, so
    // the pop-up is closed between rounds to make each docId come from a fresh opening.
    for (auto [button, doc] : {std::pair{riddles->help(), 1751}, std::pair{riddles->riddle_bg(), 1756}}) {
        button->Press();
        world.StepFrames(1);
        ASSERT_NE(UIMgr::GetPanel<TempleHelpPanel>(), nullptr);
        EXPECT_EQ(UIMgr::GetPanel<TempleHelpPanel>()->docId(), doc);
        UIMgr::ClosePanel<TempleHelpPanel>();
        world.StepFrames(1);
    }

    TempleSimpleTipPanel::Open("", "content");
    world.StepFrames(1);
    TempleSimpleTipPanel* tip = UIMgr::GetPanel<TempleSimpleTipPanel>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->title()->text(), "");
    EXPECT_EQ(tip->tips()->text(), "content");
    tip->cover()->Press();
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<TempleSimpleTipPanel>(), nullptr);
}

TEST_F(TemplePanelTest, FrameworkMessagesAreLoggedAsNotImplementedAndTheConfirmationOpens) {
    Give(Record());
    TemplePanel* hub = Hub();
    ASSERT_NE(hub, nullptr);
    // Empties the log so that the last line can only come from what follows. The null message is
    // fine here because ProcessMsg uses just the event id.
    Engine::Log::Captured().clear();
    hub->ProcessMsg(3001, nullptr);
    ASSERT_FALSE(Engine::Log::Captured().empty());
    EXPECT_EQ(Engine::Log::Captured().back().text, "[ TemplePanel:]ProcessMsg 3001 is not implemented");
    auto* confirm = OpenScreen<TempleConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->oK(), nullptr);
}

}  // namespace
}  // namespace Norvane
