// A character's birthday screen: the texts of its event row and settings (and none without
// them), rewards and dialogues by lover state, the hand-in counts in their colours, the lock
// texts of tasks the server has not opened, the buttons per status with the taps they allow,
// the first dialogue on every refresh, and the refresh on the server's push.
#include "ui/panels/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventsTestSupport.h"
#include "festivals/FestivalsFeature.h"
#include "festivals/birthday/ActivityCharacterBirthdayPanel.h"
#include "festivals/birthday/BrithdayTaskView.h"
#include "items/ItemsFeature.h"
#include "items/store/ItemProxy.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/BirthdayTaskData.h"
#include "protocol/SprotoType/ChrBirthdayEachData.h"
#include "protocol/SprotoType/ChrBirthdayEachTaskData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PGetActivityBirthdayTaskData.h"
#include "protocol/SprotoType/PGetBirthdayTaskReward.h"
#include "protocol/SprotoType/PUpdateActivityBirthdayData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "story/StoryFeature.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "story/spd/StandingPicDialogPanelData.h"
#include "ui/widgets/CommonItemView.h"
#include "ui/panels/UIMgr.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <map>

namespace Norvane {
namespace {

using namespace SprotoType;

constexpr int kEvent = 19001;
// The three tasks of the event in chain order: dialogue, hand-in and birthday reward. They match
// the ids written in WriteTables.
constexpr int kTalk = 101, kGift = 102, kCake = 103;

// The fixture writes its own tables, serves the server's replies and opens the real panel, so each
// test checks what the parts show and which requests were sent.
class ActivityCharacterBirthdayPanelTest : public eventstest::EventsTest {
protected:
    void WriteTables() override {
        // Event 19001 reads in full, while 20001 has neither a date nor settings that parse. The
        // panel must open for both.
        Table("ActivityTable", R"({"id":19001,"type":19,"startTime":"2026-01-05 09:30:00","endTime":"2026-01-06 23:59:59",)"
                               R"("effectValue":"{\"firstSP\":5,\"character\":1,\"mail\":0}"},)"
                               R"({"id":20001,"type":20,"startTime":"soon","endTime":"","effectValue":"not json"})");
        // Task 201 of the other event sits between 101 and 102 to show that filtering keeps the
        // table order. The third pair of task 102, "bad", must be skipped without losing the first
        // two.
        Table("ActivityBirthdayTaskTable",
              R"({"id":101,"activity":19001,"type":1,"requestStats":"11;12","loverReward":502,"normalReward":501,"requestContent":"聊聊"},)"
              R"({"id":201,"activity":20001,"type":1,"requestStats":"11;12","requestContent":"other event"},)"
              R"({"id":102,"activity":19001,"type":2,"requestStats":"1&300;120001&2;bad","requestContent":"礼物"},)"
              R"({"id":103,"activity":19001,"type":3,"loverReward":502,"normalReward":501,"requestContent":"蛋糕"})");
        // The amounts tell the rewards apart: 10 of item 2 for the normal one, 99 for the lover's.
        // Item 999 is in the normal reward only to be hidden, as its row is not visible.
        Table("RewardTable", R"({"id":501,"itemList":"2&10;999&1"},{"id":502,"itemList":"2&99"})");
        Table("ItemTable", R"({"id":1,"name":"钻石","visible":true},{"id":2,"name":"金币","visible":true},)"
                           R"({"id":999,"name":"暗","visible":false},{"id":120001,"name":"信件碎片","visible":true})");
        // The ids are the panel's document bases plus character 1: 20120 + 1 for the help text and
        // 20124 + 1 for the bubble.
        Table("DocTable", R"({"id":20121,"content":"帮助1"},{"id":20125,"content":"生日快乐"})");
        // Dialogues to play: the shipped sample under the ids the tasks name.
        const std::string sample = testkit::ReadFile(std::string(NORVANE_CONTENT_DIR) + "/Data/SPDialog/7101.json");
        // The three files have the same content, so a test tells the dialogues apart by id alone.
        for (int id : {5, 11, 12})
            testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/SPDialog" / (std::to_string(id) + ".json"), sample);
    }
    // The panel takes its item counts, dialogues and task data from these three features, so they
    // are installed before the world starts.
    void BeforeInit() override {
        ItemsFeature::Install();
        StoryFeature::Install();
        FestivalsFeature::Install();
    }
    void SetUp() override {
        EventsTest::SetUp();
        // Each claim gets the same reply, 10 of item 2, so a test tells claims apart by the task
        // id that was sent.
        Serve<PGetBirthdayTaskReward>([](PGetBirthdayTaskReward::response& r) {
            auto item = std::make_shared<ItemData>();
            item->set_item_id(2);
            item->set_count(10);
            r.set_items(eventstest::List<ItemData>({item}));
        });
        player = ProxyManager::GetProxy<PlayerInfoProxy>();
        ASSERT_NE(player, nullptr);
        // The tests set the diamond balance directly on this record, so it has to exist.
        if (!player->playerInfo) player->playerInfo = std::make_shared<PlayerData>();
    }
    // The server's record: lover state, first dialogue and (task, status) pairs.
    void Record(int cp, int firstSP, std::map<int, int> statuses) {
        // The handler runs when a request arrives, after this call has returned, so it captures
        // its values by copy. Tests call Record again to change what the next refresh reports.
        Serve<PGetActivityBirthdayTaskData>([cp, firstSP, statuses](PGetActivityBirthdayTaskData::response& r) {
            auto d = std::make_shared<BirthdayTaskData>();
            auto chr = std::make_shared<ChrBirthdayEachData>();
            chr->set_chr(1);
            chr->set_chr_cp(cp);
            chr->set_firstSP(firstSP);
            d->set_chr_data(chr);
            auto tasks = std::make_shared<std::vector<std::shared_ptr<ChrBirthdayEachTaskData>>>();
            // A task left out of the map gets no entry at all, which the panel shows as locked;
            // that differs from an entry with status 0.
            for (const auto& [id, status] : statuses) {
                auto t = std::make_shared<ChrBirthdayEachTaskData>();
                t->set_id(id);
                t->set_status(status);
                tasks->push_back(t);
            }
            d->set_task_data(tasks);
            r.set_data(d);
        });
    }
    ActivityCharacterBirthdayPanel* Open(int event = kEvent) {
        ActivityCharacterBirthdayPanel::Open(event);
        // The rows exist only after the task reply, so the open waits for the traffic to settle
        // and then runs one frame.
        EXPECT_TRUE(Settled());
        world.StepFrames(1, 0.0);
        return UIMgr::GetPanel<ActivityCharacterBirthdayPanel>();
    }
    // Gives null for an index past the last row, so a test can assert on it and avoid reading out
    // of range.
    BrithdayTaskView* Row(ActivityCharacterBirthdayPanel* panel, std::size_t i) {
        return i < panel->rows().size() ? panel->rows()[i].Get() : nullptr;
    }
    // The cells sit beside their template under one parent, so the template itself has to be left
    // out.
    static std::vector<CommonItemView*> Cells(BrithdayTaskView* row) {
        std::vector<CommonItemView*> cells;
        Engine::GameObject* parent = row->item_temple->gameObject()->parent();
        for (CommonItemView* c : parent->GetComponentsInChildren<CommonItemView>(false))
            if (c != row->item_temple.Get()) cells.push_back(c);
        return cells;
    }
    // Hidden cells are skipped by default, which is how an invisible reward item drops out of the
    // result.
    static std::vector<std::string> Counts(BrithdayTaskView* row, bool shownOnly = true) {
        std::vector<std::string> out;
        for (CommonItemView* c : Cells(row))
            if (!shownOnly || c->gameObject()->activeSelf()) out.push_back(c->num->text());
        return out;
    }
    // Gives 0 when no dialogue panel is open, so 0 can be compared like any other id.
    int PlayingDialogue() {
        StandingPicDialogPanel* d = UIMgr::GetPanel<StandingPicDialogPanel>();
        return d && d->mData ? d->mData->m_SPDialogMsgBody.Id : 0;
    }
    void CloseDialogue() {
        UIMgr::ClosePanel<StandingPicDialogPanel>();
        world.StepFrames(2, 0.0);
    }
    // The asserts leave only this helper, not the calling test, which goes on after a failed tap.
    void Tap(Engine::Component* part) {
        ASSERT_NE(part, nullptr);
        ASSERT_TRUE(world.Press(part->gameObject()));
        ASSERT_TRUE(Settled());
        world.StepFrames(1, 0.0);
    }
    // Reads the object's own flag and not its parents', so a button inside a hidden detail can
    // still count as shown.
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }

    PlayerInfoProxy* player = nullptr;
};

TEST_F(ActivityCharacterBirthdayPanelTest, TheEventsTextsAndTheChainInTableOrder) {
    // The badge is set before opening, so the check below proves that showing the panel clears it.
    Mark(RedPointModuleType::ActivityPoint, kEvent);
    Record(0, 0, {{kTalk, 0}});
    ActivityCharacterBirthdayPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Marked(RedPointModuleType::ActivityPoint, kEvent)) << "cleared when shown";
    EXPECT_EQ(panel->bubbleText()->text(), "生日快乐");
    // The table's end time is 23:59:59; the seconds are dropped, not rounded up.
    EXPECT_EQ(panel->timeText()->text(), "活动时间：\n2026/01/05 09:30~2026/01/06 23:59");
    EXPECT_EQ(panel->titleText()->sprite(), "CharacterBirthday_img_title1");
    EXPECT_EQ(panel->info()->sprite(), "Textures/Texture/Activity/CharacterBirthday1");
    ASSERT_EQ(panel->rows().size(), 3u) << "only event 19001's tasks";
    EXPECT_EQ(Row(panel, 0)->title->text(), "聊聊");
    EXPECT_EQ(Row(panel, 1)->title->text(), "礼物");
    EXPECT_EQ(Row(panel, 2)->title->text(), "蛋糕");
    // The background was set on the template only, so this shows that the rows take it over.
    EXPECT_EQ(Row(panel, 0)->bg->sprite(), "CharacterBirthday_img_gradients01");
    EXPECT_EQ(LastSent<PGetActivityBirthdayTaskData>()->id(), kEvent);
}

// Covers two degrees of missing data: an event row whose dates and settings do not read, and no
// event row at all.
TEST_F(ActivityCharacterBirthdayPanelTest, UnreadableSettingsAndDatesLeaveTheirTextsEmpty) {
    Record(0, 0, {});
    ActivityCharacterBirthdayPanel* panel = Open(20001);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->bubbleText()->text(), "");
    EXPECT_EQ(panel->timeText()->text(), "");
    EXPECT_EQ(panel->titleText()->sprite(), "");
    // Tasks are found by event id alone, so task 201 is drawn although the event's settings are
    // unreadable.
    EXPECT_EQ(panel->rows().size(), 1u) << "the tasks still come";
    UIMgr::ClosePanel<ActivityCharacterBirthdayPanel>();
    world.Step(1);
    panel = Open(22001);  // no event row at all
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->timeText()->text(), "");
    // No task in the table names event 22001, so there is nothing to draw.
    EXPECT_TRUE(panel->rows().empty());
}

TEST_F(ActivityCharacterBirthdayPanelTest, RewardsAndTheDialoguePlayedFollowTheLoverState) {
    struct Case {
        int cp;
        std::vector<std::string> rewards;
        int dialogue;
    };
    // With cp 0, reward 501 shows "10" while its hidden item 999 stays out, and "11;12" plays 11.
    // With cp 1, reward 502 shows "99" and dialogue 12 plays.
    for (const Case& c : std::vector<Case>{{0, {"10"}, 11}, {1, {"99"}, 12}}) {
        // The hand-in task has no entry here; only the dialogue and birthday rows matter for this
        // test.
        Record(c.cp, 0, {{kTalk, 0}, {kCake, 1}});
        ActivityCharacterBirthdayPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->lover(), c.cp > 0);
        EXPECT_EQ(Counts(Row(panel, 0)), c.rewards) << "cp " << c.cp << ": an invisible item stays hidden";
        EXPECT_EQ(Counts(Row(panel, 2)), c.rewards) << c.cp;
        BrithdayTaskView* talk = Row(panel, 0);
        EXPECT_TRUE(Shown(talk->go_to.Get()));
        EXPECT_FALSE(Shown(talk->reward.Get()));
        EXPECT_FALSE(Shown(talk->received.Get()));
        EXPECT_FALSE(Shown(talk->submit.Get()));
        Tap(talk->go_to.Get());
        EXPECT_EQ(PlayingDialogue(), c.dialogue) << c.cp;
        // The dialogue is closed in each round, so the next one cannot read an id left over from
        // the last.
        CloseDialogue();
        UIMgr::ClosePanel<ActivityCharacterBirthdayPanel>();
        world.Step(1);
    }
}

TEST_F(ActivityCharacterBirthdayPanelTest, HandInCountsShowWhatIsShortInRedAndOnlyACompleteHandInClaims) {
    ItemProxy* bag = ProxyManager::GetProxy<ItemProxy>();
    ASSERT_NE(bag, nullptr);
    // Puts 5 of item 120001 in the bag where the task needs 2, so this cell reads "2/2" in both
    // cases and only the diamonds decide the outcome.
    auto add = std::make_shared<ItemDataOp>();
    add->set_op(1);
    add->set_data(std::make_shared<ItemData>());
    add->data()->set_item_uid(77);
    add->data()->set_item_id(120001);
    add->data()->set_count(5);
    bag->ItemOp(eventstest::List<ItemDataOp>({add}));
    const Engine::Color red{228 / 255.0f, 52 / 255.0f, 52 / 255.0f, 1.0f};
    struct Case {
        int diamonds;
        std::string shown;
        bool shortOf;
    };
    for (const Case& c : std::vector<Case>{{250, "250/300", true}, {500, "300/300", false}}) {
        // Item 1 is counted from the player's diamonds and not from the bag, so the balance is set
        // here: 250 falls short of 300 and 500 covers it.
        player->playerInfo->set_diamond(c.diamonds);
        Record(0, 0, {{kTalk, 2}, {kGift, 1}});
        ActivityCharacterBirthdayPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        BrithdayTaskView* gift = Row(panel, 1);
        EXPECT_EQ(Counts(gift), (std::vector<std::string>{c.shown, "2/2"})) << "the pair that does not read is skipped";
        const Engine::Color colour = Cells(gift)[0]->num->color();
        // Green alone separates the two colours: it is 1.0 in white and 52 / 255, about 0.2, in
        // the red.
        EXPECT_EQ(colour.g, (c.shortOf ? red : Engine::Color::white()).g) << c.diamonds;
        EXPECT_EQ(Cells(gift)[1]->num->color().g, 1.0f);
        // The server's status stays 1 in both cases, so the differences in sprite and claim below
        // come from the item count alone.
        EXPECT_TRUE(Shown(gift->submit.Get())) << "status 1 still shows submit";
        EXPECT_FALSE(Shown(gift->received.Get()));
        EXPECT_FALSE(Shown(gift->item_tips.Get()));
        EXPECT_EQ(PanelParts::ImageOf(gift->submit.Get())->sprite(), c.shortOf ? "Com_btn03" : "Com_btn02");
        EXPECT_TRUE(Shown(Row(panel, 0)->received.Get()));
        // The count is taken just before the tap, because the server's tally runs on through both
        // cases.
        const std::size_t before = server.CountOf(PGetBirthdayTaskReward::Tag);
        Tap(gift->submit.Get());
        EXPECT_EQ(server.CountOf(PGetBirthdayTaskReward::Tag), before + (c.shortOf ? 0u : 1u)) << c.diamonds;
        if (!c.shortOf) {
            EXPECT_EQ(LastSent<PGetBirthdayTaskReward>()->id(), kGift);
        }
        UIMgr::ClosePanel<ActivityCharacterBirthdayPanel>();
        world.Step(1);
    }
}

TEST_F(ActivityCharacterBirthdayPanelTest, LockedTasksShowTheirLockTextAndTheRewardClaimsOnlyWhenReady) {
    player->playerInfo->set_diamond(1000);
    // Only the dialogue task has an entry, so rows 1 and 2 must show their lock texts and hide
    // their details.
    Record(0, 0, {{kTalk, 1}});
    ActivityCharacterBirthdayPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_TRUE(Shown(Row(panel, i)->tips.Get())) << i;
        EXPECT_FALSE(Shown(Row(panel, i)->detail.Get())) << i;
    }
    EXPECT_EQ(Row(panel, 1)->tips->text(), "完成前一个任务后开启");
    EXPECT_EQ(Row(panel, 2)->tips->text(), "完成前两项任务后\n生日当天开启");
    BrithdayTaskView* talk = Row(panel, 0);
    EXPECT_TRUE(Shown(talk->reward.Get()));
    EXPECT_FALSE(Shown(talk->go_to.Get()));
    // Status 1 lets the dialogue row claim, and the request must name task 101.
    Tap(talk->reward.Get());
    EXPECT_EQ(LastSent<PGetBirthdayTaskReward>()->id(), kTalk);

    // The push refreshes: the birthday reward open but not yet ready ignores taps.
    Record(0, 0, {{kTalk, 2}, {kGift, 2}, {kCake, 0}});
    auto push = std::make_shared<PUpdateActivityBirthdayData::request>();
    // Taken before the push, so the wait below can recognise the fetch that the push causes.
    const std::size_t fetches = server.CountOf(PGetActivityBirthdayTaskData::Tag);
    server.Push(PUpdateActivityBirthdayData::Tag, push);
    // Waits for the new fetch to be sent and for nothing to be pending; either condition alone
    // could hold before the new rows are drawn.
    ASSERT_TRUE(PumpUntil([&] { return server.CountOf(PGetActivityBirthdayTaskData::Tag) > fetches && NetSender::PendingCount() == 0; }));
    world.StepFrames(1, 0.0);
    // Read again after the push, because the refresh rebuilds the panel's row list.
    BrithdayTaskView* cake = Row(panel, 2);
    ASSERT_NE(cake, nullptr);
    EXPECT_TRUE(Shown(cake->detail.Get()));
    // At status 0 the button is shown with the sprite for one that cannot claim, and the tap below
    // must send nothing.
    EXPECT_EQ(PanelParts::ImageOf(cake->reward.Get())->sprite(), "Com_btn03");
    const std::size_t claims = server.CountOf(PGetBirthdayTaskReward::Tag);
    Tap(cake->reward.Get());
    EXPECT_EQ(server.CountOf(PGetBirthdayTaskReward::Tag), claims);
    // Status 2 swaps the submit button for the received mark.
    EXPECT_TRUE(Shown(Row(panel, 1)->received.Get()));
    EXPECT_FALSE(Shown(Row(panel, 1)->submit.Get()));
}

TEST_F(ActivityCharacterBirthdayPanelTest, TheFirstDialoguePlaysOnEveryRefreshThatStillReportsIt) {
    Record(0, 5, {{kTalk, 0}});
    ActivityCharacterBirthdayPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PlayingDialogue(), 5);
    // Closed before the push, so finding dialogue 5 again proves that the refresh started it a
    // second time.
    CloseDialogue();
    server.Push(PUpdateActivityBirthdayData::Tag, std::make_shared<PUpdateActivityBirthdayData::request>());
    ASSERT_TRUE(PumpUntil([&] { return PlayingDialogue() == 5; }));
    CloseDialogue();
    // From here the server reports no first dialogue, so the next refresh must leave the screen
    // free.
    Record(0, 0, {{kTalk, 0}});
    server.Push(PUpdateActivityBirthdayData::Tag, std::make_shared<PUpdateActivityBirthdayData::request>());
    // There is no visible change to wait for, so time is stepped and the traffic settled first;
    // checking at once could pass before the reply had arrived.
    world.Step(1);
    ASSERT_TRUE(Settled());
    world.StepFrames(1, 0.0);
    EXPECT_EQ(PlayingDialogue(), 0);
}

}  // namespace
}  // namespace Norvane
