#pragma once
// The city map module's rules (localserver/modules/Navigation.cpp), by name: the map state, the vote on a
// hot-search entry and the entry into a place.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/MainMapData.h"
#include "protocol/SprotoType/MainMapEntrySceneData.h"
#include "protocol/SprotoType/PEnterMainMapScene.h"
#include "protocol/SprotoType/PGetMainMapData.h"
#include "protocol/SprotoType/PLikeOrNotMainMapHottest.h"

#include <map>
#include <memory>

namespace Norvane::NavigationRules {

struct NavigationState {
    std::shared_ptr<SprotoType::MainMapData> map;
    std::shared_ptr<SprotoType::MainMapEntrySceneData> entry;  // what an entry without a date answers
    std::map<int, int> holders;  // sub-place -> the place whose sub-places it is among
};

// The entry's effect that plays a dialogue.
constexpr int kDialogueEntry = 2;

// The map record, with the player's next booked date (MapDates.h).
SprotoType::PGetMainMapData::response GetMainMapData(const SprotoType::PGetMainMapData::request&, LocalServerCall& call);
// Only a hot-search entry takes a vote, once, and a vote is a like (1) or a dislike (2).
SprotoType::PLikeOrNotMainMapHottest::response LikeOrNotHottest(const SprotoType::PLikeOrNotMainMapHottest::request& req,
                                                                LocalServerCall& call);
// The entry of an open place: the dialogue of the date booked there (or at the place whose
// sub-places it is among) once its time has come, else the sample entry; a closed place is refused.
SprotoType::PEnterMainMapScene::response EnterScene(const SprotoType::PEnterMainMapScene::request& req, LocalServerCall& call);

}  // namespace Norvane::NavigationRules
