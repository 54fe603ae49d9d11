/*
 * Writes a date as its tick count and rebuilds it on reading, turning bad input into the earliest
 * date with a warning.
 */
#include "core/time/SerializebleDateTime.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace Norvane {

void SerializebleDateTime::OnAfterDeserialize() {
    if (auto t = DateTime::FromTicks(timeInlong)) {
        Time = *t;
    } else {
        Engine::Log::Warn("Saved date with tick count {} is outside the calendar", timeInlong);
        Time = DateTime();
        // Reset too, so that both fields describe the same date.
        timeInlong = 0;
    }
}

void to_json(nlohmann::json& j, const SerializebleDateTime& value) {
    // The caller's value is const and its timeInlong may lag behind Time, so a copy is refreshed.
    SerializebleDateTime copy = value;
    copy.OnBeforeSerialize();
    j = nlohmann::json{{"timeInlong", copy.timeInlong}};
}

void from_json(const nlohmann::json& j, SerializebleDateTime& value) {
    // Without this, a failed read would keep the target's old count.
    value.timeInlong = 0;
    const auto it = j.is_object() ? j.find("timeInlong") : j.end();
    if (it != j.end() && it->is_number_integer()) {
        value.timeInlong = it->get<int64_t>();
    } else {
        Engine::Log::Warn("Saved date is not a tick count: {}", j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    value.OnAfterDeserialize();
}

}  // namespace Norvane
