/*
 * Blends a light track's clips onto the bound light each frame and restores the light at teardown,
 * with m_FirstFrameHappened telling both steps whether the remembered values are real.
 */
#include "story/timeline/LightMixerBehaviour.h"

#include "engine/GameObject.h"
#include "story/timeline/LightBehaviour.h"

namespace Norvane {

namespace {
// The binding may be the light itself or an object that carries one.
Engine::Light* BoundLight(Engine::Object* binding) {
    if (auto* light = dynamic_cast<Engine::Light*>(binding)) return light;
    if (auto* go = dynamic_cast<Engine::GameObject*>(binding)) return go->GetComponent<Engine::Light>();
    return nullptr;
}
}  // namespace

void LightMixerBehaviour::ProcessFrame(const Engine::FrameInfo& info) {
    m_TrackBinding = BoundLight(info.binding);
    Engine::Light* light = m_TrackBinding.Get();
    if (!light) return;
    // Must happen before the first write below, or a blended value would be remembered as the
    // light's own.
    if (!m_FirstFrameHappened) {
        m_DefaultColor = light->color();
        m_DefaultIntensity = light->intensity();
        m_FirstFrameHappened = true;
    }
    Engine::Color color(0, 0, 0, 0);
    float intensity = 0, total = 0;
    for (const Engine::MixerInput& in : info.inputs) {
        const auto* clip = dynamic_cast<const LightBehaviour*>(in.behaviour);
        if (!clip) continue;
        color = color + clip->color * in.weight;
        intensity += in.weight * clip->intensity;
        total += in.weight;
    }
    // One clip of intensity 4 at weight 0.25 over a remembered 2 gives 1 + 2 * 0.75 = 2.5.
    light->SetColor(color + m_DefaultColor * (1 - total));
    light->SetIntensity(intensity + m_DefaultIntensity * (1 - total));
}

void LightMixerBehaviour::OnPlayableDestroy(const Engine::FrameInfo&) {
    const bool remembered = m_FirstFrameHappened;
    m_FirstFrameHappened = false;
    // Without a remembered frame the stored intensity is still 0, so the light is left alone.
    if (Engine::Light* light = m_TrackBinding.Get(); light && remembered) {
        light->SetColor(m_DefaultColor);
        light->SetIntensity(m_DefaultIntensity);
    }
}

}  // namespace Norvane
