// The local server's side of the character funds (FundsRules.h): the rules, and the module that
// registers them with the fund rows of the client's tables.
//
// Data: Funds/funds.json (a list of FundData: the records at the start).
#include "localserver/modules/FundsRules.h"

#include "localserver/ClientTables.h"
#include "localserver/EventTasks.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/modules/OutfitsRules.h"
#include "localserver/PaidItems.h"
#include "localserver/PurchaseDeliveries.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"
#include "tables/ConstantRows.h"

#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateFundData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <memory>
#include <vector>

namespace Norvane::FundsRules {
namespace {

using namespace SprotoType;

// Error codes of this server (answered with their text).
constexpr int kNoSuchFund = 2901;
constexpr int kFundNotBought = 2902;
constexpr int kNothingToClaim = 2903;

// Opens the character's levels that `points` reach; true when one opened.
bool OpenLevels(FundsState& funds, const std::shared_ptr<FundData>& fund, int points) {
    // Changes the level records in place and sends nothing. A caller that has no reply carrying
    // the records must push the fund itself when this returns true. Whether the fund is bought is
    // not looked at here.
    bool opened = false;
    if (!fund || !fund->fund_rp_data()) return false;
    for (const auto& level : *fund->fund_rp_data()) {
        const auto needed = level ? funds.levelPoints.find(level->id()) : funds.levelPoints.end();
        // A null level takes the end iterator above, so this test skips it before anything is read
        // through it. Levels without a table row are skipped too. Only state 0 moves on, so a
        // claimed level (state 2) is never opened again. With 50 points needed, 49 leaves the
        // level shut and 50 opens it.
        if (needed == funds.levelPoints.end() || level->state() != 0 || points < needed->second) continue;
        level->set_state(1);
        opened = true;
    }
    return opened;
}

// The character's relationship points in the player's record (0 without one).
int PointsOf(LocalServerCall& call, int chr) {
    if (const auto& characters = call.state().player->characters())
        for (const auto& c : *characters)
            if (c && c->id() == chr) return c->rp();
    return 0;
}

// Returns the shared record itself, not a copy, so what a caller sets on it changes the state.
// Null when the character has no record.
std::shared_ptr<FundData> FundOf(const FundsState& funds, int chr) {
    if (!funds.funds) return nullptr;
    for (const auto& f : *funds.funds)
        if (f && f->chr_id() == chr) return f;
    return nullptr;
}

// The fund must not be null. The push carries a list of one, holding a separate FundData object
// rather than the one in the state.
void PushFund(LocalServerCall& call, const std::shared_ptr<FundData>& fund) {
    PUpdateFundData::request push;
    push.set_data(std::make_shared<std::vector<std::shared_ptr<FundData>>>(1, std::make_shared<FundData>(*fund)));
    call.Push<PUpdateFundData>(push);
}

}  // namespace

void ReadLevels(LocalServerSetup& setup, FundsState& funds) {
    const auto rewards = LoadClientTable<Reward>(setup);
    const auto constants = LoadClientTable<ConstData>(setup);
    // Gathered over all rows first, because a character's top level is known only once the whole
    // table has been read.
    std::map<int, std::pair<int, int>> last;  // character -> (its highest level, that row)
    for (const auto& row : ClientTableRows(setup, "RPFundTable")) {
        const int id = row.value("id", 0);
        funds.rewards[id] = TableRewardItems(rewards, row.value("reward_id", 0));
        funds.levelPoints[id] = row.value("rp", 0);
        auto& top = last[row.value("chr", 0)];
        // With rows of levels 1, 3 and 2, the row of level 3 stays. On equal levels the later row
        // wins.
        if (row.value("lv", 0) >= top.first) top = {row.value("lv", 0), id};
    }
    // The outfit hangs on the row id of the top level, which is what ClaimLevels looks up. A
    // constant of 0 or less means no outfit.
    for (const auto& [chr, top] : last)
        if (const int outfit = ClientConstant(constants, ConstantRows::kFundOutfitBase + chr); outfit > 0) funds.levelOutfit[top.second] = outfit;
}

PGetFundData::response GetFunds(const PGetFundData::request&, LocalServerCall& call) {
    PGetFundData::response rsp;
    auto& funds = call.state().Get<FundsState>();
    // Levels are brought up to date from the player's points before the answer. No push is needed,
    // since the reply carries the records.
    if (funds.funds)
        for (const auto& fund : *funds.funds)
            if (fund) OpenLevels(funds, fund, PointsOf(call, fund->chr_id()));
    rsp.set_result(0);
    rsp.set_data(funds.funds);
    return rsp;
}

PGetFundRpReward::response ClaimLevels(const PGetFundRpReward::request& req, LocalServerCall& call) {
    auto& funds = call.state().Get<FundsState>();
    PGetFundRpReward::response rsp;
    const auto fund = FundOf(funds, req.chr_id());
    if (!fund) {
        call.Fail(kNoSuchFund, "基金不存在");
        return rsp;
    }
    // Levels open by points even while the fund is not bought, so this check is what holds their
    // rewards back until MarkBought sets state 1.
    if (fund->state() != 1) {
        call.Fail(kFundNotBought, "尚未购买基金");
        return rsp;
    }
    // One request claims every open level of the character: states 2, 1, 1, 0 become 2, 2, 2, 0.
    // The pointers are shared with the fund, so marking them below marks its records.
    std::vector<std::shared_ptr<FundRpData>> claimable;
    if (fund->fund_rp_data())
        for (const auto& level : *fund->fund_rp_data())
            if (level && level->state() == 1) claimable.push_back(level);
    if (claimable.empty()) {
        call.Fail(kNothingToClaim, "没有可领取的奖励");
        return rsp;
    }
    auto owed = NewItemList();
    for (const auto& level : claimable) {
        // Marked even when the level has no reward list; it then adds nothing to what is owed.
        level->set_state(2);
        const auto paid = funds.rewards.find(level->id());
        if (paid != funds.rewards.end() && paid->second) owed->insert(owed->end(), paid->second->begin(), paid->second->end());
    }
    const auto items = PayItems(call, owed);
    for (const auto& level : claimable)
        if (const auto outfit = funds.levelOutfit.find(level->id()); outfit != funds.levelOutfit.end())
            OutfitsRules::GiveOutfit(call, outfit->second);
    // Comes after the marking, so the client receives the levels as claimed.
    PushFund(call, fund);
    rsp.set_result(0);
    rsp.set_items(items);
    return rsp;
}

void MarkBought(LocalServerCall& call, int chr) {
    auto fund = FundOf(call.state().Get<FundsState>(), chr);
    if (!fund) {
        fund = std::make_shared<FundData>();
        fund->set_chr_id(chr);
        // A reference, so a list created here is stored in the state.
        auto& list = call.state().Get<FundsState>().funds;
        if (!list) list = std::make_shared<std::vector<std::shared_ptr<FundData>>>();
        list->push_back(fund);
    }
    fund->set_state(1);
    PushFund(call, fund);
}

void PointsReached(LocalServerCall& call, EventTaskKind kind, int chr, int points) {
    // Other kinds of deed reach this listener too and are ignored.
    if (kind != EventTaskKind::Resonance) return;
    auto& funds = call.state().Get<FundsState>();
    const auto fund = FundOf(funds, chr);
    // `points` is compared with each level's threshold as it stands, so it has to be the total,
    // not the gain. A null fund makes OpenLevels return false, so PushFund is not called with one.
    if (OpenLevels(funds, fund, points)) PushFund(call, fund);
}

}  // namespace Norvane::FundsRules

NORVANE_SERVER_MODULE(Funds, setup) {
    using namespace Norvane::FundsRules;
    using namespace SprotoType;

    auto& funds = setup.state().Get<FundsState>();
    funds.funds = setup.LoadList<FundData>("Funds/funds.json");
    ReadLevels(setup, funds);
    setup.state().Get<Norvane::EventTaskCounters>().reached.Listen(&PointsReached);
    // Only the records are kept; rewards, thresholds and outfits are filled from the tables by
    // ReadLevels at setup.
    setup.Keep<FundsState>([](Norvane::KeptFields& kept, FundsState& s) { kept("funds", s.funds); });

    setup.Handle<PGetFundData>(&GetFunds);
    setup.Handle<PGetFundRpReward>(&ClaimLevels);
    auto& deliveries = setup.state().Get<Norvane::PurchaseDeliveries>();
    // Each character has two purchase rows, normal and discount, and both lead to the same
    // MarkBought. `chr` is captured by value because the listener runs after the loop has ended.
    for (int chr = 1; chr <= kCharacters; ++chr)
        for (int row : {kNormalRow + chr, kDiscountRow + chr})
            deliveries.ofRow[row].Listen([chr](Norvane::LocalServerCall& call) { MarkBought(call, chr); });
}
