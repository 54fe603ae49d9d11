#pragma once
// The story feature's entry point: its data services in place of the core's placeholders
// (SPDialogProxy, SDialogProxy, TheatreProxy, EDSProxy) and its scene behaviours registered by
// name (TheatreManager, OperaPageView, the dialogue choice buttons), the dialogue player and the
// words panel kept linked for openers by name, the guide's dialogue and caption steps and the main
// screen's dialogues handed to them, and the entry PlayPlaceDialogue (a map place's entry
// dialogue). Idempotent.
namespace Norvane {

class StoryFeature {
public:
    static void Install();
};

}  // namespace Norvane
