#pragma once
// The guide feature's entry point: the guide and tutorial services in place of the core's
// placeholders, the runner and the unlock pop-up kept linked, the mask as a component type, the
// road-map push on the common service, and the answers the lower layers ask of the guide (the
// screens' default step action, the login's opening group, the top bars' and the swipe-back's
// "a guide runs", the features' re-fetch of the guide progress). Idempotent.
namespace Norvane {

class GuideFeature {
public:
    static void Install();
};

}  // namespace Norvane
