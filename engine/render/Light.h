#pragma once
// A scene light, as state: its colour and intensity (timelines blend them, see the light
// track). Nothing is lit. Template values: "color" ([r, g, b, a]), "intensity".
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class Light final : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    Color color_{1, 1, 1, 1};
    float intensity_ = 1;
};

}  // namespace Engine
