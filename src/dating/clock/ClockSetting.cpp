#include "dating/clock/ClockSetting.h"

#include "engine/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane {

std::optional<ClockSetting> ClockSetting::FromString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    auto integer = [&doc](const char* key, int& out) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_number_integer()) return false;
        const auto v = it->get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    };
    ClockSetting s;
    bool ok = doc.is_object() && integer("charId", s.charId) && integer("type", s.type) && integer("sound", s.sound);
    if (ok) {
        auto repeat = doc.find("repeat");
        auto time = doc.find("time");
        ok = repeat != doc.end() && repeat->is_boolean() && time != doc.end() && time->is_string();
        if (ok) {
            s.repeat = repeat->get<bool>();
            std::string iso = time->get<std::string>();
            std::replace(iso.begin(), iso.end(), 'T', ' ');
            auto parsed = DateTime::TryParse(iso);
            ok = parsed.has_value();
            if (parsed) s.time = *parsed;
        }
    }
    if (!ok) {
        Engine::Log::Warn("[ ClockManager:]the stored alarm does not read as one and is dropped");
        return std::nullopt;
    }
    return s;
}

std::string ClockSetting::ToString() const {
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
