// The local server's side of the story cards: the card records fetched after login (StoryCards.h,
// the one list every card change goes to), opening a reading, the branch, scan and leave reports
// of a reading in progress, and the finish report.
//
// Opening a card costs the energy of its ArticleAttr row (needHp; needHp2 to read it again once it
// is complete), charged by the ledger and refused "体力不足" when the player holds less; going on
// with the reading in progress and looking back on a card collected to the full cost nothing, as
// the chapter page lets both in without a look at the energy. It makes the card the player's
// reading (reading_article_id, pushed) and answers what the card's record holds of its reading;
// with the scan buff asked for and a buff held
// (had_scan_buff, from the garden's cola or the coffee house) the reading takes it: the buff is
// used up (pushed) and the record's using_scan_buff turns 1. A branch taken adds its block to the
// reading's blocks, a scan adds the events it found to the reading's events and counts one scan;
// leaving keeps all of it ("阅读进度会被保留"), so the reading goes on where it stopped, also after
// a restart; only a reading of a card that cannot be read in this content (no row, no article, no
// block 0), which an old save may hold, is let go when the client leaves it. The finish adds the
// reading's events found in the text, its blocks and its ending to what the card has collected
// (events, blocks, endings: the result page's counts, against the card's event_count, block_count
// and ending_count, which the card's article of the client's content holds,
// Data/Article/<character>/<article>.json), marks the card completed
// (state 1) with its progress the share of those counts collected (100 once all are, or for a
// card without its article), clears the reading and the player's reading_article_id, pushes both
// (the card ahead of the reply) and pays the sample rewards the first time, with no
// standing-picture dialogue to follow. Every finished reading counts for the goal board (a card of
// its character read, a deep dive) and is told to the modules that follow readings
// (ReadingReports.h: the detective words a story reveals).
//
// A reward of a card the player does not own makes it the player's (StoryCards.h): the cards a
// reward can give are those of the client's ArticleAttr table, by their ids, and the card items
// of its Item table (type 1, subtype 1: the card effect_1).
//
// The testers' request 3017 unlocks a card of the ArticleAttr table by its id the same way
// (pushed); a card the player owns stays as it is.
//
// Card 3201 carries a reading with the scan bonus; a test that sets the player's
// reading_article_id to it has the main screen offer to resume it.
//
// Data: Articles/articles.json (ArticleData), Articles/rewards.json (the ItemData the first
// finish of a card answers).
//
// The rules are named in ArticlesRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/ArticlesRules.h"

#include "localserver/ClientTables.h"
#include "localserver/Deeds.h"
#include "localserver/LocalServerState.h"
#include "localserver/LoginLists.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/ReadingReports.h"
#include "localserver/ServerModule.h"
#include "localserver/StoryCards.h"

#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataDesc.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/PUpdateArticlesData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Norvane::ArticlesRules {
namespace {

using namespace SprotoType;

void ReadShapes(LocalServerSetup& setup, ArticlesState& state) {
    for (const ArticleAttr& row : LoadClientTable<ArticleAttr>(setup)) {
        const std::string text =
            setup.LoadClientContent("Data/Article/" + std::to_string(row.chr) + "/" + std::to_string(row.articleID) + ".json");
        if (text.empty()) continue;  // a card without its article in this content
        const nlohmann::json article = nlohmann::json::parse(text, nullptr, false);
        if (!article.is_object()) {
            setup.Fail("the article of card " + std::to_string(row.id) + " is not a JSON object");
            continue;
        }
        ArticleShape shape;
        shape.blocks = static_cast<int>(article.value("BlockNodes", nlohmann::json::array()).size());
        shape.endings = static_cast<int>(article.value("EndingNodes", nlohmann::json::array()).size());
        for (const auto& event : article.value("Events", nlohmann::json::array()))
            if (event.is_object() && event.value("EventType", -1) == 0) shape.findable.insert(event.value("ID", 0));
        for (const auto& block : article.value("BlockNodes", nlohmann::json::array()))
            if (block.is_object() && block.value("ID", -1) == 0) shape.opens = true;
        state.shapes[row.id] = std::move(shape);
    }
}

// The card's counts of what can be collected, as its article holds them.
void Shape(const ArticlesState& state, SprotoType::ArticleData& card) {
    const auto shape = state.shapes.find(card.id());
    if (shape == state.shapes.end()) return;
    card.set_block_count(shape->second.blocks);
    card.set_ending_count(shape->second.endings);
    card.set_event_count(static_cast<int>(shape->second.findable.size()));
}

int CountOf(const sproto::List<std::int32_t>& list) { return list ? static_cast<int>(list->size()) : 0; }

// How much of the card is collected, 0 to 100: its endings, blocks and events against the counts
// its article holds (100 for a card without its article, once finished).
int CollectedShare(const SprotoType::ArticleData& card) {
    const int total = card.ending_count() + card.block_count() + card.event_count();
    if (total <= 0) return 100;
    const int got = std::min(CountOf(card.endings()), card.ending_count()) + std::min(CountOf(card.blocks()), card.block_count()) +
                    std::min(CountOf(card.events()), card.event_count());
    return 100 * got / total;
}

// The energy opening a reading of the card costs: nothing to go on with the reading in progress
// or to look back on a card collected to the full (the chapter page lets both in without a look
// at the energy); otherwise the row's needHp, or needHp2 once the card is complete.
int EnergyCost(const ArticlesState& state, const SprotoType::ArticleData& card, const SprotoType::PlayerData& player) {
    if (player.reading_article_id() == card.id() || card.progress() >= 100) return 0;
    const auto cost = state.costs.find(card.id());
    if (cost == state.costs.end()) return 0;
    return card.state() > 0 ? cost->second.again : cost->second.first;
}

// The events of the list a reading finds in the text (all of them for a card without its article).
sproto::List<std::int32_t> Findable(const ArticlesState& state, int card, const sproto::List<std::int32_t>& events) {
    const auto shape = state.shapes.find(card);
    if (shape == state.shapes.end() || !events) return events;
    auto found = std::make_shared<std::vector<std::int32_t>>();
    for (std::int32_t id : *events)
        if (shape->second.findable.count(id)) found->push_back(id);
    return found;
}

sproto::List<std::int32_t> OrEmpty(const sproto::List<std::int32_t>& list) {
    return list ? list : std::make_shared<std::vector<std::int32_t>>();
}

// `ids` added to `list` where it does not hold them yet, in their order; the new list.
sproto::List<std::int32_t> Joined(const sproto::List<std::int32_t>& list, const sproto::List<std::int32_t>& ids) {
    auto joined = std::make_shared<std::vector<std::int32_t>>(list ? *list : std::vector<std::int32_t>{});
    if (ids)
        for (std::int32_t id : *ids)
            if (std::find(joined->begin(), joined->end(), id) == joined->end()) joined->push_back(id);
    return joined;
}

sproto::List<std::int32_t> One(std::int32_t id) { return std::make_shared<std::vector<std::int32_t>>(1, id); }

// The card has an article a reading can start (a row, its article, block 0).
bool Readable(const ArticlesState& state, int card) {
    const auto shape = state.shapes.find(card);
    return shape != state.shapes.end() && shape->second.opens;
}

// The player's reading, when it is of the card, ends: reading_article_id 0, pushed.
void EndReadingOf(LocalServerCall& call, int card) {
    PlayerData& player = *call.state().player;
    if (player.reading_article_id() != card) return;
    player.set_reading_article_id(0);
    auto changed = std::make_shared<PlayerData>();
    changed->set_reading_article_id(0);
    PushPlayerChange(call, changed);
}

// A card of the player's (owned), or null with the call refused.
std::shared_ptr<SprotoType::ArticleData> OwnedCard(LocalServerCall& call, int id) {
    auto card = call.state().Get<StoryCards>().Find(id);
    if (!card || card->state() == -1) {
        call.Fail(kNoSuchCard, "no such card");
        return nullptr;
    }
    return card;
}


// The sample data and the client's tables the rules read: the cards a reward can give (each
// card by its id, and the card items of the Item table), what a reading costs and holds.
void Load(LocalServerSetup& setup, StoryCards& cards, ArticlesState& articles) {
    cards.cards = setup.LoadList<ArticleData>("Articles/articles.json");
    for (const ArticleAttr& row : LoadClientTable<ArticleAttr>(setup)) {
        cards.cardOfItem[row.id] = row.id;
        cards.characterOf[row.id] = row.chr;
        articles.costs[row.id] = {row.needHp, row.needHp2};
    }
    for (const Item& row : LoadClientTable<Item>(setup))
        if (row.type == 1 && row.subtype == 1 && cards.characterOf.count(row.effect_1)) cards.cardOfItem[row.id] = row.effect_1;
    articles.rewards = setup.LoadList<ItemData>("Articles/rewards.json");
    ReadShapes(setup, articles);
}

}  // namespace

PGetArticles::response GetCards(const PGetArticles::request&, LocalServerCall& call) {
    PGetArticles::response rsp;
    const auto& cards = call.state().Get<StoryCards>().cards;
    for (const auto& card : *cards)
        if (card) Shape(call.state().Get<ArticlesState>(), *card);
    rsp.set_result(0);
    LoginLists::DataInParts<PUpdateArticlesData>(call, rsp, cards);
    return rsp;
}

PReadArticle::response OpenReading(const PReadArticle::request& req, LocalServerCall& call) {
    PReadArticle::response rsp;
    auto card = OwnedCard(call, req.id());
    if (!card) return rsp;
    PlayerData& player = *call.state().player;
    const int cost = EnergyCost(call.state().Get<ArticlesState>(), *card, player);
    if (!ChargeBalance(call, BalanceKind::Energy, cost)) return rsp;
    auto changed = std::make_shared<PlayerData>();
    bool buff = req.use_scan_buff() == 1 && card->using_scan_buff() == 1;
    if (req.use_scan_buff() == 1 && !buff && player.had_scan_buff() > 0) {
        player.set_had_scan_buff(0);
        changed->set_had_scan_buff(0);
        buff = true;
    }
    card->set_using_scan_buff(buff ? 1 : 0);
    player.set_reading_article_id(card->id());
    changed->set_reading_article_id(card->id());
    PushPlayerChange(call, changed);
    auto desc = std::make_shared<ArticleDataDesc>();
    desc->set_id(card->id());
    desc->set_events(Joined(card->events(), card->reading_events()));
    desc->set_reading_blocks(OrEmpty(card->reading_blocks()));
    desc->set_reading_events(OrEmpty(card->reading_events()));
    desc->set_reading_scan_count(card->reading_scan_count());
    desc->set_using_scan_buff(card->using_scan_buff());
    rsp.set_result(0);
    rsp.set_data(desc);
    return rsp;
}

PReadArticleBranch::response TakeBranch(const PReadArticleBranch::request& req, LocalServerCall& call) {
    PReadArticleBranch::response rsp;
    auto card = OwnedCard(call, req.id());
    if (!card) return rsp;
    card->set_reading_blocks(Joined(card->reading_blocks(), One(req.block())));
    rsp.set_result(0);
    return rsp;
}

PReadArticleScan::response Scan(const PReadArticleScan::request& req, LocalServerCall& call) {
    PReadArticleScan::response rsp;
    auto card = OwnedCard(call, req.id());
    if (!card) return rsp;
    card->set_reading_events(Joined(card->reading_events(), req.events()));
    card->set_reading_scan_count(card->reading_scan_count() + 1);
    rsp.set_result(0);
    return rsp;
}

PTestUnlockArticle::response TestUnlockCard(const PTestUnlockArticle::request& req, LocalServerCall& call) {
    PTestUnlockArticle::response rsp;
    StoryCards& cards = call.state().Get<StoryCards>();
    const int id = static_cast<int>(req.article_id());
    if (!cards.characterOf.contains(id)) {
        call.Fail(kNoSuchCard, "no such card");
        return rsp;
    }
    if (auto card = cards.Unlock(id)) {
        Shape(call.state().Get<ArticlesState>(), *card);
        PUpdateArticlesData::request push;
        push.set_data(std::make_shared<std::vector<std::shared_ptr<ArticleData>>>(1, card));
        call.Push<PUpdateArticlesData>(push);
    }
    rsp.set_result(0);
    return rsp;
}

// The card's reading and the player's reading_article_id stay, unless the card cannot be read:
// nothing could go on with that reading, and the main screen would offer it after every login.
// The card's record keeps what the reading holds (a scan buff taken stays with the card).
PExitReadArticle::response LeaveReading(const PExitReadArticle::request&, LocalServerCall& call) {
    PExitReadArticle::response rsp;
    const int reading = call.state().player->reading_article_id();
    if (reading > 0 && !Readable(call.state().Get<ArticlesState>(), reading)) EndReadingOf(call, reading);
    rsp.set_result(0);
    return rsp;
}

PFinishArticle::response FinishReading(const PFinishArticle::request& req, LocalServerCall& call) {
    PFinishArticle::response rsp;
    auto card = req.data() ? OwnedCard(call, req.data()->id()) : nullptr;
    if (!card) {
        if (call.result() == 0) call.Fail(kNoSuchCard, "no such card");
        return rsp;
    }
    const ArticleDataReq& finished = *req.data();
    const ArticlesState& articles = call.state().Get<ArticlesState>();
    Shape(articles, *card);
    const bool first = card->state() != 1;
    card->set_state(1);
    card->set_ending_doc_id(finished.ending_doc_id());
    card->set_events(Findable(articles, card->id(), Joined(Joined(card->events(), card->reading_events()), finished.events())));
    card->set_blocks(Joined(Joined(card->blocks(), card->reading_blocks()), finished.blocks()));
    if (finished.ending_id() > 0) card->set_endings(Joined(card->endings(), One(finished.ending_id())));
    card->set_progress(CollectedShare(*card));
    card->set_reading_blocks(std::make_shared<std::vector<std::int32_t>>());
    card->set_reading_events(std::make_shared<std::vector<std::int32_t>>());
    card->set_reading_scan_count(0);
    card->set_using_scan_buff(0);
    // Ahead of the reply: the result page it opens shows what the card has collected.
    PUpdateArticlesData::request push;
    push.set_data(std::make_shared<std::vector<std::shared_ptr<ArticleData>>>(1, card));
    call.PushBeforeReply<PUpdateArticlesData>(push);
    EndReadingOf(call, card->id());
    rsp.set_result(0);
    if (first) rsp.set_data(PayItems(call, articles.rewards));
    rsp.set_sp_id(0);
    ReportDeed(call, Deed::CardRead, card->chr_id());
    call.state().Get<ReadingReports>().finished.Report(call, card->id());
    return rsp;
}

}  // namespace Norvane::ArticlesRules

NORVANE_SERVER_MODULE(Articles, setup) {
    using namespace SprotoType;
    using namespace Norvane::ArticlesRules;
    using Norvane::StoryCards;
    Load(setup, setup.state().Get<StoryCards>(), setup.state().Get<ArticlesState>());
    setup.Keep<StoryCards>([](Norvane::KeptFields& kept, StoryCards& s) { kept("cards", s.cards); });

    setup.Handle<PGetArticles>(&GetCards);
    setup.Handle<PReadArticle>(&OpenReading);
    setup.Handle<PReadArticleBranch>(&TakeBranch);
    setup.Handle<PReadArticleScan>(&Scan);
    setup.Handle<PTestUnlockArticle>(&TestUnlockCard);
    setup.Handle<PExitReadArticle>(&LeaveReading);
    setup.Handle<PFinishArticle>(&FinishReading);
}
