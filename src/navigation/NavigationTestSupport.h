#pragma once
// Shared pieces of the navigation tests: the services started as the program starts them against
// the fault-injecting test server, answers of that server, map records, fixture tables and the
// shipped scenes and screens copied into the test world's content, and the toasts queued.
#include "core/events/EventSubscriptions.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "navigation/GameActivityProxy.h"
#include "navigation/NavigationFeature.h"
#include "net/NetActivity.h"
#include "net/ServiceTestSupport.h"
#include "player/PlayerFeature.h"
#include "protocol/SprotoType/MainMapData.h"
#include "protocol/SprotoType/MainMapDateData.h"
#include "protocol/SprotoType/MainMapEventData.h"
#include "navigation/LoadingScreenOnPanel.h"
#include "protocol/SprotoType/MainMapSceneData.h"
#include "protocol/SprotoType/PGetMainMapData.h"
#include "tables/LoadingModel.h"
#include "ui/dialogs/DialogHooks.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/LoadingScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvane::navtest {

using nettest::Answer;
using nettest::FakeGameServer;
using nettest::ListOf;

inline std::shared_ptr<SprotoType::MainMapSceneData> Scene(int id, int state, int activityId = 0, int activityState = 0) {
    auto s = std::make_shared<SprotoType::MainMapSceneData>();
    s->set_id(id);
    s->set_state(state);
    s->set_activity_id(activityId);
    s->set_activity_state(activityState);
    return s;
}

inline sproto::RecordList<SprotoType::MainMapSceneData> Scenes(
    std::vector<std::shared_ptr<SprotoType::MainMapSceneData>> scenes) {
    return ListOf(std::move(scenes));
}

inline std::shared_ptr<SprotoType::MainMapEventData> Event(int type, int id, int state = 0, int like = 0) {
    auto e = std::make_shared<SprotoType::MainMapEventData>();
    e->set_event_type(type);
    e->set_event_id(id);
    e->set_state(state);
    e->set_like(like);
    return e;
}

inline std::shared_ptr<SprotoType::MainMapDateData> Date(int place, int when) {
    auto d = std::make_shared<SprotoType::MainMapDateData>();
    d->set_date_scene_id(place);
    d->set_date_dt(when);
    return d;
}

// A MainMap row as JSON.
inline std::string PlaceRow(int id, const std::string& name, const std::string& coord, int leap, int type = 1,
                            int open = -1, int value = 0, int show = 1, int level = 1, const std::string& next = "-1",
                            int pic = 0, int pic2 = 0, int pic3 = 0, const std::string& tips = "") {
    return "{\"id\":" + std::to_string(id) + ",\"name\":\"" + name + "\",\"type\":" + std::to_string(type) +
           ",\"open\":" + std::to_string(open) + ",\"value\":" + std::to_string(value) + ",\"show\":" +
           std::to_string(show) + ",\"coord\":\"" + coord + "\",\"level\":" + std::to_string(level) + ",\"next\":\"" +
           next + "\",\"leap\":" + std::to_string(leap) + ",\"tips\":\"" + tips + "\",\"pic\":" + std::to_string(pic) +
           ",\"pic2\":" + std::to_string(pic2) + ",\"pic3\":" + std::to_string(pic3) + "}";
}

// The feature entries' loading screen as the program has it.
inline void InstallLoadingScreen() { Ports::Stand<LoadingScreen>(MakeLoadingScreenOnPanel()); }

// The player and navigation features against the fake server, connected; texts read "doc N";
// the pop-up queue paused so toasts wait there.
class NavTest : public nettest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        world.SetPeerBusy(&Norvane::ClientWaitsForPeer);
        PlayerFeature::Install();
        NavigationFeature::Install();
        InstallLoadingScreen();
        DialogHooks::Instance().docText = [](int id) { return "doc " + std::to_string(id); };
        StartServices();
        map = ProxyManager::GetProxy<GameActivityProxy>();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(ConnectNow());
        PauseQueue();
        posted.Listen(GameSystemEvents::OnMainMapDataUpdate, [this](int, const EventArgs&) { ++posts; });
    }
    void TearDown() override {
        posted.Clear();
        ServiceTest::TearDown();
    }

    // Serves the map with these parts (and result).
    void ServeMap(sproto::RecordList<SprotoType::MainMapSceneData> scenes,
                  std::shared_ptr<SprotoType::MainMapEventData> event = nullptr,
                  std::shared_ptr<SprotoType::MainMapDateData> date = nullptr, int result = 0) {
        server.SetHandler(SprotoType::PGetMainMapData::Tag,
                          Answer<SprotoType::PGetMainMapData>(result, [=](SprotoType::PGetMainMapData::response& rsp) {
                              auto data = std::make_shared<SprotoType::MainMapData>();
                              if (scenes) data->set_scene_data(scenes);
                              if (event) data->set_event_data(event);
                              if (date) data->set_date_data(date);
                              rsp.set_data(data);
                          }));
    }
    // Fetches what ServeMap serves.
    void Fetch() {
        bool done = false;
        map->RequestMainMapData([&] { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
    // Pushes a record and waits until the client has handled it.
    void PushRecord(int tag, std::shared_ptr<sproto::Record> push) {
        const int before = posts;
        server.Push(tag, std::move(push));
        ASSERT_TRUE(PumpUntil([&] { return posts > before; }));
    }

    GameActivityProxy* map = nullptr;
    EventSubscriptions posted;
    int posts = 0;
};

}  // namespace Norvane::navtest
