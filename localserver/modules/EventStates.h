#pragma once
// The events the server has open for the player (the list PGetActivities answers with) as other
// modules change them: the shop opens the first-purchase event with the first purchase and ends
// it once its gift is claimed. Each change is pushed (20031), so the screens and entries that
// show the event follow it.
namespace Norvane {

class LocalServerCall;

// Sets the event's state (1 open, 2 done, -1 over), adding its record (without bounds in time)
// when the list has none; pushes the record when it changed.
void SetEventState(LocalServerCall& call, int eventId, int state);

}  // namespace Norvane
