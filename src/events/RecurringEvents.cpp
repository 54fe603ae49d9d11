#include "events/RecurringEvents.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "core/util/CallbackRunner.h"
#include "engine/Log.h"
#include "events/SevenDaysModel.h"
#include "items/rewards/RewardExtension.h"
#include "navigation/GameActivityProxy.h"
#include "net/NetSender.h"
#include "player/RedPointModel.h"
#include "player/RedPointModuleType.h"
#include "player/RedPointSystem.h"
#include "player/ServerRedPoints.h"
#include "protocol/ListRules.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/ActivityRechargeData.h"
#include "protocol/SprotoType/ActivityTotalRechargeData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetActivityHideAndSeekData.h"
#include "protocol/SprotoType/PGetActivityHideAndSeekReward.h"
#include "protocol/SprotoType/PGetActivityTotalRechargExtraReward.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeData.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeReward.h"
#include "protocol/SprotoType/PGetSevenDays1In4.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PGetSevenDaysLottery.h"
#include "protocol/SprotoType/PGetSevenDaysTaskReward.h"
#include "protocol/SprotoType/PGetSignInDailyReward.h"
#include "protocol/SprotoType/PGetSignInData.h"
#include "protocol/SprotoType/PUpdateActivityHideAndSeekData.h"
#include "protocol/SprotoType/PUpdateActivityTotalRechargeData.h"
#include "protocol/SprotoType/PUpdateSevenDaysData.h"
#include "protocol/SprotoType/PUpdateSevenDaysTaskData.h"
#include "protocol/SprotoType/PUpdateSignInData.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SevenDaysLotteryData.h"
#include "protocol/SprotoType/SevenDaysTaskData.h"
#include "protocol/SprotoType/SignInDailyData.h"
#include "protocol/SprotoType/SignInData.h"
#include "ui/dialogs/MessageTips.h"

#include <exception>

namespace Norvane {
namespace {

using namespace SprotoType;

constexpr CallbackRunner Call{"GameActivityProxy"};

}  // namespace

void RecurringEvents::Install() {
    LoginFetch<FetchSevenDaysData>("events", [](RecurringEvents& f) { f.RequestSeventData({}, true); });
    LoginFetch<FetchDailySignIn>("events", [](RecurringEvents& f) { f.RequestDailySignIn({}, true); });
    LoginFetch<FetchRechargeData>("events", [](RecurringEvents& f) { f.RequestRechargeData({}); });
    LoginFetch<FetchHideAndSeekData>("events", [](RecurringEvents& f) { f.RequestGetActivityHideAndSeekData(); });
    BindPush<Protocol::PUpdateSevenDaysTaskData>(&RecurringEvents::OnSevenDaysTaskDataUpdate);
    BindPush<Protocol::PUpdateSevenDaysData>(&RecurringEvents::OnSevenDaysDataUpdate);
    BindPush<Protocol::PUpdateSignInData>(&RecurringEvents::OnUpdateSignInData);
    BindPush<Protocol::PUpdateActivityTotalRechargeData>(&RecurringEvents::OnUpdateRechargeData);
    BindPush<Protocol::PUpdateActivityHideAndSeekData>(&RecurringEvents::OnHideAndSeekDataUpdate);
}

// ---- seven days ----

void RecurringEvents::RequestSeventData(Done callback, bool isForce) {
    if (!isForce && seven_.task_data && !seven_.task_data->empty()) {
        Call("RequestSeventData", callback, true);
        return;
    }
    NetSender::Send<PGetSevenDaysData>(
        std::make_shared<PGetSevenDaysData::request>(),
        Continue([callback = std::move(callback)](RecurringEvents& self, const RecordPtr& reply) {
            auto rsp = RecordAs<PGetSevenDaysData::response>(reply);
            if (!rsp || rsp->result() != 0) {
                Engine::Log::Error("OnGetSevenDaysData error : {}", rsp ? rsp->result() : -1);
                Call("RequestSeventData", callback, false);
                return;
            }
            if (rsp->data()) ActivityRules::ApplySevenDaysReply(self.seven_, *rsp->data());
            Call("RequestSeventData", callback, true);
            self.CheckActivityRedpoint(kSevenDays);
        }));
}

int RecurringEvents::GetSevenLotteryState(int rewardId) const {
    auto lottery = ListRules::FindBy(seven_.lottery_data, rewardId, [](const SevenDaysLotteryData& l) -> int64_t {
        return l.reward_id();
    });
    return lottery ? lottery->state() : -1;
}

std::vector<std::shared_ptr<SevenDaysLotteryData>> RecurringEvents::GetLotteryDatas() const {
    if (!seven_.lottery_data) return {};
    return *seven_.lottery_data;
}

bool RecurringEvents::IsLotteryRewardReceived() const {
    if (!seven_.lottery_data) return true;
    for (const auto& l : *seven_.lottery_data)
        if (l && l->state() != 1) return false;
    return true;
}

std::shared_ptr<SevenDaysTaskData> RecurringEvents::GetTaskDataById(int taskId) const {
    return ListRules::FindBy(seven_.task_data, taskId, [](const SevenDaysTaskData& t) -> int64_t { return t.id(); });
}

bool RecurringEvents::CheckCanGetReward(int openDays) const {
    const SevenDays* day = SevenDaysModel::Instance().GetDataByDay(openDays);
    if (!day) return false;
    bool claimable = false;
    for (int taskId : {day->task1, day->task2, day->task3}) {
        auto task = GetTaskDataById(taskId);
        if (task && task->state() == 1) claimable = true;
    }
    return claimable && GetSevenOpenDays() >= openDays;
}

void RecurringEvents::RequestSevenLottery(std::function<void(const Items&, int)> callback) {
    NetSender::Send<PGetSevenDaysLottery>(
        std::make_shared<PGetSevenDaysLottery::request>(),
        Continue([callback = std::move(callback)](RecurringEvents& self, const RecordPtr& reply) {
            auto rsp = RecordAs<PGetSevenDaysLottery::response>(reply);
            if (!rsp || rsp->result() != 0) {
                Engine::Log::Error("OnGetSevenDaysLottery error : {0}", rsp ? rsp->result() : -1);
                return;
            }
            self.seven_.lottery_data = rsp->lottery_data();
            self.seven_.score = rsp->score();
            Call("RequestSevenLottery", callback, rsp->items(), static_cast<int>(rsp->slot()));
        }));
}

void RecurringEvents::RequestSevenFinishReward(int index, std::function<void(const Items&)> callback) {
    auto req = std::make_shared<PGetSevenDays1In4::request>();
    req->set_slot(index);
    NetSender::Send<PGetSevenDays1In4>(req, Continue([callback = std::move(callback)](RecurringEvents& self, const RecordPtr& reply) {
        auto rsp = SucceededReply<PGetSevenDays1In4::response>(reply);
        if (!rsp) return;
        self.seven_.state_1in4 = 2;
        Call("RequestSevenFinishReward", callback, rsp->items());
    }));
}

void RecurringEvents::RequestGetTaskReward(int taskId, std::function<void()> callback) {
    auto req = std::make_shared<PGetSevenDaysTaskReward::request>();
    req->set_id(taskId);
    NetSender::Send<PGetSevenDaysTaskReward>(req, Continue([callback = std::move(callback)](RecurringEvents&, const RecordPtr& reply) {
        auto rsp = SucceededReply<PGetSevenDaysTaskReward::response>(reply);
        if (!rsp) return;
        if (const auto& items = rsp->items())
            for (const auto& item : *items)
                if (item) MessageTips::ShowReward(RewardExtension::ToDialogItems(std::make_shared<std::vector<std::shared_ptr<ItemData>>>(1, item)));
        Call("RequestGetTaskReward", callback);
    }));
}

std::vector<int> RecurringEvents::SevenDaysBadgeIds() const {
    std::vector<int> ids{260008, 260009};
    for (int i = 0; i < seven_.open_days && i < 7; ++i) ids.push_back(260001 + i);
    return ids;
}

void RecurringEvents::CheckActivityRedpoint(int activityId) {
    if (activityId != kSevenDays) return;
    const bool lit = RedPointSystem::GetActive(RedPointModel::Instance().GetChild(SevenDaysBadgeIds()), {});
    if (lit) return;
    Engine::Log::Error(" 七日任务最外层红点 : {0}", lit);
    ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, kSevenDays);
}

RecordPtr RecurringEvents::OnSevenDaysDataUpdate(const RecordPtr& push) {
    Engine::Log::Info("OnSevenDaysDataUpdate");
    auto req = RecordAs<PUpdateSevenDaysData::request>(push);
    if (req && req->data()) ActivityRules::ApplySevenDaysPush(seven_, *req->data());
    CheckActivityRedpoint(kSevenDays);
    QEventSystem::SendEvent(GameSystemEvents::OnSevenDaysDataUpdate);
    return nullptr;
}

RecordPtr RecurringEvents::OnSevenDaysTaskDataUpdate(const RecordPtr& push) {
    Engine::Log::Info("OnSevenDaysTaskDataUpdate");
    auto req = RecordAs<PUpdateSevenDaysTaskData::request>(push);
    if (req && req->data()) {
        if (!seven_.task_data) seven_.task_data = std::make_shared<std::vector<std::shared_ptr<SevenDaysTaskData>>>();
        auto& held = *seven_.task_data;
        for (const auto& task : *req->data()) {
            if (!task) continue;
            std::size_t i = 0;
            while (i < held.size() && !(held[i] && held[i]->id() == task->id())) ++i;
            if (i == held.size()) {
                Engine::Log::Info("UpdateSevenDaysData add {0}", task->id());
                held.push_back(task);
            } else {
                Engine::Log::Info("UpdateSevenDaysData update {0}", task->id());
                held[i] = task;
            }
        }
    }
    QEventSystem::SendEvent(GameSystemEvents::OnSevenDaysDataUpdate);
    return nullptr;
}

// ---- daily sign-in ----

void RecurringEvents::RequestDailySignIn(Done callback, bool isForce) {
    if (!isForce && currentSignInDay_ != -1) {
        Call("RequestDailySignIn", callback, true);
        return;
    }
    NetSender::Send<PGetSignInData>(
        std::make_shared<PGetSignInData::request>(),
        Continue([callback = std::move(callback)](RecurringEvents& self, const RecordPtr& reply) {
            auto rsp = RecordAs<PGetSignInData::response>(reply);
            if (!rsp || rsp->result() != 0) {
                Call("RequestDailySignIn", callback, false);
                return;
            }
            self.signInActivityData_ = rsp->data();
            if (rsp->data()) ActivityRules::ApplySignInReply(self.sign_, *rsp->data());
            self.currentSignInDay_ = TimeManager::GetCurrentDayByMonth();
            Call("RequestDailySignIn", callback, true);
        }));
}

int RecurringEvents::GetSignInDays() const {
    return sign_.signin_daily_data ? static_cast<int>(sign_.signin_daily_data->size()) : 0;
}

int RecurringEvents::GetDailySignInState(int signId) const {
    auto day = ListRules::FindBy(sign_.signin_daily_data, signId, [](const SignInDailyData& d) -> int64_t { return d.id(); });
    return day ? day->state() : 0;
}

int RecurringEvents::GetToday() const { return signInActivityData_ ? signInActivityData_->day_of_month() : 0; }

void RecurringEvents::RequestSignIn(int signId, int patchSignin, std::function<void(int, const Items&, const Items&)> callback) {
    auto req = std::make_shared<PGetSignInDailyReward::request>();
    req->set_id(signId);
    req->set_patch_signin(patchSignin);
    NetSender::Send<PGetSignInDailyReward>(req, Continue([callback = std::move(callback)](RecurringEvents&, const RecordPtr& reply) {
        auto rsp = RecordAs<PGetSignInDailyReward::response>(reply);
        if (!rsp) return;
        if (rsp->result() == 0)
            Call("RequestSignIn", callback, 0, rsp->items(), rsp->ext_items());
        else if (rsp->result() == kSignInRefused)
            Call("RequestSignIn", callback, -1, Items(), Items());
    }));
}

RecordPtr RecurringEvents::OnUpdateSignInData(const RecordPtr& push) {
    auto req = RecordAs<PUpdateSignInData::request>(push);
    if (req && req->data()) {
        signInActivityData_ = req->data();
        ActivityRules::ApplySignInPush(sign_, *req->data());
    }
    currentSignInDay_ = TimeManager::GetCurrentDayByMonth();
    QEventSystem::SendEvent(GameSystemEvents::OnSignInDataUpdate);
    return nullptr;
}

// ---- cumulative top-up ----

void RecurringEvents::RequestRechargeData(std::function<void()> callback) {
    NetSender::Send<PGetActivityTotalRechargeData>(
        std::make_shared<PGetActivityTotalRechargeData::request>(),
        Continue([callback = std::move(callback)](RecurringEvents& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PGetActivityTotalRechargeData::response>(reply);
            if (!rsp) return;
            self.recharge_ = rsp->data();
            Call("RequestRechargeData", callback);
        }));
}

std::shared_ptr<ActivityRechargeData> RecurringEvents::GetRechargeDataById(int id) const {
    if (!recharge_) return nullptr;
    return ListRules::FindBy(recharge_->recharge_data(), id, [](const ActivityRechargeData& r) -> int64_t { return r.id(); });
}

int RecurringEvents::GetRechargeScore() const { return recharge_ ? recharge_->score() : 100; }

void RecurringEvents::GetActivityRechargeReward(int id, std::function<void(const Items&)> callback) {
    auto req = std::make_shared<PGetActivityTotalRechargeReward::request>();
    req->set_id(id);
    NetSender::Send<PGetActivityTotalRechargeReward>(
        req, Continue([callback = std::move(callback)](RecurringEvents&, const RecordPtr& reply) {
            if (auto rsp = SucceededReply<PGetActivityTotalRechargeReward::response>(reply))
                Call("GetActivityRechargeReward", callback, rsp->items());
        }));
}

void RecurringEvents::GetActivityRechargeExtraReward(std::function<void(const Items&)> callback) {
    NetSender::Send<PGetActivityTotalRechargExtraReward>(
        std::make_shared<PGetActivityTotalRechargExtraReward::request>(),
        Continue([callback = std::move(callback)](RecurringEvents&, const RecordPtr& reply) {
            if (auto rsp = SucceededReply<PGetActivityTotalRechargExtraReward::response>(reply))
                Call("GetActivityRechargeExtraReward", callback, rsp->items());
        }));
}

RecordPtr RecurringEvents::OnUpdateRechargeData(const RecordPtr& push) {
    auto req = RecordAs<PUpdateActivityTotalRechargeData::request>(push);
    if (req && req->data()) ListRules::MergeIfStored(recharge_, *req->data());
    QEventSystem::SendEvent(GameSystemEvents::OnActivityRechargeDataUpdate);
    return nullptr;
}

// ---- hide-and-seek ----

void RecurringEvents::ApplyHideAndSeekEnd() {
    if (!service()) return;
    const auto& seek = service()->GetHideAndSeekData();
    ActivityRules::OnHideAndSeekReceived(*seek);
    if (!seek->pos_list() || seek->pos_list()->empty())
        ServerRedPoints::ClickRedPoint(RedPointModuleType::MainMap, 1);
}

void RecurringEvents::RequestGetActivityHideAndSeekData() {
    NetSender::Send<PGetActivityHideAndSeekData>(
        std::make_shared<PGetActivityHideAndSeekData::request>(),
        Continue([](RecurringEvents& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PGetActivityHideAndSeekData::response>(reply);
            if (!rsp || !self.service()) return;
            self.service()->SetHideAndSeekData(rsp->data());
            // Only the first step of the end rule: a fetch leaves the badge alone.
            ActivityRules::OnHideAndSeekReceived(*self.service()->GetHideAndSeekData());
        }));
}

void RecurringEvents::RequestGetHideAndSeekReward(int id, std::function<void(const Items&)> callback) {
    auto req = std::make_shared<PGetActivityHideAndSeekReward::request>();
    req->set_id(id);
    NetSender::Send<PGetActivityHideAndSeekReward>(
        req, Continue([callback = std::move(callback)](RecurringEvents& self, const RecordPtr& reply) {
            auto rsp = SucceededReply<PGetActivityHideAndSeekReward::response>(reply);
            if (!rsp || !self.service()) return;
            self.service()->SetHideAndSeekData(rsp->data());
            self.ApplyHideAndSeekEnd();
            Call("RequestGetHideAndSeekReward", callback, rsp->items());
            QEventSystem::SendEvent(GameSystemEvents::OnHideAndSeekDataUpdate);
        }));
}

RecordPtr RecurringEvents::OnHideAndSeekDataUpdate(const RecordPtr& push) {
    auto req = RecordAs<PUpdateActivityHideAndSeekData::request>(push);
    if (service()) {
        service()->SetHideAndSeekData(req ? req->data() : nullptr);
        ApplyHideAndSeekEnd();
    }
    QEventSystem::SendEvent(GameSystemEvents::OnHideAndSeekDataUpdate);
    return nullptr;
}

}  // namespace Norvane
