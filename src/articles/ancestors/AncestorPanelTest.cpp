// The family tree: which entries are open, the lines between them, the hidden extra entries, the
// entry buttons and the camera's zoom limits.
#include "articles/ancestors/AncestorPanel.h"

#include "articles/ArticleTestSupport.h"
#include "articles/ArticlesFeature.h"
#include "articles/ancestors/AncestorEntryView.h"
#include "articles/ancestors/AncestorPanelData.h"
#include "articles/ancestors/AncestorView.h"
#include "articles/service/ArticleProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "player/PlayerFeature.h"
#include "protocol/SprotoType/ArticleData.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// One entry of the scene as template text, named e0, e1 and so on. It leaves out role_job and
// detail_text, so the tree must cope without those texts, and its detail card starts closed.
std::string Entry(int i) {
    return R"({"name":"e)" + std::to_string(i) + R"(","components":[{"type":"Transform"},{"type":"AncestorEntryView"}],"children":[
        {"name":"icon","components":[{"type":"Transform"},{"type":"SpriteRenderer"}]},
        {"name":"in","components":[{"type":"Transform"}],"children":[{"name":"line","components":[{"type":"Transform"},{"type":"SpriteRenderer"}]}]},
        {"name":"out","components":[{"type":"Transform"}],"children":[{"name":"line","components":[{"type":"Transform"},{"type":"SpriteRenderer"}]}]},
        {"name":"role","components":[{"type":"Transform"}],"children":[{"name":"role_name","components":[{"type":"Transform"},{"type":"Text"}]}]},
        {"name":"detail","active":false,"components":[{"type":"Transform"}]}]})";
}

// Opens the panel on a small tree in SetUp, so each test starts with the tree built and the camera
// at height 5, tilted 30 degrees.
class AncestorPanelTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // Root gen 5; A gen 4 and B gen 2 held through their cards; C gen 1 a key entry; D gen 0
        // linked to a card the player does not hold. The scene has five entries.
        articletest::WriteTable(world, "AncestorsTable", R"(
            {"id":1,"chr":1,"type":1,"generation":5,"name":"root"},
            {"id":2,"chr":1,"type":0,"generation":4,"name":"A"},
            {"id":3,"chr":1,"type":0,"generation":2,"name":"B"},
            {"id":4,"chr":1,"type":2,"generation":1,"name":"C"},
            {"id":5,"chr":1,"type":0,"generation":0,"name":"D"})");
        // The ancestor field ties a card to a tree row: 3101 to A, 3102 to B and 3103 to D. C has
        // no card and can open only as a key entry.
        articletest::WriteTable(world, "ArticleAttrTable", R"(
            {"id":3101,"chr":1,"type":3,"articleID":1,"ancestor":2},{"id":3102,"chr":1,"type":3,"articleID":2,"ancestor":3},
            {"id":3103,"chr":1,"type":3,"articleID":3,"ancestor":5})");
        std::string entries;
        // The comma goes before each entry except the first, which keeps the joined list valid
        // JSON.
        for (int i = 0; i < 5; ++i) entries += (i ? "," : "") + Entry(i);
        articletest::WriteContent(world, "Prefabs/UI/Ancestor/ancestor_01.json",
                                  R"({"name":"tree","components":[{"type":"Transform"},{"type":"AncestorView","model_camera":"camera",
                                  "content":"content","locked_icon_material":"lockedIcon","unlocked_icon_material":"openIcon",
                                  "locked_line_material":"lockedLine","next_line_material":"nextLine","jump_line_material":"jumpLine",
                                  "key_texture":"key"}],"children":[
                                  {"name":"camera","components":[{"type":"Transform","localPosition":[0,5,-10],"localEulerAngles":[30,0,0]},{"type":"Camera"}]},
                                  {"name":"content","components":[{"type":"Transform"}],"children":[)" + entries + "]}]}");
        // The touch area fills its parent with a transparent image and comes before the buttons,
        // so they lie above it. There is no homeBtn here, which is why the home case calls the
        // panel's operation directly.
        articletest::WriteContent(world, "Blueprints/UI/AncestorPanel.json", R"({"name":"AncestorPanel","components":[{"type":"RectTransform"}],"children":[
            {"name":"canvas","components":[{"type":"RectTransform"},{"type":"RawImage"}]},
            {"name":"touch","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},{"type":"Image","color":[0,0,0,0]},{"type":"FingerController"}]},
            {"name":"buttons","components":[{"type":"RectTransform"}],"children":[
              {"name":"button_temple","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"}]}]},
            {"name":"red_point_temple","components":[{"type":"Transform"}]},
            {"name":"backBtn","components":[{"type":"RectTransform"},{"type":"Image"},{"type":"Button"}]}]})");
        PlayerFeature::Install();
        ArticlesFeature::Install();
        ProxyManager::Instance()->Init();
        auto* proxy = ProxyManager::GetProxy<ArticleProxy>();
        std::vector<std::shared_ptr<SprotoType::ArticleData>> held;
        // State 0 and state 1 both count as held. Card 3103 has a record too, but its state of -1
        // leaves D locked.
        for (auto [id, state] : {std::pair{3101, 0}, {3102, 1}, {3103, -1}}) {
            auto r = std::make_shared<SprotoType::ArticleData>();
            r->set_id(id);
            r->set_state(state);
            held.push_back(r);
        }
        // The records must be in place before the panel opens, because the entries are opened or
        // locked while the tree is being built.
        proxy->ArticleData = std::make_shared<decltype(held)>(held);
        auto data = std::make_shared<AncestorPanelData>();
        data->chrId = 1;
        data->leaving = [this] { ++left; };
        UIMgr::OpenPanel<AncestorPanel>(UILevel::Level2, data);
        panel = UIMgr::GetPanel<AncestorPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->ancestorView);
    }
    void TearDown() override { ProxyManager::Instance()->UnInit(); }

    // Counts scene entries, not table rows: the root row takes no entry, so At(0) is the row with
    // id 2.
    AncestorEntryView* At(int i) { return panel->ancestorView->entries[static_cast<std::size_t>(i)].Get(); }
    // A missing renderer or material gives a text that matches no expected name, so the check
    // fails readably instead of reading through null.
    static std::string Mat(Engine::Renderer* r) { return r && r->sharedMaterial() ? r->sharedMaterial()->name() : "<none>"; }

    AncestorPanel* panel = nullptr;
    int left = 0;
};

TEST_F(AncestorPanelTest, EntriesOpenByHeldCardsOrAsKeysAndLinesFollowTheGenerations) {
    ASSERT_EQ(panel->ancestorView->entries.size(), 5u);
    struct Case {
        int entry, id;
        std::string icon, lineIn;
        bool role;
    };
    // The line into an entry depends on the generations on both sides: root 5 to A 4 is one step,
    // A 4 to B 2 skips one and gets the jump line. C 1 to D 0 is also one step, but a locked entry
    // takes the locked line whatever the distance.
    for (const Case& c : {Case{0, 2, "openIcon", "nextLine", true},    // from the root, 1 apart
                          Case{1, 3, "openIcon", "jumpLine", true},    // A to B, 2 apart
                          Case{2, 4, "openIcon+key", "nextLine", true},  // the key entry, no card
                          Case{3, 5, "lockedIcon", "lockedLine", false}}) {  // its card is not held
        AncestorEntryView* e = At(c.entry);
        EXPECT_EQ(e->id, c.id);
        EXPECT_EQ(Mat(e->icon.Get()), c.icon) << c.entry;
        EXPECT_EQ(Mat(e->line_in.Get()), c.lineIn) << c.entry;
        EXPECT_EQ(e->role->activeSelf(), c.role) << c.entry;
    }
    // The line out follows the same rule toward the next entry: 2 to 1 is one step.
    EXPECT_EQ(Mat(At(1)->line_out.Get()), "nextLine") << "B to the key entry C";
    // Four rows besides the root face five scene entries, so the fifth has nothing to show.
    EXPECT_FALSE(At(4)->gameObject()->activeSelf()) << "more entries than rows";
    // D is the last entry in use. Its line's holder is what gets switched off, so the parent is
    // checked and not the line itself.
    EXPECT_FALSE(At(3)->line_out->transform()->parent()->gameObject()->activeSelf()) << "the last line out goes";
}

TEST_F(AncestorPanelTest, AnEntrysButtonShowsOnlyItsDetail) {
    // The unused fifth entry gets a button as well, though a hidden one, so the button indices
    // match the entry indices here.
    ASSERT_EQ(panel->buttons.size(), 5u);
    panel->buttons[1]->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(At(1)->detail->activeSelf());
    // The second press must both open A's card and close the one B opened before.
    panel->buttons[0]->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(At(0)->detail->activeSelf());
    EXPECT_FALSE(At(1)->detail->activeSelf());
    panel->buttons[3]->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(At(3)->detail->activeSelf()) << "a locked entry has no detail to show";
}

TEST_F(AncestorPanelTest, APinchStopsAtHeightTwelveWithTheCameraAtItsLargestAngle) {
    Engine::Transform* camera = panel->ancestorView->model_camera->transform();
    // Stores the height of 5 that the next pinch divides.
    panel->OnPinchStart();
    // 5 / (10 / 100) is 50, which is cut to 12; the tilt is then 30 + 7/7 * 35 = 65.
    panel->OnPinch(100, 10);  // far out
    EXPECT_FLOAT_EQ(camera->localPosition().y, 12);
    EXPECT_NEAR(camera->localEulerAngles().x, 65, 1e-3);
    // The second gesture starts from 12, where the first one ended.
    panel->OnPinchStart();
    // 12 / (1000 / 10) is 0.12, which is raised to the starting height of 5, and the tilt returns
    // to 30 with it.
    panel->OnPinch(10, 1000);  // far in: not below where it started
    EXPECT_FLOAT_EQ(camera->localPosition().y, 5);
    EXPECT_NEAR(camera->localEulerAngles().x, 30, 1e-3);
}

TEST_F(AncestorPanelTest, OneFingerMovesTheTreesCameraAndTwoRaiseIt) {
    Engine::Transform* camera = panel->ancestorView->model_camera->transform();
    // A finger drawn 100 points to the right moves the camera 0.4 to the left, at its height.
    Engine::Input::Drag({300, 600}, {400, 600}, 10);
    world.StepFrames(14);
    EXPECT_NEAR(camera->localPosition().x, -0.4f, 1e-3);
    EXPECT_FLOAT_EQ(camera->localPosition().y, 5);
    // Two fingers drawn together to half their distance raise it to twice its height.
    Engine::Input::Pinch({375, 600}, 200, 100, 10);
    world.StepFrames(14);
    EXPECT_NEAR(camera->localPosition().y, 10, 1e-3);
    EXPECT_GT(camera->localEulerAngles().x, 30);
}

TEST_F(AncestorPanelTest, BackAndHomeTellTheOpenerTheTreeIsLeftAndCloseItASecondLater) {
    // The first round uses the panel from SetUp. That one is closed by the end of the round, so
    // the second opens its own, with the default character 1, whose tree SetUp wrote.
    for (bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "back");
        if (!panel) {
            auto data = std::make_shared<AncestorPanelData>();
            data->leaving = [this] { ++left; };
            UIMgr::OpenPanel<AncestorPanel>(UILevel::Level2, data);
            panel = UIMgr::GetPanel<AncestorPanel>();
            ASSERT_NE(panel, nullptr);
        }
        // The counter runs on across both rounds, so each compares with its own starting value.
        const int before = left;
        if (home) panel->OnHomeBtnClick();
        else panel->OnBack();
        EXPECT_EQ(left, before + 1);
        EXPECT_NE(UIMgr::GetPanel<AncestorPanel>(), nullptr) << "closed a second later";
        // Just past the 1 s delay after which the panel closes itself.
        world.Step(1.1);
        EXPECT_EQ(UIMgr::GetPanel<AncestorPanel>(), nullptr);
        // The panel is gone, so the pointer must not be used again; null also tells the next round
        // to open a new one.
        panel = nullptr;
    }
}

}  // namespace
}  // namespace Norvane
