#pragma once
// The bonds module's rules (localserver/modules/Bonds.cpp): the dandelion check-in of characters 1 to 4;
// its state and one named function per request, so that a test reaches each rule by name.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DandelionData.h"
#include "protocol/SprotoType/PDandelionAddActive4Test.h"
#include "protocol/SprotoType/PDandelionReSign.h"
#include "protocol/SprotoType/PDandelionSubActiveDayTime4Test.h"
#include "protocol/SprotoType/PGetDandelionData.h"

namespace Norvane::BondsRules {

// The error answered for a re-sign the player cannot make ("unknown error").
constexpr int kRefused = 1;
// The item one re-sign of a missed day spends.
constexpr int kResignItem = 999801;

struct BondsState {
    sproto::RecordList<SprotoType::DandelionData> dandelions;
};

SprotoType::PGetDandelionData::response GetCheckIns(const SprotoType::PGetDandelionData::request& req, LocalServerCall& call);
// The re-sign of a missed day: one re-sign item spent, the day counted, the offer withdrawn;
// refused without an offer (kRefused) or without the item (the "not enough" result).
SprotoType::PDandelionReSign::response ReSign(const SprotoType::PDandelionReSign::request& req, LocalServerCall& call);
// The testers' requests: one more signed day, and yesterday offered as missed.
SprotoType::PDandelionAddActive4Test::response TestAddDay(const SprotoType::PDandelionAddActive4Test::request& req, LocalServerCall& call);
SprotoType::PDandelionSubActiveDayTime4Test::response TestMissYesterday(const SprotoType::PDandelionSubActiveDayTime4Test::request& req,
                                                                        LocalServerCall& call);

}  // namespace Norvane::BondsRules
