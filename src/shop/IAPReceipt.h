#pragma once
// The store purchases in progress, at most one per store product. While an account is bound the
// set is its protected record set "IAP_RECEIPTS" (AccountRecords), written at once on every
// change, so a payment the store completed survives a stopped game and is verified after the
// account's next login:
//
//   {"IAPReceiptInfos":[{"id":"com.x.gem6","tran_id":"T3","transaction_id":"GPA.1","payload":"{...}"}]}
//
// Unbound (before a login) it is held in memory only.
#include "shop/AccountRecords.h"
#include "shop/IAPReceiptInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class IAPReceipt {
public:
    static constexpr const char* IAP_RECEIPTS = "IAP_RECEIPTS";
    using InfoPtr = std::shared_ptr<IAPReceiptInfo>;
    using Infos = std::vector<InfoPtr>;

    // An empty set in memory.
    static std::unique_ptr<IAPReceipt> Create();
    // The account's stored set (empty when none is stored or it could not be read), each record
    // with the default reward callback.
    static std::unique_ptr<IAPReceipt> Load(std::int64_t uid);

    // Replaces a record of the same id, appends, saves.
    void Add(InfoPtr info);
    // Removes that record (by identity) and saves.
    void Remove(const InfoPtr& info);
    // The first record of that product id, or null.
    InfoPtr Get(std::string_view id) const;
    // The first record of that transaction id (non-empty), or null.
    InfoPtr GetByTranId(std::string_view tranId) const;
    // The record a completed store transaction belongs to: the product's record that holds this
    // transaction, else the product's record of an order still waiting for its payment; null
    // when there is none (a record holding another transaction is never taken over).
    InfoPtr Match(std::string_view productId, std::string_view transactionId) const;
    // Merges a transaction into its record (Match) and saves; false when none matches.
    bool Update(const IAPReceiptInfo& info);
    void Save();

    const Infos& IAPReceiptInfos() const { return infos_; }
    std::optional<std::int64_t> uid() const {
        return records_ ? std::optional<std::int64_t>(records_->uid()) : std::nullopt;
    }

    std::string ToJson() const;
    static bool FromJson(const std::string& text, Infos& out);

private:
    std::optional<AccountRecords> records_;
    Infos infos_;
};

}  // namespace Norvane
