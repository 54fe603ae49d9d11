// The local server's side of card progression: the level-up with one item (3004), the star
// upgrade (3005), claiming an achievement reward (3006) and the one-key level-up (3008). Each is
// answered with result 0; the items spent go out as a bag push and the card's new record (level,
// experience, stars, reward states) as a story-card push, as the real server does.
//
// Data: Cards/rules.json (the experience of the level items, each rarity's level experience and
// star steps, the rarity of the people cards) and Cards/bag.json (level and star items added to
// the bag). The card records start from the story cards' sample records (Articles/articles.json).
#include "localserver/ItemEntries.h"
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PCardLevelUp.h"
#include "protocol/SprotoType/PCardLevelUpOne.h"
#include "protocol/SprotoType/PCardUpgrade.h"
#include "protocol/SprotoType/PGetCardReward.h"
#include "protocol/SprotoType/PUpdateArticlesData.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using SprotoType::ArticleData;
using SprotoType::ItemData;
using SprotoType::ItemDataOp;
using Ops = std::shared_ptr<std::vector<std::shared_ptr<ItemDataOp>>>;

// The error answered for a card the player does not have (the error table's "unknown error").
constexpr int kNoSuchCard = 1;

// The price of one star: gold plus item id -> count. Both may be left out of the rules, which
// makes that part free.
struct StarStep {
    int gold = 0;
    std::map<int, int> items;
};

// The rules, filled once by LoadRules, and the live card records, which the handlers change in
// place. Each handler fetches this same instance through Get, so a change made by one request is
// seen by the next.
struct CardsState {
    // Item id -> the experience one unit gives; an item without an entry is worth 0.
    std::map<int, int> itemExp;
    // Entry n - 1 is what level n needs to reach n + 1, and the list's size is the top level, so
    // the last entry is never spent against.
    std::map<int, std::vector<int>> levels;          // rarity -> experience of each level
    std::map<int, std::vector<StarStep>> stars;      // rarity -> step from n stars
    std::map<int, int> rarity;                       // card id -> rarity
    // Only records whose id has a rarity rule get in.
    std::map<int, std::shared_ptr<ArticleData>> cards;
};

// JSON object keys are text, while the maps are keyed by number. Text that doesn't start with a
// number, or one too large for an int, gives 0.
int ToInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// Turns the rules file into the maps of the state. A section that is absent leaves its map empty;
// the values inside must be numbers, as get<int> throws on other types.
void LoadRules(Norvane::LocalServerSetup& setup, CardsState& state) {
    const std::string text = setup.LoadText("Cards/rules.json");
    if (text.empty()) return;  // reported by LoadText
    // With exceptions off, malformed text gives a discarded value, which the is_object check then
    // catches.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        setup.Fail("Cards/rules.json is not a JSON object");
        return;
    }
    // These are named locals because items() only refers to its JSON: called on the temporary that
    // value() returns, it would dangle during the loop.
    const Json itemExp = doc.value("itemExp", Json::object());
    const Json levels = doc.value("levels", Json::object());
    const Json stars = doc.value("stars", Json::object());
    const Json rarity = doc.value("rarity", Json::object());
    for (const auto& [item, exp] : itemExp.items()) state.itemExp[ToInt(item)] = exp.get<int>();
    for (const auto& [r, list] : levels.items())
        for (const auto& exp : list) state.levels[ToInt(r)].push_back(exp.get<int>());
    for (const auto& [r, list] : stars.items())
        for (const auto& step : list) {
            StarStep s;
            s.gold = step.value("gold", 0);
            const Json items = step.value("items", Json::object());
            for (const auto& [item, count] : items.items()) s.items[ToInt(item)] = count.get<int>();
            state.stars[ToInt(r)].push_back(s);
        }
    for (const auto& [card, r] : rarity.items()) state.rarity[ToInt(card)] = r.get<int>();
}

// Null when the id is not a known card; the callers test for it before they spend or change
// anything.
std::shared_ptr<ArticleData> CardOf(CardsState& state, int id) {
    auto it = state.cards.find(id);
    return it == state.cards.end() ? nullptr : it->second;
}

// A star field is 0 until bought, 1 once bought and 2 once its reward is claimed, so any value
// above 0 counts. The highest star decides.
int Stars(const ArticleData& card) {
    return card.star_3() > 0 ? 3 : card.star_2() > 0 ? 2 : card.star_1() > 0 ? 1 : 0;
}

// Spends up to `count` units of the item from the bag's entries; returns what was spent.
int Spend(Norvane::LocalServerState& state, int itemId, int count, Ops& ops) {
    int spent = 0;
    // An item may lie in several entries, so the loop goes on until the count is met or the bag
    // ends. Spending 5 from entries of 3 and 4 erases the first (op -1), leaves 1 in the second
    // (op 0) and returns 5. The step is in the body because erase already yields the next
    // iterator.
    for (auto it = state.items->begin(); it != state.items->end() && spent < count;) {
        const auto entry = *it;
        if (!entry || entry->item_id() != itemId) {
            ++it;
            continue;
        }
        const int take = std::min(count - spent, entry->count());
        spent += take;
        entry->set_count(entry->count() - take);
        auto op = std::make_shared<ItemDataOp>();
        op->set_op(entry->count() > 0 ? 0 : -1);
        op->set_data(Norvane::CopyItemEntry(*entry));
        ops->push_back(op);
        if (entry->count() <= 0) it = state.items->erase(it);
        else ++it;
    }
    return spent;
}

// Sums over all entries of the item, the same ones Spend draws from, so a count that passes here
// can be spent in full.
int Held(const Norvane::LocalServerState& state, int itemId) {
    int n = 0;
    for (const auto& e : *state.items)
        if (e && e->item_id() == itemId) n += e->count();
    return n;
}

// Adds the experience and raises the level while it fills one; the top level keeps none.
void AddExperience(const CardsState& state, ArticleData& card, int gained) {
    auto levels = state.levels.find(state.rarity.count(card.id()) ? state.rarity.at(card.id()) : 0);
    if (levels == state.levels.end() || levels->second.empty()) return;
    const int top = static_cast<int>(levels->second.size());
    // Keeps the level usable as an index below: a record still at level 0 counts as level 1.
    int level = std::clamp(card.card_lv(), 1, top);
    int exp = card.card_exp() + gained;
    // With needs {100, 200, 300}, a card at level 1 with 50 that gains 200 has 250, pays 100 and
    // stops at level 2 with 150. A gain of 300 would also pay the 200 and reach level 3, the top,
    // where the rest is dropped.
    while (level < top && exp >= levels->second[static_cast<std::size_t>(level - 1)]) {
        exp -= levels->second[static_cast<std::size_t>(level - 1)];
        ++level;
    }
    if (level == top) {
        exp = 0;
        // Opens the top-level reward for claiming. Only 0 is raised, so a reward already claimed
        // (2) is not opened again.
        if (card.max_lv() == 0) card.set_max_lv(1);
    }
    card.set_card_lv(level);
    card.set_card_exp(exp);
}

// Call it after the card's last change. The bag goes out before the card, and null or empty ops
// send no bag push.
void PushCard(Norvane::LocalServerCall& call, const std::shared_ptr<ArticleData>& card, const Ops& ops) {
    if (ops && !ops->empty()) {
        SprotoType::PUpdateItemData::request bag;
        bag.set_data(ops);
        call.Push<SprotoType::PUpdateItemData>(bag);
    }
    SprotoType::PUpdateArticlesData::request push;
    push.set_data(std::make_shared<std::vector<std::shared_ptr<ArticleData>>>(1, card));
    call.Push<SprotoType::PUpdateArticlesData>(push);
}

// A fresh list for each request; Spend writes through the pointer, so it must not be null.
Ops NewOps() { return std::make_shared<std::vector<std::shared_ptr<ItemDataOp>>>(); }

}  // namespace

NORVANE_SERVER_MODULE(Cards, setup) {
    using namespace SprotoType;
    using Norvane::LocalServerCall;

    CardsState& cards = setup.state().Get<CardsState>();
    // The rules come first because the loop below picks the cards by their rarity entry.
    LoadRules(setup, cards);
    const auto records = setup.LoadList<ArticleData>("Articles/articles.json");
    for (const auto& record : *records)
        if (record && cards.rarity.count(record->id())) cards.cards[record->id()] = record;
    const auto bag = setup.LoadList<ItemData>("Cards/bag.json");
    // Entries are appended without merging, so an item already in the bag may end up in two of
    // them.
    for (const auto& entry : *bag) setup.state().items->push_back(entry);

    setup.Handle<PCardLevelUp>([](const PCardLevelUp::request& req, LocalServerCall& call) {
        CardsState& state = call.state().Get<CardsState>();
        PCardLevelUp::response rsp;
        auto card = CardOf(state, req.id());
        if (!card) {
            rsp.set_result(kNoSuchCard);
            return rsp;
        }
        Ops ops = NewOps();
        const int spent = Spend(call.state(), req.item_id(), std::max(req.count(), 0), ops);
        // Pays for the units actually spent, not those asked for: asking for 10 with 4 held, at 50
        // each, gives 200.
        AddExperience(state, *card, spent * (state.itemExp.count(req.item_id()) ? state.itemExp.at(req.item_id()) : 0));
        rsp.set_result(0);
        rsp.set_item_op(ops);
        PushCard(call, card, ops);
        return rsp;
    });
    setup.Handle<PCardLevelUpOne>([](const PCardLevelUpOne::request& req, LocalServerCall& call) {
        CardsState& state = call.state().Get<CardsState>();
        PCardLevelUpOne::response rsp;
        auto card = CardOf(state, req.id());
        if (!card) {
            rsp.set_result(kNoSuchCard);
            return rsp;
        }
        // All items share one list and one sum, so the card is levelled and pushed once. Three
        // units worth 100 and two worth 500 add 1300 in a single step.
        Ops ops = NewOps();
        int gained = 0;
        if (req.data())
            for (const auto& item : *req.data()) {
                if (!item) continue;
                const int spent = Spend(call.state(), item->item_id(), std::max(item->count(), 0), ops);
                gained += spent * (state.itemExp.count(item->item_id()) ? state.itemExp.at(item->item_id()) : 0);
            }
        AddExperience(state, *card, gained);
        rsp.set_result(0);
        rsp.set_item_op(ops);
        PushCard(call, card, ops);
        return rsp;
    });
    // The next star, at the top level only, for its gold and items.
    setup.Handle<PCardUpgrade>([](const PCardUpgrade::request& req, LocalServerCall& call) {
        CardsState& state = call.state().Get<CardsState>();
        PCardUpgrade::response rsp;
        auto card = CardOf(state, req.id());
        const int rarity = card && state.rarity.count(card->id()) ? state.rarity.at(card->id()) : 0;
        // An unknown rarity gets an empty list here, so the star check below refuses it.
        const auto& steps = state.stars[rarity];
        const int stars = card ? Stars(*card) : 0;
        const bool atTop = card && card->card_lv() == static_cast<int>(state.levels[rarity].size());
        if (!card || !atTop || stars >= static_cast<int>(steps.size())) {
            rsp.set_result(kNoSuchCard);
            return rsp;
        }
        // The stars already held index the next step: a card with one star pays steps[1].
        const StarStep& step = steps[static_cast<std::size_t>(stars)];
        bool enough = call.state().player->gold() >= step.gold;
        // Every price is checked before anything is taken, so a refused upgrade leaves bag and
        // gold as they were.
        for (const auto& [item, count] : step.items) enough = enough && Held(call.state(), item) >= count;
        if (!enough) {
            rsp.set_result(kNoSuchCard);
            return rsp;
        }
        Ops ops = NewOps();
        for (const auto& [item, count] : step.items) Spend(call.state(), item, count, ops);
        call.state().player->set_gold(call.state().player->gold() - step.gold);
        // The count was read before these lines, so setting one star can't trigger the next. The
        // value 1 makes its reward claimable through PGetCardReward.
        if (stars == 0) card->set_star_1(1);
        if (stars == 1) card->set_star_2(1);
        if (stars == 2) card->set_star_3(1);
        rsp.set_result(0);
        rsp.set_item_op(ops);
        PushCard(call, card, ops);
        return rsp;
    });
    // A reached reward (state 1) becomes claimed (2); its items are the client's table's business.
    setup.Handle<PGetCardReward>([](const PGetCardReward::request& req, LocalServerCall& call) {
        CardsState& state = call.state().Get<CardsState>();
        PGetCardReward::response rsp;
        auto card = CardOf(state, req.id());
        if (!card) {
            rsp.set_result(kNoSuchCard);
            return rsp;
        }
        // Only 1 moves to 2. A reward not reached, one already claimed or an unknown type changes
        // nothing, yet is still answered with result 0 and the card push.
        switch (req.reward_type()) {
            case 1: if (card->all_dlg() == 1) card->set_all_dlg(2); break;
            case 2: if (card->max_lv() == 1) card->set_max_lv(2); break;
            case 3: if (card->star_1() == 1) card->set_star_1(2); break;
            case 4: if (card->star_2() == 1) card->set_star_2(2); break;
            case 5: if (card->star_3() == 1) card->set_star_3(2); break;
            default: break;
        }
        rsp.set_result(0);
        rsp.set_data(std::make_shared<std::vector<std::shared_ptr<ItemData>>>());
        PushCard(call, card, nullptr);
        return rsp;
    });
}
