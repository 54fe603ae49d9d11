#pragma once
// The story cards of every character. The lists by character and kind depend on the player's
// article records, which the player feature provides through the port ArticleProgress.
#include "core/ports/Ports.h"
#include "ui/resources/TableModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace Norvane {

enum class ArticleType : int { NONE = 0, NOW = 1, ANCIENT = 2, PEOPLE = 3, MAX = 4 };

struct ArticleAttr {
    int id = 0;
    int chr = 0;
    int type = 0;
    int articleID = 0;
    int timeId = 0;
    int timeTag = 0;
    std::string timeString;
    std::string roleName;
    std::string cardName;
    int cardPic = 0;
    std::string desc;
    std::string cardDesc;
    int rare = 0;
    int chp = 0;
    int lastID = 0;
    int nextID = 0;
    std::string achieveReward;
    int needTaskLevel = 0;
    int needTheme = 0;
    int needRP = 0;
    int needHp = 0;
    int needHp2 = 0;
    int comsume = 0;
    int rewardCom = 0;
    int rewardFirst = 0;
    std::string includeDS;
    int dialogueID = 0;
    bool isNowVersion = false;
    int ancestor = 0;
    int skipId = 0;
};
using ArticleAttrTable = TableOf<ArticleAttr>;
NORVANE_DECLARE_TABLE(ArticleAttr);

struct AchievementInfo {
    int achievementId = 0;
    int state = 0;
};

// A dialogue included in a card, with the dialogue service's record of it.
struct DialogueInfo {
    int dialogId = 0;
    std::int64_t uuid = 0;
    int state = 0;
};

// A player's progress record of one story card (the shape the article reader keeps).
struct ArticleInfo {
    int id = 0;
    int articleId = 0;
    int exp = 0;
    int star = 0;
    bool unlock = false;
    std::string endingStr;
    bool newEnding = false;
    std::vector<DialogueInfo> dialoguesState;
    std::vector<AchievementInfo> achievementStates;
};

// What the card lists read of the player's progress. Provided by the player feature.
class ArticleProgress {
public:
    static constexpr PortInfo port{"ArticleProgress", "player", PortNeed::Required, {}};
    struct Record {
        int state = 0;
        std::string dt;  // date and time of the record
    };
    virtual ~ArticleProgress() = default;
    virtual std::optional<Record> GetArticleRecord(int articleId) const = 0;
    virtual int GetLevel() const = 0;
    virtual int GetRP(int chr) const = 0;
    virtual bool IsDetectiveFinish(int theme) const = 0;
    // The preference "LAST_READING_ID_PREFIX_" + character id (-1 when unset).
    virtual int GetLastReadingId(int chr) const = 0;
    // The dialogue service's record number and state of a dialogue, when it holds one.
    virtual std::optional<std::pair<std::int64_t, int>> GetDialogueRecord(int dialogId) const = 0;
};

class ArticleAttrModel : public TableModel<ArticleAttrModel, ArticleAttr> {
public:
    ArticleAttrModel();

    const ArticleAttr* GetArticleAttrById(int id) const { return FindById(id); }
    // Through the card index (a repeated id keeps the last row); logs "not find {id}" when missing.
    const ArticleAttr* GetArticleById(int id) const;
    const std::vector<ArticleAttr>& GetArticleAttrs() const { return Rows(); }
    std::vector<const ArticleAttr*> GetPeopleArticleAttrs() const;
    // The character's current-version cards of a kind that the player holds (state not -1):
    // PEOPLE latest record first, other kinds by chapter.
    std::vector<const ArticleAttr*> GetArticleAttrsByCharAndType(int charEnum, ArticleType articleType) const;
    // The card to continue with, or none.
    const ArticleAttr* GetLastArticleAttrByCharAndType(int charEnum, ArticleType articleType) const;
    // timeId to the current-version cards of that character and kind, keys in order of first
    // appearance, each list in table order.
    std::vector<std::pair<int, std::vector<const ArticleAttr*>>> GetArticleAttrGroup(int charEnum,
                                                                                     ArticleType articleType) const;
    // The rows of an ancestor in table order, or none when it has none.
    const std::vector<const ArticleAttr*>* GetArticleAttrByAncestorId(int ancestorId) const;
    std::vector<DialogueInfo> GetArticleAttrsByArticleId(int articleId) const;
    static std::vector<DialogueInfo> Convert2DialogueInfo(std::string_view includeDS);
    // "第" + the chapter in Chinese numerals + "章"; "None" as the numeral outside 1 to 99.
    static std::string GetArticleChapterName(int cpt);
    std::vector<const ArticleAttr*> GetTimeTagList(int, int) const { return {}; }
    std::vector<const ArticleAttr*> GetArticleAttrsByTimeTag(int, int, int) const { return {}; }

    // Sample progress records, keyed by card id, for every row with an id above 0 (the first row
    // of a repeated id): experience 2880, one or two stars, random unlock and new-ending flags, the
    // ending text "测试", a random state 0 to 2 for each non-zero dialogue id of `includeDS` and
    // for each non-zero achievement id of `achieveReward`. Draws go through Engine::Random.
    std::map<int, ArticleInfo> ConvertToInfo() const;

    static const char* const ChapterCH[11];

private:
    std::unordered_map<int, std::size_t> dictArticle;
    std::unordered_map<int, std::vector<const ArticleAttr*>> ancestorTable;
};

}  // namespace Norvane
