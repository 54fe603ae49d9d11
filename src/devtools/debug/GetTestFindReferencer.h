#pragma once
// An inert component that other test objects refer to ("GetTestFindReferencer").
#include "engine/Component.h"

namespace Norvane {

class GetTestFindReferencer : public Engine::Component {
public:
    static constexpr const char* TypeName = "GetTestFindReferencer";

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
