// The classic draw: the pool shown at opening (pool 3's closing time, the jump's pool), the
// counters and their push, the draw request and its result sequence (new entries, the skip, the
// summary tiles, the composition's close), and the published rates of the player's level band.
#include "cards/draw/DrawCardAwardView.h"
#include "cards/draw/DrawCardPanel.h"
#include "ui/widgets/OpenStore.h"
#include "cards/draw/DrawCardPublicDetailView.h"
#include "cards/draw/DrawCardPublicPanel.h"
#include "cards/draw/DrawCardResultPanel.h"
#include "cards/draw/LotteryDescModel.h"

#include "cards/CardsTestSupport.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/followups/DrawCardResultPanelData.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/PLottery.h"
#include "ui/panels/UIMgr.h"

#include <ctime>
#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using testkit::FakeGameServer;

std::shared_ptr<ItemData> Entry(int id, int count = 1) {
    auto e = std::make_shared<ItemData>();
    e->set_item_id(id);
    e->set_count(count);
    return e;
}

// Each id becomes its own entry with count 1, so a repeated id stands for a second copy and not
// for a larger count.
sproto::RecordList<ItemData> Entries(std::initializer_list<int> ids) {
    auto list = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
    for (int id : ids) list->push_back(Entry(id));
    return list;
}

// The draw panel shows single in last_time_one and guarantee in tips, so Counters(1, 10, 3, 8) is
// read back there as 10 and 8.
std::shared_ptr<LotteryTimesData> Counters(int pool, int single, int ten, int guarantee) {
    auto c = std::make_shared<LotteryTimesData>();
    c->set_lottery_type(pool);
    c->set_single_times(single);
    c->set_ten_times(ten);
    c->set_guarantee_cd(guarantee);
    return c;
}

// Writes a time in the machine's local zone, in the layout that endTime uses in the pool table.
// The time-left test relies on PoolTime reading it in the same zone. The text has 19 characters,
// so it fits the buffer with its terminator.
std::string LocalText(std::time_t at) {
    char buf[32];
    std::tm tm{};
    localtime_r(&at, &tm);
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// Fixture that writes small tables for items, pools, rates and texts, and opens the draw and
// result panels with data chosen by each test. The expected names, prices and levels in the tests
// come from these tables, so a change here must be followed there.
class DrawCardTest : public cardstest::CardsTest {
protected:
    void SetUp() override {
        cardstest::CardsTest::SetUp();
        // The rows cover each branch of the newness check. 100 and 501 are neither card nor
        // fragment, as 501 has type 1 but subtype 2. 73101 and 73103 are cards for articles 3101
        // and 3103, and 120009 and 120010 are two fragments of the same card, 73103.
        WriteTable("ItemTable", R"({"id":100,"name":"金币","type":4,"icon":900,"rare":1,"visible":true},
            {"id":501,"name":"经验书","type":1,"subtype":2,"icon":900,"rare":1,"effect_1":100,"visible":true},
            {"id":73101,"name":"初遇","type":1,"subtype":1,"effect_1":3101,"rare":2,"icon":900,"resultDecompose":900},
            {"id":73103,"name":"约定","type":1,"subtype":1,"effect_1":3103,"rare":3,"icon":900,"resultDecompose":901},
            {"id":120009,"name":"约定碎片","type":2,"subtype":1,"resultCompose":73103,"rare":1,"icon":900},
            {"id":120010,"name":"约定残片","type":2,"subtype":1,"resultCompose":73103,"rare":1,"icon":900})");
        // Pool 3 is the only one with an endTime, and the far-off date keeps it open while the
        // tests run.
        WriteTable("LotteryInfoTable", R"({"id":1,"moneyType":1,"name":"钻石池","singleCost":100,"tenCost":900,"descSingle":"一次","descTen":"十次","descGain":"必得"},
            {"id":2,"moneyType":2,"name":"金币池","singleCost":1000,"tenCost":9000},
            {"id":3,"moneyType":1,"name":"限时池","singleCost":120,"tenCost":1080,"endTime":"2099-12-31 23:59:59"})");
        // Levels 0, 10 and 20 give three bands for the first list of pool 1. Row 2 mixes in an
        // empty piece, a three-part piece and a one-part piece to exercise the splitter, and row 4
        // is the only row of the second list.
        WriteTable("LotteryDescTable", R"({"id":1,"level":0,"lotteryType":1,"descType":1,"desc":"SSR:2%,SR:10%"},
            {"id":2,"level":10,"lotteryType":1,"descType":1,"desc":"SSR:3%,,SR:12%:x,bad"},
            {"id":3,"level":20,"lotteryType":1,"descType":1,"desc":"SSR:5%"},
            {"id":4,"level":5,"lotteryType":1,"descType":2,"desc":"卡牌:30%"})");
        // {0} and {1} are filled in when the text is formatted: document 211 with level 11 reads
        // 等级11.
        WriteTable("DocTable", R"({"id":152,"content":"确定"},{"id":186,"content":"剩{0}天"},{"id":187,"content":"剩{0}时{1}分"},
            {"id":210,"content":"今日剩余"},{"id":211,"content":"等级{0}"},{"id":212,"content":"保底"},
            {"id":213,"content":"再{0}次"},{"id":218,"content":"已兑换{0}"},{"id":219,"content":"分解"},{"id":220,"content":"已分解"})");
    }
    // Pools 1 and 2 get counters and pool 3 gets none, so the panel must also open on a pool
    // without a record. A jumpId of -1 names no pool and leads to pool 3.
    DrawCardPanel* OpenDraw(int jumpId) {
        auto open = std::make_shared<DrawCardPanelData>();
        open->lotteryTimesDatas = std::make_shared<std::vector<std::shared_ptr<LotteryTimesData>>>(
            std::vector<std::shared_ptr<LotteryTimesData>>{Counters(1, 10, 3, 8), Counters(2, 5, 1, 20)});
        open->jumpId = jumpId;
        auto* panel = UIMgr::OpenPanel<DrawCardPanel>(UILevel::Level1, open, false);
        world.StepFrames(2);
        return panel;
    }
    // Opens the result panel on the given entries. record lists the article ids owned before the
    // draw, and an empty decompose means that no reward box follows the summary.
    DrawCardResultPanel* OpenResult(sproto::RecordList<ItemData> items, std::vector<int> record,
                                    OpenResultWhere from = OpenResultWhere::Lottery, sproto::RecordList<ItemData> decompose = {}) {
        auto open = std::make_shared<DrawCardResultPanelData>();
        open->items = std::move(items);
        open->record = std::move(record);
        open->WhereFrom = from;
        open->decompose = std::move(decompose);
        UIMgr::OpenPanel<DrawCardResultPanel>(UILevel::Level2, open, false);
        world.StepFrames(2);
        // Looked up again after the frames have run, because the panel can close itself, and a
        // closed panel is reported as null here.
        return UIMgr::GetPanel<DrawCardResultPanel>();
    }
    // Tests the whole chain of parents, so a part that is active inside a hidden view is not
    // shown; a null part is not shown either.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(Engine::GameObject* go) { return go && go->activeInHierarchy(); }
};

TEST_F(DrawCardTest, PoolThreesTimeLeftReadsInHoursBelowADayAndInDaysFromADay) {
    const std::time_t now = std::time(nullptr);
    // Exactly 86400 seconds ahead, the boundary at which the text changes from hours to days.
    const std::string end = LocalText(now + 86400);
    auto day = DrawCardPanel::PoolTime(end, now);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->text, "剩1天");
    EXPECT_TRUE(day->open);
    // 60 seconds later 86340 remain, which is 23 hours and 59 minutes.
    auto hours = DrawCardPanel::PoolTime(end, now + 60);
    EXPECT_EQ(hours->text, "剩23时59分");
    // One second past the end there is still a result, marked as not open, whereas a time that
    // cannot be read gives no result at all.
    auto past = DrawCardPanel::PoolTime(end, now + 86401);
    EXPECT_FALSE(past->open);
    EXPECT_FALSE(DrawCardPanel::PoolTime("next week", now)) << "a time that does not read closes the pool";
}

TEST_F(DrawCardTest, TheOpenPoolIsThreeUnlessTheJumpNamesAnotherAndTheCountersFollowTheirPush) {
    DrawCardPanel* panel = OpenDraw(-1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->curLotteryid, 3);
    EXPECT_TRUE(panel->special->enabled());
    // The first panel is closed and the frames run before the next opening, so the checks below
    // see a panel built for pool 1.
    UIMgr::ClosePanel<DrawCardPanel>();
    world.StepFrames(2);
    panel = OpenDraw(1);
    EXPECT_EQ(panel->curLotteryid, 1);
    EXPECT_EQ(panel->once_cost->text(), "100");
    EXPECT_EQ(panel->tips->text(), "再8次");
    EXPECT_EQ(panel->last_time_one->text(), "今日剩余 10");
    EXPECT_FALSE(panel->special->enabled());
    EXPECT_TRUE(panel->diamond->enabled());
    // A push for pool 1 redraws it; one for a pool without a record adds nothing.
    auto pushed = std::make_shared<std::vector<std::shared_ptr<LotteryTimesData>>>(
        std::vector<std::shared_ptr<LotteryTimesData>>{Counters(1, 9, 3, 7), Counters(3, 1, 1, 1)});
    QEventSystem::SendEvent(GameSystemEvents::OnDrawCardDataUpdate, EventArgs{pushed});
    // No frame is stepped after SendEvent, so the push must update the data and redraw the text
    // within that call.
    EXPECT_EQ(panel->tips->text(), "再7次");
    EXPECT_EQ(panel->mData->lotteryTimesDatas->size(), 2u);
    // The ten-draw asks the server for the shown pool; its items open the result sequence.
    server.SetHandler(Protocol::PLottery::Tag, [](const FakeGameServer::Request&) {
        // The reply brings two entries although ten draws are asked for; the result panel opens on
        // what the server returns.
        auto rsp = std::make_shared<PLottery::response>();
        rsp->set_result(0);
        rsp->set_data(Entries({73101, 100}));
        return std::optional<FakeGameServer::Reply>(FakeGameServer::Reply{rsp, 0, {}});
    });
    ASSERT_TRUE(Tap(panel->draw_ten));
    // The reply is not handled within the tap, so the test pumps until the result panel exists.
    ASSERT_TRUE(PumpUntil([] { return UIMgr::GetPanel<DrawCardResultPanel>() != nullptr; }));
    // The last request sent under this tag is the one from the tap; it must carry the pool on
    // show, 1, and not the default pool 3.
    auto sent = std::dynamic_pointer_cast<PLottery::request>(Sent(Protocol::PLottery::Tag).back().record);
    EXPECT_EQ(sent->lottery_type(), 1);
    EXPECT_EQ(sent->times(), 10);
}

// The dust balance's store button opens the store on its tab 2.
TEST_F(DrawCardTest, TheDustStoreButtonOpensTheStoreOnItsTabTwo) {
    std::vector<std::pair<int, int>> stores;
    // Replaces the store's entry with a recorder, so the test sees the arguments that the button
    // passes.
    Ports::StandEntry<OpenStore>([&](const OpenStore& a) { stores.emplace_back(a.goodsId, a.page); });
    DrawCardPanel* panel = OpenDraw(-1);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Tap(panel->flour_button));
    EXPECT_EQ(stores, (std::vector<std::pair<int, int>>{{-1, 2}}));
}

TEST_F(DrawCardTest, OfTwoCopiesOfANewCardOnlyTheFirstIsNewAndTheSecondShowsTheExchange) {
    // The record names article 3103 only, so item 73103 was owned and 73101 was not. Index 0 and
    // index 2 are the two copies of 73101.
    DrawCardResultPanel* result = OpenResult(Entries({73101, 100, 73101, 73103}), {3103});
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->newState, (std::vector<bool>{true, false, false, false})) << "gold is never new, 3103 was owned";
    // The sequence stands on entry 0, which is the new card, and four entries are enough for skip
    // to be offered.
    EXPECT_TRUE(Shown(result->new_one));
    EXPECT_TRUE(Shown(result->btn_skip));
    ASSERT_TRUE(Tap(result->btn_skip));
    EXPECT_TRUE(Shown(result->ten));
    std::vector<DrawCardAwardView*> tiles;
    // The tiles are siblings of their template, so the parent's children are walked and the
    // template is left out by its pointer.
    for (std::size_t i = 0; i < result->award_temple->transform()->parent()->childCount(); ++i) {
        auto* tile = result->award_temple->transform()->parent()->GetChild(i)->gameObject()->GetComponent<DrawCardAwardView>();
        if (tile && tile != result->award_temple) tiles.push_back(tile);
    }
    ASSERT_EQ(tiles.size(), 4u);
    // The tiles follow the order of the entries: index 0 is the first copy with the new badge, and
    // index 2 is the second copy, which shows the exchange instead.
    EXPECT_TRUE(Shown(tiles[0]->new_card));
    EXPECT_FALSE(Shown(tiles[0]->exchange));
    EXPECT_FALSE(Shown(tiles[2]->new_card));
    EXPECT_TRUE(Shown(tiles[2]->exchange));
    // Index 1 is the gold, shown as an item without a badge.
    EXPECT_FALSE(Shown(tiles[1]->new_item));
    EXPECT_TRUE(Shown(tiles[1]->item));
    // Skip left curIndex at 4, equal to the number of entries, so this tap closes the panel
    // instead of advancing.
    ASSERT_TRUE(Tap(result->btn_continue));
    world.StepFrames(3);
    EXPECT_EQ(UIMgr::GetPanel<DrawCardResultPanel>(), nullptr) << "continue on the summary closes";
}

TEST_F(DrawCardTest, AFragmentIsNewOnlyOnItsFirstEntryAndOnlyWhenTheBagHeldNoneBefore) {
    // The bag holds what the result brought: three drawn, three held.
    Give(120009, 3);
    // Three entries of count 1 add up to the 3 in the bag, so none were held before. This also
    // needs article 3103 to be absent from the player's articles; the empty record plays no part
    // for fragments.
    DrawCardResultPanel* result = OpenResult(Entries({120009, 120009, 120009}), {});
    EXPECT_EQ(result->newState, (std::vector<bool>{true, false, false}));
    UIMgr::ClosePanel<DrawCardResultPanel>();
    world.StepFrames(2);
    // One more than the result brought: the player had one before.
    Give(120010, 4);
    // The entries add up to 3 against 4 in the bag, so even the first one is not new. Using
    // another fragment id keeps the items given above out of this count.
    result = OpenResult(Entries({120010, 120010, 120010}), {});
    EXPECT_EQ(result->newState, (std::vector<bool>{false, false, false}));
}

TEST_F(DrawCardTest, SkipOnTheThirdOfTenJumpsToTheSummaryAndABagCompositionClosesAfterIt) {
    // 100 and 501 are plain items, so all ten entries go through the item view.
    DrawCardResultPanel* result = OpenResult(Entries({100, 501, 100, 501, 100, 501, 100, 501, 100, 501}), {});
    ASSERT_TRUE(Tap(result->btn_continue));
    ASSERT_TRUE(Tap(result->btn_continue));
    EXPECT_EQ(result->curIndex, 2);
    ASSERT_TRUE(Tap(result->btn_skip));
    // Skip moved the index from 2 to 9 and ShowNext stepped it to 10, the value at which the
    // summary is shown.
    EXPECT_EQ(result->curIndex, 10);
    EXPECT_TRUE(Shown(result->ten));
    EXPECT_FALSE(Shown(result->btn_skip));
    UIMgr::ClosePanel<DrawCardResultPanel>();
    world.StepFrames(2);
    // One entry: no skip; a composition without decomposition closes once it is passed.
    result = OpenResult(Entries({100}), {}, OpenResultWhere::BagComp);
    EXPECT_FALSE(Shown(result->btn_skip));
    // This tap moves curIndex from 0 to 1, which opens the summary; with no decompose list the
    // summary closes the panel at once, without a second tap.
    ASSERT_TRUE(Tap(result->btn_continue));
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<DrawCardResultPanel>(), nullptr);
}

TEST_F(DrawCardTest, TheShippedLayoutTakesATapOnEachShownControlOfTheSingleViewAndOfTheSummary) {
    // The layout must be copied before the panel is opened, because the panel is built from it.
    CopyContent("Blueprints/UI/DrawCardResultPanel.json");
    DrawCardResultPanel* result = OpenResult(Entries({73101, 100, 501, 73103}), {});
    ASSERT_NE(result, nullptr);
    world.Step(1);
    int checked = 0;
    // An empty list means that no control was missed, and checked receives the number of controls
    // tried, so the test cannot pass on a panel where none were found.
    EXPECT_EQ(world.MissedControls(result->gameObject(), &checked), std::vector<std::string>{}) << "a card shown";
    EXPECT_EQ(checked, 2) << "continue and skip";
    ASSERT_TRUE(world.Click(result->btn_continue->gameObject()));
    world.Step(1);
    EXPECT_EQ(result->curIndex, 1);
    EXPECT_EQ(world.MissedControls(result->gameObject(), &checked), std::vector<std::string>{}) << "an item shown";
    ASSERT_TRUE(world.Click(result->btn_skip->gameObject()));
    world.Step(1);
    ASSERT_TRUE(Shown(result->ten));
    EXPECT_EQ(world.MissedControls(result->gameObject(), &checked), std::vector<std::string>{}) << "the summary";
    // Skip is hidden on the summary, so the five are continue and one tile for each of the four
    // entries.
    EXPECT_EQ(checked, 5) << "continue and the four tiles";
    ASSERT_TRUE(world.Click(result->btn_continue->gameObject()));
    world.StepFrames(3);
    EXPECT_EQ(UIMgr::GetPanel<DrawCardResultPanel>(), nullptr) << "continue on the summary closes";
}

TEST_F(DrawCardTest, ARateRowAppliesFromTheLevelAboveItsOwn) {
    const LotteryDescModel& rates = LotteryDescModel::Instance();
    struct Case { int level; int row; };
    // The rows stand at levels 0, 10 and 20, and the one used is the highest that is still below
    // the player's level. Level 10 therefore stays on row 1, 11 is the first to reach row 2, and
    // 21 takes row 3.
    for (const Case& c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{21, 3}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(rates.GetLotteryDesc(c.level, 1, 1)->id, c.row);
    }
    // Row 4 stands at level 5, which is not below 1, so it is returned only as the fallback.
    EXPECT_EQ(rates.GetLotteryDesc(1, 1, 2)->id, 4) << "none below the level: the first row";
    // Pool 2 has no rate rows, so there is nothing to fall back on and the result is null.
    EXPECT_EQ(rates.GetLotteryDesc(5, 2, 1), nullptr);
    // Level 11 selects row 2, the one with the irregular text, for the panel opened below.
    SetPlayer(11, 0);
    auto open = std::make_shared<DrawCardPublicPanelData>();
    open->type = 1;
    auto* panel = UIMgr::OpenPanel<DrawCardPublicPanel>(UILevel::Level2, open, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title->text(), "钻石池");
    EXPECT_EQ(panel->title_2->text(), "等级11");
    std::vector<std::string> rows;
    Engine::Transform* list = panel->detail_1_temple->transform()->parent();
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        Engine::GameObject* row = list->GetChild(i)->gameObject();
        // The hidden template shares the parent with the rows, and inactive children are passed
        // over, so only rows on show are collected.
        if (row != panel->detail_1_temple->gameObject() && row->activeSelf())
            rows.push_back(row->GetComponent<DrawCardPublicDetailView>()->key->text());
    }
    // Of "SSR:3%,,SR:12%:x,bad" the empty piece and "bad" are dropped, while the three-part
    // "SR:12%:x" still gives a row with the key SR.
    EXPECT_EQ(rows, (std::vector<std::string>{"SSR", "SR"})) << "empty and one-part pieces skipped";
}

}  // namespace
}  // namespace Norvane
