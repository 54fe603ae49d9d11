/*
 * Opens the room screen and the quiz, book and note panels, drives them through their click
 * handlers, events and stepped time, and checks texts, active flags, callbacks and which panels
 * are open. A room test first sets up tables, records and character states, then calls BuildRoom
 * for the door and OpenRoom for the screen. The other panels are opened through UIMgr with a data
 * object whose callback reports the outcome. StartInteraction serves as the test for a locked
 * room: it returns true while a greeting or a guide step holds it.
 */
#include "rooms/PlayerRoomPanel.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "dating/gifts/GivingPresentsPanel.h"
#include "engine/Finder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Image.h"
#include "rooms/ChrReadBook.h"
#include "tables/GuideActionModel.h"
#include "rooms/NRoomNotePanel.h"
#include "rooms/QuestionAnswer.h"
#include "rooms/QuestionAnswerPanel.h"
#include "rooms/ReadBookPanel.h"
#include "rooms/RoomItem.h"
#include "rooms/RoomsTestSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/SpecialEffectPanel.h"
#include "ui/widgets/CommonTopBarInfo.h"

namespace Norvane {
namespace {

using namespace roomstest;

class RoomScreensTest : public RoomsTest {
protected:
    void SetUp() override {
        RoomsTest::SetUp();
        // The note about the absent character is built from this name.
        WriteTable("CharacterTable", R"({"id":1,"name":"沈川"})");
    }
    // Rows that are missing, hidden or without a record are skipped, so the result is what the
    // player sees, from the first row on.
    std::vector<int> BarIds(PlayerRoomPanel* room) {
        std::vector<int> ids;
        for (int i = 0; i < PlayerRoomPanel::kBarRows; ++i)
            if (RoomItem* row = room->roomItem(i); row && row->gameObject()->activeSelf() && row->record())
                ids.push_back(row->record()->id());
        return ids;
    }
};

TEST_F(RoomScreensTest, TheBarShowsTheFiveLowestUsableObjects) {
    WriteTable("RoomGoodsTable", R"({"id":1,"type":1,"stateCond":-1},{"id":2,"type":1,"stateCond":-1},
        {"id":3,"type":1,"stateCond":-1},{"id":4,"type":1,"stateCond":-1},{"id":5,"type":1,"stateCond":-1},
        {"id":6,"type":1,"stateCond":-1},{"id":7,"type":2,"stateCond":-1},{"id":8,"type":1,"character":1,"stateCond":1})");
    // The records are held out of order to show that the bar sorts by id. Six objects qualify and
    // five fit, so 6 drops out; 7 is of type 2, 8 needs a couple, and 9 belongs to another
    // character.
    HoldGoods({Goods(6, 1, 1), Goods(4, 1, 1), Goods(2, 1, 1), Goods(7, 1, 1), Goods(8, 1, 1), Goods(5, 1, 1),
               Goods(3, 1, 1), Goods(1, 1, 1), Goods(9, 2, 1)});
    BuildRoom(3);
    PlayerRoomPanel* room = OpenRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(BarIds(room), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(room->roomItem(0)->ready());
    EXPECT_TRUE(PlayerDoor::Instance()->Character->activeSelf());
}

TEST_F(RoomScreensTest, ACoolingObjectCountsDownEverySecondBetweenHeartbeats) {
    WriteTable("RoomGoodsTable", R"({"id":1,"type":1,"stateCond":-1})");
    const std::int64_t now = 1767000000;
    // Ties the server time to the local clock once; from here on the countdown has to advance by
    // the local clock alone.
    TimeManager::SetServerTime(now, Engine::Time::realtimeSinceStartup());  // the last heartbeat
    auto cooling = Goods(1, 1, 0);
    // A hundred seconds ahead, which reads as 00:01:40. The field has 32 bits, and this value
    // still fits.
    cooling->set_next_time(static_cast<std::int32_t>(now + 100));
    HoldGoods({cooling});
    BuildRoom(1);
    PlayerRoomPanel* room = OpenRoom();
    ASSERT_NE(room, nullptr);
    Engine::Text* left = Engine::Find<Engine::Text>(room->roomItem(0)->gameObject(), "tips/desc");
    EXPECT_EQ(left->text(), "00:01:40");
    // Just past the third second, so the check does not sit on the edge of a tick: 100 - 3 leaves
    // 97 seconds, or 00:01:37.
    world.Step(3.05);
    EXPECT_EQ(left->text(), "00:01:37") << "no heartbeat came in between";
}

TEST_F(RoomScreensTest, AnAwayCharacterLeavesAnEmptyBarTheNoteAndNoTaps) {
    WriteTable("RoomGoodsTable", R"({"id":1,"type":1,"stateCond":-1,"firstProcess":1})");
    // The record is ready and its object has no condition, so the empty bar below comes from the
    // away event alone.
    HoldGoods({Goods(1, 1, 1)});
    BuildRoom(1, {1});
    PlayerEnterRoomEvent away;
    away.event_type = PlayerEnterRoomEvent::kCharacterAway;
    PlayerRoomPanel* room = OpenRoom(away);
    EXPECT_EQ(PlayerRoomPanel::cp_state, 2);
    EXPECT_FALSE(PlayerDoor::Instance()->Character->activeSelf());
    EXPECT_TRUE(BarIds(room).empty());
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(room->leaveTipsRoot()->activeSelf()) << "the note waits for the box";
    box->OnOK();
    world.StepFrames(2);
    EXPECT_TRUE(room->leaveTipsRoot()->activeSelf());
    EXPECT_EQ(Engine::Find<Engine::Text>(room->leaveTipsRoot(), "leaveTips")->text(), "沈川现在不在房间");
    items[0]->OnButtonClick();
    // Lets the world run before counting, so that a request sent by the click would have reached
    // the server.
    Settled();
    EXPECT_EQ(server.CountOf(Protocol::PRoomeGoodsInteractive::Tag), 0u);
    // A dialogue closing does not bring the figure back while the character is away.
    QEventSystem::SendEvent(GameSystemEvents::OnRoomChatTrigger, {false});
    EXPECT_FALSE(PlayerDoor::Instance()->Character->activeSelf());
}

TEST_F(RoomScreensTest, TheGreetingLocksTheRoomThroughTheLinesAndTheGiftScreen) {
    WriteTable("SentenceDocTable", R"({"id":1,"chr":1,"type":1,"sentence":"x","needRpMin":0,"needCpState":-1,"needTime":""})");
    BuildRoom(1);
    PlayerRoomPanel* room = OpenRoom();
    QEventSystem::SendEvent(GameSystemEvents::OnCharacterTrigger, {});
    // Asked before any frame has run: the lock has to be set by the event itself, or a tap during
    // the zoom would get through.
    EXPECT_TRUE(room->StartInteraction());
    world.Step(1);  // the zoom onto the spot and the greeting
    ASSERT_EQ(shownDialogues.size(), 1u);
    EXPECT_EQ(shownDialogues[0].id, -1) << "the greeting's static lines";
    EXPECT_EQ(shownDialogues[0].lines, (std::vector<std::string>{""})) << "no fitting text: one empty line";
    ASSERT_NE(Dialogue(), nullptr) << "the greeting is up";
    room->OnBackBtnClick();
    // Two frames in which a leaving screen or its fade would have shown up.
    world.StepFrames(2);
    EXPECT_NE(UIMgr::GetPanel<PlayerRoomPanel>(), nullptr) << "back is ignored during the greeting";
    EXPECT_EQ(UIMgr::GetPanel<SpecialEffectPanel>(), nullptr) << "no leaving fade";
    ASSERT_EQ(PlayDialogue(), -1);
    world.Step(0.2);  // static lines hand over a tenth of a second after closing
    auto* gifts = UIMgr::GetPanel<GivingPresentsPanel>();
    ASSERT_NE(gifts, nullptr) << "the dating feature's gift screen follows the greeting";
    EXPECT_EQ(gifts->chrId(), 1);
    // The lock has to carry over from the dialogue to the gift screen without a gap, although the
    // dialogue has already closed.
    EXPECT_TRUE(room->StartInteraction()) << "still locked while the gift screen is open";
    gifts->OnbackBtnClick();
    // Closing the gift screen is not the end of the greeting; the lock is checked once the camera
    // has had time to return.
    world.Step(1);  // the zoom back
    EXPECT_FALSE(room->StartInteraction());
    EXPECT_TRUE(room->chrChating == false);
}

TEST_F(RoomScreensTest, ClosedCharacterButtonsAnswerWithTheirMessagesAndPanningNeedsAButton) {
    // The value -1 marks a feature as closed. All three are set before the screen opens.
    character->set_camera_state(-1);
    character->set_clock_rings_state(-1);
    character->set_whisper_state(-1);
    BuildRoom(1);
    PlayerRoomPanel* room = OpenRoom();
    // Popups are held back so that the three messages can be read together afterwards, in the
    // order of the clicks.
    PopWndManager::Instance()->PausePop(true);
    room->OnCameraBtnClick();
    room->OnClockBtnClick();
    room->OnWhisperBtnClick();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 7516", "闹钟暂未开启", "低语暂未开启"}));

    // The room has one button, at index 0. The door gives no callback for an index without a
    // button, so a mask raised for 3 could wait for an end that never comes.
    room->MoveCamera(3);
    EXPECT_FALSE(room->blackMask()->gameObject()->activeSelf()) << "no such button: the mask stays off";
    room->MoveCamera(0);
    EXPECT_TRUE(room->blackMask()->gameObject()->activeSelf());
    world.Step(1);
    EXPECT_FALSE(room->blackMask()->gameObject()->activeSelf());
}

TEST_F(RoomScreensTest, AWrongPickMarksOnlyThePickedOptionAndFadesTheRest) {
    auto data = std::make_shared<QuestionAnswerPanelData>();
    data->question = "q";
    data->answers = {"a", "b", "c"};
    // Answers count from 1 while option() counts from 0: the right answer 2 is "b", shown by
    // option(1), and the click on 3 below picks option(2).
    data->answer = 2;
    std::vector<bool> answers;
    data->callback = [&](bool right) { answers.push_back(right); };
    UIMgr::OpenPanel<QuestionAnswerPanel>(UILevel::Level2, data);
    auto* quiz = UIMgr::GetPanel<QuestionAnswerPanel>();
    ASSERT_NE(quiz, nullptr);
    EXPECT_FALSE(quiz->option(3)->gameObject()->activeSelf()) << "three options: the fourth view is hidden";
    quiz->OnAnswerClick(3);
    // This would be the right answer, so if the second click counted, the callback would get true
    // or run twice.
    quiz->OnAnswerClick(2);  // during the pause: nothing
    // After one second the marks and the fade are in place but the panel is still open; the
    // callback and the closing come within the further 1.5 seconds.
    world.Step(1);
    QuestionAnswer* picked = quiz->option(2);
    EXPECT_TRUE(picked->falseflag->gameObject()->activeSelf());
    EXPECT_FALSE(picked->trueflag->gameObject()->activeSelf());
    EXPECT_FALSE(quiz->option(1)->trueflag->gameObject()->activeSelf()) << "the right option is not revealed";
    // The right option fades like the other wrong one, so the player does not learn the answer
    // from what remains.
    EXPECT_FLOAT_EQ(quiz->option(1)->canvasGroup->alpha(), 0);
    EXPECT_FLOAT_EQ(quiz->option(0)->canvasGroup->alpha(), 0);
    EXPECT_FLOAT_EQ(picked->canvasGroup->alpha(), 1);
    world.Step(1.5);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(UIMgr::GetPanel<QuestionAnswerPanel>(), nullptr);
}

TEST_F(RoomScreensTest, ABookAsksBeforeItClosesAndARoomOutsideTheFourReadsTheFirstBook) {
    auto data = std::make_shared<ReadBookPanelData>();
    // No book belongs to character 8, so the first one is used; character 2 in the next test gets
    // book(1).
    data->chrId = 8;
    data->content = "page";
    int finished = 0;
    data->callback = [&] { ++finished; };
    UIMgr::OpenPanel<ReadBookPanel>(UILevel::Level1, data);
    auto* book = UIMgr::GetPanel<ReadBookPanel>();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(book->book(0)->gameObject()->activeSelf());
    EXPECT_EQ(book->book(0)->content->text(), "page");
    book->book(0)->OnNextPageClick();  // past the last page: asked first
    MessageBox* box = MessageBox::Current();
    ASSERT_NE(box, nullptr);
    // The callback waits for the confirmation: turning past the end only raises the question.
    EXPECT_EQ(finished, 0);
    box->OnOK();
    world.StepFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(UIMgr::GetPanel<ReadBookPanel>(), nullptr);
}

TEST_F(RoomScreensTest, AOnePageBookShowsItsControlsAFrameLaterWithNothingToTurnTo) {
    auto data = std::make_shared<ReadBookPanelData>();
    data->chrId = 2;
    data->content = "one page";
    UIMgr::OpenPanel<ReadBookPanel>(UILevel::Level1, data);
    auto* panel = UIMgr::GetPanel<ReadBookPanel>();
    ASSERT_NE(panel, nullptr);
    ChrReadBook* book = panel->book(1);
    EXPECT_EQ(book->rawImage->texture(), "Room/Room_img_newspaper");
    auto* prevGroup = book->prevPage->gameObject()->GetComponent<Engine::CanvasGroup>();
    auto* nextGroup = book->nextPage->gameObject()->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(prevGroup, nullptr);
    ASSERT_NE(nextGroup, nullptr);
    // Read before any frame has run, while the controls are still transparent. The five frames
    // that follow leave some slack over the one-frame delay.
    EXPECT_FLOAT_EQ(prevGroup->alpha(), 0);
    world.StepFrames(5);
    EXPECT_FLOAT_EQ(prevGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(nextGroup->alpha(), 1);
    // With a single page both controls are visible but disabled.
    EXPECT_FALSE(book->prevPage->interactable());
    EXPECT_FALSE(book->nextPage->interactable());
    EXPECT_EQ(book->CurrentPage, 1);
    // Calling the handler directly gets around the disabled button, so the lower limit has to be
    // kept in the handler itself.
    book->OnPrevPageClick();  // never below page 1
    EXPECT_EQ(book->CurrentPage, 1);
    // The screen's back control pages on, which at the last page finishes (asking first).
    Engine::Find<Engine::Button>(panel->gameObject(), "backBtn")->Press();
    // The question is up and the panel is still there: pressing back does not close the book by
    // itself.
    EXPECT_NE(MessageBox::Current(), nullptr);
    EXPECT_NE(UIMgr::GetPanel<ReadBookPanel>(), nullptr);
}

TEST_F(RoomScreensTest, ANoteClosesAndCallsBackEvenWithoutItsPicture) {
    auto data = std::make_shared<NRoomNotePanelData>();
    // An id without a picture; the missing image must not keep the note from closing or from
    // calling back.
    data->iconId = 404;
    int closed = 0;
    data->callback = [&] { ++closed; };
    UIMgr::OpenPanel<NRoomNotePanel>(UILevel::Level2, data);
    auto* note = UIMgr::GetPanel<NRoomNotePanel>();
    ASSERT_NE(note, nullptr);
    note->OnBackBtnClick();
    world.StepFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(UIMgr::GetPanel<NRoomNotePanel>(), nullptr);
}

TEST_F(RoomScreensTest, DialoguesHideTheFigureAndTheGuideLocksTheRoomForItsSteps) {
    BuildRoom(1);
    PlayerRoomPanel* room = OpenRoom();
    // The figure is switched off and on but not destroyed, so this pointer stays good for the
    // whole test.
    Engine::GameObject* figure = PlayerDoor::Instance()->Character.Get();
    ASSERT_TRUE(figure->activeSelf());
    // The argument tells whether a dialogue begins (true) or ends (false).
    QEventSystem::SendEvent(GameSystemEvents::OnRoomChatTrigger, {true});
    EXPECT_FALSE(figure->activeSelf()) << "a scripted dialogue draws its own characters";
    QEventSystem::SendEvent(GameSystemEvents::OnRoomChatTrigger, {false});
    EXPECT_TRUE(figure->activeSelf());

    // The expected return value of HandleGuideStart, and whether the room is locked after it.
    struct Case {
        int id;
        std::string data;
        bool answer, locks;
    };
    // The answer depends on the data as well as the id: 1000001 is accepted with "1" and refused
    // with "x". Accepting a step does not imply a lock either, as 40005 is accepted and leaves the
    // room open.
    for (const Case& c : {Case{1000001, "1", true, false}, Case{1100001, "2", false, false},
                          Case{1000001, "x", false, false}, Case{40004, "", true, true}, Case{340003, "", true, true},
                          Case{40005, "", true, false}}) {
        GuideAction step;
        step.id = c.id;
        step.actionData = c.data;
        const GuideAction* held = &step;
        EXPECT_EQ(room->HandleGuideStart(held), c.answer) << c.id;
        EXPECT_EQ(room->StartInteraction(), c.locks) << c.id;
        if (c.locks) {
            // The end of a dialogue normally brings the figure back, as checked above; in a locked
            // room the same event has to leave it hidden.
            QEventSystem::SendEvent(GameSystemEvents::OnRoomChatTrigger, {false});
            EXPECT_FALSE(figure->activeSelf()) << "a locked room hides the figure";
        }
        // Ending a step is answered with true even if its start was refused. It also lifts the
        // lock and shows the figure again, so each case starts from the same state.
        EXPECT_TRUE(room->HandleGuideStepOver(held));
        EXPECT_FALSE(room->StartInteraction()) << c.id;
        EXPECT_TRUE(figure->activeSelf()) << c.id;
    }
}

}  // namespace
}  // namespace Norvane
