#pragma once
// Rules of the event records: time windows, the values the sign-in and seven-days services copy
// out of their records, hide-and-seek, the spring festival and temple shops, the collect map,
// the secrets event, the match test and the birthday tasks.

#include <cstdint>
#include <memory>
#include <vector>

#include "sproto/Types.h"

namespace SprotoType {
class ActivityHideAndSeekData;
class ActivityNewYearData;
class ActivityNewYearStageData;
class ActivityNewYearTaskData;
class ActivityNewYearTypeTaskData;
class ActivityGoodsData;
class ActivityTempleData;
class ActivityDrawingData;
class ActivitySecrets;
class QuestionData;
class QuestionChrData;
class BirthdayTaskData;
class ChrBirthdayEachTaskData;
class SignInData;
class SignInDailyData;
class SevenDaysData;
class SevenDaysLotteryData;
class SevenDaysTaskData;
}

namespace Norvane {

// The five values the sign-in service copies out of its record.
struct SignInValues {
    sproto::RecordList<SprotoType::SignInDailyData> signin_daily_data;
    int32_t state = 0;
    int32_t today_patch_times = 0;
    int32_t total_times = 0;
    int32_t reward_id = 0;
};

// The eight values the seven-days service copies out of its record.
struct SevenDaysValues {
    sproto::RecordList<SprotoType::SevenDaysTaskData> task_data;
    int32_t end_time = 0;
    sproto::RecordList<SprotoType::SevenDaysLotteryData> lottery_data;
    int32_t open_days = 0;
    int32_t score = 0;
    int32_t state_1in4 = -1;  // final-reward state before any record
    int32_t item_id_1in4 = 0;
    int32_t lottery_cost = 9999;  // draw cost before any record
};

struct ActivityRules {
    // start <= now < end, and always when either bound is -1.
    static bool InTimeWindow(int64_t startTime, int64_t endTime, int64_t now);

    // A reply copies all values; a push only those whose field is present.
    static void ApplySignInReply(SignInValues& v, const SprotoType::SignInData& data);
    static void ApplySignInPush(SignInValues& v, const SprotoType::SignInData& data);
    static void ApplySevenDaysReply(SevenDaysValues& v, const SprotoType::SevenDaysData& data);
    static void ApplySevenDaysPush(SevenDaysValues& v, const SprotoType::SevenDaysData& data);

    // A received record with state -1 gets an empty (present) pos_list.
    static void OnHideAndSeekReceived(SprotoType::ActivityHideAndSeekData& data);

    // Spring festival: reply 905 sets task_data and type_task_ids, 907 sets goods_data, 908
    // writes each goods entry by key. Nothing while no record is stored.
    static void SetNewYearTasks(SprotoType::ActivityNewYearData* stored,
                                const sproto::RecordMap<SprotoType::ActivityNewYearTaskData>& tasks,
                                const std::shared_ptr<SprotoType::ActivityNewYearTypeTaskData>& typeTaskIds);
    static void SetNewYearGoods(SprotoType::ActivityNewYearData* stored,
                                const sproto::RecordMap<SprotoType::ActivityGoodsData>& goods);
    static void PutNewYearGoods(SprotoType::ActivityNewYearData* stored,
                                const sproto::RecordMap<SprotoType::ActivityGoodsData>& goods);
    // The stored stage with that id, or a fresh record with the id and state 0.
    static std::shared_ptr<SprotoType::ActivityNewYearStageData> NewYearStage(const SprotoType::ActivityNewYearData* data,
                                                                              int stageId);

    // Temple shop purchase: each element replaces every stored element with its goods_id; unknown
    // goods ids are dropped, so the shop neither grows nor shrinks.
    static void ApplyTempleGoodsPurchase(const sproto::RecordList<SprotoType::ActivityGoodsData>& list,
                                         const sproto::RecordList<SprotoType::ActivityGoodsData>& bought);
    // Riddle states are shown only for a group of exactly three.
    static bool RiddleStatesShown(const SprotoType::ActivityTempleData* data);

    // The collect-map badge stays when a map can be drawn (fragments >= cost with state <= 1), a
    // located reward waits (lottery_map_id != 0) or the final reward is claimable (state 3).
    static bool DrawingBadgeStays(const SprotoType::ActivityDrawingData& data);

    // Sorts all_secrets_data by id, ascending.
    static void SortSecrets(SprotoType::ActivitySecrets& data);
    // A reward task's state: all_collect_task first, then all_jm_secrets_task; -1 in neither.
    static int SecretsTaskState(const SprotoType::ActivitySecrets* data, int taskId);

    // The first quiz record of the character; nullptr when none or nothing stored.
    static std::shared_ptr<SprotoType::QuestionChrData> QuizOf(const SprotoType::QuestionData* data, int chr);

    // The birthday tasks in task-table order, each matched by id (first match); a missing one is a
    // fresh record with that id and status -1.
    static std::vector<std::shared_ptr<SprotoType::ChrBirthdayEachTaskData>> BirthdayTasks(
        const SprotoType::BirthdayTaskData* data, const std::vector<int>& tableIds);
};

} // namespace Norvane
