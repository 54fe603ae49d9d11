#pragma once
// The temple fair's rules pop-up: the event help pop-up under its own name and template. The
// fair's help texts are the Doc rows below.
#include "events/ActivityHelpPanel.h"

namespace Norvane {

class TempleHelpPanelData : public ActivityHelpPanelData {};

class TempleHelpPanel : public ActivityHelpPanel {
public:
    static constexpr int kHubHelp = 1750;
    static constexpr int kRiddleHelp = 1751;
    static constexpr int kPrayerHelp = 1752;
    static constexpr int kRewardDisplayHelp = 1754;
    static constexpr int kSignatureHelp = 1755;
    static constexpr int kRiddleRules = 1756;

    // Opens the pop-up at Level2 with that text.
    static void Open(int docId);
};

}  // namespace Norvane
