#pragma once
// The dating feature's entry point: binds the date events, encounters and alarm rings into the
// shared CommonProxy (their login fetches and pushes), provides the main screen's lover-button
// ports (mainscreen/MainScreenPorts.h: the first encounter, the date-event fetch, the sweetheart
// page, the encounters); registers the alarm clock for its start-up slot and the platform's fired
// notifications; keeps the dating screens linked.
//
// The screens that later features open with open data of this feature's types have entries
// here (the room's gift and alarm screens).
#include <functional>

namespace Norvane {

class DatingFeature {
public:
    static void Install();
    // The gift screen of a character (Level1); `closed` runs when it is done.
    static void OpenGifts(int chrId, int timeId, std::function<void()> closed);
    // The alarm screen of a character (Level2) with the stored alarm.
    static void OpenClock(int chrId);
    // The encounters of a character (Level1).
    static void OpenEncounters(int chrId);
    // The gallery of a character's played dates (Level2).
    static void OpenLoverVideos(int chrId);
};

}  // namespace Norvane
