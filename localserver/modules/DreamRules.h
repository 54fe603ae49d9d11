#pragma once
// The dream cards' rules (localserver/modules/Dream.cpp): obtaining a card and unlocking its chapters for
// the character's fragments (and a chapter's energy); its state and one named function per
// request, so that a test reaches each rule by name.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DreamCardData.h"
#include "protocol/SprotoType/PActivationCard.h"
#include "protocol/SprotoType/PActivationChapter.h"
#include "protocol/SprotoType/PFavoriteCardData.h"
#include "protocol/SprotoType/PGetDreamCardData.h"

#include <map>
#include <vector>

namespace Norvane::DreamRules {

// The error answered for a card or chapter the player cannot act on ("unknown error").
constexpr int kRefused = 1;

// A chapter of a card (its DreamChapter row): its place in the card, its fragments, its dialogue.
struct Chapter {
    int id = 0, sort = 0, cost = 0, spd = 0;
};
// A card (its DreamCard row): its character, its fragments (-1: not obtained here), its chapters.
struct Card {
    int chr = 0;
    int cost = -1;
    std::vector<Chapter> chapters;
};

struct DreamState {
    sproto::RecordList<SprotoType::DreamCardData> records;
    std::map<int, int> fragments;  // character -> item
    std::map<int, Card> cards;
    int chapterEnergy = 0;  // what unlocking a chapter costs
};

SprotoType::PGetDreamCardData::response GetCards(const SprotoType::PGetDreamCardData::request& req, LocalServerCall& call);
// A card of acquireType 1 not yet obtained, for its fragments.
SprotoType::PActivationCard::response ObtainCard(const SprotoType::PActivationCard::request& req, LocalServerCall& call);
// The card's next chapter, for its fragments and the chapter energy (both checked before either
// is taken); the last one completes the card.
SprotoType::PActivationChapter::response UnlockChapter(const SprotoType::PActivationChapter::request& req, LocalServerCall& call);
// Only a complete card can be the favourite; any card can stop being it.
SprotoType::PFavoriteCardData::response MarkFavourite(const SprotoType::PFavoriteCardData::request& req, LocalServerCall& call);

}  // namespace Norvane::DreamRules
