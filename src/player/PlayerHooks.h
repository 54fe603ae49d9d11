#pragma once
// What the player layer reads of the features above it: the records and tables behind some
// badge conditions of the common service (alarm rings, encounters, detective cases, dream cards,
// the bag), the article and dialogue records behind the story-card lists, and the guide (whether
// one runs, and the fields of the step a screen's guide hook is handed). Each feature fills
// its entries when it installs; an unset entry answers "none": no row, no record, a count of 0,
// not finished. Kept in a singleton, so every test world starts without them.
#include "core/util/Singleton.h"

#include <any>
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
    struct ClockRing {
        int chr = 0;
        int type = 0;  // 1 to 3
    };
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
    // The fields of a guide step that screens read in their guide hooks.
    struct GuideStep {
        int id = 0;
        std::string actionPath;
        std::string actionUIData;
        std::string actionData;
    };

    // ---- dating ----
    // The ClockRing row of an alarm ring.
    std::function<std::optional<ClockRing>(int ringId)> clockRing;
    // The state of the player's record of an encounter chapter (0 without one).
    std::function<int(int chr, int chapterId)> encounterChapterState;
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
    // ---- guide ----
    // A guide is running (screens hold back pop-ups, swipes and jumps).
    std::function<bool()> isGuiding;
    // The step handed to a screen's guide hook (UIPanel::HandleGuideStart and the others take it
    // as std::any); none when the argument holds no step.
    std::function<std::optional<GuideStep>(const std::any& step)> guideStep;

    // The entries asked safely: an unset or failing entry gives the "none" answer.
    static std::optional<ClockRing> ClockRingOf(int ringId);
    static int EncounterChapterState(int chr, int chapterId);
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
    static bool IsGuiding();
    static std::optional<GuideStep> GuideStepOf(const std::any& step);

private:
    PlayerHooks() = default;
};

}  // namespace Norvane
