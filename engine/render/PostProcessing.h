#pragma once
// The post-processing of a camera, as state: the layer on the camera that applies effects and a
// volume that holds them. Nothing is drawn; what a scene switches is the component's enabled
// flag (Component::SetEnabled), which is all the room scenes read. Template values: none beyond
// "enabled".
#include "engine/Component.h"

namespace Engine {

class PostProcessLayer final : public Component {
protected:
    bool WantsFrameUpdates() const override { return false; }
};

class PostProcessVolume final : public Component {
protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Engine
