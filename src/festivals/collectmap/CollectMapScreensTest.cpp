// The collect map's screens against the fault-injecting server: the hub's counts, badge, draw
// sequence, history and feeding entry; the feeding screen; the reward pop-up's slots; the two
// list screens' lines and cells; the buy pop-up's prices, refusals and purchases.
#include "account/AccountTestSupport.h"
#include "engine/Application.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "events/EventsTestSupport.h"
#include "festivals/CollectMapEvent.h"
#include "festivals/FestivalsFeature.h"
#include "festivals/collectmap/ActivityBuyItemPanel.h"
#include "festivals/collectmap/CMFeedCatPanel.h"
#include "festivals/collectmap/CMRewardPanel.h"
#include "festivals/collectmap/CMShopItem.h"
#include "festivals/collectmap/CollectMapPanel.h"
#include "festivals/collectmap/CollectMapRewardPanel.h"
#include "festivals/collectmap/CollectMapShopPanel.h"
#include "festivals/collectmap/DrawMapHistoryPanel.h"
#include "festivals/collectmap/ShopCardItem.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityDrawMap.h"
#include "protocol/SprotoType/PActivityLottery.h"
#include "protocol/SprotoType/PBuyActivityDrawingGoods.h"
#include "protocol/SprotoType/PGetActivityDrawingData.h"
#include "protocol/SprotoType/PGetActivityDrawingFinalReward.h"
#include "protocol/SprotoType/PGetActivityLotteryReward.h"
#include "protocol/SprotoType/PGetActivityShopData.h"
#include "protocol/SprotoType/PUpdateActivityDrawingData.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "items/rewards/RewardPanel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/PlayerData.h"
#include "core/services/ProxyManager.h"
#include "ui/widgets/SelectNumberView.h"
#include "engine/Clock.h"

#include <filesystem>

#include <set>

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;

// The rows of DocTable as a bare comma-separated run. A {0} is filled in by the screens: id 314
// with 0 reads 保底0, and id 320 with 5 reads 剩5件.
constexpr const char* kDocs =
    "{\"id\":307,\"content\":\"回顾{0}\"},{\"id\":311,\"content\":\"全部完成\"},{\"id\":314,\"content\":\"保底{0}\"},"
    "{\"id\":315,\"content\":\"奖励待领\"},{\"id\":316,\"content\":\"绘制\"},{\"id\":317,\"content\":\"领最终\"},"
    "{\"id\":320,\"content\":\"剩{0}件\"},{\"id\":321,\"content\":\"碎片不足\"},{\"id\":322,\"content\":\"鱼不足\"},"
    "{\"id\":323,\"content\":\"去商店\"},{\"id\":324,\"content\":\"钻石不足\"},{\"id\":41,\"content\":\"随机话\"},"
    "{\"id\":51,\"content\":\"猫说\"}";

// Builds a whole event record whose dialogue ids can be told apart in a result: 500 opens, 700 is
// the cat's, 900 closes, and the pieces use 600 plus their id. The fish count is 6 and the cat
// counts as seen unless a test overrides them. No reward waits on a piece, since lottery_map_id is
// left unset.
std::shared_ptr<ActivityDrawingData> Drawing(int fragments, int cost, int state, std::vector<int> maps = {1, 4}) {
    auto d = std::make_shared<ActivityDrawingData>();
    d->set_map_fragment_count(fragments);
    d->set_draw_map_cost(cost);
    d->set_state(state);
    d->set_activity_id(10001);
    d->set_cookie_count(6);
    d->set_cat_spds_state(1);
    d->set_cat_spds_id(700);
    d->set_start_spds_id(500);
    d->set_end_spds_id(900);
    // The list is moved into a fresh shared vector, so two records made here do not share their
    // pieces.
    d->set_map_ids(std::make_shared<std::vector<int>>(std::move(maps)));
    return d;
}

// Keeps the order of the pairs, which the pop-up test relies on when it expects the first two
// items in the two slots. An empty argument gives an empty list, not a null one.
sproto::RecordList<ItemData> Items(std::vector<std::pair<int, int>> idCounts) {
    auto list = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
    for (auto [id, count] : idCounts) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(id);
        item->set_count(count);
        list->push_back(item);
    }
    return list;
}

// The tests use three states: 0 is not on sale yet, 1 is on sale and 2 is sold out (or owned, for
// a card).
std::shared_ptr<ActivityDrawingGoodsData> GoodsState(int id, int state, int left = 5) {
    auto g = std::make_shared<ActivityDrawingGoodsData>();
    g->set_goods_id(id);
    g->set_state(state);
    g->set_left_count(left);
    return g;
}

// Runs the screens on small tables and a scripted server. Store brings a record in by push and
// StoreGoods brings the shop in by reply, so an open screen learns of both through the event as it
// does in play. Handlers given to Serve must be in place before the click that sends the request.
class CollectMapScreensTest : public eventstest::EventsTest {
protected:
    // The account folder's tap (on the object itself) and toasts (on show), not the fixture's.
    static void Tap(Engine::GameObject* go) { accounttest::Tap(go); }
    static std::vector<std::string> Toasts() { return accounttest::Toasts(); }
    // Puts the shipped template of a screen into the test's content, so taps meet its layout.
    void UseShippedLayout(const std::string& screen) { UseShipped("Blueprints/UI/" + screen + ".json"); }
    // Puts a shipped content file (a path below the content folder) into the test's content.
    void UseShipped(const std::string& relative) {
        const auto into = std::filesystem::path(world.contentPath()) / relative;
        // The folder has to exist first, since copy_file does not create parent folders.
        // Overwriting lets a shipped file replace one already in the test's content instead of
        // throwing.
        std::filesystem::create_directories(into.parent_path());
        std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / relative, into,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The rows are picked so that most rules have one row that follows them and one that does not:
    // a piece without a dialogue, a hidden item, goods in another currency, goods of a foreign
    // type.
    void WriteTables() override {
        Table("DocTable", kDocs);
        accounttest::WriteContent(world, "Blueprints/Effects/RedPoint2.json", "{\"name\":\"RedPoint2\"}");
        std::string pieces;
        // Piece 5 gets -1 and so has no dialogue; the others get 601 to 609 by their id. All nine
        // share tip 51 and description 41, so the texts drawn from these lists are the same on
        // each run.
        for (int id = 1; id <= 9; ++id)
            pieces += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) +
                      ",\"spId\":" + std::to_string(id == 5 ? -1 : 600 + id) + ",\"catTipsList\":[51],\"descList\":[41]}";
        Table("ActivityDrawingMapTable", pieces);
        // Item 4 is the one with type 1, a card, and item 3 is the one that is not visible. The
        // reward tests choose between them to reach the card steps or the path without a box.
        Table("ItemTable",
              "{\"id\":1,\"name\":\"钻石\",\"type\":2,\"subtype\":1,\"visible\":true},"
              "{\"id\":2,\"name\":\"鱼干\",\"type\":3,\"subtype\":1,\"visible\":true},"
              "{\"id\":3,\"name\":\"隐藏\",\"type\":3,\"subtype\":1,\"visible\":false},"
              "{\"id\":4,\"name\":\"卡\",\"type\":1,\"subtype\":1,\"visible\":true}");
        // The two cards differ in their character, 2 and 7. The cell test expects a label sprite
        // for the first and an empty one for the second.
        Table("ArticleAttrTable", "{\"id\":101,\"chr\":2,\"type\":1,\"cardName\":\"卡一\",\"desc\":\"卡的故事\"},"
                                  "{\"id\":102,\"chr\":7,\"cardName\":\"卡二\"}");
        // Seven item goods (listed by id, highest sort first) and three card goods (sort 5, 9, 1).
        std::string goods;
        // The sort runs from 99 for goods 1 down to 93 for goods 7, so the expected order is 1 to
        // 7. Goods 2 is the item priced in diamonds, and goods 1 the one with the quantity
        // selector. Each row ends in a comma because the card rows follow.
        for (int id = 1; id <= 7; ++id)
            goods += "{\"id\":" + std::to_string(id) + ",\"name\":\"货" + std::to_string(id) +
                     "\",\"type\":1,\"priceType\":" + std::to_string(id == 2 ? 1 : 0) +
                     ",\"price\":20,\"showId\":2,\"amountTag\":4,\"sort\":" + std::to_string(100 - id) +
                     ",\"multiBuy\":" + (id == 1 ? "true" : "false") + "},";
        // By sort the cards must come out as 12, 11, 13, which differs from their id order. Goods
        // 13 has no priceType and is expected to be priced in fragments. Goods 20 has a type that
        // is neither item nor card and must appear in no line, whatever its sort.
        goods += "{\"id\":11,\"name\":\"卡货\",\"type\":2,\"priceType\":1,\"price\":30,\"showId\":101,\"sort\":5},"
                 "{\"id\":12,\"name\":\"卡货二\",\"type\":2,\"priceType\":0,\"price\":8,\"showId\":102,\"sort\":9},"
                 "{\"id\":13,\"name\":\"卡货三\",\"type\":2,\"price\":9,\"showId\":101,\"sort\":1},"
                 "{\"id\":20,\"name\":\"别的\",\"type\":3,\"sort\":50}";
        Table("ActivityDrawingGoodsTable", goods);
        // All four prizes are items, so the preview has no card line to show. Prizes 1 and 3 share
        // an item, as do 2 and 4, so lines have to be told apart by prize id.
        Table("ActivityDrawingLotteryShowTable", "{\"id\":1,\"type\":1,\"showId\":1},{\"id\":2,\"type\":1,\"showId\":2},"
                                                 "{\"id\":3,\"type\":1,\"showId\":1},{\"id\":4,\"type\":1,\"showId\":2}");
    }
    void BeforeInit() override { FestivalsFeature::Install(); }
    void SetUp() override {
        // The base set-up runs first, so the item lookup installed below is the one in force when
        // the test body starts.
        EventsTest::SetUp();
        // Item 3 is a hidden item: a reward of it alone shows no box.
        uitest::StandDialogTables::Stand().items = [](int id) { return std::optional<DialogItemRow>(DialogItemRow{"item", id != 3}); };
    }
    CollectMapEvent& Map() { return CollectMapEvent::Of(*grabBag); }
    // The server pushes the record; the client has stored it once the push is handled.
    void Store(std::shared_ptr<ActivityDrawingData> data) {
        auto push = std::make_shared<PUpdateActivityDrawingData::request>();
        push->set_data(data);
        // The wait compares the address of the stored record, not its contents, so pushing a
        // record with the same values as the current one is still noticed.
        const auto* before = Map().GetDrawingMapData().get();
        server.Push(PUpdateActivityDrawingData::Tag, push);
        ASSERT_TRUE(PumpUntil([&] { return Map().GetDrawingMapData().get() != before; }));
        // One more frame lets an open screen take in the new record before the test reads its
        // texts.
        world.StepFrames(1);
    }
    void StoreGoods(std::vector<std::shared_ptr<ActivityDrawingGoodsData>> goods) {
        // The goods are captured by copy, because the handler stays with the server after this
        // function has returned and may answer later requests too.
        Serve<PGetActivityShopData>([goods](PGetActivityShopData::response& r) {
            r.set_data(std::make_shared<std::vector<std::shared_ptr<ActivityDrawingGoodsData>>>(goods));
        });
        // No callback is needed; Settled waits for the reply, after which the event holds the
        // states.
        Map().RequestCMShopData({});
        ASSERT_TRUE(Settled());
    }
    // The player confirms the reward box last queued.
    void ConfirmLastReward() {
        // The box is confirmed while it still waits in the queue, by calling its callback
        // directly, so no reward screen has to be open. The cast fails the test if the last entry
        // is something other than a reward box, such as a toast.
        const auto& waiting = PopWndManager::Instance()->waiting();
        ASSERT_FALSE(waiting.empty());
        auto data = std::dynamic_pointer_cast<RewardPanelData>(waiting.back().uiPanelData);
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->info.mCallback);
        // The local pointer holds the data while the callback runs, even if the callback changes
        // the queue.
        data->info.mCallback(MsgBoxBtnType::OK);
    }
    // Opens the hub without data and gives it a frame. The result is null when the panel did not
    // open, so callers check it before use. Store a record first when the test is about what
    // happens on opening.
    CollectMapPanel* OpenHub() {
        UIMgr::OpenPanel<CollectMapPanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<CollectMapPanel>();
    }
    // The toasts on show once the pop-up queue has had its turn.
    int Count(const std::string& toast) {
        // The queue runs for 0.3 s and is then paused again, so that reward boxes queued later
        // stay waiting, where ConfirmLastReward and the box counts look for them. The comparison
        // is by the whole text.
        PopWndManager::Instance()->PausePop(false);
        world.Step(0.3);
        PopWndManager::Instance()->PausePop(true);
        const auto t = Toasts();
        return static_cast<int>(std::count(t.begin(), t.end(), toast));
    }
};

// One hub stays open through all five records, so this checks the redraw on an update rather than
// the drawing on opening. The badge goes on, off, off, on, off, which exercises both adding and
// removing it.
TEST_F(CollectMapScreensTest, TheDrawButtonShowsTheCostTheFinalRewardOrTheClosingText) {
    struct Case {
        int fragments, cost, state;
        std::string button;  // empty: hidden, with the closing text
        bool badge;
    };
    // Ten fragments at a cost of 10 are enough, while nine turn the cost red and take the badge
    // away. At stage 2 the same ten give a plain cost but no badge. Stage 3 has a badge at 0
    // fragments, since the final reward costs none, and at stage 4 even 50 fragments bring no
    // button.
    const std::vector<Case> cases{
        {10, 10, 1, "绘制<size=36><sprite name=\"drawingmap\"></size><size=26>10</size>", true},
        {9, 10, 1, "绘制<size=36><sprite name=\"drawingmap\"></size><size=26><color=red>10</color></size>", false},
        {10, 10, 2, "绘制<size=36><sprite name=\"drawingmap\"></size><size=26>10</size>", false},
        {0, 10, 3, "领最终", true},
        {50, 10, 4, "", false},
    };
    CollectMapPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    for (const Case& c : cases) {
        // The trace number joins stage and fragments: 109 is stage 1 with nine fragments, 450 is
        // stage 4 with fifty.
        SCOPED_TRACE(c.state * 100 + c.fragments);
        Store(Drawing(c.fragments, c.cost, c.state));
        EXPECT_EQ(hub->pieceCount()->text(), std::to_string(c.fragments));
        EXPECT_EQ(hub->fishCount()->text(), "6");
        EXPECT_EQ(hub->drawingMapBtn()->gameObject()->activeSelf(), !c.button.empty());
        EXPECT_EQ(hub->finalTips()->gameObject()->activeSelf(), c.button.empty());
        // The text is a child of the button, so its own active flag would stay set when the button
        // hides; the state in the hierarchy tells whether it can be seen.
        EXPECT_EQ(hub->drawingMapBtnDesc()->gameObject()->activeInHierarchy(), !c.button.empty())
            << "the button's text goes with its button";
        if (c.button.empty()) EXPECT_EQ(hub->finalTips()->text(), "全部完成");
        else EXPECT_EQ(hub->drawingMapBtnDesc()->text(), c.button);
        // The badge is looked up by name below the button, so a case without one expects that no
        // such child is found.
        EXPECT_EQ(Engine::FindChild(hub->drawingMapBtn()->gameObject(), CollectMapPanel::kBadge) != nullptr, c.badge);
    }
}

// The same button does two things by stage. At stage 1 a shortage of one fragment must end in a
// toast without a request, and at stage 3 it must claim the final reward although there are 0
// fragments.
TEST_F(CollectMapScreensTest, TooFewFragmentsSendNothingAndStageThreeClaimsTheFinalReward) {
    Store(Drawing(9, 10, 1));
    CollectMapPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // The count is taken after the hub has opened, so that requests sent by opening it are not
    // blamed on the click.
    const std::size_t before = server.ReceivedCount();
    hub->OnDrawingMapBtnClick();
    world.StepFrames(2);
    EXPECT_EQ(Count("doc 321"), 1);
    // Waiting until the traffic has settled comes before the comparison; otherwise a request still
    // on its way would be missed.
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.ReceivedCount(), before);

    Store(Drawing(0, 10, 3));
    const std::size_t boxes = Queued();
    // The reply carries both the stage 4 record and the items, so one answer has to queue the box
    // and also hide the button.
    Serve<PGetActivityDrawingFinalReward>([](PGetActivityDrawingFinalReward::response& r) {
        r.set_data(Drawing(0, 10, 4));
        r.set_items(Items({{1, 100}}));
    });
    hub->OnDrawingMapBtnClick();
    ASSERT_TRUE(Settled());
    world.Step(0.5);
    EXPECT_EQ(server.CountOf(PGetActivityDrawingFinalReward::Tag), 1u);
    EXPECT_EQ(Queued(), boxes + 1) << "the reward box";
    EXPECT_FALSE(hub->drawingMapBtn()->gameObject()->activeSelf()) << "the reply's stage 4 hides the button";
}

TEST_F(CollectMapScreensTest, TheHistoryListsReachedDialoguesAndSkipsPiecesWithoutOne) {
    struct Case {
        int state, catSeen;
        std::vector<int> maps, history;
    };
    // The first case drops piece 5, which has no dialogue, and ends with the closing one. The
    // second shows that pieces keep the order they were drawn in, 603 before 601, and that an
    // unseen cat leaves out 700. Stage 0 gives an empty list, and stage 2 still lacks 900, because
    // the closing needs a stage above 2.
    const std::vector<Case> cases{
        {4, 1, {2, 5, 7}, {500, 700, 602, 607, 900}},
        {1, 0, {3, 0, 12, 1}, {500, 603, 601}},  // ids outside 1 to 9 are ignored
        {0, 0, {}, {}},
        {2, 1, {9}, {500, 700, 609}},
    };
    for (const Case& c : cases) {
        auto d = Drawing(0, 10, c.state, c.maps);
        // Drawing marks the cat as seen, so the flag is set again here for the case that needs it
        // unseen.
        d->set_cat_spds_state(c.catSeen);
        EXPECT_EQ(CollectMapPanel::HistoryOf(*d), c.history);
    }

    Store(Drawing(0, 10, 4, {2, 5, 7}));
    CollectMapPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Piece 5 is shown on the map although it has no dialogue; what the history skips has no
    // bearing on which pieces are visible.
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(hub->map(id)->gameObject()->activeSelf(), id == 2 || id == 5 || id == 7);
    hub->OnHistoryBtnClick();
    world.StepFrames(2);
    auto* history = UIMgr::GetPanel<DrawMapHistoryPanel>();
    ASSERT_NE(history, nullptr);
    // Five lines stand for 500, 700, 602, 607 and 900, as in the first case above.
    EXPECT_EQ(history->loopListView()->itemCount(), 5);

    // A tap on a line asks first; declining changes nothing, confirming plays the dialogue over
    // the list.
    Engine::LoopListViewItem* line = history->loopListView()->GetShownItemAt(1);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(world.Click(line->gameObject()));
    world.StepFrames(2);
    ASSERT_NE(MessageBox::Current(), nullptr);
    EXPECT_EQ(MessageBox::Current()->current().mTitleTxt, "回顾");
    EXPECT_EQ(MessageBox::Current()->current().mOKTxt, "前往");
    EXPECT_EQ(MessageBox::Current()->current().mCancelTxt, "不了");
    MessageBox::Current()->OnCancel();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr);
    // The same line is tapped again without being looked up anew, so declining must have left the
    // list as it was.
    ASSERT_TRUE(world.Click(line->gameObject()));
    world.StepFrames(2);
    MessageBox::Current()->OnOK();
    world.StepFrames(5);
    EXPECT_NE(UIMgr::GetPanel<DrawMapHistoryPanel>(), nullptr) << "the list stays under the dialogue";
}

// Each case walks the whole sequence behind the mask and compares counts at its stops: straight
// after the reply, past the 2 s wait, while the box is unconfirmed and once the mask has lifted.
// The cases combine a map that is or is not completed by the draw with rewards that do or do not
// give a box.
TEST_F(CollectMapScreensTest, ADrawShowsThePieceThenTheRewardThenPlaysDialoguesBeforeTheMaskLifts) {
    struct Case {
        std::vector<std::pair<int, int>> reward;
        int drawnState;
        int dialogues;  // piece, and the closing one when the draw completed the map
    };
    // The number of dialogues follows the drawn stage: 1 gives the piece's own, 2 adds the closing
    // one. Item 3 is hidden and the last case has no items at all, and both must reach the same
    // end without a confirmation.
    const std::vector<Case> cases{
        {{{1, 20}}, 1, 1},
        {{{1, 20}}, 2, 2},
        {{{3, 1}}, 1, 1},  // no visible item: no box, the sequence still goes on
        {{}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawnState * 10 + static_cast<int>(c.reward.size()));
        // The draw costs 10, so the 25 fragments stored here become 15 in the reply, and piece 3
        // joins 1 and 4.
        Store(Drawing(25, 10, 1));
        CollectMapPanel* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        Serve<PActivityDrawMap>([&](PActivityDrawMap::response& r) {
            r.set_data(Drawing(15, 10, c.drawnState, {1, 4, 3}));
            r.set_map_id(3);
            r.set_items(Items(c.reward));
        });
        // As the game server does: a fetch answers the record as it stands, then moves a finished
        // map on to its final reward.
        int stage = c.drawnState;
        // The handler changes `stage` by reference. After a completing draw the first fetch is
        // answered with 2, which leads to the closing dialogue, and the second with 3, which
        // brings the final reward.
        Serve<PGetActivityDrawingData>([&](PGetActivityDrawingData::response& r) {
            r.set_data(Drawing(15, 10, stage, {1, 4, 3}));
            if (stage == 2) stage = 3;
        });
        // The server's counts and the log go on growing from case to case, so each case compares
        // against its own starting values.
        const std::size_t fetches = server.CountOf(PGetActivityDrawingData::Tag);
        const int ended = LogCount("EndingCallback");
        const std::size_t boxes = Queued();
        hub->OnDrawingMapBtnClick();
        ASSERT_TRUE(Settled());
        world.StepFrames(1);
        EXPECT_TRUE(hub->mask()->activeSelf());
        EXPECT_TRUE(hub->map(3)->gameObject()->activeSelf());
        EXPECT_EQ(Queued(), boxes) << "the box waits 2 s";
        // The wait is 2.0 s (kAppearSeconds), so 2.1 s is just past it.
        world.Step(2.1);
        // The size is tested first because the last case has no first item to look at. Item 1 is
        // the visible reward used here.
        const bool boxed = c.reward.size() && c.reward[0].first == 1;
        if (boxed) {
            ASSERT_EQ(Queued(), boxes + 1);
            // Another half second passes with the box unconfirmed; the mask must hold and the
            // record must not be fetched, which shows that the sequence waits for the player and
            // not for a timer.
            world.Step(0.5);
            EXPECT_TRUE(hub->mask()->activeSelf());
            EXPECT_EQ(server.CountOf(PGetActivityDrawingData::Tag), fetches) << "nothing before the box is confirmed";
            ConfirmLastReward();
        }
        // The lifting of the mask marks the end of the sequence, so the counts below are final
        // when they are read.
        ASSERT_TRUE(PumpUntil([&] { return !hub->mask()->activeSelf(); }));
        // One fetch follows the piece's dialogue, and a completed map needs a second after the
        // closing dialogue, so the expected rise is 1 or 2.
        EXPECT_EQ(server.CountOf(PGetActivityDrawingData::Tag), fetches + (c.drawnState == 2 ? 2 : 1));
        // Each finished dialogue is counted by its line in the log, which also covers dialogues
        // that end between two checks.
        EXPECT_EQ(LogCount("EndingCallback") - ended, c.dialogues);
        if (c.drawnState == 2) {
            EXPECT_EQ(Map().GetDrawingMapData()->state(), 3) << "the record after the closing dialogue";
            EXPECT_EQ(hub->drawingMapBtnDesc()->text(), "领最终");
        }
        // The next case has to open a new hub, without state left from this sequence.
        UIMgr::ClosePanel<CollectMapPanel>();
        world.StepFrames(2);
    }
}

// The draw button stays active during the sequence, so the mask has to take the tap. The test
// clicks at the button's place through the screen rather than calling the handler, which would go
// round the mask.
TEST_F(CollectMapScreensTest, WhileADrawPlaysTheMaskIsWhatATapOnTheDrawButtonMeets) {
    Store(Drawing(25, 10, 1));
    CollectMapPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    Serve<PActivityDrawMap>([&](PActivityDrawMap::response& r) {
        r.set_data(Drawing(15, 10, 1, {1, 4, 3}));
        r.set_map_id(3);
        r.set_items(Items({{1, 20}}));
    });
    hub->OnDrawingMapBtnClick();
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    ASSERT_TRUE(hub->mask()->activeInHierarchy());
    Engine::GameObject* draw = hub->drawingMapBtn()->gameObject();
    // HitAt tells which object receives a tap at the button's place, so this fails if the mask
    // lies below the button or does not catch taps.
    EXPECT_EQ(world.HitAt(draw), hub->mask());
    ASSERT_TRUE(world.Click(draw));
    world.StepFrames(3);
    // There are 15 fragments left and the cost is 10, so a second draw would be affordable; the
    // count stays at 1 because the tap did not get through.
    EXPECT_EQ(server.CountOf(PActivityDrawMap::Tag), 1u) << "one draw at a time";
}

// Goes through the feeding in one run: too few fish, a refused request, a successful feeding with
// its timed close, and a further attempt while a reward waits. Each part relies on the screen
// state the one before it leaves behind.
TEST_F(CollectMapScreensTest, FeedingChecksTheFishAndClosesOnRealTimeWithTheMarkerOnThePiece) {
    UseShippedLayout("CMFeedCatPanel");  // the feeding buttons are tapped at their centres
    auto one = Drawing(0, 10, 1, {1, 4});
    // One fish is enough for a single feeding and too few for five, so the same record serves both
    // buttons.
    one->set_cookie_count(1);
    Store(one);
    CollectMapPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    hub->OnFeedCatBtnClick();
    world.StepFrames(2);
    auto* feed = UIMgr::GetPanel<CMFeedCatPanel>();
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->fishCount()->text(), "1");
    EXPECT_EQ(feed->rewardTips()->text(), "保底0");

    // Five times with one fish: the shop question; confirming closes the feeding, then the shop opens.
    ASSERT_TRUE(world.Click(feed->feed5Btn()->gameObject()));
    world.StepFrames(2);
    ASSERT_NE(MessageBox::Current(), nullptr);
    EXPECT_EQ(MessageBox::Current()->current().mContentTxt, "鱼不足");
    EXPECT_EQ(MessageBox::Current()->current().mOKTxt, "去商店");
    EXPECT_EQ(server.CountOf(PActivityLottery::Tag), 0u);
    // The order can be seen only at the moment the shop's request arrives, so the handler notes
    // whether the feeding screen is gone by then. A check after both steps would find it closed in
    // either order.
    bool feedingGoneFirst = false;
    Serve<PGetActivityShopData>([&](PGetActivityShopData::response&) {
        feedingGoneFirst = UIMgr::GetPanel<CMFeedCatPanel>() == nullptr;
    });
    MessageBox::Current()->OnOK();
    ASSERT_TRUE(Settled());
    world.StepFrames(3);
    EXPECT_TRUE(feedingGoneFirst);
    EXPECT_NE(UIMgr::GetPanel<CollectMapShopPanel>(), nullptr);
    // The shop is closed again before the feeding is opened a second time from the hub.
    UIMgr::ClosePanel<CollectMapShopPanel>();

    // Once: sent with type 1; a refusal lifts the mask and keeps the screen.
    hub->OnFeedCatBtnClick();
    world.StepFrames(2);
    feed = UIMgr::GetPanel<CMFeedCatPanel>();
    ASSERT_NE(feed, nullptr);
    Refuse<PActivityLottery>();
    feed->OnFeed1BtnClick();
    // The mask is checked before the reply has been handled, so it has to go up with the click and
    // not with the answer.
    EXPECT_TRUE(feed->mask()->activeSelf());
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    EXPECT_EQ(LastSent<PActivityLottery>()->lottery_type(), 1);
    EXPECT_FALSE(feed->mask()->activeSelf());
    // A refusal may bring up a message box, which is confirmed so that it does not lie over the
    // buttons tapped next.
    if (MessageBox::Current()) MessageBox::Current()->OnOK();

    // Success: the cat speaks, and 3.5 s of real time later (game time ten times as fast) the
    // screen closes and the hub's marker stands on the marked piece.
    Serve<PActivityLottery>([](PActivityLottery::response& r) {
        auto d = Drawing(0, 10, 1, {1, 4});
        d->set_cookie_count(0);
        // The reply names piece 4 as the one with a reward; the marker and the refusal at the end
        // of the test both come from this value.
        d->set_lottery_map_id(4);
        r.set_data(d);
    });
    // The button itself must be hit first, which shows that the mask of the refused attempt no
    // longer covers it.
    EXPECT_EQ(world.HitAt(feed->feed1Btn()->gameObject()), feed->feed1Btn()->gameObject());
    ASSERT_TRUE(world.Click(feed->feed1Btn()->gameObject()));
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    EXPECT_EQ(feed->talkDesc()->text(), "猫说");
    EXPECT_TRUE(feed->mask()->activeSelf());
    EXPECT_EQ(world.HitAt(feed->feed5Btn()->gameObject()), feed->mask()) << "no second feeding while the cat speaks";
    // The hub lies open beneath the feeding screen and must redraw its count from the same reply,
    // from 1 to 0.
    EXPECT_EQ(hub->fishCount()->text(), "0");
    // At ten times the speed, a wait on game time would be over after 0.35 s of real time. The
    // screen still being open after 3.0 s therefore shows that the wait ignores the scale.
    Engine::Time::SetTimeScale(10.0f);
    world.Step(3.0);
    EXPECT_NE(UIMgr::GetPanel<CMFeedCatPanel>(), nullptr) << "3 s of real time: still open";
    // Together that makes 3.6 s, just past the 3.5 s wait.
    world.Step(0.6);
    // The time scale is global, so it is put back before further steps are taken.
    Engine::Time::SetTimeScale(1.0f);
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<CMFeedCatPanel>(), nullptr);
    ASSERT_TRUE(hub->locate()->gameObject()->activeSelf());
    // The marker is placed at the child "point" of the piece, not at the piece's own position.
    EXPECT_EQ(hub->locate()->transform()->position().x,
              Engine::FindChild(hub->map(4)->gameObject(), "point")->transform()->position().x);

    // With a reward on the map, feeding is refused with a toast.
    hub->OnFeedCatBtnClick();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<CMFeedCatPanel>(), nullptr);
    EXPECT_EQ(Count("doc 315"), 1);
}

TEST_F(CollectMapScreensTest, OpeningAtStageTwoPlaysTheClosingDialogueAndACardRewardGoesOnToTheCardSteps) {
    UseShippedLayout("CMRewardPanel");  // the reward box is closed by a tap at its button's centre
    // Stage 2 has to be stored before the hub opens, because it is the opening that plays the
    // closing dialogue in this test.
    Store(Drawing(0, 10, 2));
    // The fetch is answered with stage 3 from the start, so reaching stage 3 proves that the hub
    // asked again after the dialogue.
    Serve<PGetActivityDrawingData>([](PGetActivityDrawingData::response& r) { r.set_data(Drawing(0, 10, 3)); });
    CollectMapPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return LogCount("EndingCallback") == 1; })) << "the closing dialogue";
    ASSERT_TRUE(PumpUntil([&] { return Map().GetDrawingMapData()->state() == 3; })) << "fetched again after it";
    world.StepFrames(1);
    EXPECT_EQ(hub->drawingMapBtnDesc()->text(), "领最终");

    struct Case {
        std::vector<std::pair<int, int>> items;
        bool cardSteps;
    };
    // Item 4 is a card by its type and item 2 is not, so the two cases differ just in whether the
    // reward holds a card.
    for (const Case& c : std::vector<Case>{{{{1, 20}, {2, 5}}, false}, {{{1, 20}, {4, 1}}, true}}) {
        SCOPED_TRACE(c.cardSteps);
        auto d = Drawing(0, 10, 1, {1, 4});
        // The mark on piece 4 is what makes a reward collectable, so it is stored anew for each
        // case.
        d->set_lottery_map_id(4);
        Store(d);
        Serve<PGetActivityLotteryReward>([&](PGetActivityLotteryReward::response& r) {
            // The reply's record has no marked piece, and from that the marker must disappear.
            r.set_data(Drawing(0, 10, 1, {1, 4}));
            r.set_items(Items(c.items));
        });
        hub->OnGetLocateRewardBtnClick();
        ASSERT_TRUE(Settled());
        world.StepFrames(2);
        auto* box = UIMgr::GetPanel<CMRewardPanel>();
        ASSERT_NE(box, nullptr);
        // Piece 4 has the single description 41, so the random choice can give one text only.
        EXPECT_EQ(box->randomTips()->text(), "随机话") << "a text of the marked piece";
        EXPECT_FALSE(hub->locate()->gameObject()->activeSelf());
        ASSERT_TRUE(world.Click(box->closeBtn()->gameObject()));
        world.StepFrames(2);
        auto* cards = UIMgr::GetPanel<RewardPanel>();
        // Closing the reward box leads on to the card steps when the items include a card and
        // otherwise to nothing.
        EXPECT_EQ(cards != nullptr, c.cardSteps);
        if (cards) {
            ASSERT_NE(cards->data(), nullptr);
            // The items have already been shown in the first box, so the second panel is told to
            // skip its own reward list. It still receives both items, not the card alone.
            EXPECT_TRUE(cards->data()->skipReward);
            EXPECT_EQ(cards->data()->info.mItems.size(), 2u);
            UIMgr::ClosePanel<RewardPanel>();
            world.StepFrames(2);
        }
    }
}

TEST_F(CollectMapScreensTest, TheRewardPopUpPlacesOneOrTwoSlotsAndCallsBackBeforeClosing) {
    struct Case {
        std::vector<std::pair<int, int>> items;
        bool first, second;
        Engine::Vector3 at1;
    };
    // One item uses the first layout. Three items use the second and fill two slots, with the
    // third left out. No items hide both slots; the position in that case is a filler, as it is
    // read only when the first slot is expected.
    const std::vector<Case> cases{
        {{{1, 5}}, true, false, CMRewardPanel::staticConfig[0]},
        {{{1, 5}, {2, 3}, {1, 9}}, true, true, CMRewardPanel::staticConfig[1]},
        {{}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.size());
        int calls = 0;
        bool openWhenCalled = false;
        auto data = std::make_shared<CMRewardPanelData>();
        data->items = Items(c.items);
        data->docId = 41;
        // The callback looks the panel up while it runs, which is the one moment that can tell
        // calling before closing from calling after it.
        data->callback = [&] {
            ++calls;
            openWhenCalled = UIMgr::GetPanel<CMRewardPanel>() != nullptr;
        };
        UIMgr::OpenPanel<CMRewardPanel>(UILevel::Level2, data);
        world.StepFrames(1);
        auto* box = UIMgr::GetPanel<CMRewardPanel>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->randomTips()->text(), "随机话");
        EXPECT_EQ(box->itemRoot1()->gameObject()->activeSelf(), c.first);
        EXPECT_EQ(box->itemRoot2()->gameObject()->activeSelf(), c.second);
        if (c.first) {
            EXPECT_EQ(box->itemRoot1()->transform()->localPosition().x, c.at1.x);
            EXPECT_EQ(box->itemRoot1()->itemname()->text(), "钻石");
            EXPECT_EQ(box->itemRoot1()->itemcount()->text(), "5");
        }
        if (c.second) {
            // With two items the second slot has a fixed place of its own, and it shows the second
            // item's count, 3; the 9 of the third appears in neither slot.
            EXPECT_FLOAT_EQ(box->itemRoot2()->transform()->localPosition().x, 127.7f);
            EXPECT_FLOAT_EQ(box->itemRoot2()->transform()->localPosition().y, -31.8f);
            EXPECT_EQ(box->itemRoot2()->itemcount()->text(), "3");
        }
        // The tap goes to the object itself, so this test does not need the shipped layout that
        // the tests with real clicks copy in.
        Tap(box->closeBtn()->gameObject());
        world.StepFrames(2);
        // Exactly one call is expected, so a close that reports twice would fail as well.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(openWhenCalled);
        EXPECT_EQ(UIMgr::GetPanel<CMRewardPanel>(), nullptr);
    }
}

// Reduces lines to their type and entry ids so that a whole list can be compared at once. Types 1
// and 2 are the titles and have no entries, 10 is a line of items and 20 a line of cards. It
// serves both lists, as the pointer form of any_cast gives null for the row type that does not
// match.
std::vector<std::pair<int, std::vector<int>>> Shape(const std::vector<CMRewardListData>& lines) {
    std::vector<std::pair<int, std::vector<int>>> out;
    for (const auto& line : lines) {
        std::vector<int> ids;
        for (const auto& entry : line.data) {
            if (auto* g = std::any_cast<ActivityDrawingGoods>(&entry)) ids.push_back(g->id);
            if (auto* p = std::any_cast<ActivityDrawingLotteryShow>(&entry)) ids.push_back(p->id);
        }
        out.emplace_back(line.type, ids);
    }
    return out;
}

TEST_F(CollectMapScreensTest, TheListsCutItemsInThreesAndCardsInTwosUnderTheirTitles) {
    using Lines = std::vector<std::pair<int, std::vector<int>>>;
    UseShipped("Prefabs/UI/Cards/Cards_2D.prefab.json");  // the card cells' tiles
    Store(Drawing(40, 10, 1));
    // Goods 1 is sold out, 2 and 11 are on sale, 12 is owned, and the rest are left without a
    // state on purpose.
    StoreGoods({GoodsState(1, 2), GoodsState(2, 1), GoodsState(11, 1), GoodsState(12, 2)});
    UIMgr::OpenPanel<CollectMapShopPanel>(UILevel::Level2);
    world.StepFrames(1);
    auto* shop = UIMgr::GetPanel<CollectMapShopPanel>();
    ASSERT_NE(shop, nullptr);
    // Seven items make lines of three, three and one, and three cards make lines of two and one.
    // With the two titles that is seven lines in all.
    EXPECT_EQ(Shape(shop->lines()),
              (Lines{{1, {}}, {10, {1, 2, 3}}, {10, {4, 5, 6}}, {10, {7}}, {2, {}}, {20, {12, 11}}, {20, {13}}}));
    EXPECT_EQ(shop->loopListView()->itemCount(), 7);
    EXPECT_EQ(shop->money2Count()->text(), "40");

    // The first item line's cells: sold out, on sale in diamonds, on sale in fragments.
    Engine::LoopListViewItem* line = shop->loopListView()->GetShownItemAt(1);
    ASSERT_NE(line, nullptr);
    auto* multi = line->gameObject()->GetComponent<MultiDataItem>();
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->items.size(), 3u);
    auto cell = [&](std::size_t i) { return static_cast<CMShopItem*>(multi->items[i].Get()); };
    EXPECT_TRUE(cell(0)->soldOut()->gameObject()->activeSelf());
    EXPECT_FALSE(cell(1)->soldOut()->gameObject()->activeSelf());
    EXPECT_EQ(cell(1)->itemown()->text(), "<size=40><sprite name=\"dimond\"></size> 20");
    EXPECT_EQ(cell(2)->itemown()->text(), "<size=40><sprite name=\"drawingmap\"></size> 20");
    EXPECT_FALSE(cell(2)->soldOut()->gameObject()->activeSelf()) << "goods without a state read as on sale";
    EXPECT_EQ(cell(2)->itemcount()->text(), "4");

    // Taps at the cells' centres: sold out and stateless goods open nothing; goods on sale open
    // the buy pop-up.
    for (std::size_t i : {0u, 2u}) {
        ASSERT_TRUE(world.Click(cell(i)->gameObject()));
        world.StepFrames(1);
        EXPECT_EQ(UIMgr::GetPanel<ActivityBuyItemPanel>(), nullptr) << i;
    }
    ASSERT_TRUE(world.Click(cell(1)->gameObject()));
    world.StepFrames(1);
    EXPECT_NE(UIMgr::GetPanel<ActivityBuyItemPanel>(), nullptr);
    UIMgr::ClosePanel<ActivityBuyItemPanel>();
    world.StepFrames(1);

    // A card on sale (goods 11, the second cell of the card line): the card lies above its price,
    // and a tap on it opens the buy pop-up.
    auto* cards = shop->loopListView()->GetShownItemAt(5)->gameObject()->GetComponent<MultiDataItem>();
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->items.size(), 2u);
    auto* onSale = static_cast<ShopCardItem*>(cards->items[1].Get());
    Engine::GameObject* hit = world.HitAt(onSale->gameObject());
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(onSale->tile(), nullptr);
    // The object hit must belong to the card's tile, and the click below then has to reach the
    // cell through it.
    EXPECT_TRUE(hit->transform()->IsChildOf(onSale->tile()->transform())) << hit->name();
    ASSERT_TRUE(world.Click(onSale->gameObject()));
    world.StepFrames(1);
    ASSERT_NE(UIMgr::GetPanel<ActivityBuyItemPanel>(), nullptr) << "a tap on the card";
    EXPECT_EQ(UIMgr::GetPanel<ActivityBuyItemPanel>()->itemname()->text(), "卡货");
    UIMgr::ClosePanel<ActivityBuyItemPanel>();

    // A purchase that sells goods 2 out: the shown cell marks it without reopening the shop.
    Serve<PBuyActivityDrawingGoods>([](PBuyActivityDrawingGoods::response& r) {
        r.set_data(std::make_shared<std::vector<std::shared_ptr<ActivityDrawingGoodsData>>>(
            std::vector<std::shared_ptr<ActivityDrawingGoodsData>>{GoodsState(1, 2), GoodsState(2, 2)}));
    });
    Map().RequestBuyDrawingShopGoods(2, 1, [] {});
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    EXPECT_TRUE(cell(1)->soldOut()->gameObject()->activeSelf());

    // The prize preview: four item prizes and no card prize, so the cards title stands alone.
    UIMgr::OpenPanel<CollectMapRewardPanel>(UILevel::Level2);
    world.StepFrames(1);
    auto* preview = UIMgr::GetPanel<CollectMapRewardPanel>();
    ASSERT_NE(preview, nullptr);
    // Four prizes are cut into three and one, and the cards title is kept although nothing follows
    // it.
    EXPECT_EQ(Shape(preview->lines()), (Lines{{1, {}}, {10, {1, 2, 3}}, {10, {4}}, {2, {}}}));
    // Index 2 is the line with prize 4 alone, so its first cell is filled and the remaining ones
    // must hide.
    Engine::LoopListViewItem* prizes = preview->loopListView()->GetShownItemAt(2);
    ASSERT_NE(prizes, nullptr);
    auto* prizeLine = prizes->gameObject()->GetComponent<MultiDataItem>();
    ASSERT_NE(prizeLine, nullptr);
    auto* prize = static_cast<CMShopItem*>(prizeLine->items[0].Get());
    // In the preview the cell shows the item's name where the shop shows a price, and the count's
    // background is hidden.
    EXPECT_EQ(prize->itemown()->text(), "鱼干");
    EXPECT_FALSE(prize->itemcountbg()->gameObject()->activeSelf());
    EXPECT_FALSE(prizeLine->items[1]->gameObject()->activeSelf()) << "cells beyond the line's entries hide";
}

TEST_F(CollectMapScreensTest, ACardCellShowsNameLabelAndNamePriceOrOwnedMark) {
    Store(Drawing(0, 10, 1));
    // Goods 11 is owned and 12 is on sale, so the cases cover each state a card cell can meet
    // here, including none.
    StoreGoods({GoodsState(11, 2), GoodsState(12, 1)});  // 13 has no state
    struct Case {
        std::any row;
        std::string label, price;
        bool owned;
    };
    const auto& goods = ActivityDrawingGoodsModel::Instance();
    // Card 101 belongs to character 2 and gets the label sprite, card 102 to character 7 and gets
    // none. A prize row shows the card's name in place of a price, and an owned card shows the
    // mark with an empty price. Goods 13, without a state, still shows its price of 9.
    const std::vector<Case> cases{
        {ActivityDrawingLotteryShow{5, 2, 101}, "TimeLimitPack_txt_name02", "卡一", false},
        {*goods.GetActivityDrawingGoodsById(12), "", "<size=40><sprite name=\"drawingmap\"></size> 8", false},  // character 7
        {*goods.GetActivityDrawingGoodsById(11), "TimeLimitPack_txt_name02", "", true},
        {*goods.GetActivityDrawingGoodsById(13), "TimeLimitPack_txt_name02", "<size=40><sprite name=\"drawingmap\"></size> 9", false},  // no state
    };
    Engine::GameObject* root = Engine::GameObject::Create("cells", nullptr);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        auto* cellObject = Engine::GameObject::Create("cell", root);
        auto* cell = cellObject->AddComponent<ShopCardItem>();
        // The cell has to bind its parts before it is given data. It is built on a bare object
        // here, so the test depends on no layout file or list.
        cell->InitItem();
        cell->SetItemData(cases[i].row, 0, -1);
        EXPECT_EQ(cell->chrIcon()->sprite(), cases[i].label);
        EXPECT_EQ(cell->salePrice()->text(), cases[i].price);
        EXPECT_EQ(cell->owned()->gameObject()->activeSelf(), cases[i].owned);
    }
    Engine::Destroy(root);
}

// Follows the pop-up through a balance that is too small, one that is exactly enough, the same
// pair in diamonds, and goods that are not on sale yet. The parts share one world, so the goods
// are stored again whenever a purchase reply has replaced them.
TEST_F(CollectMapScreensTest, TheBuyPopUpPricesRefusesShortBalancesAndBuysTheChosenQuantity) {
    // On the shipped layout: the buy button is tapped at its centre, beside the selector or alone.
    UseShippedLayout("ActivityBuyItemPanel");
    StoreGoods({GoodsState(1, 1, 5), GoodsState(2, 1, 5), GoodsState(3, 0, 5), GoodsState(11, 1, 1)});
    // Opens the pop-up for one row of the goods table. The row is copied into the panel's data,
    // and the id must exist in the table because the lookup is dereferenced unchecked.
    auto open = [&](int id) {
        auto data = std::make_shared<ActivityBuyItemPanelData>();
        data->goods = *ActivityDrawingGoodsModel::Instance().GetActivityDrawingGoodsById(id);
        UIMgr::OpenPanel<ActivityBuyItemPanel>(UILevel::Level2, data);
        world.StepFrames(1);
        return UIMgr::GetPanel<ActivityBuyItemPanel>();
    };
    const std::size_t sent = server.CountOf(PBuyActivityDrawingGoods::Tag);

    // 3 x 20 with 50 fragments: red 60, refused with a toast, nothing sent.
    Store(Drawing(50, 10, 1));
    ActivityBuyItemPanel* buy = open(1);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->remainCount()->text(), "剩5件");
    EXPECT_TRUE(buy->canBuy()->activeSelf());
    // Goods 1 has the selector, so the buy button stands in the first of its configured places,
    // leaving room beside it.
    EXPECT_EQ(buy->buyBtn()->transform()->localPosition().x, ActivityBuyItemPanel::posConfig[0].x);
    EXPECT_EQ(buy->buydesc()->text(), "<size=40><sprite name=\"drawingmap\"></size> 20");
    // The quantity starts at 1, so a step of 2 makes it 3 and the price goes from 20 to 60.
    buy->selectNumber()->Step(2);
    EXPECT_EQ(buy->buydesc()->text(), "<size=40><sprite name=\"drawingmap\"></size> <color=red>60</color>");
    buy->OnBuyBtnClick();
    world.StepFrames(2);
    // The toast names text 321, the shortage of fragments; the diamond case further down expects
    // 324 instead.
    EXPECT_EQ(Count("doc 321"), 1);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(PBuyActivityDrawingGoods::Tag), sent);
    UIMgr::ClosePanel<ActivityBuyItemPanel>();

    // With exactly 60: not red, three are bought and the pop-up closes.
    Store(Drawing(60, 10, 1));
    buy = open(1);
    ASSERT_NE(buy, nullptr);
    buy->selectNumber()->Step(2);
    EXPECT_EQ(buy->buydesc()->text(), "<size=40><sprite name=\"drawingmap\"></size> 60");
    // The reply lists goods 1 alone. The event replaces its states with the reply, which is why
    // goods 2 can no longer be found afterwards.
    Serve<PBuyActivityDrawingGoods>([](PBuyActivityDrawingGoods::response& r) {
        r.set_data(std::make_shared<std::vector<std::shared_ptr<ActivityDrawingGoodsData>>>(
            std::vector<std::shared_ptr<ActivityDrawingGoodsData>>{GoodsState(1, 1, 2)}));
    });
    EXPECT_EQ(world.HitAt(buy->buyBtn()->gameObject()), buy->buyBtn()->gameObject());
    ASSERT_TRUE(world.Click(buy->buyBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    world.StepFrames(2);
    ASSERT_EQ(server.CountOf(PBuyActivityDrawingGoods::Tag), sent + 1);
    EXPECT_EQ(LastSent<PBuyActivityDrawingGoods>()->num(), 3);
    EXPECT_EQ(LastSent<PBuyActivityDrawingGoods>()->goods_id(), 1);
    EXPECT_EQ(UIMgr::GetPanel<ActivityBuyItemPanel>(), nullptr);
    EXPECT_EQ(Map().GetDrawingMapShopData(2), nullptr) << "goods missing from the reply are no longer found";

    // Goods without the selector, in diamonds: the button's second place, quantity 1.
    StoreGoods({GoodsState(2, 1, 5), GoodsState(3, 0, 5), GoodsState(11, 1, 1)});
    // The test may run without a loaded player, so an empty record is created when there is none,
    // and the diamonds are set on it.
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    ASSERT_NE(player, nullptr);
    if (!player->playerInfo) player->playerInfo = std::make_shared<PlayerData>();
    player->playerInfo->set_diamond(10);
    buy = open(2);
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->canBuy()->activeSelf());
    EXPECT_FLOAT_EQ(buy->buyBtn()->transform()->localPosition().x, 56.0f);
    EXPECT_FLOAT_EQ(buy->buyBtn()->transform()->localPosition().y, -115.66f);
    // One piece costs 20 diamonds and the player has 10, so the price is red; the fragments play
    // no part for goods of this price type.
    EXPECT_EQ(buy->buydesc()->text(), "<size=40><sprite name=\"dimond\"></size> <color=red>20</color>");
    buy->OnBuyBtnClick();
    world.StepFrames(2);
    EXPECT_EQ(Count("doc 324"), 1);
    UIMgr::ClosePanel<ActivityBuyItemPanel>();
    // Exactly 20 diamonds must be enough, as exactly 60 fragments were before.
    player->playerInfo->set_diamond(20);
    buy = open(2);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(world.HitAt(buy->buyBtn()->gameObject()), buy->buyBtn()->gameObject());
    ASSERT_TRUE(world.Click(buy->buyBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    // Without the selector the quantity that goes out is 1, although the pop-up before this one
    // sent 3.
    EXPECT_EQ(LastSent<PBuyActivityDrawingGoods>()->num(), 1);
    UIMgr::ClosePanel<ActivityBuyItemPanel>();

    // Not on sale yet: the text and no buy button, item or card alike; cards show no count left.
    for (int id : {3, 11}) {
        SCOPED_TRACE(id);
        // Goods 11 was last stored as on sale, so it is put back to state 0 before its pop-up
        // opens.
        if (id == 11) StoreGoods({GoodsState(11, 0, 1)});
        buy = open(id);
        ASSERT_NE(buy, nullptr);
        EXPECT_TRUE(buy->notOpen()->gameObject()->activeSelf());
        EXPECT_FALSE(buy->buyBtn()->gameObject()->activeSelf());
        // The card view is used for goods 11 and must stay hidden for the item, goods 3.
        EXPECT_EQ(buy->cardRoot()->gameObject()->activeSelf(), id == 11);
        if (id == 11) {
            EXPECT_EQ(buy->remainCount()->text(), "");
        }
        UIMgr::ClosePanel<ActivityBuyItemPanel>();
        world.StepFrames(1);
    }
}

}  // namespace
}  // namespace Norvane
