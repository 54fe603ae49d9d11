// The invitation-code screens: keys and task marks from the record, taking a task's keys, the
// key and order rules of the puzzle pieces, entering a friend's code, the share report and its
// tip, the own code copied, and the event badge cleared when nothing waits.
#include "events/invitation/InviationCodePanel.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/NativeHost.h"
#include "engine/platform/RecordingNativeHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/EventsTestSupport.h"
#include "events/invitation/InviationCodeEnterCodePanel.h"
#include "events/invitation/InviationCodePuzzleRewardView.h"
#include "events/invitation/InviationCodePuzzleView.h"
#include "events/invitation/InviationCodeReachView.h"
#include "events/invitation/InviationCodeSharePanel.h"
#include "protocol/SprotoType/EnterInvitationActivateData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PEnterInvitationCode.h"
#include "protocol/SprotoType/PInvitationClickChr.h"
#include "protocol/SprotoType/PInvitationClickTask.h"
#include "protocol/SprotoType/PUpdateInvitationData.h"
#include "protocol/SprotoType/RewardDataDetail.h"
#include "protocol/SprotoType/TaskDataDetail.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/UIMgr.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using Record = EnterInvitationActivateData;

// A record: keys, tasks (id, state) and opened piece ids.
std::shared_ptr<Record> Invitation(int silver, int gold, std::vector<std::pair<int, int>> tasks, std::vector<int> opened,
                                   int shared = 0) {
    auto r = std::make_shared<Record>();
    r->set_silver_key(silver);
    r->set_gold_key(gold);
    // The blanks around the code let the test of the own-code pop-up see that copying trims it.
    r->set_my_code("  NV8K2Q ");
    r->set_other_share(shared);
    auto taskList = std::make_shared<std::vector<std::shared_ptr<TaskDataDetail>>>();
    // Only the tasks passed in are listed, so leaving one out exercises the default of
    // GetTaskData.
    for (auto [id, state] : tasks) {
        auto t = std::make_shared<TaskDataDetail>();
        t->set_id(id);
        t->set_state(state);
        taskList->push_back(t);
    }
    r->set_task_state(taskList);
    auto pieces = std::make_shared<std::vector<std::shared_ptr<RewardDataDetail>>>();
    // All seven pieces are always listed, with 1 for those in opened and 0 for the rest. The rule
    // for the final piece depends on finding the closed ones in this list.
    for (int id = 1001; id <= 1007; ++id) {
        auto p = std::make_shared<RewardDataDetail>();
        p->set_id(id);
        p->set_state(std::find(opened.begin(), opened.end(), id) != opened.end() ? 1 : 0);
        pieces->push_back(p);
    }
    r->set_reward_state(pieces);
    return r;
}

// Runs the real panels against a fake server, with a native host that records its calls. Each test
// first sets the record through Hold, then opens a screen, and afterwards looks at views, sent
// requests and waiting toasts.
class InviationCodePanelTest : public eventstest::EventsTest {
protected:
    // Pieces 1001 and 1002 are of type 1 (silver) and 1003 to 1006 of type 2 (gold). The final
    // piece, 1007, has no row, and the tests expect it to go out without a key. All rows share
    // reward 100.
    void WriteTables() override {
        Table("JigsawRewardTable", R"({"id":1001,"type":1,"chr":1,"reward":100},{"id":1002,"type":1,"chr":2,"reward":100},)"
                                   R"({"id":1003,"type":2,"chr":3,"reward":100},{"id":1004,"type":2,"chr":4,"reward":100},)"
                                   R"({"id":1005,"type":2,"chr":6,"reward":100},{"id":1006,"type":2,"chr":7,"reward":100})");
        Table("RewardTable", R"({"id":100,"itemList":"1&50;2&1000"})");
        // The puzzle is loaded from a content file, so the real one is copied into the test's own
        // content folder. The parent folders have to exist first, since copy_file does not create
        // them.
        const auto puzzle = std::filesystem::path(world.contentPath()) / "Prefabs/UI/InviationCode/InviationCodePuzzleView.json";
        std::filesystem::create_directories(puzzle.parent_path());
        std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / "Prefabs/UI/InviationCode/InviationCodePuzzleView.json",
                                   puzzle, std::filesystem::copy_options::overwrite_existing);
    }
    void SetUp() override {
        auto recording = std::make_unique<Engine::RecordingNativeHost>();
        // The raw pointer is taken before the move hands ownership to NativeHost; the fixture only
        // looks through it and must not delete it. The host is installed before the base SetUp
        // runs.
        host = recording.get();
        Engine::NativeHost::Install(std::move(recording));
        EventsTest::SetUp();
        // Both requests are answered without a body and with 0, which the panels take as accepted,
        // so their callbacks run.
        for (int tag : {PEnterInvitationCode::Tag, PInvitationClickTask::Tag})
            server.SetHandler(tag, [](const auto&) { return testkit::FakeGameServer::Reply{nullptr, 0, {}}; });
        Serve<PInvitationClickChr>([](PInvitationClickChr::response& r) {
            auto item = std::make_shared<ItemData>();
            item->set_item_id(1);
            item->set_count(50);
            r.set_items(std::make_shared<std::vector<std::shared_ptr<ItemData>>>(1, item));
        });
        // The badge is set for every test, so a later check that it is gone proves that the panel
        // cleared it.
        Mark(RedPointModuleType::ActivityPoint, 9001);
        tokens.push_back(QEventSystem::Subscribe(GameSystemEvents::OnInvitationCodeUpdate,
                                                 [this](int, const EventArgs&) { ++posted[GameSystemEvents::OnInvitationCodeUpdate]; }));
    }
    // Delivers the record as a server push instead of writing it into the proxy. A panel that is
    // already open is therefore redrawn along the same path as in the game.
    void Hold(std::shared_ptr<Record> record) {
        auto p = std::make_shared<PUpdateInvitationData::request>();
        p->set_data(std::move(record));
        PushRecord(PUpdateInvitationData::Tag, p, GameSystemEvents::OnInvitationCodeUpdate);
    }
    // The panel is looked up after one frame has passed. The result can be null, which is why the
    // tests check it before use.
    InviationCodePanel* Open() {
        UIMgr::OpenPanel<InviationCodePanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<InviationCodePanel>();
    }
    // The index counts from 0, so 0 is piece 1001, 2 is 1003 and 6 is the final piece, 1007.
    InviationCodePuzzleRewardView* Piece(InviationCodePanel* panel, int index) {
        return panel->puzzleView()->puzzles[static_cast<std::size_t>(index)].Get();
    }
    // Picks the message tips out of all waiting pop-ups by the type of their data. Nothing is
    // taken from the queue, so the list grows through a test and later checks also see the earlier
    // toasts.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const PopWndParam& p : PopWndManager::Instance()->waiting())
            if (auto d = std::dynamic_pointer_cast<MessageTipsPanelData>(p.uiPanelData)) out.push_back(d->content);
        return out;
    }
    std::size_t Sent(int tag) const { return server.CountOf(tag); }

    Engine::RecordingNativeHost* host = nullptr;
};

// Covers the three task states side by side, then takes the keys of the one task that has them
// waiting.
TEST_F(InviationCodePanelTest, KeysTaskMarksAndTakingADoneTasksKeys) {
    // Task 1001 is not done, 1002 has keys waiting and 1003 is already taken; 1004 to 1006 are
    // missing from the list. Two silver keys and no gold ones make the two kinds of hint differ.
    Hold(Invitation(2, 0, {{1001, 1}, {1002, 2}, {1003, 3}}, {}));
    InviationCodePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->puzzleView(), nullptr);
    EXPECT_EQ(panel->silverNum()->text(), "2");
    EXPECT_EQ(panel->goldNum()->text(), "0");
    EXPECT_TRUE(panel->enterButton()->activeSelf()) << "task 1001 still at 1";
    EXPECT_FALSE(panel->reachView(1001)->gameObject()->activeSelf());
    EXPECT_TRUE(panel->reachView(1002)->reach_icon->gameObject()->activeSelf());
    EXPECT_TRUE(panel->reachView(1003)->complete_icon->gameObject()->activeSelf());
    EXPECT_FALSE(panel->reachView(1004)->gameObject()->activeSelf()) << "a task missing from the list is not done";
    // Silver pieces show their hint while a silver key is held; gold ones do not.
    EXPECT_TRUE(Piece(panel, 0)->hint->gameObject()->activeSelf());
    EXPECT_FALSE(Piece(panel, 2)->hint->gameObject()->activeSelf());

    // A tap on a task not done or already taken sends nothing; a done one takes its keys.
    panel->OnTaskClick(1001);
    panel->OnTaskClick(1003);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent(PInvitationClickTask::Tag), 0u);
    // A real press, unlike the direct calls above, also proves that InitUI connected the button.
    ASSERT_TRUE(world.Press(panel->reachView(1002)->button->gameObject()));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent(PInvitationClickTask::Tag), 1u);
    EXPECT_EQ(LastSent<PInvitationClickTask>()->id(), 1002);
    // Steps past the 0.5 seconds after which OnTaskClick exchanges the two icons.
    world.Step(0.6);
    EXPECT_FALSE(panel->reachView(1002)->reach_icon->gameObject()->activeSelf());
    EXPECT_TRUE(panel->reachView(1002)->complete_icon->gameObject()->activeSelf());

    // A push with task 1001 past state 1 hides the enter-code button.
    Hold(Invitation(2, 0, {{1001, 2}}, {}));
    EXPECT_FALSE(panel->enterButton()->activeSelf());
}

// Uses the shipped layouts because a control can exist and still be covered by another; only a hit
// test on the real positions shows that.
TEST_F(InviationCodePanelTest, OnTheShippedLayoutEveryButtonTakesATapAndAFriendsCodeIsEnteredByTaps) {
    accounttest::UseShippedLayout(world, "InviationCodePanel");
    accounttest::UseShippedLayout(world, "InviationCodeEnterCodePanel");
    Hold(Invitation(2, 0, {{1001, 1}, {1002, 2}}, {}));
    InviationCodePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<Engine::GameObject*> controls;
    for (const char* path : {"help", "enter_inviation_code", "share_inviation_code", "my_inviation_code"})
        controls.push_back(Engine::FindChild(panel->gameObject(), path));
    for (int task = 1001; task <= 1006; ++task) controls.push_back(panel->reachView(task)->button->gameObject());
    for (int piece = 0; piece < 7; ++piece) controls.push_back(Piece(panel, piece)->gameObject());
    // The object hit may be a picture inside the control, so the loop climbs the parents until it
    // meets the control itself. If it reaches the top instead, hit is null and the check fails.
    for (Engine::GameObject* control : controls) {
        ASSERT_NE(control, nullptr);
        if (!control->activeInHierarchy()) continue;  // a task not reached yet shows no mark
        SCOPED_TRACE(control->parent()->name() + "/" + control->name());
        Engine::GameObject* hit = world.HitAt(control);
        while (hit && hit != control) hit = hit->parent();
        EXPECT_EQ(hit, control) << "a piece's pictures belong to it";
    }

    ASSERT_TRUE(world.Click(panel->enterButton()));
    world.StepFrames(2);
    auto* enter = UIMgr::GetPanel<InviationCodeEnterCodePanel>();
    ASSERT_NE(enter, nullptr);
    enter->input()->SetText("FRIEND88");
    Engine::GameObject* ok = Engine::FindChild(enter->gameObject(), "oK");
    ASSERT_NE(ok, nullptr);
    // The OK button must be hit directly here, with no climb through parents, before it is
    // clicked.
    EXPECT_EQ(world.HitAt(ok), ok);
    ASSERT_TRUE(world.Click(ok));
    ASSERT_TRUE(ServerGot(PEnterInvitationCode::Tag, 1));
    EXPECT_EQ(LastSent<PEnterInvitationCode>()->code(), "FRIEND88");
}

// Goes from no key, to one gold key, to six open pieces, with the same panel open throughout, so
// each new push also tests the redraw.
TEST_F(InviationCodePanelTest, PiecesNeedTheirKeyAndTheFinalPieceTheSixOthers) {
    Hold(Invitation(0, 0, {}, {1001}));
    InviationCodePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Piece(panel, 0)->gameObject()->activeSelf()) << "an opened piece is hidden";
    panel->OnPuzzleClick(Piece(panel, 1));  // silver, none held
    panel->OnPuzzleClick(Piece(panel, 2));  // gold, none held
    panel->OnPuzzleClick(Piece(panel, 6));  // the final one while five are closed
    ASSERT_TRUE(Settled());
    // The toasts follow the order of the calls: 1002 lacks a silver key, 1003 lacks a gold one,
    // and 1007 is stopped because 1002 to 1006 are still closed.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 288", "doc 299", "doc 300"}));
    EXPECT_EQ(Sent(PInvitationClickChr::Tag), 0u);
    EXPECT_TRUE(panel->puzzleView()->puzzle_7_tips->activeSelf());

    // With a gold key a gold piece opens: the reward box, then its listeners are gone.
    Hold(Invitation(0, 1, {}, {1001}));
    // Toasts are already waiting from the refused taps, so the reward box is measured as one more
    // than this count.
    const std::size_t queued = Queued();
    ASSERT_TRUE(world.Press(Piece(panel, 2)->gameObject()));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent(PInvitationClickChr::Tag), 1u);
    EXPECT_EQ(LastSent<PInvitationClickChr>()->id(), 1003);
    EXPECT_EQ(Queued(), queued + 1);
    // The record still shows a gold key and piece 1003 closed, because the reply brought only
    // items. The click checks would let this press through, so only the removed listeners keep the
    // count at 1.
    ASSERT_TRUE(world.Press(Piece(panel, 2)->gameObject()));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent(PInvitationClickChr::Tag), 1u) << "an opened piece takes no more taps";

    // Six open: the final piece goes out without any key, and the hints swap.
    Hold(Invitation(0, 0, {}, {1001, 1002, 1003, 1004, 1005, 1006}));
    EXPECT_TRUE(panel->puzzleView()->puzzle_7_reward_tips->activeSelf());
    EXPECT_FALSE(panel->puzzleView()->puzzle_7_tips->activeSelf());
    panel->OnPuzzleClick(Piece(panel, 6));
    ASSERT_TRUE(Settled());
    // The count runs over the whole test: one request for 1003 before, and now one for 1007.
    ASSERT_EQ(Sent(PInvitationClickChr::Tag), 2u);
    EXPECT_EQ(LastSent<PInvitationClickChr>()->id(), 1007);
}

// The table tests HasHint on its own for each reason to wait; the end of the test then checks that
// an opened panel acts on the answer.
TEST_F(InviationCodePanelTest, TheBadgeIsClearedOnlyWhenNothingWaits) {
    struct Case {
        const char* what;
        std::shared_ptr<Record> record;
        bool cleared;
    };
    // Each of the first three records has exactly one thing waiting. In the last, task 1001 is
    // already taken and only one piece is open, so the final piece is not available yet.
    const Case cases[] = {
        {"a silver key", Invitation(1, 0, {}, {}), false},
        {"a task's keys", Invitation(0, 0, {{1004, 2}}, {}), false},
        {"the final piece", Invitation(0, 0, {}, {1001, 1002, 1003, 1004, 1005, 1006}), false},
        {"nothing", Invitation(0, 0, {{1001, 3}}, {1001}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(!InviationCodePanel::HasHint(c.record.get()), c.cleared);
    }
    // Opening is enough to clear the badge, as InitUI calls UpdateInfo; no tap is needed.
    Hold(Invitation(0, 0, {{1001, 3}}, {1001}));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Marked(RedPointModuleType::ActivityPoint, 9001));
}

TEST_F(InviationCodePanelTest, EnteringACodeSendsItTrimmedAndAnAcceptedOneCloses) {
    Hold(Invitation(0, 0, {{1001, 1}}, {}));
    struct Case {
        std::string typed;
        bool sent;
        std::string code;
    };
    // The empty text is stopped before any request. "  AB12 " is sent as "AB12", and three blanks
    // are not empty when checked, so they are sent and become "" only through the trim.
    const Case cases[] = {{"", false, ""}, {"  AB12 ", true, "AB12"}, {"   ", true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.typed + "'");
        UIMgr::OpenPanel<InviationCodeEnterCodePanel>(UILevel::Level2);
        world.StepFrames(1);
        auto* pop = UIMgr::GetPanel<InviationCodeEnterCodePanel>();
        ASSERT_NE(pop, nullptr);
        pop->input()->SetText(c.typed);
        // The server's count carries on from one case to the next, so each case compares with its
        // own start: one more if sent, the same if refused.
        const std::size_t before = Sent(PEnterInvitationCode::Tag);
        ASSERT_TRUE(world.Press(pop->gameObject(), "oK"));
        ASSERT_TRUE(Settled());
        // Gives an accepted pop-up time to close before the test looks for it.
        world.Step(1);
        EXPECT_EQ(Sent(PEnterInvitationCode::Tag), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(LastSent<PEnterInvitationCode>()->code(), c.code);
            EXPECT_EQ(LastSent<PEnterInvitationCode>()->other_share(), 0);
            EXPECT_EQ(UIMgr::GetPanel<InviationCodeEnterCodePanel>(), nullptr) << "accepted: closed";
        } else {
            EXPECT_NE(UIMgr::GetPanel<InviationCodeEnterCodePanel>(), nullptr);
            // A refused pop-up stays open, so it is closed by hand to let the next case start with
            // a new one.
            UIMgr::GetPanel<InviationCodeEnterCodePanel>()->CloseSelf(false);
            world.StepFrames(1);
        }
    }
    // One refusal, then two accepted codes, since the blank one is accepted by the test server
    // too.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 283", "doc 284", "doc 284"}));
}

TEST_F(InviationCodePanelTest, TheShareIsReportedAfterAChannelAndItsTipFollowsTheRecord) {
    std::vector<InviationCodePanel::ShareRequest> shares;
    // The slot is static and outlives the test, while the lambda refers to the local list, so it
    // is emptied again at the end.
    InviationCodePanel::ShareOpener() = [&](InviationCodePanel::ShareRequest r) { shares.push_back(std::move(r)); };
    Hold(Invitation(0, 0, {}, {}, 0));
    InviationCodePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Press(panel->gameObject(), "share_inviation_code"));
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].shareId, 1001);
    EXPECT_EQ(shares[0].tipDoc, 331);
    // Called by hand in place of a player picking a channel. Opening the share pop-up alone
    // reports nothing.
    shares[0].onShared();
    ASSERT_TRUE(Settled());
    ASSERT_NE(LastSent<PEnterInvitationCode>(), nullptr);
    EXPECT_EQ(LastSent<PEnterInvitationCode>()->code(), "");
    EXPECT_EQ(LastSent<PEnterInvitationCode>()->other_share(), 1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 327"}));
    // The push arrives while the panel is open. The next tap must use the new record, so the tip
    // changes from 331 to 326.
    Hold(Invitation(0, 0, {}, {}, 1));
    ASSERT_TRUE(world.Press(panel->gameObject(), "share_inviation_code"));
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[1].tipDoc, 326);
    InviationCodePanel::ShareOpener() = nullptr;
}

TEST_F(InviationCodePanelTest, TheOwnCodePopUpShowsTheClosedPiecesAndCopiesTheTrimmedCode) {
    // Only piece 1002 is open, so the view at index 1 must be hidden while the one at index 0
    // stays visible.
    Hold(Invitation(0, 0, {}, {1002}));
    UIMgr::OpenPanel<InviationCodeSharePanel>(UILevel::Level2);
    world.StepFrames(1);
    auto* pop = UIMgr::GetPanel<InviationCodeSharePanel>();
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->puzzleView(), nullptr);
    EXPECT_TRUE(pop->puzzleView()->puzzles[0]->gameObject()->activeSelf());
    EXPECT_FALSE(pop->puzzleView()->puzzles[1]->gameObject()->activeSelf()) << "the opened part shows through";
    EXPECT_FALSE(pop->puzzleView()->puzzle_7_tips->activeSelf());
    ASSERT_TRUE(world.Press(pop->gameObject(), "copy"));
    // The recording host keeps each native call with its arguments, so the copied text can be read
    // without a real clipboard. The record holds the code with blanks around it, and "NV8K2Q" must
    // arrive without them.
    auto copies = host->CallsTo("CopyTextToClipboard");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(std::get<std::string>(copies[0].args.at(0)), "NV8K2Q");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 281"}));
}

}  // namespace
}  // namespace Norvane
