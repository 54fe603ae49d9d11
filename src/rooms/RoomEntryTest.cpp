/*
 * Drives room entry against the fake game server, with the loading screen replaced by a stub that
 * keeps its completion callback. AnswerEntry sets the server's reply, Enter sends the request, and
 * a test calls sceneLoaded itself when the scene should arrive. The checks then read the captured
 * scene and picture, the shown dialogues, the open room and the number of reports the server
 * received.
 */
#include "rooms/RoomEntry.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "outfits/FashionProxy.h"
#include "protocol/SprotoType/PEnterRoom.h"
#include "protocol/SprotoType/PFinsihFashionRoomDS.h"
#include "rooms/RoomsTestSupport.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/widgets/EntryPortsTestSupport.h"
#include "ui/widgets/UGUIHelper.h"

namespace Norvane {
namespace {

using namespace roomstest;

class RoomEntryTest : public RoomsTest {
protected:
    void SetUp() override {
        // The entry dialogue's ending is reported through this proxy; HandleEnterRoom skips the
        // report when it gets none.
        ProxyManager::RegisterService<FashionProxy>(FashionProxy::NAME);
        RoomsTest::SetUp();
        // Loading pictures: one of the room system per character and day part, others elsewhere.
        WriteTable("LoadingTable", R"({"id":1000,"system":2,"chr":0,"time":-1,"res":"default"},
                                      {"id":11,"system":1,"chr":1,"time":-1,"res":"room1"},
                                      {"id":22,"system":1,"chr":2,"time":2,"res":"room2dusk"},
                                      {"id":23,"system":1,"chr":2,"time":3,"res":"room2night"},
                                      {"id":60,"system":6,"chr":0,"time":-1,"res":"scene"})");
        // Loads no scene: it notes what was asked for and holds the callback back, so a test can
        // look at the state between request and arrival. loadingRes stays empty when no loading
        // row was found.
        uitest::StandLoadingScreen([this](const std::string& scene, std::shared_ptr<LoadingRow> row, std::function<void()> loaded) {
            loadedScene = scene;
            if (row) loadingRes = row->res;
            Engine::GameObject::Create("RoomScene")->SetActive(true);
            sceneLoaded = std::move(loaded);
        });
        WriteDialogue(4001, 1);
    }
    // A result of 0 lets the player in and 8001 stands for a refusal. Type 2 makes the id an entry
    // dialogue, type 3 opens the room directly.
    void AnswerEntry(int result, int type, int id) {
        server.SetHandler(Protocol::PEnterRoom::Tag, [=](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PEnterRoom::response>();
            rsp->set_result(result);
            rsp->set_effect_type(type);
            rsp->set_effect_id(id);
            return FakeGameServer::Reply{rsp, result, {}};
        });
    }
    // Sets the server clock to an hour of the day part whose room scene ends in `part`.
    static bool ClockAt(const std::string& part) {
        // Tries 24 consecutive hours from kNow, so a whole day is covered whatever hour kNow falls
        // on. The clock stays at the first match.
        for (int hour = 0; hour < 24; ++hour) {
            TimeManager::SetServerTime(kNow + hour * 3600, Engine::Time::realtimeSinceStartup());
            const std::string scene = TimeManager::GetCurrentScene(2);
            // The length check comes first because the unsigned subtraction would wrap around for
            // a scene name shorter than the part.
            if (scene.size() >= part.size() && scene.compare(scene.size() - part.size(), part.size(), part) == 0) return true;
        }
        return false;
    }
    void Enter(int chr, int mapId) {
        UGUIHelper::HandleEnterRoom(chr, mapId);
        // Waits for the first request of the test; the count is not reset here, so a second Enter
        // could not rely on this wait. A failed assertion leaves only Enter, not the calling test.
        ASSERT_TRUE(PumpUntil([this] { return server.CountOf(Protocol::PEnterRoom::Tag) == 1; }));
        Settled();
        world.StepFrames(2, 0.0);
    }
    PlayerRoomPanel* Room() { return UIMgr::GetPanel<PlayerRoomPanel>(); }

    std::string loadedScene, loadingRes;
    std::function<void()> sceneLoaded;
};

TEST_F(RoomEntryTest, TheSceneAndLoadingPictureFollowTheCharacterAndTheTimeOfDay) {
    ASSERT_TRUE(ClockAt("_dusk"));
    AnswerEntry(0, 3, 0);
    Enter(2, 1019);
    EXPECT_EQ(loadedScene, "Indoor_02_dusk");
    // Rows 22 and 23 differ only in day part and picture, and row 11 belongs to character 1, so
    // this picture shows that both character and time went into the choice.
    EXPECT_EQ(loadingRes, "room2dusk");
    ASSERT_TRUE(sceneLoaded);
    EXPECT_EQ(Room(), nullptr) << "the room opens only once the scene is in";

    // Event type 3: the room opens at once, without a dialogue or a report.
    sceneLoaded();
    world.StepFrames(1, 0.0);
    ASSERT_NE(Room(), nullptr);
    EXPECT_TRUE(shownDialogues.empty());
    Settled();
    EXPECT_EQ(server.CountOf(Protocol::PFinsihFashionRoomDS::Tag), 0u);
}

TEST_F(RoomEntryTest, AnEntryDialogueIsReportedOnceAndOpensTheRoomWithItsEvent) {
    AnswerEntry(0, 2, 4001);
    Enter(1, 1018);
    ASSERT_TRUE(sceneLoaded);
    sceneLoaded();
    ASSERT_EQ(shownDialogues.size(), 1u);
    EXPECT_EQ(shownDialogues[0].id, 4001);
    EXPECT_EQ(shownDialogues[0].level, UILevel::Level1);
    EXPECT_EQ(Room(), nullptr);
    ASSERT_EQ(PlayDialogue(), 4001);  // to its ending 1
    world.StepFrames(1, 0.0);
    ASSERT_TRUE(PumpUntil([this] { return server.CountOf(Protocol::PFinsihFashionRoomDS::Tag) == 1; }));
    std::shared_ptr<SprotoType::PFinsihFashionRoomDS::request> report;
    for (const auto& r : server.Received())
        if (r.tag == Protocol::PFinsihFashionRoomDS::Tag)
            report = std::dynamic_pointer_cast<SprotoType::PFinsihFashionRoomDS::request>(r.record);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->id(), 4001);
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->mainmapSceneId, 1018);
    Settled();
    world.StepFrames(3, 0.0);
    // Counted again after more frames, to catch a second report sent once the room is open.
    EXPECT_EQ(server.CountOf(Protocol::PFinsihFashionRoomDS::Tag), 1u);
}

TEST_F(RoomEntryTest, LeavingTheEntryDialogueUnloadsTheSceneAndReportsNothing) {
    // Replaces the ending 1 written in SetUp, so that the leaving branch is taken.
    WriteDialogue(4001, -2);
    AnswerEntry(0, 2, 4001);
    Enter(1, 1018);
    ASSERT_TRUE(sceneLoaded);
    sceneLoaded();
    ASSERT_EQ(PlayDialogue(), 4001);  // to its ending -2
    world.StepFrames(3, 0.0);
    Settled();
    EXPECT_EQ(Room(), nullptr);
    EXPECT_EQ(server.CountOf(Protocol::PFinsihFashionRoomDS::Tag), 0u);
}

TEST_F(RoomEntryTest, ARefusedEntryToastsAndLoadsNothing) {
    PopWndManager::Instance()->PausePop(true);
    AnswerEntry(8001, 0, 0);
    Enter(1, 1018);
    EXPECT_TRUE(loadedScene.empty());
    // An empty callback means that the loading stub was never called.
    EXPECT_FALSE(sceneLoaded);
    const std::vector<std::string> toasts = AllToasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "房间信息获取失败"), toasts.end());
}

}  // namespace
}  // namespace Norvane
