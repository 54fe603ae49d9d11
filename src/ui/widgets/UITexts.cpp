/*
 * Formats numbers and dates as display text and tests whether the current time lies within an
 * activity's span.
 */
#include "ui/widgets/UITexts.h"

#include "core/time/TimeManager.h"

#include <fmt/format.h>

namespace Norvane {

std::string UITexts::Num2Str(int number) {
    std::string out;
    if (number <= 0) return out;
    while (true) {
        // Digits come off the right end, so each goes in front: 120 yields 0, then 2, then 1.
        out = fmt::format("<sprite={0}>", number % 10) + out;
        if (number < 10) break;
        number /= 10;
    }
    return out;
}

std::string UITexts::ToTimeFormat(std::int64_t startTime, std::int64_t endTime) {
    DateTime s = TimeManager::GetCurrentDateTime(startTime);
    DateTime e = TimeManager::GetCurrentDateTime(endTime);
    return fmt::format("{0}/{1:02}/{2:02}-{3}/{4:02}/{5:02}", s.Year(), s.Month(), s.Day(), e.Year(), e.Month(), e.Day());
}

bool UITexts::ActivityTimeIsValid(std::int64_t startTime, std::int64_t endTime) {
    // A single -1 lifts both bounds: with an end of -1, a start still ahead gives true.
    if (startTime == -1 || endTime == -1) return true;
    std::int64_t now = TimeManager::CurrentTime();
    return startTime <= now && now < endTime;
}

}  // namespace Norvane
