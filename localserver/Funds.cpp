// The local server's side of the character funds: each character's fund record (bought or not,
// the state of each reward level), the claim, which pays every claimable level of a bought fund
// at once and pushes the new states (20042), and the purchase: a delivered fund row of the
// Recharge table (4100 + c at the normal price, 4104 + c during the discount) marks character
// c's fund as bought and pushes its record.
//
// A reward level pays the Reward row its row of the client's RPFund table names (reward_id),
// which is what the fund screen shows. A level opens (state 1) once the character's relationship
// points reach its row's rp: as the items module reports the points reached (EventTasks.h),
// with a push of the fund, and for points the player had before, when the funds are fetched.
//
// Data: Funds/funds.json (a list of FundData: the records at the start).
#include "localserver/ClientTables.h"
#include "localserver/EventTasks.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/PurchaseDeliveries.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetFundData.h"
#include "protocol/SprotoType/PGetFundRpReward.h"
#include "protocol/SprotoType/PUpdateFundData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

constexpr int kNormalRow = 4100;
constexpr int kDiscountRow = 4104;
// Error codes of this server (answered with their text).
constexpr int kNoSuchFund = 2901;
constexpr int kFundNotBought = 2902;
constexpr int kNothingToClaim = 2903;

struct FundsState {
    sproto::RecordList<FundData> funds;
    std::map<int, ItemList> rewards;  // reward level -> what it pays
    std::map<int, int> levelPoints;   // reward level -> the points that open it
};

// What each reward level of the client's RPFund table pays.
void ReadRewards(LocalServerSetup& setup, std::map<int, ItemList>& out) {
    const nlohmann::json table = nlohmann::json::parse(setup.LoadTableText("RPFundTable"), nullptr, false);
    if (!table.is_object() || !table.value("TableData", nlohmann::json()).is_array()) {
        setup.Fail("the client table RPFundTable is not a table");
        return;
    }
    const auto rewards = LoadClientTable<Reward>(setup);
    for (const auto& row : table["TableData"])
        if (row.is_object()) out[row.value("id", 0)] = TableRewardItems(rewards, row.value("reward_id", 0));
}

// The points each reward level of the client's RPFund table asks for.
std::map<int, int> ReadLevelPoints(LocalServerSetup& setup) {
    std::map<int, int> points;
    for (const auto& row : ClientTableRows(setup, "RPFundTable")) points[row.value("id", 0)] = row.value("rp", 0);
    return points;
}

// Opens the character's levels that `points` reach; true when one opened.
bool OpenLevels(FundsState& funds, const std::shared_ptr<FundData>& fund, int points) {
    bool opened = false;
    if (!fund || !fund->fund_rp_data()) return false;
    for (const auto& level : *fund->fund_rp_data()) {
        const auto needed = level ? funds.levelPoints.find(level->id()) : funds.levelPoints.end();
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

std::shared_ptr<FundData> FundOf(const FundsState& funds, int chr) {
    if (!funds.funds) return nullptr;
    for (const auto& f : *funds.funds)
        if (f && f->chr_id() == chr) return f;
    return nullptr;
}

void PushFund(LocalServerCall& call, const std::shared_ptr<FundData>& fund) {
    PUpdateFundData::request push;
    push.set_data(std::make_shared<std::vector<std::shared_ptr<FundData>>>(1, std::make_shared<FundData>(*fund)));
    call.Push<PUpdateFundData>(push);
}

}  // namespace
}  // namespace Norvane

NORVANE_SERVER_MODULE(Funds, setup) {
    using namespace SprotoType;
    using Norvane::FundsState;
    using Norvane::LocalServerCall;

    auto& funds = setup.state().Get<FundsState>();
    funds.funds = setup.LoadList<FundData>("Funds/funds.json");
    Norvane::ReadRewards(setup, funds.rewards);
    funds.levelPoints = Norvane::ReadLevelPoints(setup);
    // A character's points reached: the fund's levels they open, pushed.
    setup.state().Get<Norvane::EventTaskCounters>().reached.push_back(
        [](LocalServerCall& call, Norvane::EventTaskKind kind, int chr, int points) {
            if (kind != Norvane::EventTaskKind::Resonance) return;
            auto& funds = call.state().Get<FundsState>();
            const auto fund = Norvane::FundOf(funds, chr);
            if (Norvane::OpenLevels(funds, fund, points)) Norvane::PushFund(call, fund);
        });
    setup.Keep<FundsState>([](Norvane::KeptFields& kept, FundsState& s) { kept("funds", s.funds); });

    setup.Handle<PGetFundData>([](const PGetFundData::request&, LocalServerCall& call) {
        PGetFundData::response rsp;
        auto& funds = call.state().Get<FundsState>();
        if (funds.funds)
            for (const auto& fund : *funds.funds)
                if (fund) Norvane::OpenLevels(funds, fund, Norvane::PointsOf(call, fund->chr_id()));
        rsp.set_result(0);
        rsp.set_data(funds.funds);
        return rsp;
    });
    setup.Handle<PGetFundRpReward>([](const PGetFundRpReward::request& req, LocalServerCall& call) {
        auto& funds = call.state().Get<FundsState>();
        PGetFundRpReward::response rsp;
        const auto fund = Norvane::FundOf(funds, req.chr_id());
        if (!fund) {
            call.Fail(Norvane::kNoSuchFund, "基金不存在");
            return rsp;
        }
        if (fund->state() != 1) {
            call.Fail(Norvane::kFundNotBought, "尚未购买基金");
            return rsp;
        }
        std::vector<std::shared_ptr<FundRpData>> claimable;
        if (fund->fund_rp_data())
            for (const auto& level : *fund->fund_rp_data())
                if (level && level->state() == 1) claimable.push_back(level);
        if (claimable.empty()) {
            call.Fail(Norvane::kNothingToClaim, "没有可领取的奖励");
            return rsp;
        }
        auto owed = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
        for (const auto& level : claimable) {
            level->set_state(2);
            const auto paid = funds.rewards.find(level->id());
            if (paid != funds.rewards.end() && paid->second)
                owed->insert(owed->end(), paid->second->begin(), paid->second->end());
        }
        const auto items = Norvane::PayItems(call, owed);
        Norvane::PushFund(call, fund);
        rsp.set_result(0);
        rsp.set_items(items);
        return rsp;
    });
    // A delivered fund row marks the character's fund as bought.
    auto& deliveries = setup.state().Get<Norvane::PurchaseDeliveries>();
    for (int chr = 1; chr <= 4; ++chr)
        for (int row : {Norvane::kNormalRow + chr, Norvane::kDiscountRow + chr})
            deliveries.onDelivered[row] = [chr](LocalServerCall& call) {
                auto fund = Norvane::FundOf(call.state().Get<FundsState>(), chr);
                if (!fund) {
                    fund = std::make_shared<FundData>();
                    fund->set_chr_id(chr);
                    auto& list = call.state().Get<FundsState>().funds;
                    if (!list) list = std::make_shared<std::vector<std::shared_ptr<FundData>>>();
                    list->push_back(fund);
                }
                fund->set_state(1);
                Norvane::PushFund(call, fund);
            };
}
