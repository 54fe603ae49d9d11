#pragma once
// Compares two skeletons bone by bone (a developer's editor tool, "CheckBone"): Start1 lists the
// active transforms under each root (the roots included, in hierarchy order), logs when the two
// counts differ, and logs the first pair whose names differ.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

#include <vector>

namespace Norvane {

class CheckBone : public Engine::Component {
public:
    static constexpr const char* TypeName = "CheckBone";

    Engine::Ref<Engine::Transform> BoneRootA;
    Engine::Ref<Engine::Transform> BoneRootB;
    std::vector<Engine::Ref<Engine::Transform>> hips;  // not read

    void Start1();

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
