#pragma once
// The player's story cards on the local server: one list of ArticleData records, which the
// articles module fills from its sample data (Articles/articles.json) and keeps for the player,
// and which every module that changes a card (a reading, a finish, a level-up, a star, a claimed
// achievement) changes in place, so that the login fetch answers what the last change left.
//
//   auto card = call.state().Get<StoryCards>().Find(req.id());   // null: not a card of the player
//
// A reward of a card (its card item of the client's Item table, type 1 subtype 1 whose effect_1
// names the card, or the card's own id as an event shop names it) makes the card the player's:
// PayItems (PaidItems.h) unlocks it with Unlock instead of putting it into the bag.
#include "protocol/SprotoType/ArticleData.h"
#include "sproto/Types.h"

#include <map>
#include <memory>

namespace Norvane {

struct StoryCards {
    sproto::RecordList<SprotoType::ArticleData> cards = std::make_shared<std::vector<std::shared_ptr<SprotoType::ArticleData>>>();
    std::map<int, int> cardOfItem;   // a reward item (or a card id) -> the card it gives
    std::map<int, int> characterOf;  // card -> its character

    // The record of the card, or null.
    std::shared_ptr<SprotoType::ArticleData> Find(int id) const {
        if (cards)
            for (const auto& card : *cards)
                if (card && card->id() == id) return card;
        return nullptr;
    }

    // The card a reward item gives (0: the item is no card).
    int CardOf(int itemId) const {
        const auto it = cardOfItem.find(itemId);
        return it == cardOfItem.end() ? 0 : it->second;
    }

    // Whether the player owns the card the item gives.
    bool Owns(int itemId) const {
        const auto card = Find(CardOf(itemId));
        return card && card->state() != -1;
    }

    // Makes the card the item gives the player's (a record of it, state 0, not yet read); the
    // record, or null when the item is no card or the player owns it already.
    std::shared_ptr<SprotoType::ArticleData> Unlock(int itemId) {
        const int id = CardOf(itemId);
        if (id == 0 || Owns(itemId)) return nullptr;
        auto card = Find(id);
        if (!card) {
            card = std::make_shared<SprotoType::ArticleData>();
            card->set_id(id);
            const auto chr = characterOf.find(id);
            card->set_chr_id(chr == characterOf.end() ? 0 : chr->second);
            cards->push_back(card);
        }
        card->set_state(0);
        return card;
    }
};

}  // namespace Norvane
