#pragma once
// The battle cards: the four side values, the face picture, the rarity and the lines a card
// speaks in battle. A battle card stands for one story card (`articleId`), whose character is the
// card's character.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Cards {
    int id = 0;             // the id of the server's card records, the decks and the enemy decks
    int type = 0;           // kinds 2 to 5 draw their side numbers in the colour of index 4
    int articleId = 0;      // the story card (ArticleAttr row) this card stands for
    int defaultState = 0;
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;
    int picture = 0;        // TexIcon row of the face in the texture group "Cards"
    int rare = 0;           // 0 modern, 1 R, 2 SR, 3 SSR
    std::string sentenceTaunt;        // the enemy's main card when a battle starts
    std::string sentenceTauntFriend;  // a card of the player
    std::string sentenceWin;          // when its side wins; also the card's description
    std::string sentenceLose;         // the enemy's main card when it loses
};
using CardsTable = TableOf<Cards>;
NORVANE_DECLARE_TABLE(Cards);

class CardsModel : public TableModel<CardsModel, Cards> {
public:
    const std::vector<Cards>& GetTable() const { return Rows(); }
    // The first row with that id, or none.
    const Cards* GetCardsById(int id) const { return FindById(id); }
    // The same row, from the id map built once when the table loads.
    const Cards* GetCard(int cid) const { return FindById(cid); }
};

}  // namespace Norvane
