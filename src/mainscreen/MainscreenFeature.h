#pragma once
// The main screen feature: the main screen with its carousel and arrival sequence, the main
// scene's components, and the use of the ports by which later features answer it.
namespace Norvane {

class MainscreenFeature {
public:
    // Keeps the main screen linked and registers the component types the scene and templates
    // name (the stage, the main scene's controller and foreground, the opener, the icon and
    // message rows). Idempotent.
    static void Install();
};

}  // namespace Norvane
