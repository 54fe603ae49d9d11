/*
 * Answers badge questions by row id for the shared CommonProxy. Install registers an adapter on
 * the CommonBadges port, and its calls end in GetRedPoint, which sends each id to a server red
 * point check, a comparison on the context or one of the helpers. The arrow and theme helpers go
 * back through RedPointSystem to ask other rows, with a context they build themselves. Feature
 * ports are fetched at the time of each question, and an absent one leaves the conditions that
 * rest on it unlit.
 */
#include "player/CommonBadgeConditions.h"

#include "core/services/CommonBadges.h"
#include "core/services/CommonProxy.h"
#include "core/services/MainRedPointData.h"
#include "core/services/ProxyManager.h"
#include "player/DatingFacts.h"
#include "player/DetectiveFacts.h"
#include "player/DreamCardFacts.h"
#include "player/ItemFacts.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModel.h"
#include "player/RedPointModuleType.h"
#include "player/RedPointSystem.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ItemModel.h"
#include "tables/TableText.h"

#include <algorithm>
#include <vector>

namespace Norvane {
namespace {

using M = RedPointModuleType;

// Some other character on that side of the main one whose own badges are lit.
bool OtherCharacterLit(const MainRedPointData& context, bool below) {
    // With mainChrId 2, below looks at character 1 and the other side at 3 and 4. Characters whose
    // state is under 1 are passed over, so they cannot light an arrow.
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    if (!player) return false;
    const std::vector<int> rows(std::begin(CommonBadgeConditions::CharacterBadgeRows),
                                std::end(CommonBadgeConditions::CharacterBadgeRows));
    for (int i = 1; i <= 4; ++i) {
        if (below ? i >= context.mainChrId : i <= context.mainChrId) continue;
        if (player->GetCharacterInfoById(i)->state() < 1) continue;
        // A fresh context naming character i makes the child rows answer for that character
        // instead of the main one.
        MainRedPointData other;
        other.mainChrId = i;
        if (RedPointSystem::GetActive(RedPointModel::Instance().GetChild(rows), other)) return true;
    }
    return false;
}

bool LotteryBadge(const CommonProxy& proxy) {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // A negative lottery state in the player's data switches the badge off before any red point is
    // read.
    if (!player || !player->playerInfo || player->playerInfo->card_lottery_state() < 0) return false;
    const auto& lottery = proxy._CardLotteryData;
    // Red point 0 counts only while the lottery data has state 0. Red point 1 counts even without
    // lottery data, and state 3 lights the badge with no red point at all.
    if (lottery && lottery->state() == 0 && ServerRedPoints::CheckRedPoint(proxy, M::Lottery, 0)) return true;
    if (ServerRedPoints::CheckRedPoint(proxy, M::Lottery, 1)) return true;
    return lottery && lottery->state() == 3;
}

// Lit when one unlocked ring belongs to this character, has the asked type and carries its own
// server red point under M::Clock. A ring without a row is passed over.
bool RingBadge(const CommonProxy& proxy, int chr, int type) {
    if (!proxy.unlockRings) return false;
    for (int ring : *proxy.unlockRings) {
        auto* dating = Ports::Get<DatingFacts>();
        auto row = dating ? dating->ClockRingOf(ring) : std::nullopt;
        if (row && row->chr == chr && row->type == type && ServerRedPoints::CheckRedPoint(proxy, M::Clock, ring))
            return true;
    }
    return false;
}

// The state of the player's record of a detective case (-1 without one).
int CaseState(int themeId) {
    auto* cases = Ports::Get<DetectiveFacts>();
    // The -1 also covers an absent provider; callers compare with 2, so it reads as unlit.
    return cases ? cases->ThemeState(themeId) : -1;
}

bool CaseBadge(const CommonProxy& proxy, const std::vector<int>& subthemes, std::size_t at) {
    // The position comes from the row id, so a theme with two cases leaves rows 290003 and 290004
    // unlit instead of reading past the list.
    if (at >= subthemes.size()) return false;
    const int s = subthemes[at];
    return ServerRedPoints::CheckRedPoint(proxy, M::Detective, s) || CaseState(s) == 2;
}

bool ThemeBadge(std::size_t at) {
    auto* cases = Ports::Get<DetectiveFacts>();
    const std::vector<std::string> themes = cases ? cases->Subthemes(1) : std::vector<std::string>{};
    if (at >= themes.size()) return false;
    const std::vector<int> subthemes = TableText::IdList(themes[at], ';');
    const std::vector<int> rows(std::begin(CommonBadgeConditions::CaseRows), std::end(CommonBadgeConditions::CaseRows));
    // The case rows answer for the first four sub-themes only, by red point or state 2. The check
    // after this one runs over the whole list, so a fifth sub-theme can still light the theme
    // through state 2.
    if (RedPointSystem::GetActive(RedPointModel::Instance().GetChild(rows), subthemes)) return true;
    return std::any_of(subthemes.begin(), subthemes.end(),
                       [](int s) { return CaseState(s) == 2; });
}

}  // namespace

void CommonBadgeConditions::Install() {
    struct Answer final : CommonBadges {
        bool Lit(CommonProxy& proxy, const BadgeQuestion& question) override { return GetRedPoint(proxy, question); }
    };
    Ports::Provide<CommonBadges>("player", std::make_shared<Answer>());
}

int CommonBadgeConditions::CharacterOf(const BadgeQuestion& question) {
    // A main-screen context wins over a character id given alongside it.
    if (question.context) return question.context->mainChrId;
    return question.chr.value_or(0);
}

// An id without a case answers false, so a new row stays dark until it is added to the switch.
bool CommonBadgeConditions::GetRedPoint(CommonProxy& proxy, const BadgeQuestion& question) {
    const int id = question.id;
    // Null when the question has no main-screen context; the arrow and page rows test it first and
    // then answer false.
    const MainRedPointData* context = question.context ? &*question.context : nullptr;
    switch (id) {
        case 10007: return ServerRedPoints::CheckRedPoint(proxy, M::Clock, 0);
        case 10009: return context && OtherCharacterLit(*context, true);
        case 10010: return context && OtherCharacterLit(*context, false);
        // Each page row is lit while a page other than its own is showing: on page 1, rows 10015
        // and 10017 are lit and 10016 is not.
        case 10015: return context && context->page != 0;
        case 10016: return context && context->page != 1;
        case 10017: return context && context->page != 2;
        case 10032: return LotteryBadge(proxy);
        case 50007: return ServerRedPoints::CheckRedPoint(proxy, M::Garden, 0);
        case 50012: return ServerRedPoints::CheckRedPoint(proxy, M::RoomItems, 802);
        case 221001:
        case 221002:
        // The offset from 221000 is the ring type, 1 to 3.
        case 221003: return RingBadge(proxy, CharacterOf(question), id - 221000);
        case 270002:
        case 270003:
        case 270004:
        // Rows count themes from 0, so 270004 asks for the third theme.
        case 270005: return ThemeBadge(static_cast<std::size_t>(id - 270002));
        case 290001:
        case 290002:
        case 290003:
        case 290004: {
            return question.ids && CaseBadge(proxy, *question.ids, static_cast<std::size_t>(id - 290001));
        }
        case 330001:
        case 330002:
        case 330003:
        case 330004: {
            const int chr = CharacterOf(question);
            auto* dating = Ports::Get<DatingFacts>();
            // Chapter ids join character and row number: character 2 with row 330003 asks for
            // chapter 2 * 100 + 3 = 203, lit at state 1.
            return dating && dating->EncounterChapterState(chr, chr * 100 + (id - 330000)) == 1;
        }
        case 340001: return DreamFragmentsReady(CharacterOf(question));
        default: return false;
    }
}

// Stops at the first card that qualifies. A character without a fragment item, or a missing
// dream-card provider, answers false.
bool CommonBadgeConditions::DreamFragmentsReady(int chr) {
    const Item* fragment = ItemModel::Instance().GetFragmentItem(chr);
    if (!fragment) return false;
    auto* bag = Ports::Get<ItemFacts>();
    auto* dreams = Ports::Get<DreamCardFacts>();
    if (!dreams) return false;
    // Without a bag provider the count is 0, so a card with a positive cost stays unlit.
    const int held = bag ? bag->Count(fragment->id) : 0;
    for (const DreamCardFacts::Card& card : dreams->CardsOf(chr)) {
        const auto record = dreams->RecordOf(card.id);
        if (!record || record->stage == 0) {
            // A card not yet started needs acquireType 1 as well as enough fragments; holding
            // exactly the cost is enough.
            if (card.cost <= held && card.acquireType == 1) return true;
        } else if (record->stage == 1) {
            std::vector<DreamCardFacts::Chapter> chapters = dreams->ChaptersOf(card.id);
            std::stable_sort(chapters.begin(), chapters.end(),
                             [](const auto& a, const auto& b) { return a.sort < b.sort; });
            int need = 0;
            // The next chapter is the one whose sort is one past the record's schedule: at
            // schedule 2, the cost of the chapter with sort 3 is compared with the fragments held.
            for (const auto& chapter : chapters)
                if (chapter.sort == record->schedule + 1) {
                    need = chapter.cost;
                    break;
                }
            if (need <= held) return true;
        }
    }
    return false;
}

}  // namespace Norvane
