#pragma once
// The event framework: the event list service ActivityProxy in its slot, the recurring-event
// families and the badge answer of the grab-bag service GameActivityProxy (whose frame is the
// navigation's), the event list and the event help and message pop-ups linked, and the lower
// layers' entries answered: the main screen's event records and sign-in cat, the banner strip's
// event rows, and the entry request "RequestSeventData" (id 1: forced), which calls back once the
// fetch succeeded.
// Idempotent.
namespace Norvane {

class EventsFeature {
public:
    static void Install();
};

}  // namespace Norvane
