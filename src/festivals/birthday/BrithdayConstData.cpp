#include "festivals/birthday/BrithdayConstData.h"

#include "core/util/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace Norvane {

namespace {

int IntField(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

std::optional<BrithdayConstData> BrithdayConstData::Parse(std::string_view effectValue) {
    nlohmann::json j;
    if (!JsonHelper::Parse(effectValue, j) || !j.is_object()) return std::nullopt;
    BrithdayConstData data;
    data.firstSP = IntField(j, "firstSP");
    data.character = IntField(j, "character");
    data.mail = IntField(j, "mail");
    return data;
}

}  // namespace Norvane
