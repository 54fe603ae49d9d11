#pragma once
// The payment-channel orders of one player account that the server has still to confirm. The set
// is kept at once in the account's protected records (AccountRecords, set "ORDER_QUERY_RECORDS"),
// so an order paid but not yet confirmed survives a stopped game and is queried again after the
// account's next login. The stored text is one JSON object without whitespace:
//
//   {"OrderQueryInfos":[{"id":null,"tran_id":"T7","trade_id":"W1","ext_info":"x","state":1,"placed":1767052800}]}
//
// (members read by name, others ignored; callbacks are never written; records read back report
// their reward through the default reward box). Orders that an older build kept for the whole
// device in the plain preference of the same name are taken over by the first account that logs
// in, then the preference is removed.
#include "shop/AccountRecords.h"
#include "shop/OrderQueryInfo.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvane {

class OrderQuery {
public:
    static constexpr const char* ORDER_QUERY_RECORDS = "ORDER_QUERY_RECORDS";
    using InfoPtr = std::shared_ptr<OrderQueryInfo>;
    using Infos = std::vector<InfoPtr>;

    explicit OrderQuery(std::int64_t uid);

    // The account's stored set (empty when none is stored or it could not be read), with the
    // device-wide orders of an older build taken over. Nothing is written until a change.
    static std::unique_ptr<OrderQuery> Create(std::int64_t uid);

    // Appends and saves.
    void Add(InfoPtr info);
    // Removes that record (by identity) and saves.
    void Remove(const InfoPtr& info);
    void Save();
    // The first record of that transaction id takes the texts and the state (its id and callback
    // stay); without one a new record (no id, the default reward callback) is added. Saves.
    InfoPtr Update(const std::optional<std::string>& tran_id, const std::optional<std::string>& trade_id,
                   const std::optional<std::string>& ext_info, int state);
    // Closes the orders still waiting for their payment (STATE_WAIT_FOR_PAY) that were placed
    // OrderQueryInfo::kUnpaidSeconds or more before `now` (the game's time): no channel answers
    // them any more. A waiting record of an older build, without its time, is given `now`.
    // Saves when something changed; the number closed.
    std::size_t CloseUnpaid(std::int64_t now);
    // The first record of that transaction id, or null.
    InfoPtr Find(const std::optional<std::string>& tran_id) const;

    const Infos& OrderQueryInfos() const { return infos_; }
    std::int64_t uid() const { return records_.uid(); }

    // The stored form, and its reading (false, nothing appended, when the text is not one).
    std::string ToJson() const;
    static bool FromJson(const std::string& text, Infos& out);

private:
    void TakeOverDeviceOrders();

    AccountRecords records_;
    Infos infos_;
};

}  // namespace Norvane
