// The local server's side of the city map: the map state fetched after login and before the big
// map opens (the open places, the news or hot-search entry, the player's next booked date, which
// the dating module keeps: MapDates.h), the vote on a hot-search entry, and the entry into a
// place, which is answered for an open place only: with the dialogue of the date booked there (or
// at the place whose sub-places it is among, as the client's MainMap table lists them), else with
// the sample entry.
//
// Data: Navigation/map.json (the MainMapData at the start), Navigation/entry.json (the
// MainMapEntrySceneData every other entry answers).
#include "localserver/modules/NavigationRules.h"

#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/modules/MapDates.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/MainMapDateData.h"
#include "protocol/SprotoType/MainMapEventData.h"
#include "protocol/SprotoType/MainMapSceneData.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace Norvane {
namespace {

using NavigationRules::NavigationState;

// The sub-places of the client's MainMap table ("next": ids separated by ';').
void ReadHolders(LocalServerSetup& setup, NavigationState& nav) {
    for (const auto& row : ClientTableRows(setup, "MainMapTable")) {
        if (!row.value("next", nlohmann::json()).is_string()) continue;
        std::stringstream next(row["next"].get<std::string>());
        for (std::string part; std::getline(next, part, ';');)
            if (const int sub = std::atoi(part.c_str()); sub > 0) nav.holders[sub] = row.value("id", 0);
    }
}

bool IsOpen(const SprotoType::MainMapData& map, int id) {
    if (!map.scene_data()) return false;
    for (const auto& scene : *map.scene_data())
        if (scene && scene->id() == id) return scene->state() == 1;
    return false;
}

}  // namespace

namespace NavigationRules {

using namespace SprotoType;

PGetMainMapData::response GetMainMapData(const PGetMainMapData::request&, LocalServerCall& call) {
    PGetMainMapData::response rsp;
    rsp.set_result(0);
    auto map = std::make_shared<MainMapData>(*call.state().Get<NavigationState>().map);
    const auto& dates = call.state().Get<MapDates>();
    const auto next = dates.next ? dates.next(call.state()) : std::nullopt;
    auto date = std::make_shared<MainMapDateData>();
    date->set_date_scene_id(next ? next->place : -1);
    date->set_date_dt(next ? static_cast<std::int32_t>(next->time) : 0);
    map->set_date_data(date);
    rsp.set_data(map);
    return rsp;
}

PLikeOrNotMainMapHottest::response LikeOrNotHottest(const PLikeOrNotMainMapHottest::request& req, LocalServerCall& call) {
    PLikeOrNotMainMapHottest::response rsp;
    const auto& event = call.state().Get<NavigationState>().map->event_data();
    if (!event || event->event_type() == 1 || event->like() != 0 || (req.like() != 1 && req.like() != 2)) {
        call.Fail(1, "no vote on this entry");
        return rsp;
    }
    event->set_like(req.like());
    rsp.set_result(0);
    rsp.set_data(event);
    return rsp;
}

PEnterMainMapScene::response EnterScene(const PEnterMainMapScene::request& req, LocalServerCall& call) {
    PEnterMainMapScene::response rsp;
    const NavigationState& state = call.state().Get<NavigationState>();
    if (!IsOpen(*state.map, req.id())) {
        call.Fail(1, "this place is not open");
        return rsp;
    }
    rsp.set_result(0);
    rsp.set_data(state.entry);
    const auto& dates = call.state().Get<MapDates>();
    std::optional<MapDate> date = dates.at ? dates.at(call.state(), req.id(), call.now()) : std::nullopt;
    if (const auto holder = state.holders.find(req.id()); !date && dates.at && holder != state.holders.end())
        date = dates.at(call.state(), holder->second, call.now());
    if (date) {
        auto entry = std::make_shared<MainMapEntrySceneData>();
        entry->set_effect_type(kDialogueEntry);
        entry->set_effect_id(date->dialogue);
        rsp.set_data(entry);
    }
    return rsp;
}

}  // namespace NavigationRules
}  // namespace Norvane

NORVANE_SERVER_MODULE(Navigation, setup) {
    using namespace SprotoType;
    namespace Rules = Norvane::NavigationRules;

    Rules::NavigationState& nav = setup.state().Get<Rules::NavigationState>();
    nav.map = setup.LoadRecord<MainMapData>("Navigation/map.json");
    nav.entry = setup.LoadRecord<MainMapEntrySceneData>("Navigation/entry.json");
    Norvane::ReadHolders(setup, nav);
    setup.Keep<Rules::NavigationState>([](Norvane::KeptFields& kept, Rules::NavigationState& s) { kept("map", s.map); });

    setup.Handle<PGetMainMapData>(&Rules::GetMainMapData);
    setup.Handle<PLikeOrNotMainMapHottest>(&Rules::LikeOrNotHottest);
    setup.Handle<PEnterMainMapScene>(&Rules::EnterScene);
}
