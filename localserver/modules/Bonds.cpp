// The local server's side of the dandelion check-in: the records of characters 1 to 4 at login
// (30001) and the re-sign of a missed day (30002), which spends one re-sign item, counts the day,
// withdraws the offer and pushes the bag change (20003) and the changed record (20045). A re-sign
// without an offer or for a character without a record is refused, one without the item with the
// "not enough" result. The testers' requests count one more signed day (30003) and offer the
// re-sign of yesterday as if it had been missed (30004), each pushed.
//
// Data: Bonds/dandelions.json (the check-in records at the start, a list of DandelionData).
//
// The rules are named in BondsRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/BondsRules.h"

#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PUpdateDandelion.h"

#include <memory>
#include <vector>

namespace Norvane::BondsRules {
namespace {

using namespace SprotoType;

std::shared_ptr<DandelionData> Record(BondsState& state, int chr) {
    if (!state.dandelions) return nullptr;
    for (const auto& d : *state.dandelions)
        if (d && d->chr() == chr) return d;
    return nullptr;
}

void Push(LocalServerCall& call, const std::shared_ptr<DandelionData>& record) {
    PUpdateDandelion::request push;
    push.set_data(record);
    call.Push<PUpdateDandelion>(push);
}

}  // namespace

PGetDandelionData::response GetCheckIns(const PGetDandelionData::request&, LocalServerCall& call) {
    PGetDandelionData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<BondsState>().dandelions);
    return rsp;
}

PDandelionAddActive4Test::response TestAddDay(const PDandelionAddActive4Test::request& req, LocalServerCall& call) {
    PDandelionAddActive4Test::response rsp;
    auto record = Record(call.state().Get<BondsState>(), req.chr());
    if (!record) {
        call.Fail(kRefused, "no check-in of that character");
        return rsp;
    }
    record->set_dandelion_a(record->dandelion_a() + 1);
    Push(call, record);
    rsp.set_result(0);
    return rsp;
}

PDandelionSubActiveDayTime4Test::response TestMissYesterday(const PDandelionSubActiveDayTime4Test::request& req, LocalServerCall& call) {
    PDandelionSubActiveDayTime4Test::response rsp;
    auto record = Record(call.state().Get<BondsState>(), req.chr());
    if (!record) {
        call.Fail(kRefused, "no check-in of that character");
        return rsp;
    }
    record->set_dandelion_d(1);
    Push(call, record);
    rsp.set_result(0);
    return rsp;
}

PDandelionReSign::response ReSign(const PDandelionReSign::request& req, LocalServerCall& call) {
    PDandelionReSign::response rsp;
    auto record = Record(call.state().Get<BondsState>(), req.chr());
    if (!record || record->dandelion_d() != 1) {
        call.Fail(kRefused, "no missed day to re-sign");
        return rsp;
    }
    if (!TakeItems(call, kResignItem, 1)) return rsp;
    record->set_dandelion_a(record->dandelion_a() + 1);
    record->set_dandelion_d(0);
    rsp.set_result(0);
    Push(call, record);
    return rsp;
}

}  // namespace Norvane::BondsRules

NORVANE_SERVER_MODULE(Bonds, setup) {
    using namespace SprotoType;
    using namespace Norvane::BondsRules;
    setup.state().Get<BondsState>().dandelions = setup.LoadList<DandelionData>("Bonds/dandelions.json");
    setup.Keep<BondsState>([](Norvane::KeptFields& kept, BondsState& s) { kept("dandelions", s.dandelions); });

    setup.Handle<PGetDandelionData>(&GetCheckIns);
    setup.Handle<PDandelionAddActive4Test>(&TestAddDay);
    setup.Handle<PDandelionSubActiveDayTime4Test>(&TestMissYesterday);
    setup.Handle<PDandelionReSign>(&ReSign);
}
