/*
 * Answers queries about story cards by reading the table's rows and, where the answer depends on
 * the player, joining them with records from the ArticleProgress port. The constructor builds the
 * indexes that the lookups by id and by ancestor rely on. The list of held cards is filtered and
 * sorted first, and the choice of the card to continue with then walks that list. Card pointers
 * handed out refer to the model's own rows, so they hold only while those rows stay in place.
 */
#include "tables/ArticleAttrModel.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "tables/TableText.h"

#include <algorithm>
#include <array>

namespace Norvane {

NORVANE_TABLE_SCHEMA(ArticleAttr, ArticleAttrTable, id, chr, type, articleID, timeId, timeTag, timeString, roleName,
                     cardName, cardPic, desc, cardDesc, rare, chp, lastID, nextID, achieveReward, needTaskLevel,
                     needTheme, needRP, needHp, needHp2, comsume, rewardCom, rewardFirst, includeDS, dialogueID,
                     isNowVersion, ancestor, skipId)

const char* const ArticleAttrModel::ChapterCH[11] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

namespace {

// The player's progress; while none is provided the player holds no records.
const ArticleProgress* Progress() { return Ports::Get<ArticleProgress>(); }

// A record's date and time as comparable numbers (year, month, day, hour, minute, second);
// none when the text holds no date.
std::optional<std::array<long, 6>> ParseDateTime(std::string_view text) {
    // Any character that is not a digit separates numbers, so "7-3-2 9:05" gives {7, 3, 2, 9, 5,
    // 0}. Parts the text lacks stay 0.
    std::array<long, 6> parts{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size() && n < parts.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        long v = 0;
        int digits = 0;
        // Nine digits at most keep the value within a 32-bit long. A longer run is split:
        // 1234567890 becomes 123456789 and then 0.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 9) {
            v = v * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        parts[n++] = v;
    }
    if (n < 3) return std::nullopt;
    return parts;
}

}  // namespace

ArticleAttrModel::ArticleAttrModel() {
    // A repeated id overwrites its entry in dictArticle, while ancestorTable collects every row.
    // The stored addresses require that the rows do not move afterwards.
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        dictArticle[Rows()[i].id] = i;
        ancestorTable[Rows()[i].ancestor].push_back(&Rows()[i]);
    }
}

const ArticleAttr* ArticleAttrModel::GetArticleById(int id) const {
    auto it = dictArticle.find(id);
    if (it == dictArticle.end()) {
        Engine::Log::Error("not find {}", id);
        return nullptr;
    }
    return &Rows()[it->second];
}

// Filters by type alone; version and player records play no part here.
std::vector<const ArticleAttr*> ArticleAttrModel::GetPeopleArticleAttrs() const {
    std::vector<const ArticleAttr*> out;
    for (const ArticleAttr& a : Rows())
        if (a.type == static_cast<int>(ArticleType::PEOPLE)) out.push_back(&a);
    return out;
}

std::vector<const ArticleAttr*> ArticleAttrModel::GetArticleAttrsByCharAndType(int charEnum,
                                                                               ArticleType articleType) const {
    std::vector<const ArticleAttr*> out;
    const auto& progress = Progress();
    if (!progress) return out;
    std::unordered_map<int, ArticleProgress::Record> records;
    for (const ArticleAttr& a : Rows()) {
        if (a.chr != charEnum || a.type != static_cast<int>(articleType) || !a.isNowVersion) continue;
        auto record = progress->GetArticleRecord(a.id);
        // State -1 counts as not held, the same as having no record.
        if (!record || record->state == -1) continue;
        // Keeps a copy of the record so that the sort can read its date without asking the port at
        // each comparison.
        records[a.id] = *record;
        out.push_back(&a);
    }
    if (articleType == ArticleType::PEOPLE) {
        std::stable_sort(out.begin(), out.end(), [&](const ArticleAttr* x, const ArticleAttr* y) {
            auto dx = ParseDateTime(records[x->id].dt);
            auto dy = ParseDateTime(records[y->id].dt);
            if (!dx || !dy) return false;
            // Arrays compare from the first number on, so {7, 3, 2, 9, 5, 0} comes before {7, 3,
            // 2, 8, 59, 0}.
            return *dx > *dy;  // latest first
        });
    } else {
        // A stable sort keeps cards of the same chapter in table order.
        std::stable_sort(out.begin(), out.end(),
                         [](const ArticleAttr* x, const ArticleAttr* y) { return x->chp < y->chp; });
    }
    return out;
}

const ArticleAttr* ArticleAttrModel::GetLastArticleAttrByCharAndType(int charEnum, ArticleType articleType) const {
    std::vector<const ArticleAttr*> list = GetArticleAttrsByCharAndType(charEnum, articleType);
    if (list.empty()) return nullptr;
    const auto& progress = Progress();  // set, or the list would be empty
    auto stateOf = [&](const ArticleAttr* a) {
        auto r = progress->GetArticleRecord(a->id);
        return r ? r->state : -1;
    };
    // The list is latest first, so the newest card in state 0 wins, then the last one read, then
    // the newest of all.
    if (articleType == ArticleType::PEOPLE) {
        for (const ArticleAttr* a : list)
            if (stateOf(a) == 0) return a;
        // An unset preference is -1 and is skipped; an id whose row is missing or of another type
        // falls through to the newest card.
        int last = progress->GetLastReadingId(charEnum);
        if (last > 0)
            if (const ArticleAttr* a = GetArticleAttrById(last); a && a->type == static_cast<int>(ArticleType::PEOPLE))
                return a;
        return list.front();
    }
    // A lone card is returned without checking its level, RP or theme conditions.
    if (list.size() == 1) return list.front();
    // Walks the chapters in order, remembering the last card with a state other than 0; the first
    // card in state 0 ends the walk. With states 1, 1, 0 and a third card needing level 8, a level
    // 5 player gets the second card and a level 8 player the third, if its other conditions hold.
    const ArticleAttr* passed = nullptr;
    for (const ArticleAttr* a : list) {
        if (stateOf(a) != 0) {
            passed = a;
            continue;
        }
        bool blocked = progress->GetLevel() < a->needTaskLevel || progress->GetRP(charEnum) < a->needRP ||
                       (a->needTheme > 0 && !progress->IsDetectiveFinish(a->needTheme));
        // When the very first card is blocked, passed is still null, so the result can be null
        // although the list is not empty.
        return blocked ? passed : a;
    }
    return passed;
}

std::vector<std::pair<int, std::vector<const ArticleAttr*>>> ArticleAttrModel::GetArticleAttrGroup(
    int charEnum, ArticleType articleType) const {
    std::vector<std::pair<int, std::vector<const ArticleAttr*>>> out;
    for (const ArticleAttr& a : Rows()) {
        if (a.chr != charEnum || a.type != static_cast<int>(articleType) || !a.isNowVersion) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& g) { return g.first == a.timeId; });
        // Inserting may move the vector's storage, so the iterator is taken from insert before it
        // is used.
        if (it == out.end()) it = out.insert(out.end(), {a.timeId, {}});
        it->second.push_back(&a);
    }
    return out;
}

const std::vector<const ArticleAttr*>* ArticleAttrModel::GetArticleAttrByAncestorId(int ancestorId) const {
    auto it = ancestorTable.find(ancestorId);
    // Points into the index itself, so the caller must not keep it beyond the model.
    return it == ancestorTable.end() ? nullptr : &it->second;
}

std::vector<DialogueInfo> ArticleAttrModel::GetArticleAttrsByArticleId(int articleId) const {
    const ArticleAttr* a = GetArticleAttrById(articleId);
    return a ? Convert2DialogueInfo(a->includeDS) : std::vector<DialogueInfo>{};
}

std::vector<DialogueInfo> ArticleAttrModel::Convert2DialogueInfo(std::string_view includeDS) {
    std::vector<DialogueInfo> out;
    const auto& progress = Progress();
    for (int id : TableText::IdList(includeDS)) {
        // Without a record the dialogue id also serves as the uuid and the state is 0; a record
        // replaces both.
        DialogueInfo info{id, id, 0};
        if (progress)
            if (auto record = progress->GetDialogueRecord(id)) {
                info.uuid = record->first;
                info.state = record->second;
            }
        out.push_back(info);
    }
    return out;
}

std::string ArticleAttrModel::GetArticleChapterName(int cpt) {
    std::string numeral;
    if (cpt >= 1 && cpt <= 10) {
        numeral = ChapterCH[cpt];
    } else if (cpt >= 11 && cpt <= 19) {
        // The tens digit is left out from 11 to 19, so 14 gives "十四", while 42 below gives "四十二".
        numeral = std::string("十") + ChapterCH[cpt - 10];
    } else if (cpt >= 20 && cpt <= 99) {
        numeral = std::string(ChapterCH[cpt / 10]) + "十" + ChapterCH[cpt % 10];
    } else {
        numeral = "None";
    }
    return "第" + numeral + "章";
}

std::map<int, ArticleInfo> ArticleAttrModel::ConvertToInfo() const {
    std::map<int, ArticleInfo> out;
    for (const ArticleAttr& a : Rows()) {
        // Skipped before any draw, so such rows do not shift the random sequence of the rows after
        // them.
        if (a.id <= 0 || out.count(a.id)) continue;
        ArticleInfo info;
        info.id = a.id;
        info.articleId = a.articleID;
        info.exp = 2880;
        info.star = Engine::Random::Range(1, 3);
        // Range leaves out its upper bound, so this draws 0 or 1.
        info.unlock = Engine::Random::Range(0, 2) == 1;
        info.endingStr = "测试";
        info.newEnding = Engine::Random::Range(0, 2) == 1;
        for (int dialogId : TableText::IdList(a.includeDS)) {
            if (dialogId == 0) continue;
            DialogueInfo d;
            d.dialogId = dialogId;
            d.state = Engine::Random::Range(0, 3);
            info.dialoguesState.push_back(d);
        }
        // "achievement&reward" pairs: the achievement id is the first number of each pair.
        for (std::string_view pair : TableText::Split(a.achieveReward, ';')) {
            // "501&3;0&2" yields only 501, since 0 is dropped. In a pair without '&', find returns
            // npos and the whole text is parsed.
            auto achievementId = TableText::ParseInt(pair.substr(0, pair.find('&')));
            if (!achievementId || *achievementId == 0) continue;
            info.achievementStates.push_back({*achievementId, Engine::Random::Range(0, 3)});
        }
        out.emplace(a.id, std::move(info));
    }
    return out;
}

}  // namespace Norvane
