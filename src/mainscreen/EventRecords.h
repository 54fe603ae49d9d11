#pragma once
// The held event records, which the main screen's entries and banner, the navigation's event places
// and sections and the shop's funds read. Provided by the events feature.
#include "core/ports/Ports.h"

#include <memory>
#include <vector>

namespace SprotoType {
class ActivityData;
class SignInCatData;
}  // namespace SprotoType

namespace Norvane {

class EventRecords {
public:
    static constexpr PortInfo port{"EventRecords", "events", PortNeed::Required, {}};
    virtual ~EventRecords() = default;
    // The ids of the held event records of state 1, in record order.
    virtual std::vector<int> ActiveIds() = 0;
    // The held event record of that id; null when the event is not in the list (or the list has
    // not been fetched).
    virtual std::shared_ptr<const SprotoType::ActivityData> Record(int id) = 0;
    // The seven-day sign-in record; null before the server sent one.
    virtual std::shared_ptr<SprotoType::SignInCatData> SignInCat() = 0;

    // The held record of that id as the callers ask it: null too while nobody provides the port
    // (logged once).
    static std::shared_ptr<const SprotoType::ActivityData> Held(int id);
    // The state of that event, -1 without a record.
    static int StateOf(int id);
};

}  // namespace Norvane
