// The room tables' schemas and their lookups that go beyond an id.
#include "core/time/TimeManager.h"
#include "core/util/RandomHelper.h"
#include "core/util/StringHelper.h"
#include "engine/Log.h"
#include "rooms/RoomGoodsModel.h"
#include "rooms/RoomProcessModel.h"
#include "rooms/RoomProcessResModel.h"
#include "rooms/SentenceDocModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(RoomGoods, RoomGoodsTable, id, type, character, firstProcess, coolDown, reward, icon, isCp,
                     stateCond, jumpTo, randomRange)
NORVANE_TABLE_SCHEMA(RoomProcess, RoomProcessTable, id, resType, prob, resGroup)
NORVANE_TABLE_SCHEMA(RoomProcessRes, RoomProcessResTable, id, group, type, value, nextId_1, nextId_2, needRP, minLv,
                     maxLv, needCPState, needCP)
NORVANE_TABLE_SCHEMA(SentenceDoc, SentenceDocTable, id, chr, type, subType, sentence, needRpMin, needCpState,
                     needLikeMin, needLikeMax, needTime)

bool RoomProcessResModel::CoupleConditionHolds(int needCPState, int needCP, int cp_state, int cp) {
    // -1 lets the row pass for any cp_state, including values other than 0 and 1, and needCP is
    // not looked at.
    if (needCPState == -1) return true;
    if (needCPState == 0) return cp_state == 0;
    // Reached by 1 and by other values of needCPState, but only 1 can pass. With needCP 50, cp 49
    // fails and cp 50 passes.
    return cp_state == 1 && needCPState == 1 && needCP <= cp;
}

const RoomProcessRes* RoomProcessResModel::GetRoomProcessResByGroupId(int groupId, int rp, int cardlevel, int cp_state,
                                                                      int cp) const {
    // Holds pointers to the table's own rows, so the row returned is not the caller's to free.
    std::vector<const RoomProcessRes*> kept;
    for (const RoomProcessRes& row : Rows()) {
        if (row.group != groupId || row.needRP > rp) continue;
        // Both ends count: minLv 10 and maxLv 20 keep level 20 and drop level 21.
        if (cardlevel < row.minLv || cardlevel > row.maxLv) continue;
        if (!CoupleConditionHolds(row.needCPState, row.needCP, cp_state, cp)) continue;
        kept.push_back(&row);
    }
    return RandomHelper::GetRandom(kept);  // none when nothing is kept
}

std::vector<std::string> SentenceDocModel::GetSentence(int chrId, int type, int timeId, int favLv, int rp, int cp_rp,
                                                       int cp_state) const {
    // Read once, so all rows are judged against the same hour and minute.
    const DateTime now = TimeManager::CurrentDateTime();
    const int hours = now.Hour();
    const int minutes = now.Minute();
    std::vector<const SentenceDoc*> kept;
    for (const SentenceDoc& row : Rows()) {
        if (row.chr != chrId || row.type != type || row.needRpMin > rp) continue;
        // Type 1 is bound to the couple state and the time of day; needLikeMin and needLikeMax
        // count only when needCpState is 1. Other types skip both checks and match on subType and
        // the like range instead.
        if (type == 1) {
            const bool couple = row.needCpState == -1 || (row.needCpState == 0 && cp_state == 0) ||
                                (row.needCpState == 1 && cp_state == 1 && row.needLikeMin <= cp_rp &&
                                 cp_rp <= row.needLikeMax);
            if (!couple || row.needTime.empty()) continue;
            if (!StringHelper::IsInTimeFrame(hours, minutes, row.needTime)) continue;
        } else {
            if (row.subType != favLv || cp_rp < row.needLikeMin || cp_rp > row.needLikeMax) continue;
        }
        kept.push_back(&row);
    }
    // The caller gets one empty line rather than an empty list. timeId is used only in this log
    // entry, not in the choice.
    if (kept.empty()) {
        Engine::Log::Error("unsuitable {0} {1} {2} {3} {4} {5} {6}", chrId, type, timeId, favLv, rp, cp_rp, cp_state);
        return {std::string()};
    }
    const SentenceDoc* picked = RandomHelper::GetRandom(kept);
    std::vector<std::string> lines;
    std::string::size_type from = 0;
    // Each '#' ends a piece, and the last piece is whatever follows the final one. "a#b" gives "a"
    // and "b"; text without '#' comes back whole as the single line.
    for (;;) {
        const auto at = picked->sentence.find('#', from);
        lines.push_back(picked->sentence.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return lines;
}

}  // namespace Norvane
