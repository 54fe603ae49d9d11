#pragma once
// The date events: every bookable date of every character, its place, hours, thresholds and
// dialogue, "Data/Table/DateEventTable". The lookups of the date player (places and events at an
// hour), the paid-mark tests (an activated special date not yet played), the weighted pick and
// the gallery's one row per dialogue.
#include "dating/tables/DatePosInfo.h"
#include "ui/resources/TableModel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SprotoType {
class DateEventActived;
}

namespace Norvane {

struct DateEvent {
    int id = 0;  // booked on the server; the activated lists name it
    int dialogueid = 0;
    std::string title;
    int pos = 0;  // main-map place
    int chr = 0;
    bool aiPush = false;  // proposed by a pushed chat: never offered by the date player
    int messageid = 0;
    std::string time;  // hours of the day, ';'-separated
    std::string desc;
    int dateType = 0;  // 1, 2 base; 3 bonus; 5 special
    int type = 0;
    std::string choice;  // the option text that offers the event
    int sptime = 0;      // -1: any special time
    int weight = 0;
    int rp = 0;    // lowest relationship value
    int like = 0;  // lowest love value
    std::string gain;
    int rare = 0;
};
using DateEventTable = TableOf<DateEvent>;
NORVANE_DECLARE_TABLE(DateEvent);

class DateEventModel : public TableModel<DateEventModel, DateEvent> {
public:
    using ActivedList = std::vector<std::shared_ptr<SprotoType::DateEventActived>>;

    const DateEvent* GetDateEventById(int id) const { return FindById(id); }
    // Every row of the dialogue, in table order (the character does not narrow it).
    std::vector<DateEvent> GetDateEvents(int chrId, int dlgId) const;
    // The character's rows, the first of each dialogue only.
    std::vector<DateEvent> GetDateVideo(int chrId) const;
    // The character's rows (not pushed by a chat) at that hour; no threshold applies.
    std::vector<DateEvent> GetDatePosByTime(int chrId, int time) const;
    // One place per distinct pos, in the order of first appearance.
    static std::vector<DatePosInfo> GetDatePosInfos(const std::vector<DateEvent>& dateEvents);
    // The character's rows at that hour and place; no threshold applies.
    std::vector<DateEvent> GetDateEventByPos(int chrId, int time, int pos) const;

    // The paid marks: a candidate (thresholds met, the time condition) that is a special date,
    // activated, and whose dialogue has no record of the character.
    bool HasSpecialDateBySptime(int chrId, int rp, int like, int sptime, const ActivedList& activeLst) const;
    bool HasSpecialDateBytime(int chrId, int rp, int like, int time, const ActivedList& activeLst) const;
    bool HasSpecialDateByPos(int chrId, int rp, int like, int time, int pos, const ActivedList& activeLst) const;
    // Up to three rows drawn by weight: a base, an activated bonus and an activated unplayed
    // special date; none (logged) when no row is a candidate.
    std::vector<DateEvent> GetEvents(int chrId, int rp, int like, int time, const ActivedList& activeLst) const;

    // `time` is one of the hours of the text (pieces that do not read are skipped).
    static bool IsInTime(std::string_view timeStr, int time);
};

}  // namespace Norvane
