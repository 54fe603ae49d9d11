// The backyard garden in the running program: from the main screen the big map's garden place
// asks the local server for the garden, loads its scene behind the loading screen and opens the
// garden screen; the player drinks the cola (its step list, then the reward), collects the cat
// at its spot and the express box, walks into room 8 and back into the garden, leaves the
// garden for the map, comes back, goes into the coffee house, finds its coffee held back while
// the cola's reading buff lasts, drinks it once the buff is over, declines another cup, picks a
// song of the song list and walks back into the garden.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "localserver/LocalServerState.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PEnterCafe.h"
#include "protocol/SprotoType/PEnterGarden.h"
#include "protocol/SprotoType/PEnterRoom.h"
#include "protocol/SprotoType/PGetCafeData.h"
#include "protocol/SprotoType/PGetCatReward.h"
#include "protocol/SprotoType/PGetCoffeeReward.h"
#include "protocol/SprotoType/PGetColaReward.h"
#include "protocol/SprotoType/PGetExpressReward.h"
#include "protocol/SprotoType/POneMoreCoffee.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "player/PlayerInfoProxy.h"
#include "rooms/BackyardGardenPanel.h"
#include "rooms/BackyardScene.h"
#include "rooms/CoffeeHouseScene.h"
#include "rooms/GardenRequests.h"
#include "navigation/CommonSceneButton.h"
#include "protocol/SprotoType/CafeData.h"
#include "rooms/NRoomPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

constexpr const char* kGardenButtons = "Garden/GardenScenePanel/";

bool Shown(Engine::Component* c) { return c && c->gameObject()->activeSelf(); }

TEST(GardenEndToEndTest, TheGardensRewardsRoomEightAndTheCoffeeHouse) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PGetCafeData>() == 1; }, 5));

    // Main screen, big map, the garden place.
    std::string out = e2e.Run("click map\nstep 6\nscreens");
    ASSERT_NE(out.find("BigMapPanel (screen, shown)"), std::string::npos) << out;
    out = e2e.Run(std::string(EndToEnd::kDragMapRight) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1001/sceneBtn\nstep 6\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PEnterGarden>(), 1u) << out;
    ASSERT_NE(out.find("BackyardGardenPanel (screen, shown)"), std::string::npos) << out;
    ASSERT_NE(Engine::SceneManager::GetSceneByName("Garden_Day"), nullptr);
    Norvane::BackyardScene* garden = Norvane::BackyardScene::Instance();
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::BackyardGardenPanel>()->mainmapSceneId, 1001);
    EXPECT_TRUE(Shown(garden->Cola.Get()));
    EXPECT_TRUE(Shown(garden->Express.Get()));
    EXPECT_TRUE(Shown(garden->catButtonGroup[1].Get()));
    EXPECT_FALSE(Shown(garden->catButtonGroup[0].Get()));
    EXPECT_TRUE(Shown(garden->NRoom.Get()));

    // The cola: its list (block, sound, the cola effect, unblock), then the reward and the push.
    out = e2e.Run(std::string("click ") + kGardenButtons + "cola\nstep 1");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetColaReward>(), 0u) << "the list plays first\n" << out;
    EXPECT_FALSE(Shown(garden->Cola.Get()));
    out = e2e.Run("step 3\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetColaReward>(), 1u) << out;
    EXPECT_EQ(out.find("BlockPanel"), std::string::npos) << out;

    // The cat at its spot (the second): place 2 is asked, the spot empties on the push.
    out = e2e.Run(std::string("click ") + kGardenButtons + "cat2Btn\nstep 3");
    ASSERT_EQ(e2e.server().CountOf<SprotoType::PGetCatReward>(), 1u) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PGetCatReward>()->cat_pos(), 2);
    ASSERT_TRUE(e2e.StepUntil([&] { return !Shown(garden->catButtonGroup[1].Get()); }, 3));

    // The express box: opened, then the reward box.
    out = e2e.Run(std::string("click ") + kGardenButtons + "express\nstep 2\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetExpressReward>(), 1u) << out;
    EXPECT_FALSE(Shown(garden->Express.Get()));
    EXPECT_NE(out.find("RewardPanel"), std::string::npos) << out;
    out = e2e.Run("step 1\nclick UIRoot/Canvas/TopLayer/RewardPanel/content/oK\nstep 1\nscreens");
    EXPECT_EQ(out.find("RewardPanel (always on top, shown)"), std::string::npos) << out;

    // Room 8 and back: the garden is loaded again and its screen reopens without a map place.
    out = e2e.Run(std::string("click ") + kGardenButtons + "nRoom\nstep 6\nscreens");
    ASSERT_EQ(e2e.server().CountOf<SprotoType::PEnterRoom>(), 1u) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PEnterRoom>()->chr(), 8);
    ASSERT_NE(out.find("NRoomPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Garden_Day"), nullptr);
    ASSERT_NE(Engine::SceneManager::GetSceneByName("Indoor_08_day"), nullptr);
    EXPECT_NE(Norvane::UIMgr::GetPanel("Player8ScenePanel"), nullptr);
    // The room's two objects are on its canvas and take taps (they do nothing).
    EXPECT_EQ(e2e.ExpectAllReachable("Player8ScenePanel"), 2u);
    e2e.Run("click Room/Player8ScenePanel/item1\nstep 1\nclick Room/Player8ScenePanel/item2\nstep 1");
    out = e2e.Run("click UIRoot/Canvas/Level1/NRoomPanel/topRoot/backBtn\nstep 6\nscreens");
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::NRoomPanel>(), nullptr) << out;
    ASSERT_NE(out.find("BackyardGardenPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Indoor_08_day"), nullptr);
    EXPECT_EQ(Norvane::UIMgr::GetPanel("Player8ScenePanel"), nullptr);
    garden = Norvane::BackyardScene::Instance();
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(Norvane::UIMgr::GetPanel<Norvane::BackyardGardenPanel>()->mainmapSceneId, 0);
    EXPECT_FALSE(Shown(garden->Cola.Get())) << "the held record after the pushes";
    EXPECT_FALSE(Shown(garden->catButtonGroup[1].Get()));

    // Back to the map: the garden scene goes.
    out = e2e.Run("click UIRoot/Canvas/Level1/BackyardGardenPanel/topRoot/backBtn\nstep 2\nscreens");
    EXPECT_EQ(out.find("BackyardGardenPanel (screen"), std::string::npos) << out;
    EXPECT_NE(out.find("BigMapPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Garden_Day"), nullptr);

    // Into the garden again, and into the coffee house (open since the login fetch).
    e2e.Run(std::string(EndToEnd::kDragMapRight) + "click BigMapCanvas/BigMapSceneView/RawImage/SceneBtn_1001/sceneBtn\nstep 6");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PEnterGarden>(), 2u);
    out = e2e.Run(std::string("click ") + kGardenButtons + "coffeeHouse\nstep 6\nscreens");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PEnterCafe>(), 1u) << out;
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Garden_Day"), nullptr);
    const bool inCafe = Engine::SceneManager::GetSceneByName("Indoor_Cafe_day") ||
                        Engine::SceneManager::GetSceneByName("Indoor_Cafe_dusk") ||
                        Engine::SceneManager::GetSceneByName("Indoor_Cafe_night");
    ASSERT_TRUE(inCafe) << out;
    ASSERT_NE(out.find("CoffeeHousePanel (screen, shown)"), std::string::npos) << out;
    const std::string cafeScene = Engine::SceneManager::GetSceneByName("Indoor_Cafe_day")     ? "Indoor_Cafe_day"
                                  : Engine::SceneManager::GetSceneByName("Indoor_Cafe_dusk") ? "Indoor_Cafe_dusk"
                                                                                             : "Indoor_Cafe_night";
    Norvane::CoffeeHouseScene* cafe = Norvane::CoffeeHouseScene::Instance();
    ASSERT_NE(cafe, nullptr);
    ASSERT_TRUE(Shown(cafe->DrinkCoffeeBtn.Get()));
    EXPECT_TRUE(cafe->DrinkCoffeeBtn->tips()->activeSelf()) << "the sample coffee is ready";

    // The cola's reading buff holds: the counter offers no coffee ("已有效果生效中").
    ASSERT_EQ(Norvane::ProxyManager::GetProxy<Norvane::PlayerInfoProxy>()->playerInfo->had_scan_buff(), 1) << "the cola's buff";
    out = e2e.Run("click Cafe/Places/drinkCoffee\nstep 1");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetCoffeeReward>(), 0u) << out;
    // Once the buff is over (a reading uses it up), the coffee can be drunk.
    auto buffUsedUp = [&] {
        e2e.server().WithState([](Norvane::LocalServerState& s) { s.player->set_had_scan_buff(0); });
        SprotoType::PUpdatePlayerData::request used;
        used.set_data(std::make_shared<SprotoType::PlayerData>());
        used.data()->set_had_scan_buff(0);
        e2e.server().Push<SprotoType::PUpdatePlayerData>(used);
        return e2e.StepUntil([] { return Norvane::ProxyManager::GetProxy<Norvane::PlayerInfoProxy>()->playerInfo->had_scan_buff() == 0; }, 3);
    };
    ASSERT_TRUE(buffUsedUp());

    // Drink the ready coffee: 32003, then the pushed record ends the ready coffee at the counter.
    out = e2e.Run("click Cafe/Places/drinkCoffee\nstep 3");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetCoffeeReward>(), 1u) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return !cafe->DrinkCoffeeBtn->tips()->activeSelf(); }, 3));
    auto record = Norvane::GardenRequests::GetCoffeeData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->coffee_state(), 0);
    EXPECT_EQ(record->available_times(), 2);

    // The cup gave the buff again; once that is used up too, another cup is offered for
    // diamonds; the box over the places closes by its cancel.
    ASSERT_TRUE(e2e.StepUntil([] { return Norvane::ProxyManager::GetProxy<Norvane::PlayerInfoProxy>()->playerInfo->had_scan_buff() == 1; }, 3));
    ASSERT_TRUE(buffUsedUp());
    out = e2e.Run("click Cafe/Places/drinkCoffee\nstep 1");
    ASSERT_NE(out.find("screen MessageBox"), std::string::npos) << out;
    e2e.ExpectAllReachable("MessageBox");
    out = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/CancelBtn\nstep 1\nscreens");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    EXPECT_EQ(out.find("MessageBox (always on top, shown)"), std::string::npos) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::POneMoreCoffee>(), 0u);

    // The song list from the music place: a row's tap picks its song; back to the coffee house.
    out = e2e.Run("click Cafe/Places/coffeeMusic\nstep 2\nscreens");
    ASSERT_NE(out.find("CoffeeMusicPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_NE(out.find("text   UIRoot/Canvas/Level1/CoffeeMusicPanel/songName \"雨天的窗\""), std::string::npos) << out;
    e2e.ExpectAllReachable("CoffeeMusicPanel");
    out = e2e.Run("click UIRoot/Canvas/Level1/CoffeeMusicPanel/loopListView/Content/CoffeeMusicListItem/btn\nstep 1");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    EXPECT_NE(out.find("text   UIRoot/Canvas/Level1/CoffeeMusicPanel/songName \"午后咖啡\""), std::string::npos) << out;
    out = e2e.Run("click UIRoot/Canvas/Level1/CoffeeMusicPanel/backBtn\nstep 2\nscreens");
    EXPECT_EQ(out.find("CoffeeMusicPanel (screen"), std::string::npos) << out;
    EXPECT_NE(out.find("CoffeeHousePanel (screen, shown)"), std::string::npos) << out;

    // Back: the coffee house goes, the garden comes again with its screen.
    out = e2e.Run("click UIRoot/Canvas/Level1/CoffeeHousePanel/backBtn\nstep 6\nscreens");
    EXPECT_EQ(out.find("CoffeeHousePanel (screen"), std::string::npos) << out;
    EXPECT_NE(out.find("BackyardGardenPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(cafeScene), nullptr);
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Garden_Day"), nullptr);
}

}  // namespace
}  // namespace Norvane::App
