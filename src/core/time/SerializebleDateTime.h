#pragma once
// A date that survives the field-by-field JSON object serializer: the date travels as its tick
// count ("timeInlong", 100 ns units since 0001-01-01) and is rebuilt after reading.
#include "core/time/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Norvane {

struct SerializebleDateTime {
    int64_t timeInlong = 0;  // written
    DateTime Time;           // not written

    SerializebleDateTime() = default;
    explicit SerializebleDateTime(const DateTime& time) : Time(time) {}

    void OnBeforeSerialize() { timeInlong = Time.Ticks(); }
    // A tick count outside the calendar leaves the earliest date (logged).
    void OnAfterDeserialize();
};

// {"timeInlong": ticks}. Reading never throws: a missing or malformed member gives the earliest
// date and a log line.
void to_json(nlohmann::json& j, const SerializebleDateTime& value);
void from_json(const nlohmann::json& j, SerializebleDateTime& value);

}  // namespace Norvane
