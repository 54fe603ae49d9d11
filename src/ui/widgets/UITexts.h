#pragma once
// Texts of numbers and times the screens show.
#include <cstdint>
#include <string>

namespace Norvane {

class UITexts {
public:
    // The number as sprite digits ("<sprite=1><sprite=2>"); empty for 0 and below.
    static std::string Num2Str(int number);
    // "2026/01/02-2026/02/03" for an activity's start and end.
    static std::string ToTimeFormat(std::int64_t startTime, std::int64_t endTime);
    // True when now lies in [start, end), or when either is -1 (no limit).
    static bool ActivityTimeIsValid(std::int64_t startTime, std::int64_t endTime);
};

}  // namespace Norvane
