#pragma once
// The character funds on the local server: each character's fund record (bought or not, the
// state of each reward level), the claim, which pays every claimable level of a bought fund at
// once and pushes the new states (20042), and the purchase: a delivered fund row of the Recharge
// table (4100 + c at the normal price, 4104 + c during the discount) marks character c's fund as
// bought and pushes its record.
//
// A reward level pays the Reward row its row of the client's RPFund table names (reward_id),
// which is what the fund screen shows (the first item of the row: each level's row holds one). The
// outfit the fund screens show as the fund's reward (the client's constant 11000 + c) is paid with
// the character's last level, into the player's outfits (OutfitsRules::GiveOutfit). A level opens (state 1) once the character's relationship
// points reach its row's rp: as the items module reports the points reached (Deeds.h, heard
// here as the event tasks' points reached, EventTasks.h),
// with a push of the fund, and for points the player had before, when the funds are fetched.
#include "localserver/EventTasks.h"
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/PGetFundData.h"
#include "protocol/SprotoType/PGetFundRpReward.h"

#include <map>
#include <memory>

namespace Norvane::FundsRules {

// The Recharge rows of the funds: character c's at the normal price and during the discount.
constexpr int kNormalRow = 4100;
constexpr int kDiscountRow = 4104;
constexpr int kCharacters = 4;

struct FundsState {
    sproto::RecordList<SprotoType::FundData> funds;
    std::map<int, ItemList> rewards;  // reward level -> what it pays
    std::map<int, int> levelPoints;   // reward level -> the points that open it
    std::map<int, int> levelOutfit;   // a character's last reward level -> the fund's outfit
};

// What each reward level of the client's RPFund table pays, and the points it asks for; the
// fund's outfit (the constant 11000 + c of the client's ConstData table) with the last level.
void ReadLevels(LocalServerSetup& setup, FundsState& funds);

SprotoType::PGetFundData::response GetFunds(const SprotoType::PGetFundData::request& req, LocalServerCall& call);
// Refused without a fund of the character, for one not bought and when no level is open.
SprotoType::PGetFundRpReward::response ClaimLevels(const SprotoType::PGetFundRpReward::request& req, LocalServerCall& call);
// A delivered fund row: the character's fund is bought (a record made when it had none), pushed.
void MarkBought(LocalServerCall& call, int chr);
// A character's points reached (EventTasks.h): the fund's levels they open, pushed.
void PointsReached(LocalServerCall& call, EventTaskKind kind, int chr, int points);

}  // namespace Norvane::FundsRules
