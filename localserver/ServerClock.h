#pragma once
// The local server's time: whole seconds since 1970-01-01 UTC, as its replies and records carry
// them (the heartbeat's time, cool-downs, countdowns). Its days are those of the client's
// calendar (core/time/ServerCalendar.h: the zone UTC+8, a day number turning at midnight).
//
// It is the one time source of the server. It runs on the wall clock until it is told to follow
// a game clock: the program and the test harness hand it the clock of the client that plays
// against it, so that the server's time moves exactly as the client's real time does (a
// console's `step 600` is ten minutes for both) and the client's idea of the server's time (the
// heartbeat's time plus the real time it has counted since) stays the server's. Play never turns
// it back: a clock followed from some moment on continues from the time reached, a wall clock set
// back holds it where it is, a start on a store that was written later goes on from the stored
// time (NotBefore), and the GM time commands move it forward. Only Set puts it anywhere, back
// too: a test's fixed start, before anything is played.
//
//   ServerClock clock;                          // the wall clock's now
//   clock.Follow(&runtime.clock());             // from here on: the game's clock
//   std::int64_t now = clock.Now();
//   clock.Follow(nullptr);                      // before that clock goes (or Pause)
//
// Any thread.
#include <cstdint>
#include <mutex>

namespace Engine {
class Clock;
}

namespace Norvane {

class ServerClock {
public:
    ServerClock();

    // Now, in whole seconds.
    std::int64_t Now() const;

    // From now on the time moves as `clock`'s real time (Clock::Now) does, from the time reached
    // (null: as the wall clock does). `clock` must stay alive, and its Now() readable from other
    // threads, until it is replaced; follow null before it goes.
    void Follow(const Engine::Clock* clock);
    // The time stands still from now on until Follow is called (between two clocks).
    void Pause();
    // Sets the time, forward or back (a test's fixed start, before any play).
    void Set(std::int64_t seconds);
    // Moves the time to `seconds` when that is later (the stored time of an earlier run, a GM
    // jump); returns the time now.
    std::int64_t NotBefore(std::int64_t seconds);

private:
    double SourceNow() const;

    mutable std::mutex lock_;
    const Engine::Clock* source_ = nullptr;  // null: the wall clock
    bool paused_ = false;
    double base_ = 0;    // the server's time when the source read `anchor_`
    double anchor_ = 0;
};

}  // namespace Norvane
