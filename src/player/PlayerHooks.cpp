/*
 * Answers questions about other features by calling the function objects stored in the PlayerHooks
 * singleton. The static methods share Ask, which turns an unset entry or a thrown std::exception
 * into the fallback passed by the caller, so a question needs no check beforehand.
 */
#include "player/PlayerHooks.h"

#include "engine/Log.h"
#include "ui/widgets/CommonInfoView.h"

#include <exception>

namespace Norvane {
namespace {

// R is taken from both the fallback and the return type, so callers spell out typed empty values
// such as std::vector<std::string>(). The name in `what` serves only the log line.
template <class R, class F, class... A>
R Ask(const char* what, const F& hook, R fallback, A&&... args) {
    if (!hook) return fallback;
    try {
        return hook(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        // The failure is logged here and control then falls through to the fallback below.
        Engine::Log::Error("PlayerHooks: {} failed: {}", what, e.what());
    }
    return fallback;
}

PlayerHooks& H() { return PlayerHooks::Instance(); }

}  // namespace

std::vector<std::string> PlayerHooks::DetectiveSubthemes(int themeType) {
    return Ask("detectiveSubthemes", H().detectiveSubthemes, std::vector<std::string>(), themeType);
}
// The fallback is -1 and not 0, since 0 could be a real state.
int PlayerHooks::DetectiveThemeState(int themeId) {
    return Ask("detectiveThemeState", H().detectiveThemeState, -1, themeId);
}
bool PlayerHooks::IsDetectiveFinish(int themeId) {
    return Ask("isDetectiveFinish", H().isDetectiveFinish, false, themeId);
}
std::vector<PlayerHooks::DreamCard> PlayerHooks::DreamCards(int chr) {
    return Ask("dreamCards", H().dreamCards, std::vector<DreamCard>(), chr);
}
std::optional<PlayerHooks::DreamCardRecord> PlayerHooks::DreamCardRecordOf(int cardId) {
    return Ask("dreamCardRecord", H().dreamCardRecord, std::optional<DreamCardRecord>(), cardId);
}
std::vector<PlayerHooks::DreamChapter> PlayerHooks::DreamChapters(int cardId) {
    return Ask("dreamChapters", H().dreamChapters, std::vector<DreamChapter>(), cardId);
}
int PlayerHooks::ItemCount(int itemId) { return Ask("itemCount", H().itemCount, 0, itemId); }
std::optional<PlayerHooks::ArticleRecord> PlayerHooks::ArticleRecordOf(int articleId) {
    return Ask("articleRecord", H().articleRecord, std::optional<ArticleRecord>(), articleId);
}
int PlayerHooks::LastReadingId(int chr) { return Ask("lastReadingId", H().lastReadingId, -1, chr); }
std::optional<std::pair<std::int64_t, int>> PlayerHooks::DialogueRecord(int dialogId) {
    return Ask("dialogueRecord", H().dialogueRecord, std::optional<std::pair<std::int64_t, int>>(), dialogId);
}

bool PlayerHooks::IsGuiding() {
    // This entry lives with the top bar's hooks, not in the singleton. It is copied first, so the
    // call runs on the copy even if the entry is replaced meanwhile.
    const auto query = CommonInfoView::GetHooks().isGuiding;
    return Ask("isGuiding", query, false);
}

}  // namespace Norvane
