#pragma once
// The jump hub, the banner strips, the city map's service, the big map and the map scenes: the
// event service GameActivityProxy in its slot with its main-map family, the screens linked (they
// are opened by name), their component types known to templates and scenes, and the lower
// layers' entries answered: the main screen's map fetch (FetchMainMap) and its banner strip and
// sale banner, the jump buttons' OpenCommonJump and labels, the resource bar's diamond jump, and
// the hidden objects of a map scene. Idempotent.
namespace Norvane {

class NavigationFeature {
public:
    static void Install();
};

}  // namespace Norvane
