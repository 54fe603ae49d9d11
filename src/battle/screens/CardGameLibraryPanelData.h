#pragma once
// The open record of the deck library. The stage pop-up opens it in its editing state on the deck
// of the stage's mode (fromEditor: a successful save and the exit button close the library).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class CardGameLibraryPanelData : public UIPanelData {
public:
    int chrTableIndex = -1;   // character tab to start on (character - 1); ignored when negative
    int typeTableIndex = -1;  // deck kind: 0 character decks, 1 Cognize, 2 Memory; ignored when negative
    bool showEditor = false;
    bool fromEditor = false;
};

}  // namespace Norvane
