// The local server's side of card progression: the level-up with one item (3004), the star
// upgrade (3005), claiming an achievement reward (3006) and the one-key level-up (3008), on the
// player's story cards (StoryCards.h, the records the login fetch answers). Each is answered with
// result 0; the items spent go out as a bag push and the card's new record (level, experience,
// stars, reward states) as a story-card push, as the real server does. Items and gold a player
// does not hold are refused with the result that names what is short, before anything is taken.
//
// The rules are the client's tables, as the card screen shows them: a level item gives the
// experience of its Item row (effect_1), a level of the card's rarity (its ArticleAttr row's
// rare) needs the exp of its CardExp row (the top level, exp -1, keeps none), and the step from
// n stars costs the needMoney gold and needItem items of the CardSection row of section n. A
// claimed achievement pays the Reward row the card's ArticleAttr row names for it (achieveReward
// "key&reward;..."), which is what the card's reward list shows. (The sample bag's level and star
// items are in items.json.)
#include "localserver/modules/CardsRules.h"

#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "localserver/StoryCards.h"

#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PUpdateArticlesData.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ArticleAttrModel.h"
#include "tables/ItemModel.h"
#include "tables/TableText.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

namespace Norvane {
namespace {

using SprotoType::ArticleData;
using CardsRules::CardsState;
using CardsRules::StarStep;

// The rules of the client's tables (see the top of the file).
void LoadRules(LocalServerSetup& setup, CardsState& state) {
    std::map<int, std::map<int, int>> levels;  // rarity -> level -> exp
    std::set<int> levelItems;                  // the items the levels take (itemID "501;502")
    for (const auto& row : ClientTableRows(setup, "CardExpTable")) {
        levels[row.value("rarity", 0)][row.value("level", 0)] = std::max(0, row.value("exp", 0));
        for (int item : TableText::IdList(row.value("itemID", std::string()))) levelItems.insert(item);
    }
    for (const Item& row : LoadClientTable<Item>(setup))
        if (levelItems.count(row.id) && row.effect_1 > 0) state.itemExp[row.id] = row.effect_1;
    for (const auto& [rarity, byLevel] : levels)
        for (const auto& [level, exp] : byLevel) state.levels[rarity].push_back(exp);
    std::map<int, std::map<int, StarStep>> sections;  // rarity -> section -> its step
    for (const auto& row : ClientTableRows(setup, "CardSectionTable")) {
        StarStep step;
        step.gold = row.value("needMoney", 0);
        for (const ItemStack& item : RewardModel::ParseItemList(row.value("needItem", std::string())))
            step.items[item.item_id] += item.count;
        sections[row.value("rarity", 0)][row.value("section", 0)] = std::move(step);
    }
    // The last section of a rarity is its top: no step from there.
    for (auto& [rarity, bySection] : sections) {
        if (!bySection.empty()) bySection.erase(std::prev(bySection.end()));
        for (auto& [section, step] : bySection) state.stars[rarity].push_back(std::move(step));
    }
    // Each card's rarity and what its achievements pay (ArticleAttr achieveReward "key&reward;...").
    const auto rewards = LoadClientTable<Reward>(setup);
    for (const ArticleAttr& row : LoadClientTable<ArticleAttr>(setup)) {
        state.rarity[row.id] = row.rare;
        for (const ItemStack& pair : RewardModel::ParseItemList(row.achieveReward))
            state.achievements[row.id][pair.item_id] = TableRewardItems(rewards, pair.count);
    }
}

std::shared_ptr<ArticleData> CardOf(LocalServerCall& call, int id) {
    auto card = call.state().Get<StoryCards>().Find(id);
    return card && card->state() != -1 ? card : nullptr;
}

int Stars(const ArticleData& card) {
    return card.star_3() > 0 ? 3 : card.star_2() > 0 ? 2 : card.star_1() > 0 ? 1 : 0;
}

// Adds the experience and raises the level while it fills one; the top level keeps none.
void AddExperience(const CardsState& state, ArticleData& card, int gained) {
    auto levels = state.levels.find(state.rarity.count(card.id()) ? state.rarity.at(card.id()) : 0);
    if (levels == state.levels.end() || levels->second.empty()) return;
    const int top = static_cast<int>(levels->second.size());
    int level = std::clamp(card.card_lv(), 1, top);
    int exp = card.card_exp() + gained;
    while (level < top && exp >= levels->second[static_cast<std::size_t>(level - 1)]) {
        exp -= levels->second[static_cast<std::size_t>(level - 1)];
        ++level;
    }
    if (level == top) {
        exp = 0;
        if (card.max_lv() == 0) card.set_max_lv(1);
    }
    card.set_card_lv(level);
    card.set_card_exp(exp);
}

void PushCard(LocalServerCall& call, const std::shared_ptr<ArticleData>& card, const ItemOps& ops) {
    if (ops && !ops->empty()) {
        SprotoType::PUpdateItemData::request bag;
        bag.set_data(ops);
        call.Push<SprotoType::PUpdateItemData>(bag);
    }
    SprotoType::PUpdateArticlesData::request push;
    push.set_data(std::make_shared<std::vector<std::shared_ptr<ArticleData>>>(1, card));
    call.Push<SprotoType::PUpdateArticlesData>(push);
}

// A rule's answer once the card changed: done, with what the bag lost, and both pushed.
template <class Response>
Response Changed(Response rsp, LocalServerCall& call, const std::shared_ptr<ArticleData>& card, const ItemOps& ops) {
    rsp.set_result(0);
    rsp.set_item_op(ops);
    PushCard(call, card, ops);
    return rsp;
}

}  // namespace

namespace CardsRules {

using namespace SprotoType;

PCardLevelUp::response LevelUp(const PCardLevelUp::request& req, LocalServerCall& call) {
    CardsState& state = call.state().Get<CardsState>();
    PCardLevelUp::response rsp;
    auto card = CardOf(call, req.id());
    if (!card) {
        rsp.set_result(kNoSuchCard);
        return rsp;
    }
    ItemOps ops = NewItemOps();
    const int spent = std::max(req.count(), 0);
    if (!TakeItems(call, req.item_id(), spent, &ops)) return rsp;
    AddExperience(state, *card, spent * (state.itemExp.count(req.item_id()) ? state.itemExp.at(req.item_id()) : 0));
    return Changed(std::move(rsp), call, card, ops);
}

PCardLevelUpOne::response LevelUpWithItems(const PCardLevelUpOne::request& req, LocalServerCall& call) {
    CardsState& state = call.state().Get<CardsState>();
    PCardLevelUpOne::response rsp;
    auto card = CardOf(call, req.id());
    if (!card) {
        rsp.set_result(kNoSuchCard);
        return rsp;
    }
    ItemOps ops = NewItemOps();
    int gained = 0;
    std::map<int, std::int64_t> wanted;
    if (req.data())
        for (const auto& item : *req.data())
            if (item) wanted[item->item_id()] += std::max(item->count(), 0);
    for (const auto& [item, count] : wanted)
        if (!Holds(call, item, count)) return rsp;
    for (const auto& [item, count] : wanted) {
        if (!TakeItems(call, item, count, &ops)) return rsp;
        gained += static_cast<int>(count) * (state.itemExp.count(item) ? state.itemExp.at(item) : 0);
    }
    AddExperience(state, *card, gained);
    return Changed(std::move(rsp), call, card, ops);
}

PCardUpgrade::response UpgradeStar(const PCardUpgrade::request& req, LocalServerCall& call) {
    CardsState& state = call.state().Get<CardsState>();
    PCardUpgrade::response rsp;
    auto card = CardOf(call, req.id());
    const int rarity = card && state.rarity.count(card->id()) ? state.rarity.at(card->id()) : 0;
    const auto& steps = state.stars[rarity];
    const int stars = card ? Stars(*card) : 0;
    const bool atTop = card && card->card_lv() == static_cast<int>(state.levels[rarity].size());
    if (!card || !atTop || stars >= static_cast<int>(steps.size())) {
        rsp.set_result(kNoSuchCard);
        return rsp;
    }
    const StarStep& step = steps[static_cast<std::size_t>(stars)];
    for (const auto& [item, count] : step.items)
        if (!Holds(call, item, count)) return rsp;
    if (!Holds(call, 2, step.gold)) return rsp;  // the gold
    ItemOps ops = NewItemOps();
    for (const auto& [item, count] : step.items)
        if (!TakeItems(call, item, count, &ops)) return rsp;
    if (!ChargeBalance(call, BalanceKind::Gold, step.gold)) return rsp;
    if (stars == 0) card->set_star_1(1);
    if (stars == 1) card->set_star_2(1);
    if (stars == 2) card->set_star_3(1);
    return Changed(std::move(rsp), call, card, ops);
}

PGetCardReward::response ClaimReward(const PGetCardReward::request& req, LocalServerCall& call) {
    CardsState& state = call.state().Get<CardsState>();
    PGetCardReward::response rsp;
    auto card = CardOf(call, req.id());
    if (!card) {
        rsp.set_result(kNoSuchCard);
        return rsp;
    }
    auto claim = [&card](std::int32_t (ArticleData::*get)() const, void (ArticleData::*set)(std::int32_t)) {
        if (((*card).*get)() != 1) return false;
        ((*card).*set)(2);
        return true;
    };
    bool claimed = false;
    switch (req.reward_type()) {
        case 1: claimed = claim(&ArticleData::all_dlg, &ArticleData::set_all_dlg); break;
        case 2: claimed = claim(&ArticleData::max_lv, &ArticleData::set_max_lv); break;
        case 3: claimed = claim(&ArticleData::star_1, &ArticleData::set_star_1); break;
        case 4: claimed = claim(&ArticleData::star_2, &ArticleData::set_star_2); break;
        case 5: claimed = claim(&ArticleData::star_3, &ArticleData::set_star_3); break;
        default: break;
    }
    rsp.set_result(0);
    ItemList paid;
    if (claimed) {
        const auto rows = state.achievements.find(card->id());
        if (rows != state.achievements.end())
            if (const auto items = rows->second.find(req.reward_type()); items != rows->second.end())
                paid = PayItems(call, items->second);
    }
    rsp.set_data(paid ? paid : NewItemList());
    PushCard(call, card, nullptr);
    return rsp;
}

}  // namespace CardsRules
}  // namespace Norvane

NORVANE_SERVER_MODULE(Cards, setup) {
    using namespace SprotoType;
    namespace Rules = Norvane::CardsRules;

    Norvane::LoadRules(setup, setup.state().Get<Rules::CardsState>());
    setup.Handle<PCardLevelUp>(&Rules::LevelUp);
    setup.Handle<PCardLevelUpOne>(&Rules::LevelUpWithItems);
    setup.Handle<PCardUpgrade>(&Rules::UpgradeStar);
    setup.Handle<PGetCardReward>(&Rules::ClaimReward);
}
