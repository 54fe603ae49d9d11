#pragma once
// The outfits' rules (localserver/modules/Outfits.cpp): the owned outfits, what a character wears, its
// outfit mode and the like flag; its state and one named function per request. An outfit paid to
// the player (a fund's outfit, one bought on the store's outfit page) is given with GiveOutfit.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/FashionData.h"
#include "protocol/SprotoType/PChangeToRandomMode.h"
#include "protocol/SprotoType/PFinsihFashionRoomDS.h"
#include "protocol/SprotoType/PGetFashion.h"
#include "protocol/SprotoType/PLikeIt.h"
#include "protocol/SprotoType/PSpecifyFashion.h"

#include <map>
#include <utility>

namespace Norvane::OutfitsRules {

// The error answered for an outfit or character the player does not have.
constexpr int kNotOwned = 1;

struct OutfitsState {
    sproto::RecordList<SprotoType::FashionData> owned;
    // The outfits of the client's Fashion table: outfit id -> its character and its type (0: a
    // whole suit, the others its parts).
    std::map<int, std::pair<int, int>> catalogue;
};

// Whether the id is an outfit of the client's Fashion table; whether the player owns it.
bool IsOutfit(LocalServerState& state, int fashionId);
bool Owns(LocalServerState& state, int fashionId);
// Makes the outfit the player's and pushes it (PUpdateFashionData); a whole suit collected counts
// for the goal board (GoalKind::Outfit). False, nothing changed, for an id of no outfit or one the
// player owns already.
bool GiveOutfit(LocalServerCall& call, int fashionId);

SprotoType::PGetFashion::response GetOutfits(const SprotoType::PGetFashion::request& req, LocalServerCall& call);
// The recommendation becomes what the character wears.
SprotoType::PSpecifyFashion::response Wear(const SprotoType::PSpecifyFashion::request& req, LocalServerCall& call);
// The character's outfit mode switches (the last digit of fashion_state: 0 the character
// chooses, 1 the recommendation).
SprotoType::PChangeToRandomMode::response SwitchMode(const SprotoType::PChangeToRandomMode::request& req, LocalServerCall& call);
SprotoType::PLikeIt::response ToggleLike(const SprotoType::PLikeIt::request& req, LocalServerCall& call);
// The end of a room's outfit dialogue (acknowledged).
SprotoType::PFinsihFashionRoomDS::response FinishRoomDialogue(const SprotoType::PFinsihFashionRoomDS::request& req,
                                                              LocalServerCall& call);

}  // namespace Norvane::OutfitsRules
