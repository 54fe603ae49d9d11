#pragma once
// The words of the dating screens for a day: the sentence of one date-event record from its
// DateMark row, the text of one day's records, and the history of past days.
//
//   std::string text = DateMarkHelp::GetDayDesc(chrId, CommonDateEvents::GetDateByDay(chrId, y, m, d));
//   auto history = DateMarkHelp::BuildHistory(chrId);   // one day list per past day, oldest first
//
// A record whose mark row is missing gives an empty sentence (still joined); a type-4 mark whose
// DateEvent row is missing leaves the place empty. Sentences that do not format are used as they
// stand.
#include "dating/CommonDateEvents.h"

#include <string>
#include <vector>

namespace Norvane {

class DateTime;
struct DateEvent;
struct DateMark;

class DateMarkHelp {
public:
    using DayList = CommonDateEvents::DateEventList;
    static constexpr const char* kSeparator = "\r\n";

    // The sentence of one record: {0} year, {1} month, {2} day for types 1-3 and 5-7; type 4 adds
    // {3} the weekday in Chinese, {4} the hour and {5} the place; types 8-10 as they stand.
    static std::string GetDateMarkDesc(const DateMark& dateMark, const DateTime& dateTime, const DateEvent* dateEvent);
    // The mark row of a record as the day text finds it: by id for type 8, by type otherwise.
    static const DateMark* MarkOf(const SprotoType::DateEventData& record, int chrId);
    // The sentence of one record on the server calendar (empty without a mark row).
    static std::string RecordDesc(const SprotoType::DateEventData& record, const DateMark* mark);
    // One day's text: the records by ascending num of their mark row by type, joined with "\r\n".
    static std::string GetDayDesc(int chrId, DayList list);
    // The history: the day lists of the days of the character's records with an id above 0,
    // oldest day first, one per day.
    static std::vector<DayList> BuildHistory(const CommonProxy& proxy, int chrId);
    static std::vector<DayList> BuildHistory(int chrId);
    // A history row: "yyyy年MM月dd日 ddd" of the first record and the sentences of all records by
    // ascending num (every mark row found by type, with the record's character).
    static std::string HistoryDate(const DayList& list);
    static std::string HistoryContent(const DayList& list);
};

}  // namespace Norvane
