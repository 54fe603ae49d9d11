#pragma once
// The event list of the running program, as a player uses it from the main screen.
#include <string>

namespace Norvane::App {

class EndToEnd;

// Opens the event list by the main screen's banner, drags the list (as a finger swipes it) until
// the row of `eventId` can be tapped, and taps it. What the console printed; a line in brackets
// when there was no list, no row for the event or no swipe brought it into reach.
std::string OpenEventFromList(EndToEnd& e2e, int eventId);

}  // namespace Norvane::App
