// The local server's side of deep diving: the action-point refill of a reading (3013). Gold pays
// for it (clean_type 1), the price the refill screen shows (the constant 1017 of the client's
// table); the server takes it and sends the changed gold in a profile push.
#include "localserver/ServerModule.h"

#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "protocol/SprotoType/PRecoverActionPoints.h"

namespace Norvane {
namespace {

constexpr int kRefillPriceConstant = 1017;
constexpr int kByGold = 1;
constexpr int kUnknownRefill = 1;

struct DeepDivingState {
    int refillGold = 0;
};

}  // namespace

NORVANE_SERVER_MODULE(DeepDiving, setup) {
    using namespace SprotoType;
    setup.state().Get<DeepDivingState>().refillGold =
        ClientConstant(LoadClientTable<ConstData>(setup), kRefillPriceConstant);
    setup.Handle<PRecoverActionPoints>([](const PRecoverActionPoints::request& req, LocalServerCall& call) {
        PRecoverActionPoints::response rsp;
        if (req.clean_type() != kByGold) {
            call.Fail(kUnknownRefill, "unknown refill");
            return rsp;
        }
        if (!ChargeBalance(call, BalanceKind::Gold, call.state().Get<DeepDivingState>().refillGold)) return rsp;
        rsp.set_result(0);
        return rsp;
    });
}

}  // namespace Norvane
