#pragma once
// What an opener hands the simple dialog box (SimpleDialogPanel): the dialogue to play and what
// runs once the server has accepted its finish report. StandingPicDialog::StartSimpleDialog opens
// the box for dialogues whose SPDialogue row has showType 2.
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class SimpleDialogPanelData : public UIPanelData {
public:
    static constexpr const char* PanelName = "SimpleDialogPanel";

    int spdId = 0;
    std::function<void()> callback;
};

}  // namespace Norvane
