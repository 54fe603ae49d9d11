#pragma once
// What the player layer's dream-fragment badge reads of the dream cards: the cards of a
// character, the player's record of a card and its chapters. Provided by the story modes
// (CommonDreamCard::Install).
#include "core/ports/Ports.h"

#include <optional>
#include <vector>

namespace Norvane {

class DreamCardFacts {
public:
    static constexpr PortInfo port{"DreamCardFacts", "storymodes", PortNeed::Required, {}};
    // A dream card of a character, with its fragment cost already read from its cost text.
    struct Card {
        int id = 0;
        int acquireType = 0;
        int cost = 0;
    };
    struct Record {
        int stage = 0;
        int schedule = 0;
    };
    struct Chapter {
        int sort = 0;
        int cost = 0;
    };
    virtual ~DreamCardFacts() = default;
    // The character's dream cards in table order.
    virtual std::vector<Card> CardsOf(int chr) = 0;
    // The player's record of a card; none before the card is acquired.
    virtual std::optional<Record> RecordOf(int cardId) = 0;
    // The card's chapters in table order.
    virtual std::vector<Chapter> ChaptersOf(int cardId) = 0;
};

}  // namespace Norvane
