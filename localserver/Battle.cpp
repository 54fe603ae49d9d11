// The local server's side of the card battle: the whole state fetched after login and at every
// entry into the feature, deck saves kept in the state, and the outcome reports, task claims and
// purchases of plays answered as accepted; the Cognize and Memory reports are judged passed
// (status 1) and answer the sample rewards.
//
// Data: Battle/state.json (the DeepHypnosisData at the start: cards healed and still infected,
// the decks, tasks, the plays of each mode, the stages), Battle/rewards.json (the ItemData the
// Cognize and Memory reports answer).
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PDHBuyGameNum.h"
#include "protocol/SprotoType/PDHDreamGame.h"
#include "protocol/SprotoType/PDHEXPdGame.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PGetTaskRewards.h"
#include "protocol/SprotoType/PSaveCardGroup.h"

namespace {

struct BattleState {
    std::shared_ptr<SprotoType::DeepHypnosisData> state;
    sproto::RecordList<SprotoType::ItemData> rewards;
};

sproto::List<std::int32_t> CopyOf(const sproto::List<std::int32_t>& ids) {
    return std::make_shared<std::vector<std::int32_t>>(ids ? *ids : std::vector<std::int32_t>{});
}

// Keeps a saved deck: type 1 the character deck of chr, 2 the Cognize deck, 3 the Memory deck.
void SaveDeck(SprotoType::DeepHypnosisData& state, const SprotoType::PSaveCardGroup::request& req) {
    using namespace SprotoType;
    if (req.type() == 1) {
        auto decks = state.lymj_cardgroup() ? state.lymj_cardgroup()
                                            : std::make_shared<std::vector<std::shared_ptr<LYMJEachCardGroup>>>();
        std::shared_ptr<LYMJEachCardGroup> deck;
        for (const auto& d : *decks)
            if (d && d->chr() == req.chr()) deck = d;
        if (!deck) {
            deck = std::make_shared<LYMJEachCardGroup>();
            deck->set_chr(req.chr());
            decks->push_back(deck);
        }
        deck->set_id_list(CopyOf(req.id_list()));
        state.set_lymj_cardgroup(decks);
        return;
    }
    const auto& mode = req.type() == 2 ? state.gold_data() : req.type() == 3 ? state.exp_data() : nullptr;
    if (mode) mode->set_cardgroup(CopyOf(req.id_list()));
}

}  // namespace

NORVANE_SERVER_MODULE(Battle, setup) {
    using namespace SprotoType;
    using Norvane::LocalServerCall;

    BattleState& battle = setup.state().Get<BattleState>();
    battle.state = setup.LoadRecord<DeepHypnosisData>("Battle/state.json");
    battle.rewards = setup.LoadList<ItemData>("Battle/rewards.json");

    setup.Handle<PGetDeepHypnosisData>([](const PGetDeepHypnosisData::request&, LocalServerCall& call) {
        PGetDeepHypnosisData::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<BattleState>().state);
        return rsp;
    });
    setup.Handle<PSaveCardGroup>([](const PSaveCardGroup::request& req, LocalServerCall& call) {
        SaveDeck(*call.state().Get<BattleState>().state, req);
        PSaveCardGroup::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PCardPurification>([](const PCardPurification::request&, LocalServerCall&) {
        PCardPurification::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PGetTaskRewards>([](const PGetTaskRewards::request&, LocalServerCall&) {
        PGetTaskRewards::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PDHGoldGame>([](const PDHGoldGame::request&, LocalServerCall& call) {
        PDHGoldGame::response rsp;
        rsp.set_result(0);
        rsp.set_status(1);
        rsp.set_items(call.state().Get<BattleState>().rewards);
        return rsp;
    });
    setup.Handle<PDHEXPdGame>([](const PDHEXPdGame::request&, LocalServerCall& call) {
        PDHEXPdGame::response rsp;
        rsp.set_result(0);
        rsp.set_status(1);
        rsp.set_items(call.state().Get<BattleState>().rewards);
        return rsp;
    });
    setup.Handle<PDHDreamGame>([](const PDHDreamGame::request&, LocalServerCall&) {
        PDHDreamGame::response rsp;
        rsp.set_result(0);
        return rsp;
    });
    setup.Handle<PDHBuyGameNum>([](const PDHBuyGameNum::request&, LocalServerCall& call) {
        PDHBuyGameNum::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<BattleState>().state);
        return rsp;
    });
}
