/*
 * Keeps the client's bag in step with the server and answers questions about it. Login completion
 * triggers a full fetch that replaces the list; pushes and the replies to use and add requests go
 * through ItemOp, which edits the list in place and posts the update event. Compose differs: its
 * reply feeds a result screen and leaves the bag alone. Lookups and badges scan the list on
 * demand, so they hold no cached totals that could go stale.
 */
#include "items/store/ItemProxy.h"

#include "items/ArticleRecordIds.h"
#include "items/followups/DrawCardResultPanelData.h"
#include "items/followups/ItemFollowUps.h"
#include "items/store/ItemExtension.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/Log.h"
#include "net/NetReceiver.h"
#include "net/NetSender.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/ItemDataOps.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PAddItem.h"
#include "protocol/SprotoType/PComposeItem.h"
#include "protocol/SprotoType/PGetPackage.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "protocol/SprotoType/PUseItem.h"
#include "protocol/SprotoType/PUseItem1InN.h"
#include "tables/ItemModel.h"

#include <algorithm>

namespace Norvane {

using SprotoType::ItemData;

namespace {

// Gives a new empty list, never a null one. The lookups dereference the bag without a check and
// rely on this.
ItemProxy::Items EmptyBag() { return std::make_shared<std::vector<std::shared_ptr<ItemData>>>(); }

}  // namespace

ItemProxy::ItemProxy() : Proxy(Name), items(EmptyBag()) {}

ItemProxy::~ItemProxy() = default;

void ItemProxy::OnRegister() {
    Proxy::OnRegister();
    subscriptions_.Listen<&ItemProxy::OnEventsReceived>(GameSystemEvents::OnLoginComplete, this);
    NetReceiver::AddHandler<Protocol::PUpdateItemData>(liveness_.Wrap([this](const RecordPtr& push) -> RecordPtr {
        return UpdateItemData(push);
    }));
}

void ItemProxy::OnRemove() {
    Proxy::OnRemove();
    // Unbinds the handler that OnRegister added, so pushes stop reaching this service once it is
    // removed.
    NetReceiver::RemoveHandler<Protocol::PUpdateItemData>();
}

void ItemProxy::OnEventsReceived(int key, const EventArgs&) {
    if (key == static_cast<int>(GameSystemEvents::OnLoginComplete)) GetItemsFromServer();
}

void ItemProxy::GetItemsFromServer() {
    NetSender::Send<Protocol::PGetPackage>(std::make_shared<SprotoType::PGetPackage::request>(),
                                           Continue(&ItemProxy::SprotoGetPackageHandler));
}

void ItemProxy::SprotoGetPackageHandler(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PGetPackage::response>(reply);
    // Returning before the assignment keeps the bag as it was, and no update event is posted for a
    // failed fetch.
    if (!rsp || rsp->result() != 0) return;
    // A reply without a list is an empty bag.
    items = rsp->items() ? rsp->items() : EmptyBag();
    QEventSystem::SendEvent(GameSystemEvents::OnPackageDataUpdate);
}

// The null return means the push gets no answer record. A push of another record type is ignored
// without an event, while one of the right type posts the update even when its list is null.
RecordPtr ItemProxy::UpdateItemData(const RecordPtr& push) {
    auto req = std::dynamic_pointer_cast<SprotoType::PUpdateItemData::request>(push);
    if (req) ItemOp(req->data());
    return nullptr;
}

void ItemProxy::ItemOp(const Ops& ops) {
    if (ops) {
        for (const auto& op : *ops) {
            // An operation without data has no uid to act on, so it is skipped and the rest of the
            // list still runs.
            if (!op || !op->data()) continue;
            const ItemData& data = *op->data();
            switch (op->op()) {
                case -1: Engine::Log::Info("删除道具：{}", data.item_uid()); break;
                case 0: Engine::Log::Info("改变道具:{}  数量：{}", data.item_uid(), data.count()); break;
                case 1:
                    // Logged before the operation is applied, while the index can still tell
                    // whether the uid is new. An add for a uid already held changes nothing, so it
                    // is not logged as an addition.
                    if (!index_.First(items, data.item_uid())) Engine::Log::Info("添加道具：{}", data.item_uid());
                    break;
                default: break;
            }
            // The list and its index go in together, since each operation must see the result of
            // the one before: a delete followed by an add of the same uid moves that entry to the
            // end.
            ItemDataOps::Apply(items, index_, *op);
        }
    }
    // Posted once after the whole list, not per operation, so listeners see just the final bag.
    QEventSystem::SendEvent(GameSystemEvents::OnPackageDataUpdate);
}

// ---- requests ----

void ItemProxy::UseItem(int item_uid, int count) {
    auto req = std::make_shared<SprotoType::PUseItem::request>();
    req->set_item_uid(item_uid);
    req->set_count(count);
    NetSender::Send<Protocol::PUseItem>(req, Continue([](ItemProxy& self, const RecordPtr& reply) {
        auto rsp = std::dynamic_pointer_cast<SprotoType::PUseItem::response>(reply);
        if (rsp && rsp->result() == 0) self.ItemOp(rsp->data());
    }));
}

void ItemProxy::Use4In1Item(int item_uid, int count, int slot, RewardCallback callback) {
    auto req = std::make_shared<SprotoType::PUseItem1InN::request>();
    req->set_item_uid(item_uid);
    req->set_count(count);
    req->set_slot(slot);
    NetSender::Send<Protocol::PUseItem1InN>(
        req, Continue([callback = std::move(callback)](ItemProxy& self, const RecordPtr& reply) {
            auto rsp = std::dynamic_pointer_cast<SprotoType::PUseItem1InN::response>(reply);
            if (!rsp || rsp->result() != 0) return;
            // The operations come first so that the callback, when it reads the store, finds the
            // counts as they stand after the use.
            self.ItemOp(rsp->data());
            if (callback) callback(rsp->items());
        }));
}

void ItemProxy::CompositeItem(int item_uid) {
    auto req = std::make_shared<SprotoType::PComposeItem::request>();
    req->set_item_uid(item_uid);
    NetSender::Send<Protocol::PComposeItem>(req, Continue(&ItemProxy::SprotoCompositeItemHandler));
}

void ItemProxy::SprotoCompositeItemHandler(const RecordPtr& reply) {
    auto rsp = std::dynamic_pointer_cast<SprotoType::PComposeItem::response>(reply);
    // A success without any resulting entries also stops here, so no empty result screen opens.
    if (!rsp || rsp->result() != 0 || !rsp->data() || rsp->data()->empty()) return;
    // The bag itself changes through the server's item operations, not through this reply.
    auto data = std::make_shared<DrawCardResultPanelData>();
    data->items = rsp->data();
    data->must = rsp->reward();
    data->decompose = rsp->decompose_list();
    // Records the article ids known at the moment the reply is handled, not those from when the
    // request was sent.
    data->record = RecordArticleDatas();
    data->WhereFrom = OpenResultWhere::BagComp;
    Ports::Call(OpenComposedCards{data});
}

bool ItemProxy::DecomposeItem(int) { return false; }

void ItemProxy::AddItem(int itemId, int count) {
    auto req = std::make_shared<SprotoType::PAddItem::request>();
    req->set_item_id(itemId);
    req->set_count(count);
    NetSender::Send<Protocol::PAddItem>(req, Continue(&ItemProxy::OnReceiveAddItem));
}

void ItemProxy::OnReceiveAddItem(const RecordPtr& reply) {
    Engine::Log::Info("OnReceiveAddItem");
    auto rsp = std::dynamic_pointer_cast<SprotoType::PAddItem::response>(reply);
    if (!rsp) return;
    if (rsp->result() == 0) ItemOp(rsp->data());
    else Engine::Log::Error("OnReceiveAddItem {}", rsp->result());
}

// ---- lookups ----

std::vector<std::shared_ptr<ItemData>> ItemProxy::GetGiftItems() const {
    std::vector<std::shared_ptr<ItemData>> out;
    for (const auto& e : *items) {
        if (!e) continue;
        const Item* row = ItemExtension::FindRow(e->item_id());
        // Entries whose item id has no table row are left out here, as their type cannot be known.
        if (row && row->type == 3 && row->subtype == 2) out.push_back(e);
    }
    return out;
}

std::shared_ptr<ItemData> ItemProxy::GetItemData(int itemId) const {
    for (const auto& e : *items)
        if (e && e->item_id() == itemId) return e;
    return nullptr;
}

int ItemProxy::GetItemCount(int itemId) const {
    long long sum = 0;
    for (const auto& e : *items)
        if (e && e->item_id() == itemId) sum += e->count();
    // The sum is kept in 64 bits and limited on return: two entries of 2,000,000,000 give
    // 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX));
}

std::vector<int> ItemProxy::RecordArticleDatas() const {
    // Without a registered article service the answer is an empty list, so composing does not
    // depend on that service being there.
    auto* articles = Ports::Get<ArticleRecordIds>();
    return articles ? articles->Ids() : std::vector<int>{};
}

// True as soon as one entry passes all the tests: its row exists, has the wanted type and is
// visible, and its uid carries a red point. The row is looked up by item id but the mark by uid,
// so two stacks of one item are marked separately.
bool ItemProxy::MarkedOfType(int type) const {
    for (const auto& e : *items) {
        if (!e) continue;
        const Item* row = ItemExtension::FindRow(e->item_id());
        if (!row || row->type != type) continue;
        if (!ServerRedPoints::CheckRedPoint(RedPointModuleType::Item, e->item_uid())) continue;
        if (row->visible) return true;
    }
    return false;
}

bool ItemProxy::GetRedPoint(const BadgeQuestion& question) {
    const int id = question.id;
    switch (id) {
        case UsableBadge: return MarkedOfType(1);
        case FragmentBadge: return MarkedOfType(9);
        case CollectionBadge: return MarkedOfType(3);
        // An id this store does not handle answers true, so it does not hold back a badge that is
        // decided elsewhere.
        default: return true;
    }
}

}  // namespace Norvane
