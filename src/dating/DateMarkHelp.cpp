/*
 * Turns date-event records into text in two separate steps: the records are sorted by the num of
 * their type's mark row, then each sentence is built from the row that the caller's lookup finds.
 * GetDayDesc looks rows up through MarkOf and HistoryContent by type alone, so a type 8 record can
 * read differently in the two. BuildHistory only picks and groups records; the text of each group
 * is made later by HistoryDate and HistoryContent.
 */
#include "dating/DateMarkHelp.h"

#include "dating/tables/DateEventExtension.h"
#include "dating/tables/DateEventModel.h"
#include "dating/tables/DateMarkModel.h"

#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "engine/Log.h"
#include "protocol/SprotoType/DateEventData.h"
#include "tables/DocModel.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace Norvane {

namespace {

constexpr int kSpecialEventType = 8;
// The abbreviated weekday names of the history rows, Sunday first.
constexpr const char* kShortWeekdays[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};

std::string Filled(const std::string& desc, std::initializer_list<std::string> args) {
    const std::vector<std::string> list(args);
    return DocModel::Format(desc, list).value_or(desc);
}

// A type without a mark row counts as 0 and so sorts ahead of rows with a positive num.
int NumByType(const SprotoType::DateEventData& record, int chrId) {
    const DateMark* mark = DateMarkModel::Instance().GetDateMarkByType(record.event_type(), chrId);
    return mark ? mark->num : 0;
}

// Ascending num of each record's mark row by type; the character of each record when chrId is 0.
void SortByNum(DateMarkHelp::DayList& list, int chrId) {
    // The sort is stable, so records with an equal num keep the order in which the list brought
    // them.
    std::stable_sort(list.begin(), list.end(), [chrId](const auto& a, const auto& b) {
        return NumByType(*a, chrId ? chrId : a->chr()) < NumByType(*b, chrId ? chrId : b->chr());
    });
}

std::string Joined(const DateMarkHelp::DayList& list, const std::function<const DateMark*(const SprotoType::DateEventData&)>& markOf,
                   bool log) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DateMark* mark = markOf(*list[i]);
        // The separator depends on the index, not on the text, so a record with an empty sentence
        // still leaves an empty line between its neighbours.
        if (i > 0) text += DateMarkHelp::kSeparator;
        text += DateMarkHelp::RecordDesc(*list[i], mark);
        if (log)
            Engine::Log::Info("{} {} {} {}", list[i]->event_data_id(), list[i]->event_type(), mark ? mark->id : 0, text);
    }
    return text;
}

}  // namespace

std::string DateMarkHelp::GetDateMarkDesc(const DateMark& mark, const DateTime& time, const DateEvent* dateEvent) {
    // The numbers are not padded: 3 January gives "1" and "3", unlike the two-digit form in
    // HistoryDate.
    const std::string y = std::to_string(time.Year()), m = std::to_string(time.Month()), d = std::to_string(time.Day());
    switch (mark.type) {
        case 1: case 2: case 3: case 5: case 6: case 7:
            return Filled(mark.desc, {y, m, d});
        case 4:
            return Filled(mark.desc, {y, m, d, TimeManager::GetDayOfWeekCn(time.DayOfWeek()), std::to_string(time.Hour()),
                                      dateEvent ? DateEventExtension::GetPosName(*dateEvent) : std::string()});
        case 8: case 9: case 10:
            return mark.desc;
        default:
            return {};
    }
}

const DateMark* DateMarkHelp::MarkOf(const SprotoType::DateEventData& record, int chrId) {
    const DateMarkModel& marks = DateMarkModel::Instance();
    // For the special type event_data_id is the id of a mark row; RecordDesc looks the same field
    // up as a DateEvent id, whose row only a type 4 mark uses.
    return record.event_type() == kSpecialEventType
               ? marks.GetDateMarkById(static_cast<int>(record.event_data_id()), chrId)
               : marks.GetDateMarkByType(record.event_type(), chrId);
}

std::string DateMarkHelp::RecordDesc(const SprotoType::DateEventData& record, const DateMark* mark) {
    if (!mark) return {};
    const DateEvent* row = DateEventModel::Instance().GetDateEventById(static_cast<int>(record.event_data_id()));
    return GetDateMarkDesc(*mark, TimeManager::GetCurrentDateTime(record.event_time()), row);
}

// The list is taken by value, so sorting it leaves the caller's order alone.
std::string DateMarkHelp::GetDayDesc(int chrId, DayList list) {
    SortByNum(list, chrId);
    return Joined(list, [chrId](const SprotoType::DateEventData& r) { return MarkOf(r, chrId); }, true);
}

std::vector<DateMarkHelp::DayList> DateMarkHelp::BuildHistory(const CommonProxy& proxy, int chrId) {
    DayList records;
    for (const auto& r : CommonDateEvents::GetDateEventByChrId(proxy, chrId))
        if (r && r->id() > 0) records.push_back(r);
    // Days enter the history when their first record is met, so this order by time is what puts
    // the oldest day first.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->event_time() < b->event_time(); });
    std::vector<DayList> history;
    std::map<std::string, bool> taken;
    for (const auto& r : records) {
        const DateTime t = TimeManager::GetCurrentDateTime(r->event_time());
        // The padding keeps days apart: without it 11 January and 1 November would both end in
        // "111".
        const std::string key = fmt::format("{:04}{:02}{:02}", t.Year(), t.Month(), t.Day());
        if (!taken.emplace(key, true).second) continue;
        // The filter above chooses the days, not their content: this list is read afresh and may
        // hold records with id 0. It may also be empty, for instance when the day's records are
        // hidden, and then the day is left out.
        DayList day = CommonDateEvents::GetDateByDay(proxy, chrId, t.Year(), t.Month(), t.Day());
        if (!day.empty()) history.push_back(std::move(day));
    }
    return history;
}

std::vector<DateMarkHelp::DayList> DateMarkHelp::BuildHistory(int chrId) {
    const CommonProxy* proxy = CommonDateEvents::Common();
    return proxy ? BuildHistory(*proxy, chrId) : std::vector<DayList>{};
}

std::string DateMarkHelp::HistoryDate(const DayList& list) {
    if (list.empty() || !list.front()) return {};
    const DateTime t = TimeManager::GetCurrentDateTime(list.front()->event_time());
    const int dow = t.DayOfWeek();
    return fmt::format("{:04}年{:02}月{:02}日 {}", t.Year(), t.Month(), t.Day(), dow >= 0 && dow < 7 ? kShortWeekdays[dow] : "");
}

std::string DateMarkHelp::HistoryContent(const DayList& list) {
    DayList sorted = list;
    SortByNum(sorted, 0);
    return Joined(sorted,
                  [](const SprotoType::DateEventData& r) { return DateMarkModel::Instance().GetDateMarkByType(r.event_type(), r.chr()); },
                  false);
}

}  // namespace Norvane
