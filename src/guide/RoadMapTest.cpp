// The road-map push of the common service and the unlock pop-up it queues.
#include "guide/GuideTestSupport.h"
#include "guide/GuidePorts.h"
#include "guide/NewFuncUnlockPanel.h"
#include "guide/RoadMapUnlocks.h"

#include "core/services/CommonProxy.h"
#include "engine/Finder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "net/NetReceiver.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PUpdateRoadMap.h"
#include "tables/RPdiagramModel.h"
#include "ui/resources/TableRegistry.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/atlas/AtlasTestSupport.h"

namespace Norvane {
namespace {

// Road-map rows: 11 a function of character 2, 12 a function of no character, 13 a story card of
// character 3, 14 hidden (no RP, no target), 15 never announced, 16 a story card without a card.
const char* kRows =
    R"({"id":11,"Type":1,"Chr":2,"RP":100,"Icon":7,"Content3":"约会功能开启"},)"
    R"({"id":12,"Type":1,"Chr":0,"RP":0,"Target":5,"Icon":7,"Content3":"-1"},)"
    R"({"id":13,"Type":2,"Chr":3,"RP":50,"Icon":3001,"Content3":"新的故事"},)"
    R"({"id":14,"Type":1,"Chr":1,"RP":0,"Target":0,"Icon":7},)"
    R"({"id":15,"Type":3,"Chr":1,"RP":10,"Icon":7},)"
    R"({"id":16,"Type":2,"Chr":1,"RP":10,"Icon":-1})";

// Adds road-map and character rows to the guide fixture and drives the service through its push
// handler. Popup() and Queued() then tell what is open and what still waits.
class RoadMapTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // The tables are written before Start, which starts the services, so these find the rows
        // in place.
        guidetest::WriteTable(world, "RPdiagramTable", kRows);
        guidetest::WriteTable(world, "CharacterTable", R"({"id":2,"name":"奎恩"},{"id":3,"name":"米蕾"})");
        // As the program's wiring answers the pop-up queue.
        uitest::StandDialogTables::Stand().roadNodes = [](int id) -> std::optional<DialogRoadNode> {
            // Looks the row up at each call, so a test that rewrites the table gets the new
            // content here too. An unknown id gives no node.
            if (const RPdiagram* row = RPdiagramModel::Instance().GetRPdiagramById(id)) return DialogRoadNode{row->Type, row->Icon};
            return std::nullopt;
        };
        // Step 101 is there for the test in which a guide starts. The false leaves the guide
        // screen closed; that test opens it itself.
        Start({guidetest::Step(101, 1, 1, 1, "GuideScreen", "mail", -1)}, false);
        common = ProxyManager::GetProxy<CommonProxy>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use common
        // without a check.
        ASSERT_NE(common, nullptr);
    }
    // Calls the registered handler directly, as an arriving message would. A failed ASSERT leaves
    // just this helper, not the test that called it.
    void Push(std::vector<int> ids) {
        auto push = std::make_shared<SprotoType::PUpdateRoadMap::request>();
        push->set_data(std::make_shared<std::vector<int32_t>>(ids.begin(), ids.end()));
        RpcReqHandler handler = NetReceiver::GetHandler<Protocol::PUpdateRoadMap>();
        ASSERT_TRUE(handler);
        EXPECT_EQ(handler(push), nullptr);  // no reply
    }
    // Ids in the order in which the queue holds them, which need not be the order of the push.
    std::vector<int> Queued() {
        std::vector<int> out;
        for (const PopWndParam& p : PopWndManager::Instance()->waiting()) out.push_back(p.id);
        return out;
    }
    NewFuncUnlockPanel* Popup() { return UIMgr::GetPanel<NewFuncUnlockPanel>(); }

    CommonProxy* common = nullptr;
};

TEST_F(RoadMapTest, ANodeIsAnnouncedOnceAndAHiddenOneIsJudgedAgainLater) {
    // Of the four ids one is kept: the second 11 is a duplicate, 14 has neither RP nor Target, and
    // 999 has no row.
    Push({11, 11, 14, 999});
    EXPECT_EQ(common->roadMap, (std::vector<int>{11}));
    EXPECT_EQ(Queued(), (std::vector<int>{11}));
    Push({11});
    EXPECT_EQ(Queued(), (std::vector<int>{11}));
    // The content changes so that node 14 shows: the next push announces it.
    std::string visible = kRows;
    // 31 is the length of the searched text; the two must change together or the row's JSON
    // breaks. Only RP changes, from 0 to 5, while Target stays 0.
    visible.replace(visible.find(R"("id":14,"Type":1,"Chr":1,"RP":0)"), 31, R"("id":14,"Type":1,"Chr":1,"RP":5)");
    guidetest::WriteTable(world, "RPdiagramTable", visible);
    // Drops the rows already loaded, so that the next lookup reads the rewritten table.
    TableRegistry::ResetAll();
    // The first push did not remember 14, so it counts as new now.
    Push({14});
    EXPECT_EQ(common->roadMap, (std::vector<int>{11, 14}));
    EXPECT_EQ(Queued(), (std::vector<int>{11, 14}));
}

TEST_F(RoadMapTest, NodesOfTheKindsNeverShownQueueNoPopup) {
    // Both rows have RP 10 and so are not hidden. What keeps them out of the queue is Type 3 for
    // 15 and Icon -1 for 16.
    Push({15, 16});
    EXPECT_EQ(common->roadMap, (std::vector<int>{15, 16}));  // remembered all the same
    EXPECT_TRUE(Queued().empty());
}

TEST_F(RoadMapTest, UnlocksShowOneAfterAnotherAndTheBackButtonWaitsForTheFade) {
    PopWndManager::Instance()->Init();
    // Pushed in falling order, so that the rising order below can only come from the queue.
    Push({13, 12, 11});
    for (int id : {11, 12, 13}) {  // in the order of the queue's keys
        SCOPED_TRACE(id);
        // Waits for this id, not just for any pop-up, since the one before may still be open. The
        // limit of 120 frames turns a pop-up that never comes into a failure instead of an endless
        // loop.
        for (int frame = 0; frame < 120 && !(Popup() && Popup()->mData->rpRewardId == id); ++frame) world.StepFrames(1);
        ASSERT_NE(Popup(), nullptr);
        ASSERT_EQ(Popup()->mData->rpRewardId, id);
        EXPECT_EQ(Popup()->uiLevel(), UILevel::Level3);
        // Held as a Ref because the press further down closes the panel that owns the button.
        Engine::Ref<Engine::Button> back = Popup()->backButton();
        // 0.4 s lies inside the 0.5 s fade; the 0.15 s added below brings the time to at least
        // 0.55 s, past its end.
        world.Step(0.4);
        EXPECT_FALSE(back->IsInteractable());  // fading in: a tap does nothing
        world.Press(back->gameObject());
        world.StepFrames(2);
        EXPECT_EQ(Popup()->mData->rpRewardId, id);
        world.Step(0.15);
        EXPECT_TRUE(back->IsInteractable());
        world.Press(back->gameObject());
        world.StepFrames(2);
        // The queue may have opened the next pop-up within these two frames, so either no panel or
        // another id is right.
        EXPECT_TRUE(!Popup() || Popup()->mData->rpRewardId != id);
    }
    world.Step(0.5);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(RoadMapTest, AFunctionShowsItsIconAndTheCharactersNameOnlyWhenItHasOne) {
    // Both rows are of Type 1 and differ in Chr, 2 against 0, and in the tip, where the "-1" of
    // row 12 must show as empty. The panel is opened directly, without the queue.
    for (int id : {11, 12}) {
        SCOPED_TRACE(id);
        auto data = std::make_shared<NewFuncUnlockPanelData>();
        data->rpRewardId = id;
        auto* popup = UIMgr::OpenPanel<NewFuncUnlockPanel>(UILevel::Level3, data, false);
        ASSERT_NE(popup, nullptr);
        Engine::GameObject* root = popup->gameObject();
        Engine::GameObject* name = Engine::FindChild(root, "nameGroup/itemRoleName");
        // Checks the label's parent, since the panel switches the whole group and not the label.
        EXPECT_EQ(name->transform()->parent()->gameObject()->activeSelf(), id == 11);
        if (id == 11) {
            EXPECT_EQ(name->GetComponent<Engine::Text>()->text(), "奎恩");
        }
        EXPECT_TRUE(Engine::FindChild(root, "iconbg")->activeSelf());
        EXPECT_FALSE(Engine::FindChild(root, "cards_2D")->activeSelf());
        EXPECT_EQ(Engine::FindChild(root, "unlocktips")->GetComponent<Engine::Text>()->text(),
                  id == 11 ? "约会功能开启" : "");
        UIMgr::ClosePanel<NewFuncUnlockPanel>();
        world.StepFrames(1);
    }
}

TEST_F(RoadMapTest, AStoryCardShowsTheCardTileAndTheCharactersMark) {
    guidetest::WriteContent(world, "Data/AtlasConfig.json",
                            R"({"lstAtlas": [{"altasName": "marks", "sprites": ["mark_103"]}]})");
    guidetest::WriteContent(world, "Textures/Atlas/marks.json",
                            R"({"name": "marks", "components": [{"type": "UIAtlas", "lstSprite": ["mark_103"]}]})");
    uitest::StandTexIconNames([](int id) -> std::optional<std::string> {
                                      if (id == 103) return std::string("mark_103");
                                      return std::nullopt;
                                  });
    // Comes after both atlas files are written, so that the manager finds mark_103 in them.
    AtlasManager::Instance()->Init();
    std::vector<int> shownCards;
    // Takes the place of the real card drawing and records the id passed on, which is the row's
    // Icon, 3001.
    Ports::StandEntry<GuideShowStoryCard>([&](const GuideShowStoryCard& a) {
        EXPECT_EQ(a.tile->name(), "cards_2D");
        EXPECT_NE(a.panel, nullptr);
        shownCards.push_back(a.articleAttrId);
    });
    auto data = std::make_shared<NewFuncUnlockPanelData>();
    data->rpRewardId = 13;
    bool closed = false;
    data->callback = [&] { closed = true; };
    auto* popup = UIMgr::OpenPanel<NewFuncUnlockPanel>(UILevel::Level3, data, false);
    Engine::GameObject* root = popup->gameObject();
    EXPECT_EQ(shownCards, (std::vector<int>{3001}));
    EXPECT_FALSE(Engine::FindChild(root, "iconbg")->activeSelf());
    EXPECT_TRUE(Engine::FindChild(root, "cards_2D")->activeSelf());
    EXPECT_EQ(Engine::FindChild(root, "cards_2D/cardroleicon")->GetComponent<Engine::Image>()->sprite(), "mark_103");
    world.Step(0.6);
    // Called directly, so the button's own state plays no part; the 0.6 s before it let the fade
    // finish.
    popup->OnBackBtnClick();
    EXPECT_TRUE(closed);  // the open data's callback, after the close
}

// The callback belongs to the back button's handler. A guide closes the panel by another way, so
// the callback must stay unrun.
TEST_F(RoadMapTest, AGuideStartingClosesAnOpenUnlockWithoutItsCallback) {
    screen = UIMgr::OpenPanel<guidetest::GuideScreen>(UILevel::Level1, nullptr, false);
    auto data = std::make_shared<NewFuncUnlockPanelData>();
    data->rpRewardId = 11;
    bool called = false;
    data->callback = [&] { called = true; };
    UIMgr::OpenPanel<NewFuncUnlockPanel>(UILevel::Level3, data, false);
    // Group 1 begins at step 101 with state 0. Its window is the GuideScreen opened above, which
    // the step needs for its "mail" target.
    Arrive({guidetest::Entry(1, 101, 0)});
    // An unlock on Level3 leaves the Level1 screen on top for the guide.
    Frames(3);
    EXPECT_TRUE(GuidePanel::IsGuiding());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Norvane
