/*
 * Turns a channel's failure text into an error record, tolerating bad input without exceptions.
 */
#include "shop/PurchaseError.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Norvane {

std::optional<PurchaseError> PurchaseError::FromJson(std::string_view text) {
    // The last argument turns exceptions off: broken text yields a discarded value, which is no
    // object and ends in nullopt.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    PurchaseError error;
    if (auto id = doc.find("errorId"); id != doc.end() && id->is_number_integer()) {
        // Reading 64 bits first lets an id outside int be ignored, leaving UNKNOWN, where a direct
        // cast would change its value.
        const auto value = id->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            error.errorId = static_cast<int>(value);
    }
    if (auto message = doc.find("errorMessage"); message != doc.end() && message->is_string())
        error.errorMessage = message->get<std::string>();
    return error;
}

}  // namespace Norvane
