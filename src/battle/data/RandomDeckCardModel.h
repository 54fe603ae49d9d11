#pragma once
// The random enemy decks of the stages of modes 2 to 4. Rows are keyed by (id, type): one deck id
// may have a row per kind, and the kind decides how randomCards reads.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct RandomDeckCard {
    int id = 0;
    int type = 0;  // 2: a pool of ids joined by '&'; 3 and 4: ';'-separated slots of '&' alternatives
    std::string randomCards;
};
using RandomDeckCardTable = TableOf<RandomDeckCard>;
NORVANE_DECLARE_TABLE(RandomDeckCard);

class RandomDeckCardModel : public TableModel<RandomDeckCardModel, RandomDeckCard> {
public:
    const std::vector<RandomDeckCard>& GetTable() const { return Rows(); }
    const RandomDeckCard* GetRandomDeckCardById(int id) const { return FindById(id); }
    // A new enemy deck drawn from the row (deckId, type), every pick uniform over its choices:
    //   kind 2     count distinct picks from the pool (as many as it holds, logged when fewer);
    //   kinds 3, 4 one pick per slot, in slot order (count is not used; a slot with no id is
    //              skipped, logged);
    //   any other  nothing.
    // Nothing (logged) when no row has that id and kind.
    std::vector<int> GetRandomCards(int deckId, int type, int count) const;
};

}  // namespace Norvane
