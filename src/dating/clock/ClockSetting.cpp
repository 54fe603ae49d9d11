/*
 * Turns an alarm into its stored JSON text and back, where reading accepts a text only if all five
 * members and the time can be read.
 */
#include "dating/clock/ClockSetting.h"

#include "core/util/ContentJson.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Norvane {

std::optional<ClockSetting> ClockSetting::FromString(std::string_view text) {
    // Empty text means no alarm is stored, so it returns before the warning below.
    if (text.empty()) return std::nullopt;
    // With exceptions switched off, malformed text yields a discarded value instead of throwing.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    ClockSetting s;
    std::string iso;
    bool ok = ContentJson::Require(doc, "charId", s.charId) && ContentJson::Require(doc, "type", s.type) &&
              ContentJson::Require(doc, "sound", s.sound) && ContentJson::Require(doc, "repeat", s.repeat) &&
              ContentJson::Require(doc, "time", iso);
    if (ok) {
        // ToString writes a T between date and time; it becomes a blank before the text goes to
        // TryParse.
        std::replace(iso.begin(), iso.end(), 'T', ' ');
        auto parsed = DateTime::TryParse(iso);
        ok = parsed.has_value();
        if (parsed) s.time = *parsed;
    }
    if (!ok) {
        Engine::Log::Warn("[ ClockManager:]the stored alarm does not read as one and is dropped");
        return std::nullopt;
    }
    return s;
}

std::string ClockSetting::ToString() const {
    // The ordered document keeps the members in the order they are added here.
    nlohmann::ordered_json doc;
    doc["charId"] = charId;
    doc["type"] = type;
    doc["sound"] = sound;
    doc["time"] = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                              time.Minute(), time.Second());
    doc["repeat"] = repeat;
    return doc.dump(2);
}

}  // namespace Norvane
