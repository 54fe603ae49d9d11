#pragma once
// Helpers over date-event rows.
#include <string>

namespace Norvane {

struct DateEvent;

class DateEventExtension {
public:
    // The name of the event's place; empty when the place table has no such row.
    static std::string GetPosName(const DateEvent& dateEvent);
};

}  // namespace Norvane
