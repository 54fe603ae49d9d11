// The local server's side of the dandelion check-in: the records of characters 1 to 4 at login
// (30001) and the re-sign of a missed day (30002), which spends one re-sign item, counts the day,
// withdraws the offer and pushes the changed record (20045) and the bag change (20003). A re-sign
// without an offer, without the item or for a character without a record is refused.
//
// Data: Bonds/dandelions.json (the check-in records at the start, a list of DandelionData).
#include "localserver/ItemEntries.h"
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DandelionData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/PDandelionReSign.h"
#include "protocol/SprotoType/PGetDandelionData.h"
#include "protocol/SprotoType/PUpdateDandelion.h"
#include "protocol/SprotoType/PUpdateItemData.h"

#include <memory>
#include <vector>

namespace {

using SprotoType::DandelionData;

// The error answered for a re-sign the player cannot make ("unknown error").
constexpr int kRefused = 1;
constexpr int kResignItem = 999801;

struct BondsState {
    sproto::RecordList<DandelionData> dandelions;
};

std::shared_ptr<DandelionData> Record(BondsState& state, int chr) {
    if (!state.dandelions) return nullptr;
    for (const auto& d : *state.dandelions)
        if (d && d->chr() == chr) return d;
    return nullptr;
}

// Takes one re-sign item from the bag; the bag change, or null when the bag holds none.
std::shared_ptr<SprotoType::ItemDataOp> SpendResignItem(Norvane::LocalServerState& state) {
    for (auto it = state.items->begin(); it != state.items->end(); ++it) {
        const auto entry = *it;
        if (!entry || entry->item_id() != kResignItem || entry->count() < 1) continue;
        entry->set_count(entry->count() - 1);
        auto op = std::make_shared<SprotoType::ItemDataOp>();
        op->set_op(entry->count() > 0 ? 0 : -1);
        op->set_data(Norvane::CopyItemEntry(*entry));
        if (entry->count() <= 0) state.items->erase(it);
        return op;
    }
    return nullptr;
}

}  // namespace

NORVANE_SERVER_MODULE(Bonds, setup) {
    using namespace SprotoType;
    BondsState& state = setup.state().Get<BondsState>();
    state.dandelions = setup.LoadList<DandelionData>("Bonds/dandelions.json");

    setup.Handle<PGetDandelionData>([](const PGetDandelionData::request&, Norvane::LocalServerCall& call) {
        PGetDandelionData::response rsp;
        rsp.set_result(0);
        rsp.set_data(call.state().Get<BondsState>().dandelions);
        return rsp;
    });

    setup.Handle<PDandelionReSign>([](const PDandelionReSign::request& req, Norvane::LocalServerCall& call) {
        PDandelionReSign::response rsp;
        auto record = Record(call.state().Get<BondsState>(), req.chr());
        if (!record || record->dandelion_d() != 1) {
            call.Fail(kRefused, "no missed day to re-sign");
            return rsp;
        }
        auto spent = SpendResignItem(call.state());
        if (!spent) {
            call.Fail(kRefused, "no re-sign item");
            return rsp;
        }
        record->set_dandelion_a(record->dandelion_a() + 1);
        record->set_dandelion_d(0);
        rsp.set_result(0);
        PUpdateItemData::request bag;
        bag.set_data(std::make_shared<std::vector<std::shared_ptr<ItemDataOp>>>(1, spent));
        call.Push<PUpdateItemData>(bag);
        PUpdateDandelion::request push;
        push.set_data(record);
        call.Push<PUpdateDandelion>(push);
        return rsp;
    });
}
