#pragma once
// The deck sizes of the card battle: one row per character deck (found by `chr`) and one per
// shared deck of a mode (found by `type`), whose slots open as the player heals cards.
#include "sproto/Types.h"
#include "ui/resources/TableModel.h"

namespace SprotoType {
class DHCardData;
}

namespace Norvane {

struct Deck {
    int id = 0;
    int type = 0;         // the mode of a shared deck row (Cognize or Memory)
    int chr = 0;          // the character of a character deck row
    int defaultDeck = 0;  // slots open without condition; a character deck's size
    std::string cardsNeeded;  // per slot of a shared deck, the healed cards it needs, ';'-separated
    std::string defaultCards;
};
using DeckTable = TableOf<Deck>;
NORVANE_DECLARE_TABLE(Deck);

class DeckModel : public TableModel<DeckModel, Deck> {
public:
    const std::vector<Deck>& GetTable() const { return Rows(); }
    const Deck* GetDeckById(int id) const { return FindById(id); }
    // The size of the character's deck; 0 (logged) without a row for the character.
    int GetUnLockCount(int chrId) const;
    // The open slots of the shared deck of a mode for the player's cards (a card counts when it
    // is healed and some stage names it), and in nextNeed the healed cards the next slot needs
    // (the row's defaultDeck once every slot is open). Without a row: 0 and nextNeed 0 (logged).
    // A threshold list too short to hold an entry at defaultDeck opens defaultDeck slots (logged).
    int GetUnLockCount(int type, const sproto::RecordList<SprotoType::DHCardData>& cardsId, int& nextNeed) const;
    // The slots of the shared deck of a mode: the ';'-separated parts of cardsNeeded, empty parts
    // counted; 0 (logged) without a row.
    int GetTotalCount(int type) const;

private:
    const Deck* FirstOfType(int type) const;
};

}  // namespace Norvane
