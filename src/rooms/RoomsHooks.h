#pragma once
// How the rooms play their dialogues: the story's standing-picture player, which is below the
// rooms (RoomsFeature::Install fills it); the rooms' tests put a player of their own in that
// ends each dialogue where the test says. An unset entry logs and ends the dialogue at once with
// ending 0, so what waits for it goes on. The gift, photo, alarm-clock and whisper screens of the
// features below are opened directly (DatingFeature, BondsFeature, ChatFeature).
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

    static void PlayDialogue(UILevel level, const RoomDialogue& dialogue, std::function<void(int ending)> ended);
};

}  // namespace Norvane
