// The goal board: the all-clear test, the cards and the reward row of a level, following a goal,
// the claim through the pop-up queue and the reveal of the next cards, the jump, the swipe that
// closes it and its guide hooks.
#include "player/GoalCardPanel.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/NetTestSupport.h"
#include "player/GoalCardView.h"
#include "player/PlayerFeature.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/EDSReqData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetLevelUpReward.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "tables/DocModel.h"
#include "tables/GuideActionModel.h"
#include "tables/ItemModel.h"
#include "tables/RPdiagramModel.h"
#include "testkit/TempDir.h"
#include "ui/dialogs/OpenFunctionUnlock.h"
#include "ui/dialogs/OpenRewardBox.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/EntryPortsTestSupport.h"
#include "ui/widgets/OpenCommonJump.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/widgets/InfoBarFacts.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

namespace Norvane {
namespace {

// Calls the stored function on every question instead of holding a fixed answer, so a test can
// start or end a guide after the stand is registered.
struct GuideStand final : GuideRunning {
    explicit GuideStand(std::function<bool()> answer) : answer(std::move(answer)) {}
    bool IsGuiding() override { return answer(); }
    std::function<bool()> answer;
};

using testkit::FakeGameServer;

// A guide step as the guide runner hands it to the screens (the row stays for the test).
const GuideAction* StepOf(int id, std::string uidata, std::string path) {
    // A deque keeps its elements in place when more are added at the end, so a step returned
    // earlier stays valid while later ones are made; a vector could move its rows and leave the
    // old pointers dangling.
    static std::deque<GuideAction> rows;
    GuideAction& row = rows.emplace_back();
    row.id = id;
    row.actionUIData = std::move(uidata);
    row.actionPath = std::move(path);
    return static_cast<const GuideAction*>(&row);
}

// Each test starts with a player on level 2 whose goal 103 is completed and goal 104 is in
// progress. Tests then change the level, the records or the tables and open the board through
// Open().
class GoalCardPanelTest : public nettest::NetTest {
protected:
    void SetUp() override {
        // The tests run on their own copy of the content, so WriteTable can replace whole table
        // files without touching the shipped ones. Files that already exist are overwritten;
        // without that option the copy would throw on the first one.
        std::filesystem::copy(NORVANE_CONTENT_DIR, world.contentPath(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        NetTest::SetUp();
        PlayerFeature::Install();
        // The dialogs' table lookups, as the program installs them.
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
        uitest::StandDialogTables::Stand().items = [](int id) -> std::optional<DialogItemRow> {
            if (const Item* row = ItemModel::Instance().GetItemById(id)) return DialogItemRow{row->name, row->visible};
            return std::nullopt;
        };
        // Type goes along with the icon because the kind of a node decides whether its unlock is
        // announced: the claim test sends nodes 102, 103 and 101 and expects no pop-up for 103.
        uitest::StandDialogTables::Stand().roadNodes = [](int id) -> std::optional<DialogRoadNode> {
            if (const RPdiagram* row = RPdiagramModel::Instance().GetRPdiagramById(id)) return DialogRoadNode{row->Type, row->Icon};
            return std::nullopt;
        };
        ProxyManager::Instance()->Init();
        // The lambda reads the member each time it is asked, so setting guiding in the middle of a
        // test takes effect on the next question.
        Ports::Stand<GuideRunning>(std::make_shared<GuideStand>([this] { return guiding; }));
        if (AtlasManager* atlas = AtlasManager::Instance()) atlas->Init();
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        ASSERT_NE(player, nullptr);
        player->playerInfo = std::make_shared<SprotoType::PlayerData>();
        player->playerInfo->set_open_id("guest-open");
        player->playerInfo->set_level(2);
        Tasks({{103, 1}, {104, 0}});
    }
    void Tasks(const std::vector<std::pair<int, int>>& records) {
        // The list is emptied and refilled, never merged: after Tasks({{103, 1}}) goal 104 has no
        // record at all, which is a different case from a record in state 0.
        player->taskCardDatas->clear();
        for (auto [id, state] : records) {
            auto r = std::make_shared<SprotoType::TaskCardData>();
            r->set_id(id);
            r->set_state(state);
            player->taskCardDatas->push_back(r);
        }
    }
    // Replaces the whole container, so rows that are not passed are gone from the table. The rows
    // are JSON objects joined by commas, without the outer brackets. The tests write their tables
    // before they open the board or ask IsGoalAllClear.
    void WriteTable(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
    // Returns the board without stepping time, so it is still at the start of its entry slide.
    // Tests that tap or drag step 0.6 s first, a little more than kSlideSeconds (0.5).
    GoalCardPanel* Open() {
        UIMgr::OpenPanel<GoalCardPanel>(UILevel::Level2);
        return UIMgr::GetPanel<GoalCardPanel>();
    }
    static bool Shown(Engine::GameObject* go) { return go && go->activeSelf(); }
    // The board must be open, since the button is used without a null check. The claim test also
    // uses this to see whether a claim is still waiting for its reply.
    static bool ClaimClickable(GoalCardPanel* board) {
        return PanelParts::Find<Engine::Button>(board, "content/main/level_reward")->IsInteractable();
    }
    // Toasts share the queue with the reward box and the unlock pop-ups, so the type of the data
    // picks them out. The queue is only read; nothing is taken from it.
    std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (const auto& entry : PopWndManager::Instance()->waiting())
            if (auto data = std::dynamic_pointer_cast<MessageTipsPanelData>(entry.uiPanelData)) out.push_back(data->content);
        return out;
    }
    // The level serves as the row id too. Goals are joined by semicolons and an empty string means
    // none: (2, "103;104", 100) gives id 2, level 2, taskList "103;104", reward 100 and skipBlock
    // false.
    static std::string TaskLevelRow(int level, const std::string& tasks, int reward, bool skipBlock = false) {
        return "{\"id\":" + std::to_string(level) + ",\"level\":" + std::to_string(level) + ",\"taskList\":\"" + tasks +
               "\",\"reward\":" + std::to_string(reward) + ",\"skipBlock\":" + (skipBlock ? "true" : "false") + "}";
    }

    PlayerInfoProxy* player = nullptr;
    bool guiding = false;
};

// No board is opened: the test is static and works from the player's level and records alone.
// Level 9 has no row because the written table holds just levels 2 and 5.
TEST_F(GoalCardPanelTest, AllClearNeedsALevelWithGoalsAndNoOpenRecord) {
    WriteTable("TaskLevelTable", TaskLevelRow(2, "103;104", 100) + "," + TaskLevelRow(5, "", 100));
    const struct {
        int level;
        std::vector<std::pair<int, int>> records;
        bool clear;
    } cases[] = {
        {2, {{103, 1}, {104, 1}}, true},
        {2, {{103, 1}, {104, 0}}, false},
        {2, {{103, 1}}, true},  // a goal without a record counts as done
        {2, {}, true},
        {2, {{103, 2}, {104, 1}}, true},  // only state 0 is open
        {5, {}, false},                   // a level without goals
        {9, {{103, 1}}, false},           // a level without a row
    };
    for (const auto& c : cases) {
        player->playerInfo->set_level(c.level);
        Tasks(c.records);
        EXPECT_EQ(GoalCardPanel::IsGoalAllClear(), c.clear) << c.level << " " << c.records.size();
    }
    // The top bar asks the board.
    ASSERT_NE(Ports::Find<InfoBarFacts>(), nullptr);
    EXPECT_EQ(Ports::Find<InfoBarFacts>()->IsGoalAllClear(), GoalCardPanel::IsGoalAllClear());
}

TEST_F(GoalCardPanelTest, TheBoardShowsTheLevelsCardsAndReward) {
    WriteTable("TaskLevelTable", TaskLevelRow(2, "103;104", 100));
    // The number before each & is the item id, which also names the reward item: this list gives
    // reward_1 and reward_2.
    WriteTable("RewardTable", R"({"id":100,"itemList":"1&50;2&1000"})");
    // The key ends in the open id set by SetUp. It has to be stored before the board opens,
    // because a card reads the followed task while it is being filled.
    Engine::Preferences::SetInt("FOLLOW_TASK_IDguest-open", 104);
    GoalCardPanel* board = Open();
    ASSERT_NE(board, nullptr);
    GoalCardView* done = board->CardOf(103);
    GoalCardView* open = board->CardOf(104);
    ASSERT_TRUE(done && open);
    EXPECT_EQ(done->gameObject()->name(), "card_103");
    EXPECT_EQ(done->detail()->text(), "和Mirel约会一次");
    EXPECT_TRUE(Shown(done->completed()));
    EXPECT_FALSE(Shown(done->unfinish()));
    EXPECT_FALSE(Shown(done->go_to()));
    EXPECT_EQ(done->bg()->sprite(), "Mission_img_list_grey");
    EXPECT_TRUE(Shown(open->unfinish()));
    EXPECT_FALSE(Shown(open->completed()));
    EXPECT_FALSE(Shown(open->go_to())) << "no jump row";
    EXPECT_EQ(open->bg()->sprite(), "Mission_img_list");
    EXPECT_TRUE(Shown(open->star()));
    EXPECT_FALSE(Shown(done->star()));
    EXPECT_FALSE(ClaimClickable(board)) << "goal 104 is open";
    // The template itself stays hidden; the visible cards are the ones named card_103 and
    // card_104.
    EXPECT_FALSE(Shown(PanelParts::Find<Engine::GameObject>(board, "content/main/cards/card_content/card_temple")));

    // A reward row of two visible items: the small area.
    Engine::GameObject* area = PanelParts::Find<Engine::GameObject>(board, "content/main/level_reward_panel");
    EXPECT_TRUE(Shown(area));
    EXPECT_NE(PanelParts::Find<Engine::GameObject>(board, "content/main/level_reward_panel/reward_1"), nullptr);
    EXPECT_NE(PanelParts::Find<Engine::GameObject>(board, "content/main/level_reward_panel/reward_2"), nullptr);
    EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(area->transform())->sizeDelta().y, 293);
    EXPECT_FALSE(Shown(PanelParts::Find<Engine::GameObject>(board, "content/main/all_completed_tips")));
}

TEST_F(GoalCardPanelTest, TheRewardAreaGrowsForThreeItemsAndTheLastLevelShowsItsTips) {
    // Item 999999 has no row in the item table and gets no reward item, so level 3 shows three of
    // its four entries. Three is already enough for the large area of 436.
    WriteTable("RewardTable", R"({"id":100,"itemList":"1&50;2&1000;3&5"},{"id":101,"itemList":"1&1;2&1;3&1;999999&1"})");
    // Level 4 carries reward -1 and stands for the last level: the cards and the reward area are
    // hidden and the tips take their place, so its height is not checked.
    WriteTable("TaskLevelTable", TaskLevelRow(2, "103;104", 100) + "," + TaskLevelRow(3, "105", 101) + "," +
                                     TaskLevelRow(4, "107", -1));
    const struct {
        int level;
        bool last;
        float height;
    } cases[] = {{2, false, 436}, {3, false, 436}, {4, true, 0}};
    for (const auto& c : cases) {
        player->playerInfo->set_level(c.level);
        GoalCardPanel* board = Open();
        Engine::GameObject* area = PanelParts::Find<Engine::GameObject>(board, "content/main/level_reward_panel");
        EXPECT_EQ(Shown(area), !c.last) << c.level;
        EXPECT_EQ(Shown(PanelParts::Find<Engine::GameObject>(board, "content/main/cards/card_content")), !c.last)
            << c.level;
        EXPECT_EQ(Shown(PanelParts::Find<Engine::GameObject>(board, "content/main/all_completed_tips")), c.last)
            << c.level;
        if (!c.last) {
            EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform*>(area->transform())->sizeDelta().y, c.height) << c.level;
            EXPECT_EQ(PanelParts::Find<Engine::GameObject>(board, "content/main/level_reward_panel/reward_999999"),
                      nullptr)
                << "an item without a row";
        }
        UIMgr::ClosePanel<GoalCardPanel>();
        // Lets the closed board go before the next case, so that Open() builds a new one from the
        // next level's rows.
        world.StepFrames(2);
    }
}

TEST_F(GoalCardPanelTest, FollowingStoresAnOpenGoalAndAlwaysRefreshesTheBars) {
    int refreshes = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnTaskDataUpdate, [&](int, const EventArgs&) { ++refreshes; });
    GoalCardPanel* board = Open();
    // Clears the stored task first, so that the checks below see just what FollowTask writes.
    Engine::Preferences::SetInt("FOLLOW_TASK_IDguest-open", 0);
    // Goal 103 is in state 1, so nothing is stored, yet the event is still posted; that is why the
    // count reaches 1 here and 2 after the accepted follow.
    board->FollowTask(103);
    EXPECT_NE(GoalCardPanel::FollowedTaskId(), 103) << "a completed goal is not followed";
    EXPECT_EQ(refreshes, 1);
    board->FollowTask(104);
    EXPECT_EQ(GoalCardPanel::FollowedTaskId(), 104);
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(Shown(board->CardOf(104)->star()));
    EXPECT_FALSE(Shown(board->CardOf(103)->star()));
}

TEST_F(GoalCardPanelTest, AGoalWithAJumpClosesTheBoardAndOpensTheJumpHub) {
    std::vector<int> jumps;
    // The names must stand before Open(): a card asks for the name of its jump target while it is
    // filled and hides the button when there is none. Only 2004, the target of goal 104, is known
    // here.
    uitest::StandJumpNames([](int id) -> std::optional<std::string> {
        return id == 2004 ? std::optional<std::string>("去送礼") : std::nullopt;
    });
    // Takes the place of the jump hub and records the id, so the test sees which jump was asked
    // for without opening a screen.
    Ports::StandEntry<OpenCommonJump>([&](const OpenCommonJump& a) { jumps.push_back(a.skipId); });
    GoalCardPanel* board = Open();
    GoalCardView* open = board->CardOf(104);
    ASSERT_TRUE(Shown(open->go_to()));
    world.Step(0.6);  // slid in
    ASSERT_TRUE(world.Click(open->go_to()));
    EXPECT_EQ(jumps, (std::vector<int>{2004}));
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<GoalCardPanel>(), nullptr) << "closed at once";
}

// Checks that a tap at the centre of each button lands on the button itself and not on a child, a
// neighbour or the full-screen cover. The claim button is included although goal 104 is open and
// it cannot be clicked yet.
TEST_F(GoalCardPanelTest, OnTheShippedLayoutEveryButtonOfTheBoardTakesATapAtItsCentre) {
    uitest::StandJumpNames([](int) -> std::optional<std::string> { return "去送礼"; });
    // With no task followed at the start, the star that shows after the tap can only come from
    // that tap.
    Engine::Preferences::SetInt("FOLLOW_TASK_IDguest-open", 0);
    GoalCardPanel* board = Open();
    world.Step(0.6);
    GoalCardView* done = board->CardOf(103);
    GoalCardView* open = board->CardOf(104);
    ASSERT_TRUE(done && open);
    const std::pair<const char*, Engine::GameObject*> buttons[] = {
        {"star of 103", done->btnStar()->gameObject()},
        {"star of 104", open->btnStar()->gameObject()},
        {"jump of 104", open->go_to()},
        {"claim", PanelParts::Find<Engine::GameObject>(board, "content/main/level_reward")},
        {"back", PanelParts::Find<Engine::GameObject>(board, "content/main/back")},
    };
    for (const auto& [what, button] : buttons) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(Shown(button));
        Engine::GameObject* hit = world.HitAt(button);
        EXPECT_EQ(hit, button) << (hit ? hit->name() : std::string("nothing"));
    }
    // A tap on the open goal's star follows it; one on the board itself does not close it.
    ASSERT_TRUE(world.Click(open->btnStar()->gameObject()));
    EXPECT_EQ(GoalCardPanel::FollowedTaskId(), 104);
    EXPECT_TRUE(Shown(open->star()));
    // The cover behind the board is a full-screen button, so the board has to take this tap
    // itself. One second is longer than the exit slide and the fade together, so a close begun by
    // the tap would show.
    ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(board, "content/main")));
    world.Step(1);
    EXPECT_NE(UIMgr::GetPanel<GoalCardPanel>(), nullptr);
}

TEST_F(GoalCardPanelTest, ClaimingBeforeEveryGoalIsDoneToastsAndSendsNothing) {
    WriteTable("TaskLevelTable", TaskLevelRow(2, "", 100));
    Tasks({});
    GoalCardPanel* board = Open();
    // A level without goals leaves the button clickable while IsGoalAllClear is false. This is how
    // the click reaches the check that shows the toast in place of sending a claim.
    EXPECT_TRUE(ClaimClickable(board)) << "a level without goals";
    board->OnLevelRewardClick();
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0], DocModel::Instance().GetDocContentById(245));
    world.Step(0.2);
    EXPECT_EQ(server.CountOf(Protocol::PGetLevelUpReward::Tag), 0u);
}

TEST_F(GoalCardPanelTest, AClaimQueuesTheRewardThenTheUnlocksAndRevealsTheNextLevelsCards) {
    ASSERT_TRUE(ConnectNow());
    Tasks({{103, 1}, {104, 1}});
    int result = 0;
    // The handler holds result by reference, so each reply carries the value the test has set by
    // then: 5 for the refused claim, 0 for the accepted one.
    server.SetHandler(Protocol::PGetLevelUpReward::Tag, [&result](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetLevelUpReward::response>();
        rsp->set_result(result);
        auto items = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
        for (int id : {1, 2}) {
            auto item = std::make_shared<SprotoType::ItemData>();
            item->set_item_id(id);
            item->set_count(10);
            items->push_back(item);
        }
        rsp->set_data(items);
        // The nodes are deliberately out of numeric order: the unlock pop-ups must keep the order
        // of the reply, 102 before 101, with 103 dropped.
        rsp->set_road_map(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{102, 103, 101}));
        return FakeGameServer::Reply{rsp, result, {}};
    });
    GoalCardPanel* board = Open();
    ASSERT_TRUE(ClaimClickable(board));

    // A refused claim makes the button clickable again and queues nothing.
    result = 5;
    board->OnLevelRewardClick();
    // The button is switched off by the click itself, before any reply, so a second tap cannot
    // send the claim twice.
    EXPECT_FALSE(ClaimClickable(board));
    ASSERT_TRUE(ServerGot(Protocol::PGetLevelUpReward::Tag, 1));
    ASSERT_TRUE(PumpUntil([&] { return ClaimClickable(board); }));
    EXPECT_TRUE(PopWndManager::Instance()->waiting().empty());

    result = 0;
    board->OnLevelRewardClick();
    // The count includes the refused claim, so the accepted one is the second request.
    ASSERT_TRUE(ServerGot(Protocol::PGetLevelUpReward::Tag, 2));
    auto sent = std::dynamic_pointer_cast<SprotoType::PGetLevelUpReward::request>(server.Received().back().record);
    ASSERT_TRUE(sent);
    // An empty list: the codec leaves an empty list off the wire.
    EXPECT_TRUE(!sent->data() || sent->data()->empty());
    // The button coming back marks the reply as handled, so the queue can be read from here on.
    ASSERT_TRUE(PumpUntil([&] { return ClaimClickable(board); }));
    std::vector<std::string> queued;
    for (const auto& entry : PopWndManager::Instance()->waiting()) queued.push_back(entry.wndName + ":" + std::to_string(entry.id));
    const std::string box(OpenRewardBox::port.name), unlock(OpenFunctionUnlock::port.name);
    // Each entry is the window name and its id. The reward box comes first with id 0, then one
    // unlock per announced node with the node as its id.
    EXPECT_EQ(queued, (std::vector<std::string>{box + ":0", unlock + ":102", unlock + ":101"}))
        << "node 103 is of a kind that is never announced";

    // The server raises the level; when the queue has run empty the new cards come one by one.
    player->playerInfo->set_level(3);
    Tasks({{103, 1}, {104, 1}, {105, 0}, {106, 0}});
    // The new cards appear only after the queued pop-ups have run out, which takes an unknown
    // number of frames. The limit of 600 makes a reveal that never comes fail at the next check
    // instead of hanging.
    for (int i = 0; i < 600 && !board->CardOf(105); ++i) world.StepFrames(1);
    ASSERT_TRUE(board->CardOf(105) && board->CardOf(106));
    EXPECT_FALSE(board->CardOf(105)->gameObject()->activeSelf()) << "revealed after a pause";
    // Card i starts at 0.1 + i x 0.2 s, so 105 starts at 0.1 and 106 at 0.3. The first 0.15 s
    // passes only the first start; the next 0.2 s brings the total to 0.35 and passes the second.
    world.Step(0.15);
    EXPECT_TRUE(board->CardOf(105)->gameObject()->activeSelf());
    EXPECT_FALSE(board->CardOf(106)->gameObject()->activeSelf());
    world.Step(0.2);
    EXPECT_TRUE(board->CardOf(106)->gameObject()->activeSelf());
    // Goals 105 and 106 are in progress, so the claim is off again for the new level.
    EXPECT_FALSE(ClaimClickable(board));
}

TEST_F(GoalCardPanelTest, NewCardsAppearOneAfterAnotherAndHideTheirJumpsOnASkipBlockLevel) {
    WriteTable("TaskLevelTable", TaskLevelRow(3, "105;106;107;108", 101, true));
    uitest::StandJumpNames([](int) -> std::optional<std::string> { return "去"; });
    player->playerInfo->set_level(3);
    Tasks({{105, 0}, {106, 0}, {107, 0}, {108, 0}});
    GoalCardPanel* board = Open();
    // On a plain opening the jump shows even on a skipBlock level; it is the reveal with newCards
    // that hides it.
    EXPECT_TRUE(Shown(board->CardOf(105)->go_to()));
    board->UpdateData(true);
    world.StepFrames(1);
    GoalCardView* fourth = board->CardOf(108);
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(Shown(fourth->go_to()));
    // The fourth card has index 3 and starts at 0.1 + 3 x 0.2 = 0.7 s. This step stops just short
    // of it and the next 0.05 s goes past it.
    world.Step(0.68);
    EXPECT_FALSE(fourth->gameObject()->activeSelf());
    world.Step(0.05);
    EXPECT_TRUE(fourth->gameObject()->activeSelf()) << "the fourth starts 0.7 s after the reveal begins";
    // The growth takes kRevealSeconds (0.1), so after 0.2 s more the card is at full size.
    world.Step(0.2);
    EXPECT_FLOAT_EQ(fourth->transform()->localScale().x, 1.0f);
}

TEST_F(GoalCardPanelTest, ASwipeUpOfMoreThan150PixelsClosesTheBoardExceptDuringAGuide) {
    GoalCardPanel* board = Open();
    world.Step(0.6);
    const struct {
        float rise;
        bool guide;
        bool closes;
    } cases[] = {{120, false, false}, {200, true, false}, {200, false, true}};
    // All cases use the same board, so the one that closes it has to come last. The rises of 120
    // and 200 lie on either side of kSwipeClose (150), and the guide blocks the longer one.
    for (const auto& c : cases) {
        guiding = c.guide;
        world.Drag(Engine::Vector2{375, 300}, Engine::Vector2{375, 300 + c.rise}, 10);
        world.Step(0.6);
        EXPECT_EQ(UIMgr::GetPanel<GoalCardPanel>() == nullptr, c.closes) << c.rise << " " << c.guide;
    }
    (void)board;
}

TEST_F(GoalCardPanelTest, OpeningAndClosingSlideTheBoardAndTheClosingKillsTheBarsTweens) {
    GoalCardPanel* board = Open();
    auto* cover = PanelParts::Find<Engine::RawImage>(board, "cover");
    Engine::Transform* main = PanelParts::Find<Engine::GameObject>(board, "content/main")->transform();
    // Checked before any time passes: the board starts above its place and slides down to 0 while
    // the cover fades from clear to opaque.
    EXPECT_GT(main->localPosition().y, 0) << "above the screen";
    EXPECT_FLOAT_EQ(cover->color().a, 0.0f);
    world.Step(0.6);
    EXPECT_FLOAT_EQ(main->localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(cover->color().a, 1.0f);

    ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(board, "content/main/back")));
    // Halfway through the 0.5 s exit slide the board must still exist. The next 0.4 s ends the
    // slide, and only then does the panel's own close begin.
    world.Step(0.25);
    EXPECT_NE(UIMgr::GetPanel<GoalCardPanel>(), nullptr) << "still sliding away";
    world.Step(0.4);
    world.Step(0.3);  // the close's own fade
    EXPECT_EQ(UIMgr::GetPanel<GoalCardPanel>(), nullptr);
}

TEST_F(GoalCardPanelTest, TheGuideFindsCardsAndWaitsForTheirParts) {
    GoalCardPanel* board = Open();
    EXPECT_EQ(board->GetListItemById(104), board->CardOf(104)->transform());
    EXPECT_EQ(board->GetListItemById(999), nullptr);
    const struct {
        int id;
        const char* uidata;
        const char* path;
        // The uidata is the card's task id and the path names a part below that card. For the two
        // card actions the step starts only when the card exists and the part is there and shown;
        // any other action id starts regardless.
        bool starts;
    } cases[] = {
        {GoalCardPanel::kGuideCardAction1, "104", "unfinish", true},
        {GoalCardPanel::kGuideCardAction2, "104", "go_to", false},  // hidden without a jump row
        {GoalCardPanel::kGuideCardAction1, "999", "unfinish", false},
        {GoalCardPanel::kGuideCardAction1, "104", "nothing", false},
        {12345, "999", "unfinish", true},  // other actions start
    };
    for (const auto& c : cases)
        EXPECT_EQ(board->HandleGuideStart(StepOf(c.id, c.uidata, c.path)), c.starts) << c.id << " " << c.path;
    // The card is taken from the step's own actionUIData, 103, and not from the second argument,
    // which names no card here.
    EXPECT_EQ(board->HandleGuideUIData(StepOf(1, "103", ""), "x"), board->CardOf(103)->transform());
}

}  // namespace
}  // namespace Norvane
