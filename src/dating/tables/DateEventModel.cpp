/*
 * Filters the date-event table for the date player, the paid marks and the gallery, scanning all
 * rows on each call. The offering lookups share two tests: Candidate checks character and
 * thresholds, and UnplayedSpecial combines the server's activated list with the dialogue records
 * in EDSProxy. GetEvents sorts the candidates into three pools and draws at most one row from
 * each. Lists are returned as copies of the rows, so callers may keep or change them.
 */
#include "dating/tables/DateEventModel.h"

#include "dating/tables/DateEventExtension.h"

#include "core/services/ProxyManager.h"
#include "core/util/RandomHelper.h"
#include "core/util/StringHelper2.h"
#include "engine/Log.h"
#include "protocol/SprotoType/DateEventActived.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "story/eds/EDSProxy.h"

#include <algorithm>
#include <set>

namespace Norvane {

NORVANE_TABLE_SCHEMA(DateEvent, DateEventTable, id, dialogueid, title, pos, chr, aiPush, messageid, time, desc, dateType,
                     type, choice, sptime, weight, rp, like, gain, rare)

namespace {

constexpr int kSpecialDate = 5;
constexpr int kBonusDate = 3;

// Null entries in the list are skipped, and an empty list activates nothing.
bool Activated(int id, const DateEventModel::ActivedList& list) {
    return std::any_of(list.begin(), list.end(), [id](const auto& a) { return a && a->id() == id; });
}

// The character has a dialogue record of that dialogue (whatever its state).
bool HasDialogueRecord(int chrId, int dialogueId) {
    // Without the proxy no dialogue counts as recorded, so an activated special date then reads as
    // unplayed.
    const EDSProxy* eds = ProxyManager::GetProxy<EDSProxy>();
    if (!eds) return false;
    const auto& records = eds->GetSPDialogByChr(chrId);
    return std::any_of(records.begin(), records.end(), [dialogueId](const auto& r) { return r && r->id() == dialogueId; });
}

// Thresholds are inclusive: a row with rp 50 is open at exactly 50. Rows pushed by a chat never
// pass, whatever the values.
bool Candidate(const DateEvent& row, int chrId, int rp, int like) {
    return !row.aiPush && row.chr == chrId && rp >= row.rp && like >= row.like;
}

// The two ids differ: activation is looked up by the event's id, the record by its dialogueid.
// Events sharing a dialogue are therefore all played once one of them is.
bool UnplayedSpecial(const DateEvent& row, int chrId, const DateEventModel::ActivedList& activeLst) {
    return row.dateType == kSpecialDate && Activated(row.id, activeLst) && !HasDialogueRecord(chrId, row.dialogueid);
}

// The weights stand in the same order as the rows, so the drawn index fits both lists. A negative
// index means nothing was drawn and becomes null.
const DateEvent* DrawByWeight(const std::vector<const DateEvent*>& rows) {
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const DateEvent* r : rows) weights.push_back(r->weight);
    const int at = RandomHelper::GetRandomByWeight(weights);
    return at < 0 ? nullptr : rows[static_cast<std::size_t>(at)];
}

}  // namespace

// For "9;13;20" and 13 the first piece fails and the second matches. An empty text gives one empty
// piece and false.
bool DateEventModel::IsInTime(std::string_view timeStr, int time) {
    std::size_t start = 0;
    while (start <= timeStr.size()) {
        // Without a further ';' find returns npos, which min cuts to the text's size. The next
        // start is then size + 1 and ends the loop.
        const std::size_t end = std::min(timeStr.find(';', start), timeStr.size());
        const std::string_view piece = timeStr.substr(start, end - start);
        if (!piece.empty()) {
            constexpr int kNone = -1;
            const int hour = StringHelper2::ToInt(piece, kNone);
            // A piece "-1" reads as -1 too; no hour of the day is negative, so it never matches.
            if (hour == time && hour != kNone) return true;
        }
        start = end + 1;
    }
    return false;
}

std::vector<DateEvent> DateEventModel::GetDateEvents(int /*chrId*/, int dlgId) const {
    std::vector<DateEvent> out;
    for (const DateEvent& row : Rows())
        if (row.dialogueid == dlgId) out.push_back(row);
    return out;
}

// insert reports true only for a dialogue not seen yet, so rows with dialogues 7, 7, 8 give the
// first 7 and the 8. Rows pushed by a chat are included here, unlike in the lookups by hour.
std::vector<DateEvent> DateEventModel::GetDateVideo(int chrId) const {
    std::vector<DateEvent> out;
    std::set<int> seen;
    for (const DateEvent& row : Rows())
        if (row.chr == chrId && seen.insert(row.dialogueid).second) out.push_back(row);
    return out;
}

std::vector<DateEvent> DateEventModel::GetDatePosByTime(int chrId, int time) const {
    std::vector<DateEvent> out;
    for (const DateEvent& row : Rows())
        if (row.chr == chrId && !row.aiPush && IsInTime(row.time, time)) out.push_back(row);
    return out;
}

// The place name is looked up only for the first row of each pos. The search through the result is
// linear, which keeps the order of appearance without a second container.
std::vector<DatePosInfo> DateEventModel::GetDatePosInfos(const std::vector<DateEvent>& dateEvents) {
    std::vector<DatePosInfo> out;
    for (const DateEvent& row : dateEvents) {
        if (std::any_of(out.begin(), out.end(), [&](const DatePosInfo& p) { return p.posId == row.pos; })) continue;
        out.push_back(DatePosInfo{row.pos, DateEventExtension::GetPosName(row)});
    }
    return out;
}

std::vector<DateEvent> DateEventModel::GetDateEventByPos(int chrId, int time, int pos) const {
    std::vector<DateEvent> out;
    for (const DateEvent& row : Rows())
        if (row.chr == chrId && !row.aiPush && row.pos == pos && IsInTime(row.time, time)) out.push_back(row);
    return out;
}

// Looks at sptime alone: the row's ordinary hours in time are not tested, so a row can match here
// and fail in HasSpecialDateBytime.
bool DateEventModel::HasSpecialDateBySptime(int chrId, int rp, int like, int sptime, const ActivedList& activeLst) const {
    for (const DateEvent& row : Rows())
        if (Candidate(row, chrId, rp, like) && (row.sptime == -1 || row.sptime == sptime) &&
            UnplayedSpecial(row, chrId, activeLst))
            return true;
    return false;
}

bool DateEventModel::HasSpecialDateBytime(int chrId, int rp, int like, int time, const ActivedList& activeLst) const {
    for (const DateEvent& row : Rows())
        if (Candidate(row, chrId, rp, like) && IsInTime(row.time, time) && UnplayedSpecial(row, chrId, activeLst))
            return true;
    return false;
}

bool DateEventModel::HasSpecialDateByPos(int chrId, int rp, int like, int time, int pos,
                                         const ActivedList& activeLst) const {
    for (const DateEvent& row : Rows())
        if (Candidate(row, chrId, rp, like) && IsInTime(row.time, time) && row.pos == pos &&
            UnplayedSpecial(row, chrId, activeLst))
            return true;
    return false;
}

// Base rows need no activation, bonus rows need it, and special rows must also be unplayed. The
// result is ordered base, bonus, special and may be shorter than three.
std::vector<DateEvent> DateEventModel::GetEvents(int chrId, int rp, int like, int time,
                                                 const ActivedList& activeLst) const {
    std::vector<const DateEvent*> candidates;
    for (const DateEvent& row : Rows())
        if (Candidate(row, chrId, rp, like) && IsInTime(row.time, time)) candidates.push_back(&row);
    std::vector<DateEvent> out;
    if (candidates.empty()) {
        // Logged only when no row meets the thresholds and the hour. If candidates exist but each
        // is dropped below, the result is empty without an error.
        Engine::Log::Error("Can not found data {0} {1} {2} {3}", chrId, rp, like, time);
        return out;
    }
    std::vector<const DateEvent*> base, bonus, special;
    for (const DateEvent* row : candidates) {
        // A bonus row that isn't activated falls through to the last test, which rejects it by its
        // dateType. Rows of other types are dropped the same way.
        if (row->dateType == 1 || row->dateType == 2) base.push_back(row);
        else if (row->dateType == kBonusDate && Activated(row->id, activeLst)) bonus.push_back(row);
        else if (UnplayedSpecial(*row, chrId, activeLst)) special.push_back(row);
    }
    if (!base.empty()) {
        Engine::Log::Info("filter base date {0}", base.size());
        // A pool whose draw yields null adds nothing, and the other pools are still drawn.
        if (const DateEvent* pick = DrawByWeight(base)) out.push_back(*pick);
    }
    if (!bonus.empty()) {
        Engine::Log::Info("filter fuli date {0}", bonus.size());
        if (const DateEvent* pick = DrawByWeight(bonus)) out.push_back(*pick);
    }
    if (!special.empty())
        if (const DateEvent* pick = DrawByWeight(special)) out.push_back(*pick);
    return out;
}

}  // namespace Norvane
