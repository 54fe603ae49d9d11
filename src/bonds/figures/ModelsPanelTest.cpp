/*
 * Runs the figure shelf against a fake server: a small scene file, table rows and three figure
 * records are put in place, the scene is loaded, then the screen is opened over it. From there the
 * tests act through slot buttons and panel handlers, or set the drag speed and camera position
 * directly, and step the world so that updates and replies can run. Results are read from the
 * widgets, the camera and the view reports the server received. Those reports add up over a test,
 * so an expected count includes the earlier taps.
 */
#include "bonds/figures/ModelDetailPanel.h"
#include "bonds/figures/ModelItemView.h"
#include "bonds/figures/ModelProxy.h"
#include "bonds/figures/ModelView.h"
#include "bonds/figures/ModelsPanel.h"

#include "bonds/BondsTestSupport.h"
#include "ui/widgets/FingerController.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "protocol/SprotoType/PUpdateGarageKitData.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/GarageKitData.h"
#include "protocol/SprotoType/PViewGarageKitState.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/OpenFigureShelf.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace bondstest;

// The state decides how a figure behaves here: 0 is owned and new, 100 and 110 have a hundreds
// digit of 1 and are already seen, and -1 is locked although a record exists. The fixed rare value
// is read back from the viewer's open data later.
std::shared_ptr<SprotoType::GarageKitData> RareKit(int id, int chr, int state) {
    auto k = std::make_shared<SprotoType::GarageKitData>();
    k->set_id(id);
    k->set_chr(chr);
    k->set_state(state);
    k->set_rare(1250);
    return k;
}

// A shelf of four slots (one of them names no figure) and the four section points 0, 15, 30, 45.
constexpr const char* kScene = R"({"name":"Lead","children":[{"name":"ModelContent","components":[{"type":"ModelView"}],
 "children":[{"name":"camera","components":[{"type":"Camera"}]},
  {"name":"cameraPositions","children":[
   {"name":"p0","components":[{"type":"Transform","localPosition":[0,1,0]}]},
   {"name":"p1","components":[{"type":"Transform","localPosition":[15,1,0]}]},
   {"name":"p2","components":[{"type":"Transform","localPosition":[30,1,0]}]},
   {"name":"p3","components":[{"type":"Transform","localPosition":[45,1,0]}]}]},
  {"name":"models","children":[
   {"name":"a","components":[{"type":"ModelItemView","id":1}],"children":[{"name":"name"},{"name":"model"},{"name":"locked"},{"name":"hint"},{"name":"action"}]},
   {"name":"b","components":[{"type":"ModelItemView","id":2}],"children":[{"name":"name"},{"name":"model"},{"name":"locked"},{"name":"hint"},{"name":"action"}]},
   {"name":"c","components":[{"type":"ModelItemView","id":3}],"children":[{"name":"name"},{"name":"model"},{"name":"locked"},{"name":"hint"},{"name":"action"}]},
   {"name":"d","components":[{"type":"ModelItemView","id":99}],"children":[{"name":"name"}]}]}]}]})";

// Content, tables and records have to be in place before Enter, because the counters and slot
// marks are checked right after the shelf opens.
class ModelsPanelTest : public BondsTest {
protected:
    void SetUp() override {
        BondsTest::SetUp();
        CopyContent("Blueprints/UI/ModelsPanel.json");
        CopyContent("Blueprints/UI/ModelDetailPanel.json");
        std::string rows;
        // Rows are joined by commas with none before the first. The characters cycle through 1 to
        // 4: id 4 gets 4, id 5 starts again at 1 and id 10 gets 2.
        for (int id = 1; id <= 10; ++id)
            rows += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"name":"f)" +
                    std::to_string(id) + R"(","chr":)" + std::to_string((id - 1) % 4 + 1) + "}";
        WriteTable("GarageKitTable", rows);
        // These are the ids the panel holds as kDocOwned and kDocActive; with the records below
        // the texts become "owned 2/10" and "active 1/2".
        WriteTable("DocTable", R"({"id":192,"content":"owned {0}/{1}"},{"id":193,"content":"active {0}/{1}"})");
        // Enter loads the scene by name, so the file must exist by then.
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Scenes/Lead.json", kScene);
        figures = ProxyManager::GetProxy<ModelProxy>();
        ASSERT_NE(figures, nullptr);
        // Ids 1 and 2 are owned, 3 has a record but is locked, and 4 to 10 have only a table row.
        // A count of records (3) therefore differs from the count of owned figures (2).
        figures->datas = std::make_shared<std::vector<std::shared_ptr<SprotoType::GarageKitData>>>(
            std::vector<std::shared_ptr<SprotoType::GarageKitData>>{RareKit(1, 1, 0), RareKit(2, 2, 110),
                                                                    RareKit(3, 3, -1)});
        // View reports are answered with result 0; the record itself is changed only by a push
        // that a test makes.
        server.SetHandler(Protocol::PViewGarageKitState::Tag, [](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PViewGarageKitState::response>();
            rsp->set_result(0);
            return FakeGameServer::Reply{rsp, 0, {}};
        });
    }
    // Enters the shelf the way the players do: the scene first, then the screen.
    ModelsPanel* Enter() {
        // The load is asynchronous, so frames are stepped until the scene is there; the panel
        // needs its shelf when it is built. The checks are EXPECT because ASSERT cannot be used in
        // a function that returns a value, which is why the tests check the returned pointer
        // themselves.
        Engine::SceneManager::LoadSceneAsync("Lead", Engine::LoadSceneMode::Additive);
        world.StepFrames(5);
        EXPECT_NE(Engine::SceneManager::GetSceneByName("Lead"), nullptr);
        EXPECT_TRUE(Ports::Call(OpenFigureShelf{44}));
        world.StepFrames(2);
        return UIMgr::GetPanel<ModelsPanel>();
    }
    // Empty entries are skipped and an unknown id gives null. A slot that was switched off is
    // still found, as id 99 shows.
    ModelItemView* Slot(ModelsPanel* shelf, int id) {
        for (auto& s : shelf->modelView()->models)
            if (s && s->id == id) return s.Get();
        return nullptr;
    }
    // An empty reference counts as hidden, just like an inactive object.
    static bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }
    float CameraX(ModelsPanel* shelf) { return shelf->modelView()->camera->transform()->localPosition().x; }
    // Height 1 and depth 0 match the section points in the scene, so only the sideways position
    // differs between cases.
    void SetCameraX(ModelsPanel* shelf, float x) {
        Engine::Transform* t = shelf->modelView()->camera->transform();
        t->SetLocalPosition({x, 1, 0});
    }
    std::size_t Views() const { return server.CountOf(Protocol::PViewGarageKitState::Tag); }
    ModelProxy* figures = nullptr;
};

TEST_F(ModelsPanelTest, TheCountsAndTheSlotMarksFollowTheRecords) {
    ModelsPanel* shelf = Enter();
    ASSERT_NE(shelf, nullptr);
    ASSERT_NE(shelf->modelView(), nullptr);
    EXPECT_EQ(shelf->mainmapSceneId, 44);
    const auto counts = shelf->GetModelsInfo();
    // The total comes from the ten table rows, the obtained count leaves out the locked record,
    // and only state 110 counts as active.
    EXPECT_EQ(counts.total, 10);
    EXPECT_EQ(counts.obtain, 2);
    EXPECT_EQ(counts.active, 1);
    auto* own = Engine::Find<Engine::Text>(shelf->gameObject(), "counts/own/own_text");
    auto* active = Engine::Find<Engine::Text>(shelf->gameObject(), "counts/active/active_text");
    EXPECT_EQ(own->text(), "owned 2/10");
    // The second number is the owned figures, not the whole table.
    EXPECT_EQ(active->text(), "active 1/2");

    struct Case {
        int id;
        bool locked, hint, action, plate;
    };
    // One slot for each kind of state: new (0) shows the hint, 110 shows the action mark, and
    // locked (-1) shows the lock and hides the name plate.
    for (const Case& c : {Case{1, false, true, false, true}, Case{2, false, false, true, true},
                          Case{3, true, false, false, false}}) {
        ModelItemView* slot = Slot(shelf, c.id);
        ASSERT_NE(slot, nullptr) << c.id;
        EXPECT_EQ(Shown(slot->locked), c.locked) << c.id;
        EXPECT_EQ(Shown(slot->hint), c.hint) << c.id;
        EXPECT_EQ(Shown(slot->action), c.action) << c.id;
        EXPECT_EQ(Shown(slot->nameRenderer), c.plate) << c.id;
        EXPECT_TRUE(slot->button) << "every slot gets a screen button";
    }
    // Id 99 has neither a table row nor a record. The slot object must still exist, so that the
    // check below is about its being inactive.
    ModelItemView* missing = Slot(shelf, 99);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->gameObject()->activeSelf()) << "a slot naming no figure is switched off";
}

TEST_F(ModelsPanelTest, AFlickRunsDownInTwentyFramesAndTheCameraStaysOnTheShelf) {
    ModelsPanel* shelf = Enter();
    ASSERT_NE(shelf, nullptr);
    SetCameraX(shelf, 10);
    // The speed loses the default inertia of 50 per frame, so 1000 / 50 gives the 20 frames
    // expected below.
    shelf->dragSpeed = 1000;
    int frames = 0;
    // The bound of 100 frames ends the loop if the speed never reaches exactly 0.
    while (shelf->dragSpeed != 0 && frames < 100) {
        world.StepFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_LT(CameraX(shelf), 10.0f) << "a finger moving right slides the camera left";
    EXPECT_GE(CameraX(shelf), 0.0f);

    // At 50 per frame these speeds would need 2000 frames to run down, so the camera is still
    // being pushed against the end of the shelf after 10. Positive comes first and drives it to 0;
    // negative then drives it right.
    for (float speed : {100000.0f, -100000.0f}) {
        shelf->dragSpeed = speed;
        world.StepFrames(10);
        EXPECT_GE(CameraX(shelf), 0.0f);
        EXPECT_LE(CameraX(shelf), 52.5f);
    }
    // The last speed was negative, so the camera rests exactly on the right limit.
    EXPECT_FLOAT_EQ(CameraX(shelf), 52.5f);
}

TEST_F(ModelsPanelTest, TheTabOfTheLastPassedSectionIsHighlightedAndATabMovesTheCamera) {
    ModelsPanel* shelf = Enter();
    ASSERT_NE(shelf, nullptr);
    // With points at 0, 15, 30 and 45 a tab changes exactly on its point: 14.9 is still tab 0 and
    // 15 is tab 1. Position 52 lies past the last point and stays on tab 3.
    for (auto [x, tab] : std::vector<std::pair<float, int>>{{0, 0}, {14.9f, 0}, {15, 1}, {44, 2}, {52, 3}}) {
        SetCameraX(shelf, x);
        EXPECT_EQ(shelf->CurrentTab(), tab) << x;
    }
    SetCameraX(shelf, 30);
    // The highlight is refreshed every half second, so 0.6 s is enough for one refresh. Position
    // 30 is index 2, which is mirel.
    world.Step(0.6);
    auto* mirel = Engine::Find<TableBtn>(shelf->gameObject(), "mirel");
    auto* tavin = Engine::Find<TableBtn>(shelf->gameObject(), "tavin");
    EXPECT_TRUE(mirel->activeGo->activeSelf());
    EXPECT_FALSE(mirel->deactiveGo->activeSelf());
    EXPECT_FALSE(tavin->activeGo->activeSelf());
    EXPECT_TRUE(tavin->deactiveGo->activeSelf());

    auto* touch = Engine::Find<FingerController>(shelf->gameObject(), "touch");
    shelf->OnTabClick(0);  // 30 units at 40 a second: 0.75 s
    EXPECT_FALSE(touch->enabled()) << "no drag while the camera moves";
    // After 0.5 s about 20 of the 30 units are done. The next 0.4 s brings the total to 0.9 s,
    // past the 0.75 s needed, so the camera has arrived and dragging is on again.
    world.Step(0.5);
    EXPECT_GT(CameraX(shelf), 0.0f);
    world.Step(0.4);
    EXPECT_FLOAT_EQ(CameraX(shelf), 0.0f);
    EXPECT_TRUE(touch->enabled());
}

TEST_F(ModelsPanelTest, ANewFigureIsUnboxedWithTwoReportsAnOwnedOneOpensTheViewerALockedOneIgnoresTaps) {
    ModelsPanel* shelf = Enter();
    ASSERT_NE(shelf, nullptr);
    Slot(shelf, 3)->button->onClick.Invoke();
    // Frames are stepped first so that a report, had one been sent, could reach the server before
    // the count is read.
    world.StepFrames(3);
    EXPECT_EQ(Views(), 0u) << "a locked figure ignores taps";

    ModelItemView* fresh = Slot(shelf, 1);
    // The first report goes out with the tap itself, before the box is opened. The hint disappears
    // at once and the slot is kept as the clicked one, which the next steps rely on.
    fresh->button->onClick.Invoke();
    ASSERT_TRUE(ServerGot(Protocol::PViewGarageKitState::Tag, 1));
    EXPECT_FALSE(Shown(fresh->hint));
    ASSERT_NE(shelf->boxLayer(), nullptr);
    EXPECT_TRUE(shelf->boxLayer()->activeSelf());
    EXPECT_EQ(shelf->clickView(), fresh);
    // A push replaces the record before the box is opened: the slot takes the new one.
    figures->OnGarageKitDataUpdate([] {
        // The update is handed straight to the proxy, not sent through the server, so it is in
        // place when the box is clicked.
        auto push = std::make_shared<SprotoType::PUpdateGarageKitData::request>();
        push->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::GarageKitData>>>(
            std::vector<std::shared_ptr<SprotoType::GarageKitData>>{RareKit(1, 1, 100)}));
        return push;
    }());
    shelf->Onnew_model_box_panelClick();
    ASSERT_TRUE(ServerGot(Protocol::PViewGarageKitState::Tag, 2));
    // State 100 can only come from the pushed record, as the slot started with 0. Its hundreds
    // digit is now 1, which sends the later tap past the box.
    ASSERT_TRUE(PumpUntil([&] { return fresh->info && fresh->info->state() == 100; }));
    // The box button stays off while the figure is revealed, so another tap cannot start the
    // unboxing again; OK turns it back on.
    EXPECT_FALSE(Engine::Find<Engine::Button>(shelf->gameObject(), "new_model_box_panel")->interactable());
    // Without an unboxing animation the new figure shows at once.
    Engine::GameObject* reveal = Engine::FindChild(shelf->gameObject(), "new_model_box_panel/new_model_panel");
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->activeSelf());
    // OK hides both the figure and the box layer and clears the clicked slot, leaving the shelf
    // ready for another tap.
    shelf->Onnew_model_okClick();
    EXPECT_FALSE(reveal->activeSelf());
    EXPECT_FALSE(shelf->boxLayer()->activeSelf());
    EXPECT_TRUE(Engine::Find<Engine::Button>(shelf->gameObject(), "new_model_box_panel")->interactable());
    EXPECT_EQ(shelf->clickView(), nullptr);

    // Seen now: the next tap goes to the viewer at once.
    fresh->button->onClick.Invoke();
    // The third report belongs to this tap: a seen figure is reported too, but without the box.
    ASSERT_TRUE(ServerGot(Protocol::PViewGarageKitState::Tag, 3));
    EXPECT_FALSE(shelf->boxLayer()->activeSelf());
    world.StepFrames(2);
    ModelDetailPanel* viewer = UIMgr::GetPanel<ModelDetailPanel>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->uiLevel(), UILevel::Level1);
    // The viewer must receive the pushed state, not the 0 from when the shelf opened.
    EXPECT_EQ(viewer->openData().state, 100);
    EXPECT_EQ(viewer->openData().rare, 1250);
    EXPECT_EQ(viewer->openData().data, fresh->data);
}

TEST_F(ModelsPanelTest, BackClosesTheShelfAndUnloadsItsScene) {
    ModelsPanel* shelf = Enter();
    ASSERT_NE(shelf, nullptr);
    shelf->OnBack();
    // Closing and unloading both take frames, so the two results are read after 30 of them.
    world.StepFrames(30);
    EXPECT_EQ(UIMgr::GetPanel<ModelsPanel>(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Lead"), nullptr);
}

}  // namespace
}  // namespace Norvane
