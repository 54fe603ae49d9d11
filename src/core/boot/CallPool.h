#pragma once
// A component of the start scene whose creation does nothing.
#include "engine/Component.h"

namespace Norvane {

class CallPool : public Engine::Component {
public:
    static constexpr const char* TypeName = "CallPool";

protected:
    void Awake() override {}
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
