// The local server's side of deep diving: the action-point refill of a reading (3013). Gold pays
// for it (clean_type 1), the price the refill screen shows (the constant 1017 of the client's
// table); the server takes it and sends the changed gold in a profile push.
//
// The rule is named in DeepDivingRules.h; the module below only loads and registers it.
#include "localserver/modules/DeepDivingRules.h"

#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "tables/ConstantRows.h"

namespace Norvane::DeepDivingRules {

SprotoType::PRecoverActionPoints::response RefillActionPoints(const SprotoType::PRecoverActionPoints::request& req,
                                                              LocalServerCall& call) {
    SprotoType::PRecoverActionPoints::response rsp;
    if (req.clean_type() != kByGold) {
        call.Fail(kUnknownRefill, "unknown refill");
        return rsp;
    }
    if (!ChargeBalance(call, BalanceKind::Gold, call.state().Get<DeepDivingState>().refillGold)) return rsp;
    rsp.set_result(0);
    return rsp;
}

}  // namespace Norvane::DeepDivingRules

NORVANE_SERVER_MODULE(DeepDiving, setup) {
    using namespace Norvane::DeepDivingRules;
    setup.state().Get<DeepDivingState>().refillGold =
        Norvane::ClientConstant(Norvane::LoadClientTable<Norvane::ConstData>(setup), Norvane::ConstantRows::kDeepDiveRefillGold);
    setup.Handle<SprotoType::PRecoverActionPoints>(&RefillActionPoints);
}
