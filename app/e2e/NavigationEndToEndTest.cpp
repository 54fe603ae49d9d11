// The city map in the running program: after a guest login against the local server the map has
// been fetched once; the main screen's map entry fetches it again and opens the map over the loading screen with one button per open sample place; the ordinary
// place is entered (its request, the loading screen, the map scene's screen), back returns to the
// map, and back again leaves the map and unloads its scene. A second place tapped while the
// first is entered is not entered.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "localserver/LocalGameServer.h"
#include "navigation/BigMapPanel.h"
#include "navigation/CommonScenePanel.h"
#include "navigation/GameActivityProxy.h"
#include "protocol/SprotoType/PEnterGarden.h"
#include "protocol/SprotoType/PEnterMainMapScene.h"
#include "protocol/SprotoType/PEnterRoom.h"
#include "protocol/SprotoType/PGetMainMapData.h"
#include "rooms/PlayerRoomPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

constexpr const char* kMapButtons = "BigMapCanvas/BigMapSceneView/RawImage/";

TEST(NavigationEndToEndTest, TheBigMapOpensWithItsPlacesAndAPlaceIsEnteredAndLeft) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* map = Norvane::ProxyManager::GetProxy<Norvane::GameActivityProxy>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return map->GetMainMapSceneData() != nullptr; }, 5));
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetMainMapData>(), 1u) << "fetched at login";

    // The map entry of the main screen: a fresh fetch, the loading screen, the map.
    const std::string opened = e2e.Run("click map\nstep 6\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetMainMapData>(), 2u);
    EXPECT_NE(opened.find("BigMapPanel (screen, shown)"), std::string::npos) << opened;
    ASSERT_NE(Engine::SceneManager::GetSceneByName("BigMap"), nullptr);
    for (int place : {1001, 1003, 1004, 1005, 1006, 1018}) {
        Engine::GameObject* button = e2e.Find(std::string(kMapButtons) + "SceneBtn_" + std::to_string(place));
        ASSERT_NE(button, nullptr) << place << "\n" << opened;
        EXPECT_TRUE(button->activeSelf()) << place;
    }
    EXPECT_EQ(e2e.Find(std::string(kMapButtons) + "SceneBtn_1009"), nullptr) << "the closed sample place";

    // The ordinary place: its entry request, the loading screen, the map scene over the map.
    const std::string entered =
        e2e.Run(std::string(EndToEnd::kDragMapLeft) + "click " + kMapButtons + "SceneBtn_1005/sceneBtn\nstep 6\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PEnterMainMapScene>(), 1u);
    EXPECT_NE(entered.find("CommonScenePanel (screen, shown)"), std::string::npos) << entered;
    EXPECT_NE(entered.find("BigMapPanel (screen, hidden)"), std::string::npos) << entered;
    auto* scene = Norvane::UIMgr::GetPanel<Norvane::CommonScenePanel>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->data()->mapSceneId, 1005);
    EXPECT_EQ(scene->data()->tipsName, "中央公园");

    // Back to the map, and back again out of it.
    const std::string back = e2e.Run("click topRoot/backBtn\nstep 1\nscreens");
    EXPECT_NE(back.find("BigMapPanel (screen, shown)"), std::string::npos) << back;
    EXPECT_EQ(back.find("CommonScenePanel"), std::string::npos) << back;
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("CommonScene"), nullptr);
    const std::string left = e2e.Run("click topRoot/backBtn\nstep 1\nscreens");
    EXPECT_EQ(left.find("BigMapPanel"), std::string::npos) << left;
    EXPECT_NE(left.find("MainPanel (screen, shown)"), std::string::npos) << left;
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("BigMap"), nullptr);
}

TEST(NavigationEndToEndTest, APlaceTappedWhileAnotherIsEnteredIsNotEnteredToo) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    std::string out = e2e.Run("click map\nstep 6\n" + std::string(EndToEnd::kDragMapRight));
    ASSERT_NE(out.find("screen BigMapPanel"), std::string::npos) << out;

    // The garden, then at once the flats: the second tap meets the wait for the first entry.
    out = e2e.Run(std::string("click ") + kMapButtons + "SceneBtn_1001/sceneBtn");
    out += e2e.Try(std::string("click ") + kMapButtons + "SceneBtn_1018/sceneBtn");
    out += e2e.Run("step 6\nscreens");
    EXPECT_NE(out.find("SceneBtn_1018/sceneBtn is covered by"), std::string::npos) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PEnterGarden>(), 1u) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PEnterRoom>(), 0u) << out;
    EXPECT_NE(out.find("BackyardGardenPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::PlayerRoomPanel>(), nullptr);

    // Out of the garden and in again: one garden scene at a time, and none left over the map.
    out = e2e.Run("click UIRoot/Canvas/Level1/BackyardGardenPanel/topRoot/backBtn\nstep 2\nscreens");
    EXPECT_EQ(out.find("GardenScenePanel"), std::string::npos) << out;
    out = e2e.Run(std::string(EndToEnd::kDragMapRight) + "click " + kMapButtons + "SceneBtn_1001/sceneBtn\nstep 6");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PEnterGarden>(), 2u) << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/BackyardGardenPanel/topRoot/backBtn\nstep 2\nscreens");
    EXPECT_EQ(out.find("GardenScenePanel"), std::string::npos) << out;
    EXPECT_NE(out.find("BigMapPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_FALSE(e2e.world().LogContains("alreay exist")) << e2e.Transcript();
}

}  // namespace
}  // namespace Norvane::App
