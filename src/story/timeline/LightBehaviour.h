#pragma once
// A light clip (track kind "LightTrack", bound to a scene light): the colour and intensity it
// gives the light at full weight. Clip values: "color", "intensity".
#include "engine/Math.h"
#include "engine/Properties.h"
#include "engine/media/PlayableBehaviour.h"

namespace Norvane {

class LightBehaviour : public Engine::PlayableBehaviour {
public:
    Engine::Color color{1, 1, 1, 1};
    float intensity = 1;

    void VisitProperties(Engine::PropertyVisitor& v) override {
        v.Field("color", color);
        v.Field("intensity", intensity);
    }
};

}  // namespace Norvane
