// The local server's side of deep diving: the action-point refill of a reading (3013). Gold pays
// for it (clean_type 1); the server takes the price and sends the changed gold in a profile push.
#include "localserver/ServerModule.h"

#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "protocol/SprotoType/PRecoverActionPoints.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

namespace Norvane {
namespace {

// The server's price of a refill (the shipped constant 1017 lists the same).
constexpr int kRefillGold = 600;
constexpr int kByGold = 1;
constexpr int kNotEnoughGold = 1401;
constexpr int kUnknownRefill = 1;

}  // namespace

NORVANE_SERVER_MODULE(DeepDiving, setup) {
    using namespace SprotoType;
    setup.Handle<PRecoverActionPoints>([](const PRecoverActionPoints::request& req, LocalServerCall& call) {
        PRecoverActionPoints::response rsp;
        if (req.clean_type() != kByGold) {
            call.Fail(kUnknownRefill, "unknown refill");
            return rsp;
        }
        PlayerData& player = *call.state().player;
        if (player.gold() < kRefillGold) {
            call.Fail(kNotEnoughGold, "金币不足");
            return rsp;
        }
        Norvane::ChargeBalance(call, Norvane::BalanceKind::Gold, kRefillGold);
        rsp.set_result(0);
        return rsp;
    });
}

}  // namespace Norvane
