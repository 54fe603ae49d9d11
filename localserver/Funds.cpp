// The local server's side of the character funds: each character's fund record (bought or not,
// the state of each reward level), the claim, which pays every claimable level of a bought fund
// at once and pushes the new states (20042), and the purchase: a delivered fund row of the
// Recharge table (4100 + c at the normal price, 4104 + c during the discount) marks character
// c's fund as bought and pushes its record.
//
// A reward level pays the Reward row its row of the client's RPFund table names (reward_id),
// which is what the fund screen shows.
//
// Data: Funds/funds.json (a list of FundData: the records at the start).
#include "localserver/ClientTables.h"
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
    setup.Keep<FundsState>([](Norvane::KeptFields& kept, FundsState& s) { kept("funds", s.funds); });

    setup.Handle<PGetFundData>([](const PGetFundData::request&, LocalServerCall& call) {
        PGetFundData::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<FundsState>().funds);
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
