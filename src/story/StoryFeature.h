#pragma once
// The story feature's entry point: its data services in place of the core's placeholders
// (SPDialogProxy, SDialogProxy, TheatreProxy, EDSProxy) and its scene behaviours registered by
// name (TheatreManager, OperaPageView). Idempotent.
namespace Norvane {

class StoryFeature {
public:
    static void Install();
};

}  // namespace Norvane
