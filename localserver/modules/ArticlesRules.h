#pragma once
// The articles module's rules (localserver/modules/Articles.cpp): the story cards' readings, from the
// opening of a reading to its finish; its state and one named function per request, so that a
// test reaches each rule by name. The cards themselves are the shared StoryCards.h.
#include "localserver/ItemEntries.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PExitReadArticle.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PGetArticles.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PReadArticleBranch.h"
#include "protocol/SprotoType/PReadArticleScan.h"
#include "protocol/SprotoType/PTestUnlockArticle.h"

#include <map>
#include <set>

namespace Norvane::ArticlesRules {

// The error answered for a card the player does not have (the error table's "unknown error").
constexpr int kNoSuchCard = 1;

// What the article a card reads holds (Data/Article/<character>/<article>.json): its blocks, its
// endings and the events a reading finds in its text (EventType 0; a choice is another type), and
// whether it has the block 0 a reading starts at (the client reads no article without it).
struct ArticleShape {
    int blocks = 0;
    int endings = 0;
    std::set<int> findable;
    bool opens = false;
};

// The energy a reading of a card costs (its ArticleAttr row): needHp, and needHp2 to read it again
// once it is complete.
struct ReadingCost {
    int first = 0;
    int again = 0;
};

struct ArticlesState {
    ItemList rewards;
    std::map<int, ArticleShape> shapes;  // by card
    std::map<int, ReadingCost> costs;    // by card
};

SprotoType::PGetArticles::response GetCards(const SprotoType::PGetArticles::request& req, LocalServerCall& call);
// Opens a reading of an owned card for the energy it costs ("体力不足" when short), taking the
// scan buff when asked and held; answers what the card's record holds of the reading.
SprotoType::PReadArticle::response OpenReading(const SprotoType::PReadArticle::request& req, LocalServerCall& call);
SprotoType::PReadArticleBranch::response TakeBranch(const SprotoType::PReadArticleBranch::request& req, LocalServerCall& call);
SprotoType::PReadArticleScan::response Scan(const SprotoType::PReadArticleScan::request& req, LocalServerCall& call);
// Leaving keeps the reading where it stopped; a reading of a card that cannot be read (no row,
// no article, no block 0: a save from before the client refused such cards) is let go instead.
SprotoType::PExitReadArticle::response LeaveReading(const SprotoType::PExitReadArticle::request& req, LocalServerCall& call);
// The finish: what the reading collected joins the card's, the card completes, the first finish
// pays the sample rewards, and the modules that follow readings hear of it (ReadingReports.h).
SprotoType::PFinishArticle::response FinishReading(const SprotoType::PFinishArticle::request& req, LocalServerCall& call);
// The testers' unlock of a card of the ArticleAttr table.
SprotoType::PTestUnlockArticle::response TestUnlockCard(const SprotoType::PTestUnlockArticle::request& req, LocalServerCall& call);

}  // namespace Norvane::ArticlesRules
