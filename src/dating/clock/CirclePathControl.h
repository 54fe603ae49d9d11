#pragma once
// Places its object on a circle around its parent's origin: SetValue(deg) puts it at
// (radius * sin(deg), radius * cos(deg), 0), so 0 degrees is straight up and angles grow
// clockwise. The radius is a template value.
#include "engine/Component.h"

namespace Norvane {

class CirclePathControl : public Engine::Component {
public:
    static constexpr const char* TypeName = "CirclePathControl";

    float radius = 0;

    void SetValue(float deg);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
