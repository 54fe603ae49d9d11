#pragma once
// The deep diving module's rule (localserver/modules/DeepDiving.cpp): the action-point refill of a
// reading, named so that a test reaches it.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PRecoverActionPoints.h"

namespace Norvane::DeepDivingRules {

// The refill paid in gold (the one kind this server knows).
constexpr int kByGold = 1;
// The error answered for another kind of refill ("unknown error").
constexpr int kUnknownRefill = 1;

struct DeepDivingState {
    int refillGold = 0;
};

// Gold pays for the refill, the price the refill screen shows; "金币不足" when short.
SprotoType::PRecoverActionPoints::response RefillActionPoints(const SprotoType::PRecoverActionPoints::request& req,
                                                              LocalServerCall& call);

}  // namespace Norvane::DeepDivingRules
