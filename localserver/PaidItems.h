#pragma once
// Rewards, prices and uses on the local server: the one place where the player's balances, energy
// and bag change, so that what a reply shows is what the player gets or pays.
//
// A reward is paid with PayItems: diamonds (item 1), gold (item 2) and dust (item 4) into the
// profile's balances and energy (item 3) into its energy, with one profile push; a story card the
// player does not own yet (StoryCards.h) into the player's cards, with one story-card push; a
// chat-skin item (ChatSkins.h) into the player's chat skins, once, with a skin push; every other
// item onto the player's entry of that item in the bag (or a new entry), with one item push (or
// into the reply's own item operations). A price is taken with ChargeBalance (a balance: diamonds,
// gold, dust or energy), TakeItems (so many of an item) or TakeFromEntry (so many of one entry of
// the bag, the one a use names), which refuse the call with the game's result for what is short
// (diamonds, gold, dust, energy or the item) when the player holds too little. An item the player
// can hold only once (OnceOnlyItems) that the player holds already is paid as the items it
// converts into, and the reply shows it with decompose 1. Energy below its maximum recovers with
// the server's time (RecoverEnergy, by the EnergyRecovery rule), and every change of the energy
// keeps the time of its next point.
//
//   if (!ChargeBalance(call, BalanceKind::Diamond, price)) return rsp;   // refused, nothing taken
//   rsp.set_items(PayItems(call, offer.items));                          // paid, and shown so
#include "localserver/ItemEntries.h"
#include "localserver/ItemListJson.h"
#include "sproto/Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace SprotoType {
class ItemData;
class PlayerData;
}  // namespace SprotoType

namespace Norvane {

class LocalServerCall;

// The results of a refused price, each the ErrorCode table's row that names what is short (the
// client shows the row's text): no entry of the bag of that uid ("道具不存在"), too few of an
// item ("道具数量不足"), of diamonds ("钻石不足"), of gold ("金币不足"), of dust ("星尘不足") or
// of energy ("体力不足").
constexpr int kNoSuchItem = 40;
constexpr int kNotEnough = 41;
constexpr int kNotEnoughDiamonds = 43;
constexpr int kNotEnoughGold = 44;
constexpr int kNotEnoughDust = 45;
constexpr int kNotEnoughEnergy = 19;

// The item of energy in rewards (the profile's cur_hp).
constexpr int kEnergyItem = 3;
// The item of dust in rewards (the profile's dust, the price of the store's dust page): what a
// duplicate card converts into, among others.
constexpr int kDustItem = 4;

// The items a player holds at most one of, with what another one converts into: the collection
// items of the client's Item table (type 3) whose resultDecompose names a Reward row. The items
// module fills it from the client's tables when the server starts.
struct OnceOnlyItems {
    std::map<int, ItemList> conversions;  // item id -> the items another one is paid as
};

// Pays `times` times each of the items; returns what was paid, as new records for the reply. With
// `replyOps` the bag's changes go into the reply's item operations instead of an item push.
ItemList PayItems(LocalServerCall& call, const ItemList& items, int times = 1, ItemOps* replyOps = nullptr);

// What a price is paid in: the profile's balances (diamonds, gold and dust are the price types of
// the shops, 1 to 3) and its energy (cur_hp, which no shop's price type names).
enum class BalanceKind { Diamond = 1, Gold = 2, Dust = 3, Energy = -1 };

// The balance a table's price type names (1 diamonds, 2 gold, 3 dust); none for any other type.
// The one conversion of a price type: a module converts its rows' types while the server starts
// (RowBalance, ClientTables.h) and keeps the kind, so no request converts one.
std::optional<BalanceKind> BalanceKindOf(int priceType);

// The result of a price refused for too little of that balance.
int NotEnoughOf(BalanceKind balance);

// The player's balance of that kind.
std::int64_t BalanceOf(const SprotoType::PlayerData& player, BalanceKind balance);

// Takes `amount` of the balance and pushes the changed balance; false (and the call refused with
// NotEnoughOf(balance), nothing taken) when the player holds less. An amount of 0 or less costs
// nothing.
[[nodiscard]] bool ChargeBalance(LocalServerCall& call, BalanceKind balance, std::int64_t amount);

// How many of an item the player holds (diamonds, gold and dust: the balances; energy: the
// energy).
std::int64_t HeldCount(LocalServerCall& call, int itemId);

// Whether the player holds `count` of the item; false (and the call refused as TakeItems refuses)
// when not. For a price of several items, each checked before any is taken.
[[nodiscard]] bool Holds(LocalServerCall& call, int itemId, std::int64_t count);

// Takes `count` of an item: diamonds, gold, dust and energy from the balances, other items from
// the bag's entries of it (an entry used up is removed), with an item push or into `replyOps`;
// false (and the call refused, nothing taken: kNotEnough for an item, the balance's result for
// diamonds, gold, dust and energy) when the player holds fewer.
[[nodiscard]] bool TakeItems(LocalServerCall& call, int itemId, std::int64_t count, ItemOps* replyOps = nullptr);

// The bag's entry of that uid, or null; to look at only (the ledger changes it).
std::shared_ptr<const SprotoType::ItemData> BagEntryOf(LocalServerCall& call, int itemUid);

// Takes `count` from the bag's entry of that uid (the entry used up is removed), with an item
// push or into `replyOps`; false (and the call refused, nothing taken) when there is no such
// entry (kNoSuchItem) or it holds fewer, or `count` is below 1 (kNotEnough).
[[nodiscard]] bool TakeFromEntry(LocalServerCall& call, int itemUid, std::int64_t count, ItemOps* replyOps = nullptr);

// How energy recovers with the server's time: `points` every `seconds` up to the profile's
// max_hp. The player module fills it from its sample data when the server starts.
struct EnergyRecovery {
    int seconds = 0;
    int points = 0;
};

// Brings the energy up to the call's time by the EnergyRecovery rule and pushes what changed:
// next_coverty_hp holds the time of the next point (0 at the maximum).
void RecoverEnergy(LocalServerCall& call);

}  // namespace Norvane
