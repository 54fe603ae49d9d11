#pragma once
// The recurring reward events kept on the grab-bag event service (GameActivityProxy): seven days
// (event 4001: three tasks a day, a score, a lottery and a final reward), the monthly daily
// sign-in, the cumulative top-up and hide-and-seek. The family's state lives on the service
// (GameActivityProxy::Family), so it goes with the service at a restart:
//
//   RecurringEvents::Of(proxy).RequestSeventData([](bool ok) { ... }, true);
//
// Fetches store and then call back; refused replies (non-zero result, shown by the connection)
// change nothing and call nobody, except the seven-days and sign-in fetches, which call back
// false, and the sign-in claim, which reports result 2801 as -1. The seven-days lottery cost
// starts at 9999 and the final-reward state at -1, so neither badge lights before the server's
// record; the sign-in day is -1 until a fetch or push. A list left absent counts as empty.
// Replies that arrive after the service is gone do nothing. Main thread only.
#include "navigation/GameActivityFamily.h"
#include "net/RpcHandlers.h"
#include "protocol/ActivityRules.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>

namespace SprotoType {
class ActivityRechargeData;
class ActivityTotalRechargeData;
class ItemData;
class SevenDaysLotteryData;
class SevenDaysTaskData;
class SignInData;
}  // namespace SprotoType

namespace Norvane {

class RecurringEvents : public GameActivityFamily<RecurringEvents> {
public:
    static constexpr int kSevenDays = 4001;
    static constexpr int kSignInRefused = 2801;  // the claim's result that the screen closes on

    using Items = sproto::RecordList<SprotoType::ItemData>;
    using Done = std::function<void(bool ok)>;

    // Binds the family's login fetches and pushes into the service's seams. Idempotent.
    static void Install();

    // ---- seven days ----
    // Without force and with tasks held: true at once, nothing sent.
    void RequestSeventData(Done callback, bool isForce);
    int GetLotteryCost() const { return seven_.lottery_cost; }
    int GetSevenEndTime() const { return seven_.end_time; }
    int GetSevenOpenDays() const { return seven_.open_days; }
    int GetSevenScore() const { return seven_.score; }
    int GetSevenState1in4() const { return seven_.state_1in4; }
    int GetSevenItemId1in4() const { return seven_.item_id_1in4; }
    int GetSevenLotteryState(int rewardId) const;
    std::vector<std::shared_ptr<SprotoType::SevenDaysLotteryData>> GetLotteryDatas() const;
    bool IsLotteryRewardReceived() const;
    std::shared_ptr<SprotoType::SevenDaysTaskData> GetTaskDataById(int taskId) const;
    // The day has a claimable task and is open.
    bool CheckCanGetReward(int openDays) const;
    void RequestSevenLottery(std::function<void(const Items&, int slot)> callback);
    void RequestSevenFinishReward(int index, std::function<void(const Items&)> callback);
    void RequestGetTaskReward(int taskId, std::function<void()> callback);
    // For 4001: clears the event's server point when none of the seven-days badges is lit.
    void CheckActivityRedpoint(int activityId);
    // The badge ids the clean-up asks: 260008, 260009 and one per open day (at most seven).
    std::vector<int> SevenDaysBadgeIds() const;

    // ---- daily sign-in ----
    // Without force once a fetch or push has set the day: true at once, nothing sent.
    void RequestDailySignIn(Done callback, bool isForce);
    int SignInBQTimes() const { return sign_.today_patch_times; }
    int SignRewardState() const { return sign_.state; }
    int SignRewardId() const { return sign_.reward_id; }
    int SignInTotalTimes() const { return sign_.total_times; }
    int CurrentSignInDay() const { return currentSignInDay_; }
    int GetSignInDays() const;
    const std::shared_ptr<SprotoType::SignInData>& GetSignInData() const { return signInActivityData_; }
    int GetDailySignInState(int signId) const;
    int GetToday() const;
    // Result 0: (0, items, ext_items); 2801: (-1, none, none); otherwise no call.
    void RequestSignIn(int signId, int patchSignin, std::function<void(int, const Items&, const Items&)> callback);

    // ---- cumulative top-up ----
    void RequestRechargeData(std::function<void()> callback);
    const std::shared_ptr<SprotoType::ActivityTotalRechargeData>& GetRechargeData() const { return recharge_; }
    std::shared_ptr<SprotoType::ActivityRechargeData> GetRechargeDataById(int id) const;
    // 100 while no record is held.
    int GetRechargeScore() const;
    void GetActivityRechargeReward(int id, std::function<void(const Items&)> callback);
    void GetActivityRechargeExtraReward(std::function<void(const Items&)> callback);

    // ---- hide-and-seek (the record itself is the service's) ----
    void RequestGetActivityHideAndSeekData();
    void RequestGetHideAndSeekReward(int id, std::function<void(const Items&)> callback);

    // ---- pushes (bound by Install); no reply ----
    RecordPtr OnSevenDaysDataUpdate(const RecordPtr& push);
    RecordPtr OnSevenDaysTaskDataUpdate(const RecordPtr& push);
    RecordPtr OnUpdateSignInData(const RecordPtr& push);
    RecordPtr OnUpdateRechargeData(const RecordPtr& push);
    RecordPtr OnHideAndSeekDataUpdate(const RecordPtr& push);

private:
    // The hide-and-seek end rule: a record of state -1 has no positions; none left clears the
    // main-map badge 1.
    void ApplyHideAndSeekEnd();

    SevenDaysValues seven_;
    SignInValues sign_;
    int currentSignInDay_ = -1;
    std::shared_ptr<SprotoType::SignInData> signInActivityData_;
    std::shared_ptr<SprotoType::ActivityTotalRechargeData> recharge_;
};

}  // namespace Norvane
