// The local server's side of the story cards: the card records fetched after login, opening a
// reading (the reading fields of the card's record), the branch, scan and leave reports, and the
// finish report, which marks the card completed, pushes its record back and pays the sample
// rewards (the first time) with no standing-picture dialogue to follow; every finished reading
// counts for the goal board (a card of its character read, a deep dive).
//
// Card 3201 carries a reading with the scan bonus; a test that sets the player's
// reading_article_id to it has the main screen offer to resume it.
//
// Data: Articles/articles.json (ArticleData), Articles/rewards.json (the ItemData every finish
// answers).
#include "localserver/GoalCounts.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataDesc.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PExitReadArticle.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PGetArticles.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PReadArticleBranch.h"
#include "protocol/SprotoType/PReadArticleScan.h"
#include "protocol/SprotoType/PUpdateArticlesData.h"

namespace {

// The error answered for a card the player does not have (the error table's "unknown error").
constexpr int kNoSuchCard = 1;

struct ArticlesState {
    sproto::RecordList<SprotoType::ArticleData> cards;
    sproto::RecordList<SprotoType::ItemData> rewards;
};

std::shared_ptr<SprotoType::ArticleData> FindCard(const ArticlesState& state, int id) {
    if (!state.cards) return nullptr;
    for (const auto& r : *state.cards)
        if (r && r->id() == id) return r;
    return nullptr;
}

sproto::List<std::int32_t> OrEmpty(const sproto::List<std::int32_t>& list) {
    return list ? list : std::make_shared<std::vector<std::int32_t>>();
}

}  // namespace

NORVANE_SERVER_MODULE(Articles, setup) {
    using namespace SprotoType;
    using Norvane::LocalServerCall;

    ArticlesState& articles = setup.state().Get<ArticlesState>();
    articles.cards = setup.LoadList<ArticleData>("Articles/articles.json");
    articles.rewards = setup.LoadList<ItemData>("Articles/rewards.json");
    setup.Keep<ArticlesState>([](Norvane::KeptFields& kept, ArticlesState& s) { kept("cards", s.cards); });

    setup.Handle<PGetArticles>([](const PGetArticles::request&, LocalServerCall& call) {
        PGetArticles::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<ArticlesState>().cards);
        return rsp;
    });
    // Opening a reading answers what the card's record holds of the reading in progress.
    setup.Handle<PReadArticle>([](const PReadArticle::request& req, LocalServerCall& call) {
        PReadArticle::response rsp;
        auto card = FindCard(call.state().Get<ArticlesState>(), req.id());
        if (!card || card->state() == -1) {
            rsp.set_result(kNoSuchCard);
            return rsp;
        }
        card->set_using_scan_buff(req.use_scan_buff());
        auto desc = std::make_shared<ArticleDataDesc>();
        desc->set_id(card->id());
        desc->set_events(OrEmpty(card->reading_events()));
        desc->set_reading_blocks(OrEmpty(card->reading_blocks()));
        desc->set_reading_events(OrEmpty(card->reading_events()));
        desc->set_reading_scan_count(card->reading_scan_count());
        desc->set_using_scan_buff(card->using_scan_buff());
        rsp.set_result(0);
        rsp.set_data(desc);
        return rsp;
    });
    setup.Handle<PReadArticleBranch>([](const PReadArticleBranch::request&, LocalServerCall&) {
        PReadArticleBranch::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PReadArticleScan>([](const PReadArticleScan::request&, LocalServerCall&) {
        PReadArticleScan::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PExitReadArticle>([](const PExitReadArticle::request&, LocalServerCall&) {
        PExitReadArticle::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    // A finished reading: the card is completed (state 1, progress 100, the reading cleared) and
    // pushed back; the answer is the sample rewards and no dialogue (sp_id 0).
    setup.Handle<PFinishArticle>([](const PFinishArticle::request& req, LocalServerCall& call) {
        ArticlesState& state = call.state().Get<ArticlesState>();
        PFinishArticle::response rsp;
        auto card = req.data() ? FindCard(state, req.data()->id()) : nullptr;
        if (!card || card->state() == -1) {
            rsp.set_result(kNoSuchCard);
            return rsp;
        }
        const bool first = card->state() != 1;
        card->set_state(1);
        card->set_progress(100);
        card->set_ending_doc_id(req.data()->ending_doc_id());
        card->set_reading_blocks(std::make_shared<std::vector<std::int32_t>>());
        card->set_reading_events(std::make_shared<std::vector<std::int32_t>>());
        card->set_reading_scan_count(0);
        PUpdateArticlesData::request push;
        push.set_data(std::make_shared<std::vector<std::shared_ptr<ArticleData>>>(1, card));
        call.Push<PUpdateArticlesData>(push);
        rsp.set_result(0);
        if (first) rsp.set_data(Norvane::PayItems(call, state.rewards));
        rsp.set_sp_id(0);
        Norvane::CountGoal(call, Norvane::GoalKind::ReadCard, card->chr_id());
        Norvane::CountGoal(call, Norvane::GoalKind::DeepDive, 0);
        return rsp;
    });
}
