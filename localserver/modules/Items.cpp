// The local server's side of the bag: the package the client fetches after login (the shared
// bag of the run, LocalServerState::items), and the item operations: a use spends the items (an
// energy item at full energy is refused, below full it pays its energy as a reward is paid; a
// resonance gift adds its effect to its character's resonance points, pushed as the character's
// record; the steps of the character's road map (the client's RPdiagram table) that the new
// resonance reaches, and whose player level is reached, are announced with a road-map push, as no
// claim announces them; the goals of that resonance are counted), a choose-one box pays the chosen
// reward, and a piece composes into its result once enough are held. Every change comes back as
// the item operations a real server sends. It also tells the pay rule which collection items are
// held only once (OnceOnlyItems, PaidItems.h).
//
// The rules are the rows of the client's Item table, which the bag shows: an energy item (type 1,
// subtype 2) restores its effect_1 of energy a unit ("恢复30点体力"), a resonance gift (type 1,
// subtype 5, of a character) adds its effect_1, a choose-one box (type 1, subtype 11) offers the
// items of the Reward row its effect_1 names, one each slot, a piece (type 2) composes
// numCompose of itself into one resultCompose, and an item whose row names a resultDecompose
// Reward row decomposes, each unit into that row's items (paid as a reward is, the bag's changes
// in the reply's item operations).
#include "localserver/modules/ItemsRules.h"

#include "localserver/ClientTables.h"
#include "localserver/Deeds.h"
#include "localserver/ItemEntries.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PUpdateRoadMap.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ItemModel.h"

#include <algorithm>

namespace Norvane {
namespace {

using SprotoType::ItemData;
using ItemsRules::ItemsState;

// The rules of the client's Item table (see the top of the file).
void ReadRules(LocalServerSetup& setup, ItemsState& rules) {
    const std::vector<Reward> rewards = LoadClientTable<Reward>(setup);
    for (const Item& row : LoadClientTable<Item>(setup)) {
        if (row.type == 1 && row.subtype == 2 && row.effect_1 > 0) rules.energy[row.id] = row.effect_1;
        if (row.type == 1 && row.subtype == 5 && row.chr > 0) rules.resonance[row.id] = {row.chr, row.effect_1};
        if (row.type == 1 && row.subtype == 11) rules.choose[row.id] = TableRewardItems(rewards, row.effect_1);
        if (row.type == 2 && row.numCompose > 0 && row.resultCompose > 0) rules.compose[row.id] = {row.numCompose, row.resultCompose};
        if (row.resultDecompose > 0) rules.decompose[row.id] = TableRewardItems(rewards, row.resultDecompose);
    }
    rules.roadMap = LoadClientTable<RPdiagram>(setup);
}

// The collection items held at most once (OnceOnlyItems, PaidItems.h), from the client's tables.
void ReadOnceOnlyItems(LocalServerSetup& setup) {
    const std::vector<Reward> rewards = LoadClientTable<Reward>(setup);
    auto& conversions = setup.state().Get<OnceOnlyItems>().conversions;
    for (const Item& row : LoadClientTable<Item>(setup))
        if (row.type == 3 && row.resultDecompose > 0) conversions[row.id] = TableRewardItems(rewards, row.resultDecompose);
}

// Announces the character's road-map steps that a resonance rising from `from` to `to` reaches
// (a step's player level, its Target, reached too).
void AnnounceRoadMap(LocalServerCall& call, int chr, int from, int to) {
    auto reached = std::make_shared<std::vector<std::int32_t>>();
    const int level = call.state().player->level();
    for (const RPdiagram& step : call.state().Get<ItemsState>().roadMap)
        if (step.Chr == chr && step.RP > from && step.RP <= to && step.Target <= level) reached->push_back(step.id);
    if (reached->empty()) return;
    SprotoType::PUpdateRoadMap::request push;
    push.set_data(reached);
    call.Push<SprotoType::PUpdateRoadMap>(push);
}

// Adds the points to the character's resonance and pushes the character's record.
void AddResonance(LocalServerCall& call, int chr, long long points) {
    using namespace SprotoType;
    const auto& characters = call.state().player->characters();
    if (!characters) return;
    for (const auto& c : *characters) {
        if (!c || c->id() != chr) continue;
        const int before = c->rp();
        c->set_rp(static_cast<std::int32_t>(std::min<long long>(c->rp() + points, 2000000000)));
        auto changed = std::make_shared<CharacterData>();
        changed->set_id(chr);
        changed->set_rp(c->rp());
        PushCharacterChange(call, changed);
        AnnounceRoadMap(call, chr, before, c->rp());
        ReportDeed(call, Deed::Resonance, chr, c->rp());
        return;
    }
}

}  // namespace

namespace ItemsRules {

using namespace SprotoType;

PGetPackage::response GetPackage(const PGetPackage::request&, LocalServerCall& call) {
    PGetPackage::response rsp;
    rsp.set_result(0);
    const ItemList bag = call.state().items;
    if (bag->size() <= kBagEntriesAFrame) {
        rsp.set_items(bag);
        return rsp;
    }
    rsp.set_items(NewItemList({bag->begin(), bag->begin() + static_cast<std::ptrdiff_t>(kBagEntriesAFrame)}));
    // The client applies pushes that follow the reply to the bag the reply gave it.
    for (std::size_t from = kBagEntriesAFrame; from < bag->size(); from += kBagEntriesAFrame) {
        auto ops = NewItemOps();
        const std::size_t to = std::min(bag->size(), from + kBagEntriesAFrame);
        for (std::size_t i = from; i < to; ++i)
            if ((*bag)[i]) AddItemOp(ops, 1, (*bag)[i]);
        PUpdateItemData::request push;
        push.set_data(ops);
        call.Push<PUpdateItemData>(push);
    }
    return rsp;
}

PUseItem::response UseItem(const PUseItem::request& req, LocalServerCall& call) {
    PUseItem::response rsp;
    auto& state = call.state();
    const auto entry = BagEntryOf(call, req.item_uid());
    if (!entry) {
        call.Fail(kNoSuchItem, "道具不存在");
        return rsp;
    }
    const auto& energy = state.Get<ItemsState>().energy;
    const auto restores = energy.find(entry->item_id());
    if (restores != energy.end() && state.player->cur_hp() >= state.player->max_hp()) {
        call.Fail(kEnergyFull, "体力已满");
        return rsp;
    }
    const auto& resonance = state.Get<ItemsState>().resonance;
    const auto gift = resonance.find(entry->item_id());
    auto ops = NewItemOps();
    if (!TakeFromEntry(call, req.item_uid(), req.count(), &ops)) return rsp;
    // What the item says it restores, paid as energy is (PaidItems.h).
    if (restores != energy.end()) PayItems(call, ItemsOf(kEnergyItem, restores->second), req.count());
    if (gift != resonance.end()) AddResonance(call, gift->second.first, static_cast<long long>(gift->second.second) * req.count());
    rsp.set_result(0);
    rsp.set_data(ops);
    return rsp;
}

PUseItem1InN::response UseChooseOneBox(const PUseItem1InN::request& req, LocalServerCall& call) {
    PUseItem1InN::response rsp;
    auto& state = call.state();
    const auto entry = BagEntryOf(call, req.item_uid());
    if (!entry) {
        call.Fail(kNoSuchItem, "道具不存在");
        return rsp;
    }
    const auto& choose = state.Get<ItemsState>().choose;
    auto box = choose.find(entry->item_id());
    if (box == choose.end()) {
        call.Fail(kCannotUse, "not a choose-one box");
        return rsp;
    }
    if (req.slot() < 1 || req.slot() > static_cast<int>(box->second->size())) {
        call.Fail(kCannotUse, "no such slot");
        return rsp;
    }
    const auto& slot = (*box->second)[static_cast<std::size_t>(req.slot() - 1)];
    auto ops = NewItemOps();
    if (!TakeFromEntry(call, req.item_uid(), req.count(), &ops)) return rsp;
    auto reward = std::make_shared<ItemData>(*slot);
    rsp.set_result(0);
    // The chosen reward is paid: diamonds and gold into the balances, the rest with the box's
    // own item operations.
    rsp.set_items(PayItems(call, NewItemList({reward}), req.count(), &ops));
    rsp.set_data(ops);
    return rsp;
}

PDecomposeItem::response Decompose(const PDecomposeItem::request& req, LocalServerCall& call) {
    PDecomposeItem::response rsp;
    auto& state = call.state();
    const auto entry = BagEntryOf(call, req.item_uid());
    if (!entry) {
        call.Fail(kNoSuchItem, "道具不存在");
        return rsp;
    }
    const auto& decompose = state.Get<ItemsState>().decompose;
    const auto rule = decompose.find(entry->item_id());
    if (rule == decompose.end() || !rule->second || rule->second->empty()) {
        call.Fail(kCannotUse, "this item does not decompose");
        return rsp;
    }
    auto ops = NewItemOps();
    if (!TakeFromEntry(call, req.item_uid(), req.count(), &ops)) return rsp;
    PayItems(call, rule->second, static_cast<int>(req.count()), &ops);
    rsp.set_result(0);
    rsp.set_data(ops);
    return rsp;
}

PComposeItem::response Compose(const PComposeItem::request& req, LocalServerCall& call) {
    PComposeItem::response rsp;
    auto& state = call.state();
    const auto entry = BagEntryOf(call, req.item_uid());
    if (!entry) {
        call.Fail(kNoSuchItem, "道具不存在");
        return rsp;
    }
    const auto& compose = state.Get<ItemsState>().compose;
    auto rule = compose.find(entry->item_id());
    if (rule == compose.end()) {
        call.Fail(kCannotUse, "not a piece");
        return rsp;
    }
    auto ops = NewItemOps();
    if (!TakeFromEntry(call, req.item_uid(), rule->second.need, &ops)) return rsp;
    // Paid as a reward is: a collection item held already comes as its conversion.
    const auto made = PayItems(call, ItemsOf(rule->second.result, 1), 1, &ops);
    auto none = NewItemList();
    rsp.set_result(0);
    rsp.set_data(made);
    rsp.set_decompose_list(none);
    rsp.set_reward(none);
    PUpdateItemData::request push;
    push.set_data(ops);
    call.Push<PUpdateItemData>(push);
    return rsp;
}

}  // namespace ItemsRules
}  // namespace Norvane

NORVANE_SERVER_MODULE(Items, setup) {
    using namespace SprotoType;
    namespace Rules = Norvane::ItemsRules;

    Norvane::ReadRules(setup, setup.state().Get<Rules::ItemsState>());
    Norvane::ReadOnceOnlyItems(setup);

    setup.Handle<PGetPackage>(&Rules::GetPackage);
    setup.Handle<PUseItem>(&Rules::UseItem);
    setup.Handle<PUseItem1InN>(&Rules::UseChooseOneBox);
    setup.Handle<PDecomposeItem>(&Rules::Decompose);
    setup.Handle<PComposeItem>(&Rules::Compose);
}
