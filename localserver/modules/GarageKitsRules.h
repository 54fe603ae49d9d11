#pragma once
// The collectible figures' rules (localserver/modules/GarageKits.cpp): the figure records and the
// unboxing of a figure looked at; its state and one named function per request.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/GarageKitData.h"
#include "protocol/SprotoType/PGetGarageKit.h"
#include "protocol/SprotoType/PViewGarageKitState.h"

namespace Norvane::GarageKitsRules {

// The error answered for a figure the player does not own ("unknown error").
constexpr int kKitRefused = 1;

struct GarageKitsState {
    sproto::RecordList<SprotoType::GarageKitData> kits;
};

SprotoType::PGetGarageKit::response GetFigures(const SprotoType::PGetGarageKit::request& req, LocalServerCall& call);
// A new figure looked at is unboxed (its hundreds digit becomes 1); refused for one not owned.
SprotoType::PViewGarageKitState::response LookAtFigure(const SprotoType::PViewGarageKitState::request& req, LocalServerCall& call);

}  // namespace Norvane::GarageKitsRules
