#pragma once
// The client's copy of the player's bag, which the server owns. The service fetches the whole
// bag when the login completes, applies the item operations the server pushes or returns in
// replies, sends the item requests (use, use with a choice, compose, and the developer tools'
// add), answers the three item badges and the lookups every feature makes (count held, first
// entry of an item, gift entries).
//
// Bag rules: an entry is identified by its uid alone; several entries may hold one item id under
// different uids (the quantity held is the sum of their counts); an entry may stand at count 0
// (only a delete removes it); entries keep the order of the package reply, added ones go last.
// Operations find their entry through an index kept with the bag: applying one costs the same at
// any size of bag.
//
// Events: OnPackageDataUpdate (2001) after every package reply and every list of operations.
// Requests are not silent; a failed reply changes nothing. Main thread only.
#include "core/events/EventArgs.h"
#include "core/services/Proxy.h"
#include "net/RpcHandlers.h"
#include "protocol/BagIndex.h"
#include "sproto/Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace SprotoType {
class ItemData;
class ItemDataOp;
}  // namespace SprotoType

namespace Norvane {

class ItemProxy : public Proxy {
public:
    static constexpr const char* Name = "ItemProxy";
    // The badges of the bag's type tabs: usable items (type 1), fragments (9), collection (3).
    static constexpr int UsableBadge = 100001;
    static constexpr int FragmentBadge = 100002;
    static constexpr int CollectionBadge = 100003;

    using Items = sproto::RecordList<SprotoType::ItemData>;
    using Ops = sproto::RecordList<SprotoType::ItemDataOp>;
    using RewardCallback = std::function<void(const Items& rewards)>;

    ItemProxy();
    ~ItemProxy() override;

    void OnRegister() override;
    void OnRemove() override;
    bool GetRedPoint(const BadgeQuestion& question) override;

    void OnEventsReceived(int key, const EventArgs& args);
    // Sends PGetPackage; the reply replaces the bag.
    void GetItemsFromServer();
    void SprotoGetPackageHandler(const RecordPtr& reply);
    // The push PUpdateItemData: its operations are applied; no reply record.
    RecordPtr UpdateItemData(const RecordPtr& push);
    // Applies the operations in list order, then posts OnPackageDataUpdate (also for none).
    void ItemOp(const Ops& ops);

    // ---- requests ----
    void UseItem(int item_uid, int count);
    // The callback runs after the reply's operations are applied, with the reply's rewards;
    // never for a failed reply.
    void Use4In1Item(int item_uid, int count, int slot, RewardCallback callback);
    void CompositeItem(int item_uid);
    void SprotoCompositeItemHandler(const RecordPtr& reply);
    // Sends nothing and changes nothing: the bag does not decompose items.
    bool DecomposeItem(int itemId);
    // Developer tools only.
    void AddItem(int itemId, int count);
    void OnReceiveAddItem(const RecordPtr& reply);

    // ---- lookups ----
    // The store's own list (never null), not a copy.
    const Items& GetBagItemInfo() const { return items; }
    // Entries of gifts (type 3, subtype 2), in bag order.
    std::vector<std::shared_ptr<SprotoType::ItemData>> GetGiftItems() const;
    // The first entry of the item in bag order, or null.
    std::shared_ptr<SprotoType::ItemData> GetItemData(int itemId) const;
    // The sum of the counts of the item's entries; 0 when none.
    int GetItemCount(int itemId) const;
    // The ids of the player's article records when a reply arrives.
    std::vector<int> RecordArticleDatas() const;

    // The bag. Never null.
    Items items;

private:
    bool MarkedOfType(int type) const;

    // The entries of `items` by uid, so an operation finds its entry without reading the bag.
    BagIndex index_;
};

}  // namespace Norvane
