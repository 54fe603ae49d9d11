/*
 * Works out what a payment or a price does to the player's balances, energy, cards and bag, writes
 * it into the call's state and tells the client. PayItems runs in two passes: the first turns the
 * listed items into grants and builds the reply's copies, the second applies the grants and
 * gathers the changes, so that each kind of change goes out in one message after the loop. The
 * taking functions check the whole amount first and change something only when it is covered. Bag
 * changes are collected as item operations and leave through Report; energy paid or charged passes
 * through SetEnergy, which keeps the recovery time in step.
 */
#include "localserver/PaidItems.h"

#include "localserver/ChatSkins.h"
#include "localserver/LocalServerState.h"
#include "localserver/PlayerPushes.h"
#include "localserver/ServerModule.h"
#include "localserver/StoryCards.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateArticlesData.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Norvane {

namespace {

constexpr int kDiamond = 1;
constexpr int kGold = 2;

// Brings a 64-bit result back into the 32-bit profile and bag fields. A sum past the limit stops
// at 2147483647 instead of wrapping to a negative number, so the callers add and multiply in 64
// bits first and clamp last.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The words of the ErrorCode row a shortage of the balance is refused with.
const char* ShortageText(BalanceKind balance) {
    switch (balance) {
        case BalanceKind::Diamond: return "钻石不足";
        case BalanceKind::Gold: return "金币不足";
        case BalanceKind::Dust: return "星尘不足";
        case BalanceKind::Energy: return "体力不足";
    }
    return "道具数量不足";
}

// Sets the energy (into `changed` too) and keeps the time of its next point: none at the
// maximum; the wait for one starts now when the energy falls below the maximum with none on its
// way.
void SetEnergy(LocalServerCall& call, std::int64_t value, SprotoType::PlayerData& changed) {
    SprotoType::PlayerData& player = *call.state().player;
    // The maximum is no cap here: energy paid as a reward may lift cur_hp above max_hp, and only
    // the int range limits it.
    player.set_cur_hp(Clamped(value));
    changed.set_cur_hp(player.cur_hp());
    std::int32_t next = player.next_coverty_hp();
    // Three outcomes: at or above the maximum the time is cleared, below it with no time set a
    // wait starts, and below it with a time already set that time stays. Spending twice in a row
    // therefore does not push the next point further away. With a rule of 0 seconds no wait
    // starts.
    if (player.cur_hp() >= player.max_hp())
        next = 0;
    else if (const EnergyRecovery& rule = call.state().Peek<EnergyRecovery>(); next <= 0 && rule.seconds > 0)
        next = Clamped(call.now() + rule.seconds);
    // An unchanged time stays out of `changed`, so the push names just the fields that moved.
    if (next == player.next_coverty_hp()) return;
    player.set_next_coverty_hp(next);
    changed.set_next_coverty_hp(next);
}

// The bag by item id (its first entry of each) and its highest uid, kept beside the bag so that a
// payment finds its entry at the same cost at any size of bag. It follows the bag while only
// GiveItem changes it (the same list, no other way into it taken since: TrackedList::uses) and
// reads it again otherwise.
struct BagLookup {
    // Weak, so that the lookup does not keep a replaced list alive; once that list is gone, lock()
    // gives null and the comparison in Follow fails.
    std::weak_ptr<const void> list;
    std::uint64_t uses = 0;
    std::size_t size = 0;
    bool read = false;
    std::unordered_map<int, std::shared_ptr<SprotoType::ItemData>> firstOf;
    int highestUid = 0;

    void Follow(const TrackedList<SprotoType::ItemData>& items) {
        const auto& bag = items.Peek();
        // The stored view is good only while the list object, its use count and its size all match
        // what Mark noted. If one differs, the index and the highest uid are rebuilt from the
        // whole bag.
        if (read && list.lock().get() == bag.get() && uses == items.uses() && size == bag->size()) return;
        firstOf.clear();
        firstOf.reserve(bag->size());
        highestUid = 0;
        for (const auto& e : *bag) {
            if (!e) continue;
            // emplace leaves an existing key alone, so with two entries of one item the earlier
            // one in the bag stays the target for gifts.
            firstOf.emplace(e->item_id(), e);
            highestUid = std::max(highestUid, e->item_uid());
        }
        Mark(items);
    }
    void Mark(const TrackedList<SprotoType::ItemData>& items) {
        list = items.Peek();
        uses = items.uses();
        size = items.Peek()->size();
        read = true;
    }
};

// Gives `count` of an item: onto the first entry of that item, or as a new entry with the uid
// after the highest. The change is named to the bag, so that the store writes that entry alone.
void GiveItem(LocalServerState& state, int itemId, int count, ItemOps& ops) {
    BagLookup& lookup = state.Peek<BagLookup>();
    // Must come before the lookup is used: TakeItems and TakeFromEntry reach the bag by its
    // ordinary access and may have erased an entry that `firstOf` still points to.
    lookup.Follow(state.items);
    if (const auto found = lookup.firstOf.find(itemId); found != lookup.firstOf.end()) {
        const auto& e = found->second;
        e->set_count(Clamped(static_cast<std::int64_t>(e->count()) + count));
        state.items.Changed(e);
        AddItemOp(ops, 0, CopyItemEntry(*e));
        return;
    }
    auto added = NewItem(itemId, count);
    // Uids start at 1 in an empty bag, since highestUid is then 0. The lines below bring the
    // index, the highest uid and the mark up to date by hand, so that the next gift in the same
    // payment finds this entry without reading the bag again.
    added->set_item_uid(lookup.highestUid + 1);
    added->set_got_time(0);
    state.items.Peek()->push_back(added);
    state.items.Changed(added);
    lookup.firstOf.emplace(itemId, added);
    lookup.highestUid = added->item_uid();
    lookup.Mark(state.items);
    AddItemOp(ops, 1, CopyItemEntry(*added));
}

using Bag = std::vector<std::shared_ptr<SprotoType::ItemData>>;

// Takes up to `count` from the entry at `at` (removed when used up); the entry after it.
Bag::iterator TakeFrom(Bag& bag, Bag::iterator at, std::int64_t& count, ItemOps& ops) {
    const auto& entry = *at;
    // `count` is the caller's remainder and shrinks by what this entry gives. With 4 wanted and
    // entries of 3 and 5, the first call takes 3 and removes its entry, the second takes 1 and
    // leaves 4.
    const std::int64_t taken = std::min<std::int64_t>(count, entry->count());
    count -= taken;
    entry->set_count(static_cast<std::int32_t>(entry->count() - taken));
    if (entry->count() > 0) {
        AddItemOp(ops, 0, CopyItemEntry(*entry));
        return at + 1;
    }
    // The copy is made before the erase, because `entry` refers to the slot that erase overwrites
    // or destroys.
    AddItemOp(ops, -1, CopyItemEntry(*entry));
    return bag.erase(at);
}


// The bag's changes: into the reply's operations, or pushed.
void Report(LocalServerCall& call, ItemOps& ops, ItemOps* replyOps) {
    if (ops->empty()) return;
    // The operations are appended, so a handler that pays and takes in one request can pass the
    // same list to both and answer with all the changes in order.
    if (replyOps) {
        if (!*replyOps) *replyOps = NewItemOps();
        for (auto& op : *ops) (*replyOps)->push_back(op);
        return;
    }
    SprotoType::PUpdateItemData::request push;
    push.set_data(ops);
    call.Push<SprotoType::PUpdateItemData>(push);
}

// A chat-skin item paid `count` times: the skin becomes the player's (pushed) unless owned
// already, and every other one of it is paid as its duplicate reward, added to `grants` (the
// reply's copy then shows decompose 1; with no such reward it gives nothing more). False when the
// item is no chat-skin item.
bool PayChatSkin(LocalServerCall& call, int itemId, std::int64_t count, SprotoType::ItemData& copy,
                 std::vector<std::pair<int, std::int64_t>>& grants) {
    const ChatSkinItems::Skin* skin = call.state().Peek<ChatSkinItems>().SkinOf(itemId);
    if (!skin) return false;
    // One of the count is used up by the skin itself if it was new. Three paid to a player without
    // the skin leave 2 duplicates; to an owner, 3.
    const std::int64_t duplicates = count - (GiveChatSkin(call, skin->id) ? 1 : 0);
    if (duplicates <= 0 || !skin->duplicate || skin->duplicate->empty()) return true;
    copy.set_decompose(1);
    for (const auto& instead : *skin->duplicate)
        if (instead) grants.emplace_back(instead->item_id(), static_cast<std::int64_t>(instead->count()) * duplicates);
    return true;
}

}  // namespace

ItemList PayItems(LocalServerCall& call, const ItemList& items, int times, ItemOps* replyOps) {
    using namespace SprotoType;
    ItemList paid = NewItemList();
    if (!items) return paid;
    LocalServerState& state = call.state();
    PlayerData& player = *state.player;
    // What goes to the player, in order: the items themselves, or what a once-only item the player
    // holds already converts into.
    std::vector<std::pair<int, std::int64_t>> grants;
    const auto& onceOnly = state.Get<OnceOnlyItems>().conversions;
    std::set<int> keptNow;  // once-only items this payment gives
    for (const auto& item : *items) {
        if (!item) continue;
        // Widened before multiplying, so a large count times a large `times` does not overflow;
        // the reply's copy gets the clamped figure.
        const std::int64_t count = static_cast<std::int64_t>(item->count()) * times;
        auto copy = std::make_shared<ItemData>(*item);
        copy->set_count(Clamped(count));
        paid->push_back(copy);
        if (count <= 0) continue;
        // A chat skin is given right here in the first pass, ahead of the balances and the bag;
        // just its duplicate reward joins the grants.
        if (PayChatSkin(call, item->item_id(), count, *copy, grants)) continue;
        const auto once = onceOnly.find(item->item_id());
        if (once == onceOnly.end()) {
            grants.emplace_back(item->item_id(), count);
            continue;
        }
        // Nothing of the grants is applied yet, so HeldCount still shows the state before this
        // payment, and `keptNow` catches the same item listed twice. The whole `||` is the
        // condition: held before or already kept gives 0, otherwise 1. For 2 of an item not held,
        // kept is 1, the copy still shows 2 with decompose 1, and one conversion is granted.
        const std::int64_t kept = HeldCount(call, item->item_id()) > 0 || !keptNow.insert(item->item_id()).second ? 0 : 1;
        if (kept > 0) grants.emplace_back(item->item_id(), kept);
        if (count - kept <= 0) continue;
        copy->set_decompose(1);
        if (once->second)
            for (const auto& instead : *once->second)
                if (instead) grants.emplace_back(instead->item_id(), static_cast<std::int64_t>(instead->count()) * (count - kept));
    }
    // Carries the new totals, not the differences, and just the fields that were set. Two grants
    // of gold overwrite the same field, so the one push shows the final balance.
    auto changed = std::make_shared<PlayerData>();
    bool profileChanged = false;
    ItemOps ops = NewItemOps();
    auto unlocked = std::make_shared<std::vector<std::shared_ptr<ArticleData>>>();
    for (const auto& [itemId, count] : grants) {
        if (count <= 0) continue;
        switch (itemId) {
            case kDiamond:
                player.set_diamond(Clamped(player.diamond() + count));
                changed->set_diamond(player.diamond());
                profileChanged = true;
                break;
            case kGold:
                player.set_gold(Clamped(player.gold() + count));
                changed->set_gold(player.gold());
                profileChanged = true;
                break;
            case kDustItem:
                player.set_dust(Clamped(player.dust() + count));
                changed->set_dust(player.dust());
                profileChanged = true;
                break;
            case kEnergyItem:
                SetEnergy(call, static_cast<std::int64_t>(player.cur_hp()) + count, *changed);
                profileChanged = true;
                break;
            default:
                // Unlock answers a card only when this payment makes it the player's. One of the
                // count is spent on that and the rest goes to the bag; without an answer the whole
                // count is an ordinary bag item.
                if (auto card = state.Get<StoryCards>().Unlock(itemId)) {
                    unlocked->push_back(card);
                    if (count > 1) GiveItem(state, itemId, Clamped(count - 1), ops);
                    break;
                }
                GiveItem(state, itemId, Clamped(count), ops);
                break;
        }
    }
    if (profileChanged) PushPlayerChange(call, changed);
    if (!unlocked->empty()) {
        PUpdateArticlesData::request push;
        push.set_data(unlocked);
        call.Push<PUpdateArticlesData>(push);
    }
    Report(call, ops, replyOps);
    return paid;
}

std::int64_t BalanceOf(const SprotoType::PlayerData& player, BalanceKind balance) {
    switch (balance) {
        case BalanceKind::Diamond: return player.diamond();
        case BalanceKind::Gold: return player.gold();
        case BalanceKind::Dust: return player.dust();
        case BalanceKind::Energy: return player.cur_hp();
    }
    return 0;
}

std::optional<BalanceKind> BalanceKindOf(int priceType) {
    switch (priceType) {
        case 1: return BalanceKind::Diamond;
        case 2: return BalanceKind::Gold;
        case 3: return BalanceKind::Dust;
        default: return std::nullopt;
    }
}

int NotEnoughOf(BalanceKind balance) {
    switch (balance) {
        case BalanceKind::Diamond: return kNotEnoughDiamonds;
        case BalanceKind::Gold: return kNotEnoughGold;
        case BalanceKind::Dust: return kNotEnoughDust;
        case BalanceKind::Energy: return kNotEnoughEnergy;
    }
    return kNotEnough;
}

bool ChargeBalance(LocalServerCall& call, BalanceKind balance, std::int64_t amount) {
    using namespace SprotoType;
    if (amount <= 0) return true;
    PlayerData& player = *call.state().player;
    // Checked before the first write, so a refusal leaves the profile as it was and sends no push.
    if (BalanceOf(player, balance) < amount) {
        call.Fail(NotEnoughOf(balance), ShortageText(balance));
        return false;
    }
    auto changed = std::make_shared<PlayerData>();
    switch (balance) {
        case BalanceKind::Diamond:
            player.set_diamond(Clamped(player.diamond() - amount));
            changed->set_diamond(player.diamond());
            break;
        case BalanceKind::Gold:
            player.set_gold(Clamped(player.gold() - amount));
            changed->set_gold(player.gold());
            break;
        case BalanceKind::Dust:
            player.set_dust(Clamped(player.dust() - amount));
            changed->set_dust(player.dust());
            break;
        case BalanceKind::Energy:
            SetEnergy(call, player.cur_hp() - amount, *changed);
            break;
    }
    PushPlayerChange(call, changed);
    return true;
}

std::int64_t HeldCount(LocalServerCall& call, int itemId) {
    const auto& player = *call.state().player;
    if (itemId == kDiamond) return player.diamond();
    if (itemId == kGold) return player.gold();
    if (itemId == kDustItem) return player.dust();
    if (itemId == kEnergyItem) return player.cur_hp();
    std::int64_t held = 0;
    // Entries with a negative count add nothing, which matches TakeItems, where such entries are
    // passed over. If the two disagreed, a price could pass the check and then not be fully taken.
    for (const auto& entry : *call.state().items.Peek())  // a look: nothing to write
        if (entry && entry->item_id() == itemId) held += std::max(0, entry->count());
    return held;
}

bool Holds(LocalServerCall& call, int itemId, std::int64_t count) {
    if (count <= 0 || HeldCount(call, itemId) >= count) return true;
    if (itemId == kDiamond) call.Fail(kNotEnoughDiamonds, ShortageText(BalanceKind::Diamond));
    else if (itemId == kGold) call.Fail(kNotEnoughGold, ShortageText(BalanceKind::Gold));
    else if (itemId == kDustItem) call.Fail(kNotEnoughDust, ShortageText(BalanceKind::Dust));
    else if (itemId == kEnergyItem) call.Fail(kNotEnoughEnergy, ShortageText(BalanceKind::Energy));
    else call.Fail(kNotEnough, "道具数量不足");
    return false;
}

bool TakeItems(LocalServerCall& call, int itemId, std::int64_t count, ItemOps* replyOps) {
    if (count <= 0) return true;
    if (itemId == kDiamond) return ChargeBalance(call, BalanceKind::Diamond, count);
    if (itemId == kGold) return ChargeBalance(call, BalanceKind::Gold, count);
    if (itemId == kDustItem) return ChargeBalance(call, BalanceKind::Dust, count);
    if (itemId == kEnergyItem) return ChargeBalance(call, BalanceKind::Energy, count);
    // The total over all the item's entries is checked first, so the loop below cannot run out
    // halfway with part of the price gone.
    if (!Holds(call, itemId, count)) return false;
    auto& bag = *call.state().items;
    ItemOps ops = NewItemOps();
    std::int64_t left = count;
    for (auto it = bag.begin(); it != bag.end() && left > 0;) {
        const auto& entry = *it;
        if (!entry || entry->item_id() != itemId || entry->count() <= 0) {
            ++it;
            continue;
        }
        // The iterator comes from TakeFrom because erasing invalidates the old one; it already
        // points to the following entry, so nothing is advanced here.
        it = TakeFrom(bag, it, left, ops);
    }
    Report(call, ops, replyOps);
    return true;
}

std::shared_ptr<const SprotoType::ItemData> BagEntryOf(LocalServerCall& call, int itemUid) {
    for (const auto& entry : *call.state().items)
        if (entry && entry->item_uid() == itemUid) return entry;
    return nullptr;
}

bool TakeFromEntry(LocalServerCall& call, int itemUid, std::int64_t count, ItemOps* replyOps) {
    auto& bag = *call.state().items;
    const auto at = std::find_if(bag.begin(), bag.end(), [itemUid](const auto& e) { return e && e->item_uid() == itemUid; });
    if (at == bag.end()) {
        call.Fail(kNoSuchItem, "道具不存在");
        return false;
    }
    // Looks at this one entry, not at the item's total: other entries of the same item do not
    // help. After this check a single TakeFrom covers the whole count.
    if (count < 1 || count > (*at)->count()) {
        call.Fail(kNotEnough, "道具数量不足");
        return false;
    }
    ItemOps ops = NewItemOps();
    std::int64_t left = count;
    TakeFrom(bag, at, left, ops);
    Report(call, ops, replyOps);
    return true;
}

void RecoverEnergy(LocalServerCall& call) {
    using namespace SprotoType;
    const EnergyRecovery& rule = call.state().Peek<EnergyRecovery>();
    if (rule.seconds < 1 || rule.points < 1) return;
    PlayerData& player = *call.state().player;
    const std::int64_t now = call.now();
    const std::int64_t next = player.next_coverty_hp();
    // A leftover time is cleared without a push, as the energy itself has not changed.
    if (player.cur_hp() >= player.max_hp()) {
        if (next != 0) player.set_next_coverty_hp(0);
        return;
    }
    if (next <= 0) {
        // Below the maximum with no point on its way (a record from before this rule): the wait
        // for the first point starts now.
        player.set_next_coverty_hp(Clamped(now + rule.seconds));
        return;
    }
    if (now < next) return;
    // The point due at `next` counts as one, plus one for each full wait since. With a wait of
    // 300, next at 1000 and now at 1700, that is 1 + 700 / 300 = 3 steps.
    const std::int64_t steps = 1 + (now - next) / rule.seconds;
    const std::int64_t gained = std::min<std::int64_t>(steps * rule.points, player.max_hp() - player.cur_hp());
    player.set_cur_hp(Clamped(player.cur_hp() + gained));
    // The new time is counted from the old one and not from now, so the part of a wait already
    // served is kept: in the example 1000 + 3 * 300 = 1900, which leaves 200 to wait and not 300.
    player.set_next_coverty_hp(player.cur_hp() >= player.max_hp() ? 0 : Clamped(next + steps * rule.seconds));
    auto changed = std::make_shared<PlayerData>();
    changed->set_cur_hp(player.cur_hp());
    changed->set_next_coverty_hp(player.next_coverty_hp());
    PushPlayerChange(call, changed);
}

}  // namespace Norvane
