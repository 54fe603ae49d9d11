/*
 * Lists the two fields of a row of enemy decks.
 */
#include "battle/data/DeckCardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(DeckCard, DeckCardTable, id, deckCards)

}  // namespace Norvane
