/*
 * Holds the rules that turn received event records into stored values and answers for the event
 * features. The functions keep no state: a caller passes in the record or value struct, which is
 * changed in place or only read. Sign-in and seven-days data go through one copy helper each, with
 * a flag that tells a full reply from a partial push. The lookups search record lists by id
 * through ListRules and fall back to null, -1 or a fresh record, so an event without data still
 * gets a defined answer.
 */
#include "protocol/ActivityRules.h"

#include "protocol/ListRules.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityHideAndSeekData.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearStageData.h"
#include "protocol/SprotoType/ActivityNewYearTaskData.h"
#include "protocol/SprotoType/ActivityNewYearTypeTaskData.h"
#include "protocol/SprotoType/ActivityRiddleData.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/BirthdayTaskData.h"
#include "protocol/SprotoType/ChrBirthdayEachTaskData.h"
#include "protocol/SprotoType/QuestionChrData.h"
#include "protocol/SprotoType/QuestionData.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "protocol/SprotoType/SecretsTask.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SevenDaysLotteryData.h"
#include "protocol/SprotoType/SevenDaysTaskData.h"
#include "protocol/SprotoType/SignInDailyData.h"
#include "protocol/SprotoType/SignInData.h"

namespace Norvane {

using namespace SprotoType;

bool ActivityRules::InTimeWindow(int64_t startTime, int64_t endTime, int64_t now) {
    // The -1 test has to come first: taken as an ordinary bound, an end of -1 would close the
    // window for any time from 0 on.
    if (startTime == -1 || endTime == -1) return true;
    return startTime <= now && now < endTime;
}

namespace {

// With onlyPresent false each field is assigned even when the record lacks it, so a value from an
// earlier record cannot outlive a reply. With it true, an absent field leaves the held value
// alone. A new field needs its own line here, or neither path will copy it.
void copySignIn(SignInValues& v, const SignInData& d, bool onlyPresent) {
    if (!onlyPresent || d.HasSignin_daily_data()) v.signin_daily_data = d.signin_daily_data();
    if (!onlyPresent || d.HasState()) v.state = d.state();
    if (!onlyPresent || d.HasToday_patch_times()) v.today_patch_times = d.today_patch_times();
    if (!onlyPresent || d.HasTotal_times()) v.total_times = d.total_times();
    if (!onlyPresent || d.HasReward_id()) v.reward_id = d.reward_id();
}

// Same scheme as copySignIn. A full copy also overwrites the starting values -1 and 9999 of
// SevenDaysValues with whatever the getters return for absent fields.
void copySevenDays(SevenDaysValues& v, const SevenDaysData& d, bool onlyPresent) {
    if (!onlyPresent || d.HasTask_data()) v.task_data = d.task_data();
    if (!onlyPresent || d.HasEnd_time()) v.end_time = d.end_time();
    if (!onlyPresent || d.HasLottery_data()) v.lottery_data = d.lottery_data();
    if (!onlyPresent || d.HasOpen_days()) v.open_days = d.open_days();
    if (!onlyPresent || d.HasScore()) v.score = d.score();
    if (!onlyPresent || d.HasState_1in4()) v.state_1in4 = d.state_1in4();
    if (!onlyPresent || d.HasItem_id_1in4()) v.item_id_1in4 = d.item_id_1in4();
    if (!onlyPresent || d.HasLottery_cost()) v.lottery_cost = d.lottery_cost();
}

} // namespace

void ActivityRules::ApplySignInReply(SignInValues& v, const SignInData& data) { copySignIn(v, data, false); }
void ActivityRules::ApplySignInPush(SignInValues& v, const SignInData& data) { copySignIn(v, data, true); }
void ActivityRules::ApplySevenDaysReply(SevenDaysValues& v, const SevenDaysData& data) { copySevenDays(v, data, false); }
void ActivityRules::ApplySevenDaysPush(SevenDaysValues& v, const SevenDaysData& data) { copySevenDays(v, data, true); }

void ActivityRules::OnHideAndSeekReceived(ActivityHideAndSeekData& data) {
    // Positions that came with state -1 are discarded too, not only a missing list filled in.
    // Other states keep their list untouched.
    if (data.state() == -1) data.set_pos_list(std::make_shared<std::vector<int32_t>>());
}

void ActivityRules::SetNewYearTasks(ActivityNewYearData* stored, const sproto::RecordMap<ActivityNewYearTaskData>& tasks,
                                    const std::shared_ptr<ActivityNewYearTypeTaskData>& typeTaskIds) {
    if (!stored) return;
    // Both fields are replaced whole: a task missing from the new map is gone afterwards, unlike
    // the merge by key in PutNewYearGoods.
    stored->set_task_data(tasks);
    stored->set_type_task_ids(typeTaskIds);
}

void ActivityRules::SetNewYearGoods(ActivityNewYearData* stored, const sproto::RecordMap<ActivityGoodsData>& goods) {
    if (stored) stored->set_goods_data(goods);
}

void ActivityRules::PutNewYearGoods(ActivityNewYearData* stored, const sproto::RecordMap<ActivityGoodsData>& goods) {
    if (!stored || !goods) return;
    // The entries are merged into a local handle that is then set back, so the record ends up with
    // whichever map PutAll leaves in it. Goods whose key is not in the incoming map keep their
    // entry.
    sproto::RecordMap<ActivityGoodsData> map = stored->goods_data();
    ListRules::PutAll(map, goods);
    stored->set_goods_data(map);
}

std::shared_ptr<ActivityNewYearStageData> ActivityRules::NewYearStage(const ActivityNewYearData* data, int stageId) {
    if (data) {
        if (auto s = ListRules::FindBy(data->stage_data(), stageId,
                                       [](const ActivityNewYearStageData& x) -> int64_t { return x.id(); }))
            return s;
    }
    // The fresh record is not added to the stored stages: changes made to it by a caller do not
    // reach the event record. State is set explicitly so that the field counts as present.
    auto fresh = std::make_shared<ActivityNewYearStageData>();
    fresh->set_id(stageId);
    fresh->set_state(0);
    return fresh;
}

void ActivityRules::ApplyTempleGoodsPurchase(const sproto::RecordList<ActivityGoodsData>& list,
                                             const sproto::RecordList<ActivityGoodsData>& bought) {
    if (!bought || !list) return;
    // Every stored entry of the goods takes the bought record, not only the first.
    for (const auto& g : *bought) {
        if (!g) continue;
        // The reference makes the assignment replace the handle inside the stored list. Entries
        // with the same goods_id then share one bought record, and if the purchase names a
        // goods_id twice, the later record wins.
        for (auto& held : *list)
            if (held && held->goods_id() == g->goods_id()) held = g;
    }
}

bool ActivityRules::RiddleStatesShown(const ActivityTempleData* data) {
    // The order of the tests matters: the list may be null, so its size is read last.
    return data && data->riddle_data() && data->riddle_data()->size() == 3;
}

bool ActivityRules::DrawingBadgeStays(const ActivityDrawingData& d) {
    // The state limit applies to the fragment test alone. With 9 fragments at cost 5, state 2
    // gives no badge by itself, but a lottery_map_id of 2 still keeps it.
    return (d.map_fragment_count() >= d.draw_map_cost() && d.state() <= 1) || d.lottery_map_id() != 0 || d.state() == 3;
}

void ActivityRules::SortSecrets(ActivitySecrets& data) {
    // The record's own list is reordered, so nothing has to be set back.
    ListRules::SortBy(data.all_secrets_data(), [](const SecretsTask& t) -> int64_t { return t.id(); });
}

int ActivityRules::SecretsTaskState(const ActivitySecrets* data, int taskId) {
    if (!data) return -1;
    auto idOf = [](const SecretsEachTask& t) -> int64_t { return t.id(); };
    // An id that occurs in both lists takes its status from this one; the second list is read only
    // when this one has no match.
    if (auto t = ListRules::FindBy(data->all_collect_task(), taskId, idOf)) return t->status();
    if (auto t = ListRules::FindBy(data->all_jm_secrets_task(), taskId, idOf)) return t->status();
    return -1;
}

std::shared_ptr<QuestionChrData> ActivityRules::QuizOf(const QuestionData* data, int chr) {
    if (!data) return nullptr;
    return ListRules::FindBy(data->data(), chr, [](const QuestionChrData& q) -> int64_t { return q.chr(); });
}

std::vector<std::shared_ptr<ChrBirthdayEachTaskData>> ActivityRules::BirthdayTasks(const BirthdayTaskData* data,
                                                                                  const std::vector<int>& tableIds) {
    std::vector<std::shared_ptr<ChrBirthdayEachTaskData>> out;
    out.reserve(tableIds.size());
    // The output follows tableIds position by position, so callers can index both alike. Stored
    // tasks whose id is not in the table do not appear, and placeholders are not written back to
    // the record.
    for (int id : tableIds) {
        std::shared_ptr<ChrBirthdayEachTaskData> t;
        if (data) t = ListRules::FindBy(data->task_data(), id, [](const ChrBirthdayEachTaskData& x) -> int64_t { return x.id(); });
        if (!t) {
            t = std::make_shared<ChrBirthdayEachTaskData>();
            t->set_id(id);
            t->set_status(-1);
        }
        out.push_back(t);
    }
    return out;
}

} // namespace Norvane
