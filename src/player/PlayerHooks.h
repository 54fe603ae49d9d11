#pragma once
// What the player layer reads of the features above it: the records and tables behind some
// badge conditions of the common service (detective cases, dream cards, the bag; the alarm rings
// and encounters are the port DatingFacts) and the article and dialogue records behind the story-card lists. Each feature fills
// its entries when it installs; an unset entry answers "none": no row, no record, a count of 0,
// not finished. Kept in a singleton, so every test world starts without them.
#include "core/util/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Norvane {

class PlayerHooks : public Singleton<PlayerHooks> {
    NORVANE_SINGLETON(PlayerHooks);

public:
    // A dream card of a character, with its fragment cost already read from its cost text.
    struct DreamCard {
        int id = 0;
        int acquireType = 0;
        int cost = 0;
    };
    struct DreamCardRecord {
        int stage = 0;
        int schedule = 0;
    };
    struct DreamChapter {
        int sort = 0;
        int cost = 0;
    };
    struct ArticleRecord {
        int state = 0;
        std::string dt;
    };

    // ---- story modes ----
    // The `subtheme` texts of the detective themes of a theme type, in table order.
    std::function<std::vector<std::string>(int themeType)> detectiveSubthemes;
    // The state of the player's record of a detective case (-1 without one).
    std::function<int(int themeId)> detectiveThemeState;
    std::function<bool(int themeId)> isDetectiveFinish;
    // The character's dream cards in table order, a card's record and its chapters.
    std::function<std::vector<DreamCard>(int chr)> dreamCards;
    std::function<std::optional<DreamCardRecord>(int cardId)> dreamCardRecord;
    std::function<std::vector<DreamChapter>(int cardId)> dreamChapters;
    // ---- items ----
    // The total count of an item over the bag.
    std::function<int(int itemId)> itemCount;
    // ---- articles and dialogues ----
    std::function<std::optional<ArticleRecord>(int articleId)> articleRecord;
    // The story card last read of a character (-1 none).
    std::function<int(int chr)> lastReadingId;
    // The dialogue service's record number and state of a dialogue.
    std::function<std::optional<std::pair<std::int64_t, int>>(int dialogId)> dialogueRecord;

    // The entries asked safely: an unset or failing entry gives the "none" answer.
    static std::vector<std::string> DetectiveSubthemes(int themeType);
    static int DetectiveThemeState(int themeId);
    static bool IsDetectiveFinish(int themeId);
    static std::vector<DreamCard> DreamCards(int chr);
    static std::optional<DreamCardRecord> DreamCardRecordOf(int cardId);
    static std::vector<DreamChapter> DreamChapters(int cardId);
    static int ItemCount(int itemId);
    static std::optional<ArticleRecord> ArticleRecordOf(int articleId);
    static int LastReadingId(int chr);
    static std::optional<std::pair<std::int64_t, int>> DialogueRecord(int dialogId);
    // Whether a guide runs: the guide's answer as installed for the top bars (false without one).
    static bool IsGuiding();

private:
    PlayerHooks() = default;
};

}  // namespace Norvane
