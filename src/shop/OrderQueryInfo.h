#pragma once
// One payment-channel order the server has still to confirm. Texts are absent (none) or present;
// records are matched by `tran_id`. The callback and the re-query bookkeeping are never stored.
#include "shop/PurchaseCallbacks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Norvane {

struct OrderQueryInfo {
    static constexpr int STATE_WAIT_FOR_PAY = 2;  // ordered; the channel has not reported the payment
    static constexpr int STATE_OPERATING = 1;     // paid; the server's verification is pending
    static constexpr int STATE_SUCCESS = 0;       // confirmed; the reward has been handed out
    static constexpr int STATE_FAILURE = -1;      // the server refused it
    // An order no channel reported paid this long (the game's clock) after it was placed is
    // closed, as the channel closes an unpaid trade (the server closes its order alike).
    static constexpr std::int64_t kUnpaidSeconds = 2 * 60 * 60;

    std::optional<std::string> id;        // the store product id (IAP pay_addr), when known
    std::optional<std::string> tran_id;   // the server's transaction id
    std::optional<std::string> trade_id;  // the channel's trade id
    std::optional<std::string> ext_info;  // the channel's verification data, passed on unchanged
    std::optional<std::int64_t> placed;   // the game's time the order was handed to its channel
    RewardCallback callback;
    int state = STATE_FAILURE;

    // Re-queries: one in flight at a time; after each, a growing number of passes is skipped.
    bool queryInFlight = false;
    int passesInFlight = 0;
    int queriesSent = 0;
    int passesToSkip = 0;

    // The server has decided: the record takes no further verdict.
    bool Decided() const { return state == STATE_SUCCESS || state == STATE_FAILURE; }
};

}  // namespace Norvane
