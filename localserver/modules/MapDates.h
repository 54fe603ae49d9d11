#pragma once
// The dates the player has booked, as the city map shows and plays them. The dating module keeps
// the bookings and answers for them here; the map module names the next date's place and time
// in the map record, and answers the entry of a place where a date is booked with that date's
// dialogue (on entry, as the map scene plays an entry dialogue) once the date's day and hour have
// come on the server's clock: before that the place plays as any other. A date whose hour has
// passed waits at its place until it is played. Kept in the server's state:
//
//   call.state().Get<MapDates>().next = [](LocalServerState& s) -> std::optional<MapDate> { ... };
#include <cstdint>
#include <functional>
#include <optional>

namespace Norvane {

class LocalServerState;

struct MapDate {
    int place = -1;         // the map place (MainMap row) where the date is kept
    std::int64_t time = 0;  // the time it was booked for
    int dialogue = 0;       // the standing-picture dialogue that plays it
};

struct MapDates {
    // The booked date the map shows: the earliest one, or none.
    std::function<std::optional<MapDate>(LocalServerState&)> next;
    // The earliest date booked at that place whose time has come by `now`, or none.
    std::function<std::optional<MapDate>(LocalServerState&, int place, std::int64_t now)> at;
};

}  // namespace Norvane
