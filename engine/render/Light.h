#pragma once
// A scene light, as state: its colour, intensity (timelines blend them, see the light track)
// and shadow mode. Nothing is lit. Template values: "color" ([r, g, b, a]), "intensity",
// "shadows" (0 none, 1 hard, 2 soft).
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light final : public Component {
public:
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    LightShadows shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    Color color_{1, 1, 1, 1};
    float intensity_ = 1;
    LightShadows shadows_ = LightShadows::None;
};

}  // namespace Engine
