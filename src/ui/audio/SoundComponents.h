#pragma once
// Components that tie template objects to the sound system: ButtonSound plays a click sound on
// every click of its button, UIEffectSound starts an effect's own sound at the player's effect
// volume, and AudioVisualizer with its bars (bl_SpectrumUI) draws the spectrum of an audio
// source: bars rise at most every Rate seconds, never shrink at a rise, and sink in between.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace Engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Norvane {

class ButtonSound : public Engine::Component {
public:
    int ButtonFXId = 2001;
    Engine::Ref<Engine::Button> btn;

    void PlaySFX();
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }
};

class UIEffectSound : public Engine::Component {
public:
    Engine::Ref<Engine::AudioSource> audioSource;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

class bl_SpectrumUI : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> MainBar;

    Engine::RectTransform* RootRect();
    Engine::Image* SpectrumImage();
    Engine::Color SpectrumColor();
    void SetSpectrumColor(Engine::Color c);
    Engine::Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Engine::Vector2 p);
    Engine::Vector2 sizeDelta() const;
    void SetSizeDelta(Engine::Vector2 s);

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Ref<Engine::RectTransform> ContainRect;
    Engine::Ref<Engine::Image> _spectrumImage;
};

class AudioVisualizer : public Engine::Component {
public:
    std::vector<Engine::Ref<bl_SpectrumUI>> m_Recs;
    int m_Samples = 64;
    int m_Channel = 1;
    float Space = 1;
    Engine::Color SpectrumColor{0.9f, 0.9f, 1, 1};
    float MaxOutPout = 20;
    float DownLerp = 12;
    float UpLerp = 12;
    float Rate = 0.1f;
    float Multiplier = 2;
    Engine::Ref<bl_SpectrumUI> SpectrumTemplate;
    Engine::Ref<Engine::RectTransform> SpectrumPanel;
    Engine::Ref<Engine::RectTransform> RootSpectrumUI;
    float NextRate = 0;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::vector<float> data;

    // Reads the spectrum of a channel into `out`. The engine's audio has no spectrum, so the
    // program reads silence; a test may put a reader in place (null: silence again).
    using SpectrumReader = std::function<void(Engine::AudioSource* source, int channel, std::vector<float>& out)>;
    static void SetSpectrumReader(SpectrumReader reader);

    void InstanceSpectrum();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Norvane
