#pragma once
// For tests of the local server: the purchase road run against a started server through its
// handlers (DirectRequests.h), as the client walks it: the order of a Recharge row on a pay method
// (1 the channel, 1000 the device's store), then the payment's verdict asked for that order with a
// trade id and the receipt of its road.
//
//   const std::string tranId = Order(server, 102);
//   EXPECT_EQ(Paid(server, tranId).reply.order_state(), 0);
//   EXPECT_EQ(Buy(server, 101, "trade-1"), 0);  // both steps; the first refusal
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PlayerData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Norvane {

inline DirectAnswer<SprotoType::PTopUpOrder> PlaceOrder(LocalGameServer& server, int recharge, int payMethod = 1) {
    SprotoType::PTopUpOrder::request order;
    order.set_id(recharge);
    order.set_pay_method(payMethod);
    return AskDirectly<SprotoType::PTopUpOrder>(server, order);
}

// The order's transaction id, from the order's answer ("" when it has none).
inline std::string TranIdOf(const DirectAnswer<SprotoType::PTopUpOrder>& ordered) {
    const nlohmann::json data = nlohmann::json::parse(ordered.reply.data(), nullptr, false);
    return data.is_object() ? data.value("tran_id", std::string()) : std::string();
}

// An order that must be taken; its transaction id.
inline std::string Order(LocalGameServer& server, int recharge, int payMethod = 1) {
    const auto ordered = PlaceOrder(server, recharge, payMethod);
    EXPECT_EQ(ordered.result, 0);
    return TranIdOf(ordered);
}

// The payment's verdict asked for an order, with the trade id and receipt of its road.
inline DirectAnswer<SprotoType::PTopUpQuery> PaidAs(LocalGameServer& server, const std::string& tranId,
                                                    const std::string& trade, bool store = false) {
    SprotoType::PTopUpQuery::request query;
    query.set_tran_id(tranId);
    query.set_trade_id(trade);
    query.set_ext_info(store ? R"({"receipt_data": "receipt"})" : R"({"sign": "ok"})");
    return AskDirectly<SprotoType::PTopUpQuery>(server, query);
}

// Paid on the channel road, under a trade id of its own ("trade-<tranId>").
inline DirectAnswer<SprotoType::PTopUpQuery> Paid(LocalGameServer& server, const std::string& tranId) {
    return PaidAs(server, tranId, "trade-" + tranId);
}

// A purchase of the row on the channel road, ordered and paid under `trade` ("": one of its own);
// the refusal of the order or of the verdict (0: delivered).
inline int Buy(LocalGameServer& server, int recharge, const std::string& trade = {}) {
    const auto ordered = PlaceOrder(server, recharge);
    if (ordered.result != 0) return ordered.result;
    const std::string tranId = TranIdOf(ordered);
    return PaidAs(server, tranId, trade.empty() ? "trade-" + tranId : trade).result;
}

inline int Diamonds(LocalGameServer& server) {
    return server.WithState([](LocalServerState& s) { return s.player->diamond(); });
}

}  // namespace Norvane
