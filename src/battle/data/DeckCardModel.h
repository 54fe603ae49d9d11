#pragma once
// The fixed enemy decks of the healing stages.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct DeckCard {
    int id = 0;
    std::string deckCards;  // battle card ids in deck order, ';'-separated
};
using DeckCardTable = TableOf<DeckCard>;
NORVANE_DECLARE_TABLE(DeckCard);

class DeckCardModel : public TableModel<DeckCardModel, DeckCard> {
public:
    const std::vector<DeckCard>& GetTable() const { return Rows(); }
    const DeckCard* GetDeckCardById(int id) const { return FindById(id); }
};

}  // namespace Norvane
