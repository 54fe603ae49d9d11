// The jump hub: every section by its row (screens opened through the features' entries, toasts,
// the store's goods lists, the article check, the event states, the web address), rows that do
// not exist, and the hub closing itself a second later.
#include "mainscreen/OpenFirstTopUp.h"
#include "navigation/OpenInvitationCodes.h"
#include "navigation/OpenTotalTopUp.h"
#include "navigation/CommonJumpPanel.h"
#include "ui/widgets/OpenStore.h"
#include "navigation/StoreShown.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/PGetLotteryCount.h"

#include "engine/platform/ExternalBrowser.h"
#include "mainscreen/EventRecordsStand.h"
#include "navigation/EnterGarden.h"
#include "navigation/NavigationFeature.h"
#include "navigation/NavigationTestSupport.h"
#include "engine/SceneManager.h"
#include "navigation/StoreGoods.h"
#include "navigation/OpenBackyardGarden.h"
#include "navigation/OpenClassicDraw.h"
#include "navigation/OpenDeepDivingChapters.h"
#include "navigation/OpenFund.h"
#include "navigation/OpenRecharge.h"
#include "ui/widgets/OpenSpringFestival.h"
#include "navigation/OpenTempleFair.h"
#include "navigation/SkipModel.h"
#include "player/ArticleFacts.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/GardenData.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/ShopData.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/FetchCardLottery.h"
#include "ui/widgets/OpenLotteryScreen.h"

#include <gtest/gtest.h>

#include <map>

namespace Norvane {

// Stands in for the shop's store screen (it is found by its class name).
class StorePanel : public UIPanel {};
NORVANE_REGISTER_PANEL(StorePanel)

namespace {

using namespace SprotoType;

std::shared_ptr<ActivityData> EventRecord(int id, int state) {
    auto e = std::make_shared<ActivityData>();
    e->set_id(id);
    e->set_state(state);
    return e;
}

// A goods list with exactly one entry: the vector constructor takes the count 1 and the element to
// repeat.
sproto::RecordList<GoodsData> Goods(int id) {
    auto g = std::make_shared<GoodsData>();
    g->set_id(id);
    return std::make_shared<std::vector<std::shared_ptr<GoodsData>>>(1, g);
}

class CommonJumpPanelTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        NavigationFeature::Install();
        navtest::InstallLoadingScreen();
        // Each text reads as its own id, so an assertion can tell which field was used: row 8 has
        // targetID 88 and docId 18, and its toast must be "doc 88".
        uitest::StandDocTexts([](int id) { return "doc " + std::to_string(id); });
        // With pop-ups paused the toasts stay in the waiting queue, which is where Toasts reads
        // them.
        PopWndManager::Instance()->PausePop(true);
        // targetID and docId differ in each row, so mixing them up shows in the result. Row 15 has
        // a section outside the hub's switch, row 98 names a constant that is not written below,
        // and row 0 is what a panel opened without data resolves to. Id 40 has no row.
        WriteTable("SkipTable",
                   R"({"id":1,"targetSection":1,"targetID":501,"docId":11},
                      {"id":2,"targetSection":2,"targetID":3101,"docId":12},
                      {"id":3,"targetSection":3,"targetID":7,"docId":13},
                      {"id":6,"targetSection":6,"targetID":0,"docId":16},
                      {"id":7,"targetSection":7,"targetID":3,"docId":17},
                      {"id":8,"targetSection":8,"targetID":88,"docId":18},
                      {"id":9,"targetSection":9,"targetID":0,"docId":19},
                      {"id":10,"targetSection":10,"targetID":0,"docId":20},
                      {"id":11,"targetSection":11,"targetID":99,"docId":21},
                      {"id":12,"targetSection":12,"targetID":0,"docId":22},
                      {"id":13,"targetSection":13,"targetID":0,"docId":23},
                      {"id":15,"targetSection":15,"targetID":0,"docId":24},
                      {"id":99,"targetSection":99,"targetID":9901,"docId":0},
                      {"id":98,"targetSection":99,"targetID":9902,"docId":0},
                      {"id":0,"targetSection":8,"targetID":100,"docId":0})");
        WriteTable("ConstDataTable", R"({"id":9901,"valueString":"https://forum.example.org/board"})");
        // chr 2 and type 4 differ from the defaults in Seen (-1 and 0), so the story card test
        // notices if either is not passed on.
        WriteTable("ArticleAttrTable", R"({"id":3101,"chr":2,"type":4})");
        // The entries into the features above, recorded under the screens they open.
        auto record = [this](const char* screen, Seen seen = {}) { opened.push_back(Opened{screen, std::move(seen)}); };
        Ports::StandEntry<OpenStore>([record](const OpenStore& a) { record("StorePanel", {.id = a.goodsId}); });
        // Answers from UIMgr itself, so the store counts as open exactly while a StorePanel
        // exists; the OpenStore entry above only records and does not create one.
        struct StoreOpen final : StoreShown {
            bool IsOpen() override { return UIMgr::GetPanel("StorePanel") != nullptr; }
        };
        Ports::Stand<StoreShown>(std::make_shared<StoreOpen>());
        Ports::StandEntry<OpenRecharge>([record](const OpenRecharge& a) { record("RechargePanel", {.id = a.jumpId}); });
        Ports::StandEntry<OpenFund>([record](const OpenFund& a) { record("FundInfoPanel", {.chrId = a.chrId}); });
        // The level is folded into the recorded name, so opening at a level other than Level1
        // fails the comparison of names.
        Ports::StandEntry<OpenFirstTopUp>([record](const OpenFirstTopUp& a) {
            record(a.level == UILevel::Level1 ? "FirstRechargePanel" : "FirstRechargePanel at another level");
        });
        Ports::StandEntry<OpenInvitationCodes>([record](const OpenInvitationCodes&) { record("InviationCodePanel"); });
        Ports::StandEntry<OpenTotalTopUp>([record](const OpenTotalTopUp&) { record("ActivityRechargePanel"); });
        Ports::StandEntry<OpenTempleFair>([record](const OpenTempleFair&) { record("TemplePanel"); });
        Ports::StandEntry<OpenSpringFestival>([record](const OpenSpringFestival&) { record("SpringMainPanel"); });
        Ports::StandEntry<OpenLotteryScreen>([record](const OpenLotteryScreen&) { record("LotteryUIPanel"); });
        Ports::StandEntry<OpenDeepDivingChapters>([record](const OpenDeepDivingChapters& a) {
            record("DeepDivingChapterPanel", {.id = a.jumpId, .chrId = a.chrId, .type = a.type});
        });
        Ports::StandEntry<OpenBackyardGarden>([record](const OpenBackyardGarden& a) {
            record("BackyardGardenPanel", {.id = a.bgId});
        });
        Ports::StandEntry<OpenClassicDraw>([record](const OpenClassicDraw& a) {
            record("DrawCardPanel", {.id = a.poolId, .counters = a.counters});
        });
        // An id absent from `events` yields no record at all, a different case from a record with
        // state 0; the section test covers both for event 5001.
        EventRecordsStand::Put()->record = [this](int id) -> std::shared_ptr<const ActivityData> {
            auto it = events.find(id);
            return it == events.end() ? nullptr : EventRecord(id, it->second);
        };
        // Knows the one card 3101, and only while the flag is true. The flag is a reference to the
        // fixture's articleKnown, so flipping it takes effect on the next jump. The empty Record
        // is enough because the hub checks only that there is one.
        struct Articles final : ArticleFacts {
            explicit Articles(const bool& known) : known(known) {}
            std::optional<Record> RecordOf(int id) override {
                if (!known || id != 3101) return std::nullopt;
                return Record{};
            }
            int LastReadingId(int) override { return -1; }
            const bool& known;
        };
        Ports::Stand<ArticleFacts>(std::make_shared<Articles>(articleKnown));
    }
    // Wraps comma-separated row objects into a table file. Writing a container again replaces the
    // whole file, so a test that rewrites SkipTable no longer has the rows from SetUp.
    void WriteTable(const std::string& container, const std::string& rows) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Data/Table" / (container + ".json"),
                           "{\"TableData\":[" + rows + "]}");
    }
    // Opens the hub for a jump and lets it close again; a screen it opened by name is recorded
    // and closed.
    void Jump(int id) {
        CommonJumpPanel::Open(id);
        // Just past CloseDelay, which is 1, so the close is due within this step.
        world.Step(1.1);
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_EQ(UIMgr::GetPanel<CommonJumpPanel>(), nullptr) << "the hub closes itself after a second";
        for (const char* screen : {"FirstRechargePanel", "InviationCodePanel", "ActivityRechargePanel"}) {
            if (!UIMgr::GetPanel(screen)) continue;
            opened.push_back(Opened{screen, {}});
            UIMgr::ClosePanel(screen, false);
            world.StepFrames(2);
        }
    }
    // Texts of the toasts still waiting, in queue order. Nothing here empties the queue, so the
    // list grows over a test and callers compare either the whole or the part added since a count.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const PopWndParam& p : PopWndManager::Instance()->waiting())
            if (auto d = std::dynamic_pointer_cast<MessageTipsPanelData>(p.uiPanelData)) out.push_back(d->content);
        return out;
    }
    std::vector<std::string> Screens() const {
        std::vector<std::string> out;
        for (const Opened& o : opened) out.push_back(o.screen);
        return out;
    }

    // What an entry was handed.
    struct Seen {
        int id = 0;  // the goods, the recharge row, the jump's chapter, the garden row, the pool
        int chrId = -1;
        int type = 0;
        sproto::RecordList<LotteryTimesData> counters = {};
    };
    struct Opened {
        std::string screen;
        Seen args;
    };
    std::vector<Opened> opened;
    std::map<int, int> events;  // event id to state
    bool articleKnown = false;
};

TEST_F(CommonJumpPanelTest, SectionsOpenTheirScreenOrToastTheRowsText) {
    struct Case {
        int jump;
        std::map<int, int> events;
        const char* screen;  // null: none opens
        const char* toast;   // null: no toast
    } cases[] = {
        {3, {}, "RechargePanel", nullptr},
        {6, {{5001, 2}}, "FirstRechargePanel", nullptr},  // above 0 is enough
        {6, {{5001, 0}}, nullptr, "doc 16"},
        {6, {}, nullptr, "doc 16"},                       // not in the event list
        {7, {{2001, 1}}, "FundInfoPanel", nullptr},
        {9, {{9001, 1}}, "InviationCodePanel", nullptr},
        {9, {{9001, 2}}, nullptr, "doc 19"},              // exactly 1
        {10, {{11001, 1}}, "TemplePanel", nullptr},
        {12, {{17001, 1}}, "SpringMainPanel", nullptr},
        {13, {{14001, 3}}, nullptr, "doc 23"},
        {13, {{14001, 1}}, "ActivityRechargePanel", nullptr},
        {8, {}, nullptr, "doc 88"},                        // the text of targetID
        {11, {}, nullptr, "doc 21"},                       // the text of docId
        {15, {}, nullptr, nullptr},                        // a section the hub does not know
        {40, {}, nullptr, nullptr},                        // no row
    };
    // Events are replaced and `opened` is cleared per case, but the toast queue carries over, so
    // its length is noted before the jump.
    for (const Case& c : cases) {
        events = c.events;
        opened.clear();
        const std::size_t toasts = Toasts().size();
        Jump(c.jump);
        EXPECT_EQ(Screens(), c.screen ? std::vector<std::string>{c.screen} : std::vector<std::string>{}) << c.jump;
        const std::vector<std::string> all = Toasts();
        // Takes the toasts added by this case. By the case of event 9001 at state 2, two "doc 16"
        // are already queued, so the slice starts at index 2 and holds just "doc 19".
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(toasts), all.end()),
                  c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{})
            << c.jump;
    }
    // The last case left the event map empty, and the fund needs a state above 0 to open.
    events = {{2001, 1}};
    opened.clear();
    Jump(7);
    EXPECT_EQ(opened.at(0).args.chrId, 3) << "the fund of the row's character";
    opened.clear();
    Jump(3);
    EXPECT_EQ(opened.at(0).args.id, 7) << "the recharge row";
}

TEST_F(CommonJumpPanelTest, AStoryCardOpensOnlyWhenThePlayerHasIt) {
    // articleKnown starts out false, so RecordOf returns nullopt and the hub takes the locked
    // branch.
    Jump(2);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"doc 215"}) << "the locked-card text, not the row's";
    articleKnown = true;
    Jump(2);
    ASSERT_EQ(Screens(), std::vector<std::string>{"DeepDivingChapterPanel"});
    EXPECT_EQ(opened[0].args.id, 3101);
    EXPECT_EQ(opened[0].args.chrId, 2);
    EXPECT_EQ(opened[0].args.type, 4) << "the card's type";
}

TEST_F(CommonJumpPanelTest, TheStoreSectionLooksInEveryGoodsList) {
    Jump(1);
    EXPECT_TRUE(opened.empty()) << "without the shop the jump does nothing";
    EXPECT_TRUE(Toasts().empty());

    auto shop = std::make_shared<ShopData>();
    std::vector<int> jumped;
    // Hands out the test's own ShopData object, so lists set on it later are seen by the next
    // jump, and writes the ids it is asked to jump to into `jumped`.
    struct Store final : StoreGoods {
        Store(std::shared_ptr<SprotoType::ShopData>& shop, std::vector<int>& jumped) : shop(shop), jumped(jumped) {}
        std::shared_ptr<SprotoType::ShopData> ShopData() override { return shop; }
        bool JumpTo(int id) override {
            jumped.push_back(id);
            return true;
        }
        std::shared_ptr<SprotoType::ShopData>& shop;
        std::vector<int>& jumped;
    };
    Ports::Stand<StoreGoods>(std::make_shared<Store>(shop, jumped));
    Jump(1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"doc 11"}) << "goods on no list";
    // Dust is the last list the hub tries, so this passes only when the search gets past the four
    // unset ones.
    shop->set_dust(Goods(501));
    Jump(1);
    ASSERT_EQ(Screens(), std::vector<std::string>{"StorePanel"}) << "goods only in the dust shop";
    EXPECT_EQ(opened[0].args.id, 501);

    opened.clear();
    UIMgr::OpenPanel<StorePanel>(UILevel::Level1);
    Jump(1);
    EXPECT_TRUE(opened.empty()) << "an open store is moved, not opened again";
    EXPECT_EQ(jumped, std::vector<int>{501});
}

TEST_F(CommonJumpPanelTest, TheWebSectionOpensTheConstantsAddress) {
    Jump(98);
    EXPECT_TRUE(Engine::ExternalBrowser::opened().empty()) << "no constant, no address";
    Jump(99);
    EXPECT_EQ(Engine::ExternalBrowser::opened(), std::vector<std::string>{"https://forum.example.org/board"});
}

TEST_F(CommonJumpPanelTest, TheHubClosesASecondAfterItOpens) {
    // The id keeps its default 0, whose row is section 8 with targetID 100, hence the toast "doc
    // 100".
    UIMgr::OpenPanel<CommonJumpPanel>(UILevel::AlwayTop);  // no open data: the row with id 0
    ASSERT_NE(UIMgr::GetPanel<CommonJumpPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<CommonJumpPanel>()->data()->id, 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"doc 100"});
    // 0.9 is short of the delay of 1; the further 0.2 brings the total to 1.1 and past it.
    world.Step(0.9);
    EXPECT_NE(UIMgr::GetPanel<CommonJumpPanel>(), nullptr);
    world.Step(0.2);
    EXPECT_EQ(UIMgr::GetPanel<CommonJumpPanel>(), nullptr);
}

TEST_F(CommonJumpPanelTest, TheLotteryAndTheGardenGoThroughTheirRequests) {
    WriteTable("GardenBGTable", R"({"id":4,"weather":2,"res":"Garden_Rain"})");
    WriteTable("SPDialogueTable", R"({"id":77,"moduleType":23})");
    WriteTable("SkipTable", R"({"id":4,"targetSection":4},{"id":5,"targetSection":5})");
    std::vector<std::string> asked;
    Ports::StandEntry<FetchCardLottery>([&](const FetchCardLottery& a) {
        asked.push_back("lottery");
        a.fetched();
    });
    Ports::StandEntry<EnterGarden>([&](const EnterGarden& a) {
        asked.push_back("garden");
        auto garden = std::make_shared<GardenData>();
        // Background 4 matches the row written above, whose res Garden_Rain is the scene looked
        // for at the end; 77 is likewise the id of the dialogue row.
        garden->set_bg_id(4);
        garden->set_spds_id(77);
        a.entered(garden);
    });
    CommonJumpPanel::Open(4);
    // The step runs past the hub's own second because the screen opens only once its scene has
    // loaded.
    world.Step(6);
    CommonJumpPanel::Open(5);
    world.Step(6);
    EXPECT_EQ(asked, (std::vector<std::string>{"lottery", "garden"}));
    ASSERT_EQ(Screens(), (std::vector<std::string>{"LotteryUIPanel", "BackyardGardenPanel"}))
        << "each after its scene has loaded behind the loading screen";
    EXPECT_EQ(opened[1].args.id, 4) << "the garden's background row";
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Garden_Rain"), nullptr);
}

TEST_F(CommonJumpPanelTest, TheDrawCountReplyOpensTheClassicDrawAtTheRowsPoolOnlyOnSuccess) {
    // This row is a plain toast section, so opening it sends no draw request; the replies passed
    // in by hand are the only way the draw can open. Its targetID 3 is the pool expected below.
    WriteTable("SkipTable", R"({"id":40,"targetSection":8,"targetID":3,"docId":0})");
    CommonJumpPanel::Open(40);
    // The hub must still be up here: the replies are handed to the live panel, and its row
    // supplies the pool.
    world.StepFrames(2);
    auto* hub = UIMgr::GetPanel<CommonJumpPanel>();
    ASSERT_NE(hub, nullptr);
    auto counters = std::make_shared<std::vector<std::shared_ptr<SprotoType::LotteryTimesData>>>(
        1, std::make_shared<SprotoType::LotteryTimesData>());
    // The failing result 5 comes first, so a hub that ignored the result would record two draws.
    for (int result : {5, 0}) {
        auto reply = std::make_shared<SprotoType::PGetLotteryCount::response>();
        reply->set_result(result);
        reply->set_times_data(counters);
        hub->OnReceivedLotteryCount(reply);
    }
    ASSERT_EQ(Screens(), (std::vector<std::string>{"DrawCardPanel"})) << "once, for the successful reply";
    EXPECT_EQ(opened[0].args.id, 3);
    EXPECT_EQ(opened[0].args.counters, counters);
}

}  // namespace
}  // namespace Norvane
