#pragma once
// A class with nothing in it; the game's events are the keys of GameSystemEvents.
namespace Norvane {

class EventsEnum {};

}  // namespace Norvane
