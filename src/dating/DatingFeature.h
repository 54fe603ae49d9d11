#pragma once
// The dating feature's entry point: binds the date events, encounters and alarm rings into the
// shared CommonProxy (their login fetches and pushes), answers the main screen's date-event fetch
// (FeatureEntry request "RequestDateEvent") and opens the sweetheart page after it (opener
// "SweetiePanel"), the encounters ("EncounterPanel") and the gallery of played dates
// ("LoverVideoPanel"); registers the alarm clock for its start-up slot and the platform's fired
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
};

}  // namespace Norvane
