// The local server's side of the city map: the map state fetched after login and before the big
// map opens (the open places, the news or hot-search entry, the player's date), the vote on a
// hot-search entry, and the entry into a place, which is answered for an open place only.
//
// Data: Navigation/map.json (the MainMapData at the start), Navigation/entry.json (the
// MainMapEntrySceneData every entry answers).
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/MainMapData.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "protocol/SprotoType/MainMapEventData.h"
#include "protocol/SprotoType/MainMapSceneData.h"
#include "protocol/SprotoType/PEnterMainMapScene.h"
#include "protocol/SprotoType/PGetMainMapData.h"
#include "protocol/SprotoType/PLikeOrNotMainMapHottest.h"

namespace {

struct NavigationState {
    std::shared_ptr<SprotoType::MainMapData> map;
    std::shared_ptr<SprotoType::MainMapEntrySceneData> entry;
};

bool IsOpen(const SprotoType::MainMapData& map, int id) {
    if (!map.scene_data()) return false;
    for (const auto& scene : *map.scene_data())
        if (scene && scene->id() == id) return scene->state() == 1;
    return false;
}

}  // namespace

NORVANE_SERVER_MODULE(Navigation, setup) {
    using namespace SprotoType;
    using Norvane::LocalServerCall;

    NavigationState& nav = setup.state().Get<NavigationState>();
    nav.map = setup.LoadRecord<MainMapData>("Navigation/map.json");
    nav.entry = setup.LoadRecord<MainMapEntrySceneData>("Navigation/entry.json");
    setup.Keep<NavigationState>([](Norvane::KeptFields& kept, NavigationState& s) { kept("map", s.map); });

    setup.Handle<PGetMainMapData>([](const PGetMainMapData::request&, LocalServerCall& call) {
        PGetMainMapData::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<NavigationState>().map);
        return rsp;
    });
    setup.Handle<PLikeOrNotMainMapHottest>([](const PLikeOrNotMainMapHottest::request& req, LocalServerCall& call) {
        PLikeOrNotMainMapHottest::response rsp;
        const auto& event = call.state().Get<NavigationState>().map->event_data();
        // Only a hot-search entry takes a vote, once, and a vote is a like (1) or a dislike (2).
        if (!event || event->event_type() == 1 || event->like() != 0 || (req.like() != 1 && req.like() != 2)) {
            call.Fail(1, "no vote on this entry");
            return rsp;
        }
        event->set_like(req.like());
        rsp.set_result(0);
        rsp.set_data(event);
        return rsp;
    });
    setup.Handle<PEnterMainMapScene>([](const PEnterMainMapScene::request& req, LocalServerCall& call) {
        PEnterMainMapScene::response rsp;
        const NavigationState& state = call.state().Get<NavigationState>();
        if (!IsOpen(*state.map, req.id())) {
            call.Fail(1, "this place is not open");
            return rsp;
        }
        rsp.set_result(0);
        rsp.set_data(state.entry);
        return rsp;
    });
}
