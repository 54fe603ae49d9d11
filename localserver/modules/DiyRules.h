#pragma once
// The DIY donut house's rules (localserver/modules/Diy.cpp): the shop record, its orders and tips; its
// state and one named function per request, so that a test reaches each rule by name.
#include "localserver/ItemEntries.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DIYData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PDIYCheckPrompt.h"
#include "protocol/SprotoType/PDIYEndClick.h"
#include "protocol/SprotoType/PDIYStartClick.h"
#include "protocol/SprotoType/PGetDIYData.h"

#include <map>
#include <memory>

namespace Norvane::DiyRules {

// Error codes of this server (answered with their text).
constexpr int kNoSuchOrder = 3701;
constexpr int kNotWaiting = 3702;
constexpr int kNoTipsLeft = 3703;
constexpr int kNotInProgress = 3704;
constexpr int kBadScore = 3705;

struct DiyState {
    std::shared_ptr<SprotoType::DIYData> data;
    int endingSP = -1;
    std::map<int, ItemList> rewards;  // by score, 0 to 3
};

SprotoType::PGetDIYData::response GetShop(const SprotoType::PGetDIYData::request& req, LocalServerCall& call);
// A waiting order starts (state 1); the opening dialogue is not handed out again.
SprotoType::PDIYStartClick::response StartOrder(const SprotoType::PDIYStartClick::request& req, LocalServerCall& call);
// One tip fewer left, the order's tip opened; refused with none left.
SprotoType::PDIYCheckPrompt::response OpenTip(const SprotoType::PDIYCheckPrompt::request& req, LocalServerCall& call);
// An order in progress finishes with a score of 0 to 3: its rewards paid, the order dropped and
// the ending dialogue handed out once.
SprotoType::PDIYEndClick::response FinishOrder(const SprotoType::PDIYEndClick::request& req, LocalServerCall& call);

}  // namespace Norvane::DiyRules
