#pragma once
// A dialogue of the rooms: a standing-picture dialogue by id, or static lines of one character
// instead, played in the story's dialogue player (below the rooms).
//
//   RoomDialogue d;
//   d.id = 77;
//   RoomDialogue::Play(UILevel::Level2, d, [](int ending) { ... });
#include "ui/panels/UILevel.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvane {

struct RoomDialogue {
    int id = -1;
    std::vector<std::string> staticDialog;
    int staticDialogChr = 0;
    std::string staticDialogName;
    int bgId = -1;  // the background reported with the dialogue; -1: the current hour

    // Plays the dialogue on the layer and calls back with the ending index: a dialogue by id
    // through the story's start (the simple box for a row of that kind), one with a background
    // or static lines (the greeting) in the dialogue screen itself.
    static void Play(UILevel level, const RoomDialogue& dialogue, std::function<void(int ending)> ended);
};

}  // namespace Norvane
