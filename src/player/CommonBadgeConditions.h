#pragma once
// The badge conditions that the shared CommonProxy answers (its GetRedPoint): the main screen's
// character arrows and pages, the alarm rings, garden and room items, the timed lottery, the
// detective cases, the encounters and the dream-card fragments. They combine the server red
// points with the player's records; the records of features above the player layer come through
// the ports DatingFacts, DetectiveFacts, DreamCardFacts and ItemFacts.
//
// The character of a condition is the mainChrId of a MainRedPointData context or a boxed
// character id; 0 otherwise. The conditions of the main screen's context answer false for any
// other context.
#include "core/services/BadgeQuestion.h"

namespace Norvane {

class CommonProxy;

class CommonBadgeConditions {
public:
    // The arrow badges ask these rows of every other character.
    static constexpr int CharacterBadgeRows[4] = {10002, 10003, 10004, 10005};
    // The detective case rows asked with a list of sub-theme ids.
    static constexpr int CaseRows[4] = {290001, 290002, 290003, 290004};

    // Provides CommonProxy's badge answer (the port CommonBadges).
    static void Install();
    static bool GetRedPoint(CommonProxy& proxy, const BadgeQuestion& question);
    // The character a question's context names.
    static int CharacterOf(const BadgeQuestion& question);
    // Whether a character's dream-card fragments reach a card or its next chapter.
    static bool DreamFragmentsReady(int chr);
};

}  // namespace Norvane
