#pragma once
// What the rooms reach of the screens of other features that are opened with open data of their
// own type (the standing-picture dialogue, the gift, photo, alarm-clock and whisper screens), and
// the shop's purchase pipeline (filled by the program's wiring; unset, nothing is sold).
// RoomsFeature::Install fills the dialogue with the story's player and the gift and alarm
// screens with the dating feature's; tests put their own in.
// The feature that owns a screen fills its entry; an unset entry logs and gives the "none"
// answer: a dialogue ends at once with ending 0 and the gift screen calls back at once, so what
// waits for them goes on; the other screens open nothing.
#include "core/util/Singleton.h"
#include "sproto/Types.h"
#include "ui/panels/UILevel.h"

#include <functional>
#include <string>
#include <vector>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

// A standing-picture dialogue by id, or static lines of one character instead.
struct RoomDialogue {
    int id = -1;
    std::vector<std::string> staticDialog;
    int staticDialogChr = 0;
    std::string staticDialogName;
    int bgId = -1;  // the background reported with the dialogue; -1: the current hour
};

class RoomsHooks : public Singleton<RoomsHooks> {
    NORVANE_SINGLETON(RoomsHooks);

public:
    // Plays the dialogue on the layer and calls back with the ending index.
    std::function<void(UILevel level, const RoomDialogue& dialogue, std::function<void(int ending)> ended)>
        playDialogue;
    // The gift screen of a character at a part of the day; calls back when it closes.
    std::function<void(int chrId, int timeId, std::function<void()> closed)> openGifts;
    std::function<void(int chrId)> openCamera;
    std::function<void(int chrId)> openClock;
    std::function<void(int chrId)> openWhispers;

    static void PlayDialogue(UILevel level, const RoomDialogue& dialogue, std::function<void(int ending)> ended);
    static void OpenGifts(int chrId, int timeId, std::function<void()> closed);
    static void OpenCamera(int chrId);
    static void OpenClock(int chrId);
    static void OpenWhispers(int chrId);
};

}  // namespace Norvane
