#pragma once
// The failure report of a payment channel (the platform bridge's PurchaseFailure text), read
// from JSON by member name: {"errorId": 1, "errorMessage": "..."}.
#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

struct PurchaseError {
    enum ErrorType { UNKNOWN = 0, USER_CANCEL = 1, PRODUCT_OWNED = 2 };

    int errorId = UNKNOWN;
    std::string errorMessage;

    // None when the text is not a JSON object; missing or mistyped members keep their defaults.
    static std::optional<PurchaseError> FromJson(std::string_view text);
};

}  // namespace Norvane
