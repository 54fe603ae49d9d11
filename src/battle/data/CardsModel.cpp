/*
 * Lists the fields that make up a row of the battle card table.
 */
#include "battle/data/CardsModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Cards, CardsTable, id, type, articleId, defaultState, up, down, left, right, picture, rare,
                     sentenceTaunt, sentenceTauntFriend, sentenceWin, sentenceLose)

}  // namespace Norvane
