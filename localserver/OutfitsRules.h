#pragma once
// The outfits' rules (localserver/Outfits.cpp): the owned outfits, what a character wears, its
// outfit mode and the like flag; its state and one named function per request.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/FashionData.h"
#include "protocol/SprotoType/PChangeToRandomMode.h"
#include "protocol/SprotoType/PFinsihFashionRoomDS.h"
#include "protocol/SprotoType/PGetFashion.h"
#include "protocol/SprotoType/PLikeIt.h"
#include "protocol/SprotoType/PSpecifyFashion.h"

namespace Norvane::OutfitsRules {

// The error answered for an outfit or character the player does not have.
constexpr int kNotOwned = 1;

struct OutfitsState {
    sproto::RecordList<SprotoType::FashionData> owned;
};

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
