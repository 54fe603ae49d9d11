// A map scene entered as the map enters it (the entry request, the loading screen, the screen):
// its background by the picture id, the entry dialogue one frame after the show and only once,
// the fixed background, the hidden objects of the hide-and-seek event, and leaving.
#include "navigation/CommonScenePanel.h"

#include "core/time/TimeManager.h"
#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/RawImage.h"
#include "navigation/BackgroundDragUI.h"
#include "navigation/CommonSceneView.h"
#include "navigation/HideAndSeekModel.h"
#include "navigation/DrawHiddenObject.h"
#include "navigation/NavigationTestSupport.h"
#include "navigation/PlayPlaceDialogue.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "protocol/SprotoType/PEnterMainMapScene.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {

// Stands in for the story's dialogue screen (the map scene hides its objects while it shows).
class StandingPicDialogPanel : public UIPanel {
public:
    // Answers true so that opening this screen makes the map scene put its hidden objects away,
    // which the hide-and-seek test checks.
    bool HidesPlaceObjects() const override { return true; }
};
NORVANE_REGISTER_PANEL(StandingPicDialogPanel)

namespace {

using namespace SprotoType;
using navtest::Answer;

class CommonScenePanelTest : public navtest::NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        for (const char* file : {"Scenes/CommonScene.json", "Blueprints/UI/CommonScenePanel.json",
                                 "Prefabs/Activity/HideAndSeekItem.json"})
            CopyContent(file);
        // Picture 52 is the table's single row, so it resolves to SpdsBG/park_dusk, while the 999
        // of the missing-picture test finds no row.
        WriteTable("TexIconTable", R"({"id":52,"picName":"park_dusk"})");
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / "Textures/Texture/SpdsBG/park_dusk.json",
                           R"({"width":1500,"height":1334})");
        // Rows 1 and 2 lie on place 1005 and row 3 on place 1003, so a record listing all three
        // must give two objects at 1005.
        WriteTable("HideAndSeekTable", R"({"id":1,"map":1005},{"id":2,"map":1005},{"id":3,"map":1003})");
        Ports::StandEntry<PlayPlaceDialogue>([this](const PlayPlaceDialogue& a) {
            dialogues.push_back({a.dialogueId, a.bgId});
            UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level1);
        });
        // Keeps the id and not the row pointer, because the row is the caller's for the call only.
        Ports::StandEntry<DrawHiddenObject>([this](const DrawHiddenObject& a) { drawn.push_back(a.row->id); });
    }
    // Enters place 1005 with the picture and the entry effect, as the big map does.
    void Enter(int picId, int effectType, int effectId = 0) {
        // The handler has to be set before the entry below sends its request. It stays with the
        // server after this helper returns, so it copies effectType and effectId instead of
        // referring to them. The first argument of Answer is the result: 0 accepts, and the
        // refusal test uses 3.
        server.SetHandler(PEnterMainMapScene::Tag, Answer<PEnterMainMapScene>(0, [=](auto& rsp) {
                              auto entry = std::make_shared<MainMapEntrySceneData>();
                              entry->set_effect_type(effectType);
                              entry->set_effect_id(effectId);
                              rsp.set_data(entry);
                          }));
        CommonScenePanel::Enter(1005, -1, "park", picId);
        // The screen opens only after the reply and the scene load, so frames are stepped until it
        // exists; panel is read after that.
        ASSERT_TRUE(world.StepUntil([] { return UIMgr::GetPanel<CommonScenePanel>() != nullptr; }, 10));
        panel = UIMgr::GetPanel<CommonScenePanel>();
    }
    // Looks the root up afresh on each call and gives null while the drag area has no such child.
    Engine::GameObject* HiddenRoot() const {
        Engine::Transform* t = panel->sceneView()->dragUI()->transform()->Find("fuRoot");
        return t ? t->gameObject() : nullptr;
    }
    // Stores a new record without posting an event. Before Enter that is enough; with the screen
    // already open, the test must also send OnHideAndSeekDataUpdate to have the objects placed
    // again.
    void Seek(int state, std::vector<std::int32_t> ids) {
        auto seek = std::make_shared<ActivityHideAndSeekData>();
        seek->set_state(state);
        seek->set_pos_list(std::make_shared<std::vector<std::int32_t>>(std::move(ids)));
        map->SetHideAndSeekData(seek);
    }

    CommonScenePanel* panel = nullptr;
    std::vector<std::pair<int, int>> dialogues;  // dialogue id, bg_id
    // Row ids in drawing order, added up over repeated placings and not cleared between them.
    std::vector<int> drawn;
};

TEST_F(CommonScenePanelTest, TheEntryOpensTheScreenOverTheLoadedSceneWithItsPicture) {
    Enter(52, 0);
    EXPECT_EQ(LastSent<PEnterMainMapScene>()->id(), 1005);
    EXPECT_EQ(LastSent<PEnterMainMapScene>()->chr(), -1);
    ASSERT_NE(Engine::SceneManager::GetSceneByName("CommonScene"), nullptr);
    EXPECT_EQ(panel->data()->sceneName, "CommonScene");
    EXPECT_EQ(panel->data()->tipsName, "park");
    EXPECT_EQ(panel->mainmapSceneId, 1005);
    ASSERT_NE(panel->sceneView(), nullptr);
    EXPECT_EQ(panel->sceneView()->background()->texture(), "park_dusk");
    EXPECT_FALSE(panel->sceneView()->dragUI()->canDrag) << "a map scene's background stays put";
    EXPECT_TRUE(dialogues.empty()) << "effect type 0 plays nothing";

    // Leaving has two effects, closing the screen and unloading the scene; both are checked, after
    // two frames.
    panel->OnBackBtnClick();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<CommonScenePanel>(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("CommonScene"), nullptr);
}

TEST_F(CommonScenePanelTest, ARefusedEntryLoadsNothingAndOpensNothing) {
    server.SetHandler(PEnterMainMapScene::Tag, Answer<PEnterMainMapScene>(3, [](auto&) {}));
    CommonScenePanel::Enter(1005, -1, "park", 52);
    ASSERT_TRUE(Settled());
    world.Step(1);
    // Proves the request did go out, so the missing scene and screen come from the refusal and not
    // from an entry that was never sent.
    EXPECT_EQ(LastSent<PEnterMainMapScene>()->id(), 1005);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("CommonScene"), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<CommonScenePanel>(), nullptr);
}

TEST_F(CommonScenePanelTest, AMissingPictureShowsWhite) {
    Enter(999, 0);
    EXPECT_EQ(panel->sceneView()->background()->texture(), "white");
    // At least one log line, so looking the picture up more than once does not fail the test.
    EXPECT_GE(LogCount("can not find texture : 999"), 1);
}

TEST_F(CommonScenePanelTest, TheEntryDialoguePlaysOneFrameAfterTheShowAndOnlyOnce) {
    const std::int64_t noon = 1767225600 + 4 * 3600;
    // The server clock is set before the entry because the background number passed to the
    // dialogue contains the current hour.
    TimeManager::SetServerTime(noon, Engine::Time::realtimeSinceStartup());
    server.SetHandler(PEnterMainMapScene::Tag, Answer<PEnterMainMapScene>(0, [](auto& rsp) {
                          auto entry = std::make_shared<MainMapEntrySceneData>();
                          entry->set_effect_type(2);
                          entry->set_effect_id(301);
                          rsp.set_data(entry);
                      }));
    CommonScenePanel::Enter(1005, -1, "park", 52);
    ASSERT_TRUE(world.StepUntil([] { return UIMgr::GetPanel<CommonScenePanel>() != nullptr; }, 10));
    panel = UIMgr::GetPanel<CommonScenePanel>();
    // Nothing has stepped since the wait ended on the open screen, so a dialogue recorded by now
    // would have come too early.
    EXPECT_TRUE(dialogues.empty()) << "not in the frame of the show";
    world.StepFrames(1);
    // Read from the same clock the test has set, so the expected number holds whatever hour that
    // clock gives for the chosen moment.
    const int hour = TimeManager::CurrentDateTime().Hour();
    ASSERT_EQ(dialogues.size(), 1u);
    // The background number is the place times 100 plus the hour: place 1005 at hour 12 gives
    // 100500 + 12 = 100512.
    EXPECT_EQ(dialogues[0], std::make_pair(301, hour + 1005 * 100));
    // The record itself stays on the panel's data; its effect type becomes -1, which no longer
    // equals DialogueEffect (2), so a later show finds nothing to play.
    EXPECT_EQ(panel->data()->entrySceneData->effect_type(), -1);

    // The dialogue covers the scene's screen; when it closes the screen shows again.
    UIMgr::ClosePanel<StandingPicDialogPanel>();
    world.StepFrames(3);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(dialogues.size(), 1u) << "shown again, the screen does not replay it";
}

TEST_F(CommonScenePanelTest, HiddenObjectsOfThisPlaceHangOnTheBackground) {
    // Stored before the entry, so the first show already finds the event's record.
    Seek(1, {1, 2, 3});
    Enter(52, 0);
    world.StepFrames(1);
    ASSERT_NE(HiddenRoot(), nullptr);
    EXPECT_EQ(HiddenRoot()->childCount(), 2u) << "the two objects of this place, not the other place's";
    // Leaves open how often the objects were placed: one placing draws rows 1 and 2, so the total
    // stays even and the last id is 2.
    EXPECT_EQ(drawn.size() % 2, 0u);
    EXPECT_EQ(drawn.back(), 2);

    // A claim: the event's record changes and the objects are placed again.
    Seek(1, {1, 3});
    QEventSystem::SendEvent(GameSystemEvents::OnHideAndSeekDataUpdate);
    world.StepFrames(1);
    EXPECT_EQ(HiddenRoot()->childCount(), 1u);
    EXPECT_NE(HiddenRoot()->transform()->Find("1"), nullptr);

    // Hidden while the dialogue screen shows, back when it closes.
    UIMgr::OpenPanel<StandingPicDialogPanel>(UILevel::Level2);
    // Checked without stepping a frame: the objects must be hidden by the time OpenPanel returns,
    // while their return is given two frames.
    EXPECT_FALSE(HiddenRoot()->activeSelf());
    UIMgr::ClosePanel<StandingPicDialogPanel>();
    world.StepFrames(2);
    EXPECT_TRUE(HiddenRoot()->activeSelf());

    // Id 1 is still listed and belongs to this place, so it is state 0 alone that must empty the
    // root.
    Seek(0, {1});
    QEventSystem::SendEvent(GameSystemEvents::OnHideAndSeekDataUpdate);
    world.StepFrames(1);
    EXPECT_EQ(HiddenRoot()->childCount(), 0u) << "nothing while the event does not run";
}

}  // namespace
}  // namespace Norvane
