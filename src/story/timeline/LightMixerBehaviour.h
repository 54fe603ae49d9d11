#pragma once
// The mixer of the light track. On its first evaluated frame it remembers the bound light's own
// colour and intensity; every frame the light gets the clips' values weighted by their weights,
// plus the remembered values times what weight is left (1 - the clips' total weight), so with no
// clip under the play head the light keeps its own values. When the graph is torn down the light
// gets its own values back. A binding that is not a light (or none) is skipped.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/media/PlayableBehaviour.h"
#include "engine/render/Light.h"

namespace Norvane {

class LightMixerBehaviour : public Engine::PlayableBehaviour {
public:
    Engine::Color m_DefaultColor;
    float m_DefaultIntensity = 0;
    Engine::Ref<Engine::Light> m_TrackBinding;
    bool m_FirstFrameHappened = false;

    void ProcessFrame(const Engine::FrameInfo& info) override;
    void OnPlayableDestroy(const Engine::FrameInfo& info) override;
};

}  // namespace Norvane
