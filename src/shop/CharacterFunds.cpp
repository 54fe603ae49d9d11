/*
 * Keeps the fund record of each character in _FundDatas and answers lookups from it by linear
 * search. The list has two writers: an accepted reply to RequestFundData swaps it whole, and
 * OnUpdateFundData merges pushed records into it one by one through UpdateFundData. The discount
 * methods are static and never touch that list; they read the fund event afresh through
 * EventRecords on each call, so nothing about the discount is cached here.
 */
#include "shop/CharacterFunds.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/Log.h"
#include "mainscreen/EventRecords.h"
#include "navigation/GameActivityProxy.h"
#include "net/NetSender.h"
#include "protocol/ListRules.h"
#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityExtData.h"
#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetFundData.h"
#include "protocol/SprotoType/PGetFundRpReward.h"
#include "protocol/SprotoType/PUpdateFundData.h"

#include <exception>

namespace Norvane {
namespace {

using namespace SprotoType;

// Null stands for three cases alike: no EventRecords port, no fund event, or an event without
// extra data. The discount methods below read all three as no discount.
std::shared_ptr<const ActivityExtData> FundEventExtra() {
    auto* events = Ports::Get<EventRecords>();
    auto event = events ? events->Record(CharacterFunds::kFundEvent) : nullptr;
    return event ? event->ext_data() : nullptr;
}

}  // namespace

void CharacterFunds::Install() {
    LoginFetch<FetchFundData>("shop", [](CharacterFunds& f) { f.RequestFundData(); });
    LoginFetch<FetchFundEventData>("shop", [](CharacterFunds& f) { f.RequestFundActivityData({}); });
    BindPush<Protocol::PUpdateFundData>(&CharacterFunds::OnUpdateFundData);
}

void CharacterFunds::RequestFundData() {
    NetSender::Send<PGetFundData>(std::make_shared<PGetFundData::request>(),
                                  Continue([](CharacterFunds& self, const RecordPtr& reply) {
                                      // The cast also gives null for a reply that is missing or of
                                      // another type; that case is logged as -1 and handled like a
                                      // refusal.
                                      auto rsp = std::dynamic_pointer_cast<PGetFundData::response>(reply);
                                      if (!rsp || rsp->result() != 0) {
                                          Engine::Log::Error("RequestFundData : {0}", rsp ? rsp->result() : -1);
                                          return;
                                      }
                                      // An absent list becomes an empty vector, not a null
                                      // pointer, so code that iterates GetFundDatas() can
                                      // dereference it.
                                      self._FundDatas = rsp->data() ? rsp->data() : std::make_shared<std::vector<std::shared_ptr<FundData>>>();
                                  }));
}

void CharacterFunds::RequestFundActivityData(std::function<void()>) {}

std::shared_ptr<FundData> CharacterFunds::GetFundDataByChrId(int chrId) const {
    return ListRules::FindBy(_FundDatas, chrId, [](const FundData& f) -> int64_t { return f.chr_id(); });
}

// An answer of 0 does not tell a missing character from a missing level or a level whose state is
// 0. With level 101 in state 1, asking for 101 gives 1 and asking for 999 gives 0.
int CharacterFunds::GetFundRewardState(int chrId, int rewardId) const {
    auto fund = GetFundDataByChrId(chrId);
    if (!fund) return 0;
    auto level = ListRules::FindBy(fund->fund_rp_data(), rewardId, [](const FundRpData& l) -> int64_t { return l.id(); });
    return level ? level->state() : 0;
}

bool CharacterFunds::CanGetReward(int chrId) const {
    auto fund = GetFundDataByChrId(chrId);
    if (!fund || !fund->fund_rp_data()) return false;
    // One level in state 1 is enough: states 2, 1, 0 give true, while 2, 0 give false.
    for (const auto& level : *fund->fund_rp_data())
        if (level && level->state() == 1) return true;
    return false;
}

bool CharacterFunds::IsFundVIP(int chrId) const {
    auto fund = GetFundDataByChrId(chrId);
    return fund && fund->state() == 1;
}

// The request names the character and no level. The callback moves into the continuation, which
// keeps it until the reply comes.
void CharacterFunds::GetFundReward(int chrId, std::function<void(const Items&)> callback) {
    auto req = std::make_shared<PGetFundRpReward::request>();
    req->set_chr_id(chrId);
    NetSender::Send<PGetFundRpReward>(
        req, Continue([callback = std::move(callback)](CharacterFunds&, const RecordPtr& reply) {
            auto rsp = std::dynamic_pointer_cast<PGetFundRpReward::response>(reply);
            if (!rsp || rsp->result() != 0) {
                Engine::Log::Error("GetFundReward : {0}", rsp ? rsp->result() : -1);
                return;
            }
            if (!callback) return;
            // Keeps an exception of the caller's callback from escaping into the code that
            // delivers replies. Only types derived from std::exception are caught.
            try {
                // The items go on as the reply holds them; unlike in RequestFundData, no empty
                // list replaces an absent one.
                callback(rsp->items());
            } catch (const std::exception& e) {
                Engine::Log::Error("GameActivityProxy: the callback of GetFundReward failed: {}", e.what());
            }
        }));
}

RecordPtr CharacterFunds::OnUpdateFundData(const RecordPtr& push) {
    auto p = std::dynamic_pointer_cast<PUpdateFundData::request>(push);
    if (p && p->data())
        for (const auto& data : *p->data()) UpdateFundData(data);
    // Sent after the whole loop, so listeners read a list with every pushed record merged. It is
    // outside the condition, so a push without data is announced too.
    QEventSystem::SendEvent(GameSystemEvents::OnFundDataUpdate);
    return nullptr;
}

void CharacterFunds::UpdateFundData(const std::shared_ptr<FundData>& data) {
    // A null entry is dropped here, before its chr_id is read as the merge key.
    if (!data) return;
    const bool replaced = ListRules::ReplaceOrAppendBy(_FundDatas, data, [](const FundData& f) -> int64_t { return f.chr_id(); });
    if (replaced)
        Engine::Log::Error("UpdateFundData update : {0} ", data->chr_id());
    else
        Engine::Log::Error("UpdateFundData add : {0} ", data->chr_id());
}

// Looks only for the event's presence, so it can be true while HaveFundDiscountActivity is false.
bool CharacterFunds::HaveOpenFund() {
    auto* events = Ports::Get<EventRecords>();
    return events && events->Record(kFundEvent) != nullptr;
}

int CharacterFunds::GetFundDiscountEndTime() {
    auto extra = FundEventExtra();
    return extra ? static_cast<int32_t>(extra->discount_end_time()) : 0;
}

bool CharacterFunds::HaveFundDiscountActivity() {
    auto extra = FundEventExtra();
    // The comparison is strict: with an end of 1800000000 the discount still runs at 1799999999
    // and is over at 1800000000.
    return extra && TimeManager::CurrentTime() < extra->discount_end_time();
}

}  // namespace Norvane
