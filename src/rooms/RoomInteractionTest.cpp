/*
 * Exercises what follows a tap on a room object: the request to the server, the chain of process
 * steps, and the rewards and unlocking at its end. Chain writes the step tables; Tap sets the
 * server's record, opens the room if needed, clicks the object and plays the dialogues that come
 * up. The ids collected in `dialogues` show which branch was taken, and StartInteraction tells
 * whether the room is still locked. Question, note and book screens wait until the test itself
 * closes them, and PlayUp then plays what comes next.
 */
#include "rooms/RoomPanelBase.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "player/RedPointModuleType.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "engine/ui/RawImage.h"
#include "rooms/NRoomNotePanel.h"
#include "rooms/NRoomPanel.h"
#include "rooms/ReadBookPanel.h"
#include "rooms/ShowImagePanel.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "rooms/QuestionAnswerPanel.h"
#include "rooms/RoomsTestSupport.h"
#include "ui/widgets/TableGroup.h"

#include <algorithm>
#include <cctype>

namespace Norvane {
namespace {

using namespace roomstest;

// A room with one object (id 5, or 802) and the chain tables of each case.
class RoomInteractionTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        // A fixed seed makes rolls repeatable. The steps in these cases use only 0 or 1000 as
        // prob, so they either fail or pass for sure.
        Engine::Random::Seed(11);
        AnswerUse(0, {Item(1, 2, 100), Item(2, 7, 3)});
    }
    // Steps: id, resType, prob, group; results: one per group, value and the two next steps.
    struct Step {
        int id, resType, prob;
        std::string value;
        int next1 = -1, next2 = -1;
    };
    // Each step gets a result group of its own, numbered like the step and holding one row. The
    // step {102, 1, 1000, "77", 103, 104} becomes process row 102 with group 102, whose value is
    // 77 and whose next steps are 103 and 104.
    void Chain(int firstProcess, const std::vector<Step>& steps, int object = 5) {
        WriteTable("RoomGoodsTable", R"({"id":)" + std::to_string(object) + R"(,"type":1,"character":1,"firstProcess":)" +
                                         std::to_string(firstProcess) + R"(,"stateCond":-1,"jumpTo":1})");
        std::string process, results;
        for (const Step& s : steps) {
            if (!process.empty()) process += ",", results += ",";
            process += R"({"id":)" + std::to_string(s.id) + R"(,"resType":)" + std::to_string(s.resType) +
                       R"(,"prob":)" + std::to_string(s.prob) + R"(,"resGroup":)" + std::to_string(s.id) + "}";
            results += R"({"id":)" + std::to_string(s.id) + R"(,"group":)" + std::to_string(s.id) + R"(,"value":")" +
                       s.value + R"(","nextId_1":)" + std::to_string(s.next1) + R"(,"nextId_2":)" +
                       std::to_string(s.next2) + R"(,"needRP":0,"minLv":1,"maxLv":99,"needCPState":-1,"needCP":0})";
        }
        WriteTable("RoomProcessTable", process);
        WriteTable("RoomProcessResTable", results);
        // Each dialogue step's dialogue ends at dialogueEnding.
        for (const Step& s : steps)
            if (s.resType == 1 && !s.value.empty() && std::isdigit(static_cast<unsigned char>(s.value[0])))
                WriteDialogue(std::stoi(s.value), dialogueEnding);
    }
    // Plays the dialogues that come up to their ends, noting them in `dialogues`.
    void PlayUp() {
        for (int id : PlayDialogues()) dialogues.push_back(id);
    }
    // The room objects and the panel are made only when they are missing, so later taps in a case
    // reuse them with a new record. Dialogues are played to their ends before it returns; other
    // screens stay up for the test to handle.
    PlayerRoomPanel* Tap(int stateData = 0, int object = 5, int state = 1) {
        HoldGoods({Goods(object, 1, state, stateData)});
        if (!PlayerDoor::Instance()) BuildRoom(1, {object});
        PlayerRoomPanel* room = UIMgr::GetPanel<PlayerRoomPanel>();
        if (!room) room = OpenRoom();
        // Makes objects built by an earlier tap refresh from the record just given.
        QEventSystem::SendEvent(GameSystemEvents::OnRoomItemDataUpdate, {});
        // Calls the handler directly, so the button's interactable flag plays no part, but the
        // check for a room screen on top still does.
        items.back()->OnButtonClick();
        Settled();
        world.StepFrames(2, 0.0);
        PlayUp();
        Settled();
        return room;
    }
    bool LoggedError(const std::string& text) const {
        // Looks through all captured lines, so a case that repeats a text has to clear the capture
        // first.
        for (const auto& line : Engine::Log::Captured())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
    static bool HasRewardToasts(const std::vector<std::string>& toasts) {
        // Exactly one toast for each reward: Item(1, 2, 100) from SetUp shows as item2(X100). A
        // second toast of the same kind fails the check as much as a missing one.
        return std::count(toasts.begin(), toasts.end(), "获得item2(X100)") == 1 &&
               std::count(toasts.begin(), toasts.end(), "获得item7(X3)") == 1;
    }
    std::vector<int> dialogues;
    // Must be set before Chain, which writes this ending into the dialogues of the type 1 steps.
    int dialogueEnding = 1;
};

TEST_F(RoomInteractionTest, ASureChainRunsEveryStepThenToastsTheRewardsAndUnlocks) {
    // Steps 100 and 101 lead on by nextId_1. Dialogue 77 ends with 1 and so goes to 103, which
    // plays 88 and has no next step; 99 sits on the branch not taken.
    Chain(100, {{100, 3, 1000, "", 101}, {101, 7, 1000, "2", 102}, {102, 1, 1000, "77", 103, 104},
                {103, 1, 1000, "88"}, {104, 1, 1000, "99"}});
    PlayerRoomPanel* room = Tap();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(server.CountOf(Protocol::PRoomeGoodsInteractive::Tag), 1u);
    EXPECT_EQ(dialogues, (std::vector<int>{77, 88})) << "ending 1 takes nextId_1";
    EXPECT_FALSE(room->StartInteraction());
    EXPECT_TRUE(HasRewardToasts(AllToasts()));
}

TEST_F(RoomInteractionTest, TheRecordsStateDataPicksTheFirstStepAndAnEndingOtherThanOneTakesTheSecondNext) {
    dialogueEnding = 2;
    Chain(100, {{100, 1, 1000, "10"}, {102, 1, 1000, "12", 103, 104}, {103, 1, 1000, "13"}, {104, 1, 1000, "14"}});
    // A state_data of 2 starts at step 100 + 2 = 102, so dialogue 10 is passed over. Ending 2 then
    // leads from 102 to 104, which plays 14.
    Tap(2);
    EXPECT_EQ(dialogues, (std::vector<int>{12, 14}));
    dialogues.clear();
    world.Step(1);
    // Adding -3 would give step 97, which has no row.
    Tap(-3);
    EXPECT_EQ(dialogues, (std::vector<int>{10})) << "a negative state_data starts at the first step";
}

TEST_F(RoomInteractionTest, ARollThatFailsEndsTheChainAtOnceWithTheRewards) {
    // With prob 0 the step never runs and dialogue 10 stays unplayed, yet the rewards from the
    // server's reply are still shown.
    Chain(100, {{100, 1, 0, "10"}});
    PlayerRoomPanel* room = Tap();
    EXPECT_TRUE(dialogues.empty());
    EXPECT_FALSE(room->StartInteraction());
    EXPECT_TRUE(HasRewardToasts(AllToasts()));
}

TEST_F(RoomInteractionTest, ValuesThatDoNotFitTheirTypeEndTheChainRegularlyWithAnErrorLine) {
    struct Case {
        int resType;
        std::string value;
    };
    // The pairs cover types 4, 12 and 0, a type 6 value whose part after the semicolon is no
    // number, and two malformed questions of type 8.
    for (const Case& c : {Case{4, "2115"}, Case{12, "1"}, Case{0, "1"}, Case{6, "5;x"}, Case{8, "q;3"},
                          Case{8, "q;3;1;a;b"}}) {
        // The expected line names step 100 in every round, so a line left from an earlier round
        // would let a later one pass.
        Engine::Log::ClearCaptured();
        Chain(100, {{100, c.resType, 1000, c.value}});
        PlayerRoomPanel* room = Tap();
        EXPECT_TRUE(LoggedError("RoomProcessRes config error 100")) << c.resType << " " << c.value;
        EXPECT_FALSE(room->StartInteraction()) << c.resType << " " << c.value;
        EXPECT_FALSE(PopWndManager::Instance()->paused()) << c.resType << " " << c.value;
        EXPECT_TRUE(HasRewardToasts(AllToasts())) << c.resType << " " << c.value;
        EXPECT_EQ(UIMgr::GetPanel<QuestionAnswerPanel>(), nullptr);
        // Time passes between rounds because toasts left over from this one would count again in
        // the next.
        world.Step(3);
    }
}

TEST_F(RoomInteractionTest, AMissingStepRowUnlocksAndResumesTheQueueWithoutToasts) {
    // The object starts at step 100 but only 101 has a row, so the first look-up already fails.
    // Unlike a failed roll or a bad value, this end shows no reward toasts.
    Chain(100, {{101, 3, 1000, ""}});
    PlayerRoomPanel* room = Tap();
    EXPECT_FALSE(room->StartInteraction());
    EXPECT_FALSE(PopWndManager::Instance()->paused());
    EXPECT_FALSE(HasRewardToasts(AllToasts()));
}

TEST_F(RoomInteractionTest, AFailedRequestUnlocksAndStillClearsTheBadgeOf802) {
    Chain(100, {{100, 3, 1000, ""}}, 802);
    // A reference into the shared red-point data, so the check after the tap sees whether the
    // local mark went away as well as the request to the server.
    auto& marks = common->redPoints.modules[static_cast<int>(RedPointModuleType::RoomItems)];
    marks->assign(1, 802);
    // Replaces the successful answer from SetUp with result 6.
    AnswerUse(6);
    PlayerRoomPanel* room = Tap(0, 802);
    EXPECT_FALSE(room->StartInteraction());
    EXPECT_TRUE(marks->empty());
    EXPECT_TRUE(ServerGot(Protocol::PCleanRedPoints::Tag, 1));
    EXPECT_FALSE(HasRewardToasts(AllToasts()));
}

TEST_F(RoomInteractionTest, TapsOnObjectsThatAreNotReadyOrWhileLockedOrAwayAskNothing) {
    Chain(100, {{100, 3, 1000, ""}});
    // State 0 is an object cooling down; the -1 further below is one not yet available. Each has
    // its own toast.
    Tap(0, 5, 0);
    EXPECT_EQ(AllToasts(), (std::vector<std::string>{"物品冷却中~"}));
    world.Step(3);
    Tap(0, 5, -1);
    const auto toasts = AllToasts();
    // Searches the list and does not compare it whole, so another toast still up does not matter.
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "这里有点令人在意..将来可能会知道是什么东西。"), toasts.end());
    EXPECT_EQ(server.CountOf(Protocol::PRoomeGoodsInteractive::Tag), 0u);

    PlayerRoomPanel* room = UIMgr::GetPanel<PlayerRoomPanel>();
    // Sets by hand the lock that a running interaction would hold.
    room->SetStartInteraction(true);
    Tap();
    EXPECT_EQ(server.CountOf(Protocol::PRoomeGoodsInteractive::Tag), 0u) << "locked";
    // Released first, so that only the away state can stop the next tap. The request count covers
    // the whole case and must still be 0 at the end.
    room->SetStartInteraction(false);
    PlayerRoomPanel::cp_state = 2;
    Tap();
    EXPECT_EQ(server.CountOf(Protocol::PRoomeGoodsInteractive::Tag), 0u) << "away";
}

TEST_F(RoomInteractionTest, AQuestionLeadsOnByTheAnswerAndANoteByItsClosing) {
    Chain(100, {{100, 8, 1000, "which?;2;2;one;two", 101, 102}, {101, 1, 1000, "11"}, {102, 9, 1000, "0", 103},
                {103, 1, 1000, "13"}});
    PlayerRoomPanel* room = Tap();
    auto* quiz = UIMgr::GetPanel<QuestionAnswerPanel>();
    ASSERT_NE(quiz, nullptr);
    EXPECT_TRUE(room->StartInteraction()) << "locked while the question is up";
    // Index 1 is the wrong answer here, so the chain goes to step 102, the note, and dialogue 11
    // never plays.
    quiz->OnAnswerClick(1);
    world.Step(2.5);
    EXPECT_EQ(UIMgr::GetPanel<QuestionAnswerPanel>(), nullptr);
    auto* note = UIMgr::GetPanel<NRoomNotePanel>();
    ASSERT_NE(note, nullptr) << "a wrong answer takes nextId_2";
    // Closing the note is what moves the chain on to step 103 and dialogue 13.
    note->OnBackBtnClick();
    world.StepFrames(2);
    PlayUp();
    EXPECT_EQ(dialogues, (std::vector<int>{13}));
    EXPECT_FALSE(room->StartInteraction());
}

TEST_F(RoomInteractionTest, ZoomCoverPictureAndBookStepsGoOnWhenTheirScreensAreDone) {
    testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Textures/Texture/8001.json",
                       R"({"width": 200, "height": 100})");
    // The path runs 100, 101, 103, 105: zoom with dialogue 50, picture 8001 with dialogue 60, the
    // book, then dialogue 5. Dialogues 2 and 4 lie on the second branches and must not play.
    Chain(100, {{100, 5, 1000, "50", 101, 102}, {101, 6, 1000, "60;8001", 103, 104}, {102, 1, 1000, "2"},
                {103, 2, 1000, "page text", 105}, {104, 1, 1000, "4"}, {105, 1, 1000, "5"}});
    // Chain writes dialogues for type 1 steps only, so those named inside other values need their
    // own.
    WriteDialogue(50);  // the zoom's and the picture's dialogues
    WriteDialogue(60);
    PlayerRoomPanel* room = Tap();
    world.Step(1);  // the zoom in and the dialogue
    PlayUp();       // ending 1, then the zoom back
    world.Step(1);
    EXPECT_EQ(dialogues, (std::vector<int>{50}));
    EXPECT_FALSE(PlayerDoor::Instance()->dragUI->zoomed());
    // The black cover at once, the picture 0.8 s later, the dialogue 0.8 s after that.
    EXPECT_NE(UIMgr::GetPanel<SpecialEffectPanel>(), nullptr);
    world.Step(1);
    auto* picture = UIMgr::GetPanel<ShowImagePanel>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->image()->texture().empty()) << "the picture named by its number";
    // Together with the second before it, at least 1.7 s have passed since the cover came up,
    // which is past the 1.6 s at which the dialogue starts.
    world.Step(0.7);
    PlayUp();
    EXPECT_EQ(dialogues, (std::vector<int>{50, 60}));
    world.Step(1.5);
    EXPECT_EQ(UIMgr::GetPanel<SpecialEffectPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<ShowImagePanel>(), nullptr);
    auto* book = UIMgr::GetPanel<ReadBookPanel>();
    ASSERT_NE(book, nullptr);
    // The book step holds the lock; finishing the book calls back into the chain, which goes on to
    // step 105.
    EXPECT_TRUE(room->StartInteraction());
    book->Finish();
    world.StepFrames(2);
    PlayUp();
    EXPECT_EQ(dialogues, (std::vector<int>{50, 60, 5}));
    EXPECT_FALSE(room->StartInteraction());
    EXPECT_TRUE(HasRewardToasts(AllToasts()));
}

TEST_F(RoomInteractionTest, TheTwinSkipsTheCoupleCondition) {
    // Written by hand because Chain fixes stateCond at -1, and this case needs the couple
    // condition 1.
    WriteTable("RoomGoodsTable", R"({"id":5,"type":1,"character":1,"firstProcess":100,"stateCond":1})");
    WriteTable("RoomProcessTable", R"({"id":100,"resType":3,"prob":1000,"resGroup":100})");
    WriteTable("RoomProcessResTable", R"({"id":100,"group":100,"nextId_1":-1,"nextId_2":-1,"minLv":1,"maxLv":99,"needCPState":-1})");
    HoldGoods({Goods(5, 1, 1)});
    BuildRoom(1, {5});
    auto data = std::make_shared<NRoomPanelData>();
    data->characterInfo = character;
    UIMgr::OpenPanel<NRoomPanel>(UILevel::Level1, data);
    world.StepFrames(1);
    QEventSystem::SendEvent(GameSystemEvents::OnRoomItemDataUpdate, {});
    items.back()->OnButtonClick();
    Settled();
    world.StepFrames(2, 0.0);
    EXPECT_EQ(server.CountOf(Protocol::PRoomeGoodsInteractive::Tag), 1u) << "not a couple, and still asked";
    EXPECT_TRUE(HasRewardToasts(AllToasts()));

    // The room screen itself keeps the condition.
    UIMgr::ClosePanel<NRoomPanel>();
    world.StepFrames(1);
    OpenRoom();
    items.back()->OnButtonClick();
    Settled();
    // Still the one request from the twin's tap: the same object and record got no further request
    // through the room screen.
    EXPECT_EQ(server.CountOf(Protocol::PRoomeGoodsInteractive::Tag), 1u);
}

}  // namespace
}  // namespace Norvane
