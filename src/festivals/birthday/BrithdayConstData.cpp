/*
 * Reads three integers from JSON text: malformed text and valid JSON of another kind, such as an
 * array, both give nullopt, while {"character": 3} yields 0, 3, 0.
 */
#include "festivals/birthday/BrithdayConstData.h"

#include "core/util/ContentJson.h"
#include "core/util/JsonHelper.h"

namespace Norvane {

std::optional<BrithdayConstData> BrithdayConstData::Parse(std::string_view effectValue) {
    nlohmann::json j;
    if (!JsonHelper::Parse(effectValue, j) || !j.is_object()) return std::nullopt;
    BrithdayConstData data;
    data.firstSP = ContentJson::ValueOr(j, "firstSP", 0);
    data.character = ContentJson::ValueOr(j, "character", 0);
    data.mail = ContentJson::ValueOr(j, "mail", 0);
    return data;
}

}  // namespace Norvane
