/*
 * Plays click sounds, sets an effect's starting volume and animates spectrum bars. A click runs
 * the listener that ButtonSound hangs on its button, which asks the AudioManager to play the id.
 * For the spectrum, InstanceSpectrum clones bars into m_Recs, Start tints the bars listed by then
 * and sizes the data buffer, and Update fills that buffer and then either raises or sinks the bars
 * through bl_SpectrumUI. One reader is shared by all visualizers.
 */
#include "ui/audio/SoundComponents.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Properties.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/AudioManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(ButtonSound, "ButtonSound")
ENGINE_REGISTER_COMPONENT_AS(UIEffectSound, "Norvane.UIEffectSound")
ENGINE_REGISTER_COMPONENT_AS(bl_SpectrumUI, "bl_SpectrumUI")
ENGINE_REGISTER_COMPONENT_AS(AudioVisualizer, "Norvane.AudioVisualizer")

namespace {
AudioVisualizer::SpectrumReader g_reader;
const bool g_reset = Engine::StaticState::Register([] { g_reader = nullptr; });
}  // namespace

// ---- ButtonSound ----

void ButtonSound::Awake() {
    btn = GetComponent<Engine::Button>();
    // The listener captures this and is keyed by it, so OnDestroy can remove it by that key before
    // the pointer goes stale.
    if (Engine::Button* b = btn.Get()) b->onClick.SetKeyedListener(this, [this] { PlaySFX(); });
}

void ButtonSound::OnDestroy() {
    if (Engine::Button* b = btn.Get()) b->onClick.RemoveListeners(this);
}

void ButtonSound::PlaySFX() {
    if (AudioManager* a = AudioManager::Instance()) a->Play(ButtonFXId, false, false, 1.0f, true);
}

void ButtonSound::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("ButtonFXId", ButtonFXId); }

// ---- UIEffectSound ----

void UIEffectSound::Awake() {
    audioSource = GetComponent<Engine::AudioSource>();
    AudioManager* a = AudioManager::Instance();
    if (Engine::AudioSource* s = audioSource.Get(); s && a) s->SetVolume(a->GetFxAudioValue());
}

// ---- bl_SpectrumUI ----

Engine::RectTransform* bl_SpectrumUI::RootRect() {
    // Looked up on first use and kept; the result is null when the transform is not a
    // RectTransform.
    if (!ContainRect) ContainRect = dynamic_cast<Engine::RectTransform*>(transform());
    return ContainRect.Get();
}

Engine::Image* bl_SpectrumUI::SpectrumImage() {
    // The image is taken from MainBar's object, which may differ from this one, so MainBar must be
    // set first.
    if (!_spectrumImage && MainBar) _spectrumImage = MainBar->gameObject()->GetComponent<Engine::Image>();
    return _spectrumImage.Get();
}

Engine::Color bl_SpectrumUI::SpectrumColor() {
    Engine::Image* img = SpectrumImage();
    return img ? img->color() : Engine::Color::white();
}

void bl_SpectrumUI::SetSpectrumColor(Engine::Color c) {
    if (Engine::Image* img = SpectrumImage()) img->SetColor(c);
}

Engine::Vector2 bl_SpectrumUI::anchoredPosition() const { return MainBar ? MainBar->anchoredPosition() : Engine::Vector2{}; }
void bl_SpectrumUI::SetAnchoredPosition(Engine::Vector2 p) {
    if (MainBar) MainBar->SetAnchoredPosition(p);
}
Engine::Vector2 bl_SpectrumUI::sizeDelta() const { return MainBar ? MainBar->sizeDelta() : Engine::Vector2{}; }
void bl_SpectrumUI::SetSizeDelta(Engine::Vector2 s) {
    if (MainBar) MainBar->SetSizeDelta(s);
}

// ---- AudioVisualizer ----

void AudioVisualizer::SetSpectrumReader(SpectrumReader reader) { g_reader = std::move(reader); }

void AudioVisualizer::Start() {
    audioSource = GetComponent<Engine::AudioSource>();
    for (auto& r : m_Recs)
        if (bl_SpectrumUI* bar = r.Get()) bar->SetSpectrumColor(SpectrumColor);
    // A negative m_Samples must become 0 first, since the cast would turn it into a huge size.
    data.assign(static_cast<std::size_t>(std::max(m_Samples, 0)), 0.0f);
}

void AudioVisualizer::InstanceSpectrum() {
    const int n = m_Samples;
    if (n < 1 || !SpectrumTemplate || !RootSpectrumUI) return;
    const float w = RootSpectrumUI->size().x;
    // What the gaps leave is shared evenly: a root 640 wide with 64 bars and Space 1 gives (640 -
    // 64) / 64 = 9. The check above keeps n from being zero.
    const float width = (w - Space * static_cast<float>(n)) / static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
        Engine::GameObject* go = Engine::Instantiate(*SpectrumTemplate->gameObject(), nullptr);
        if (!go) return;
        go->SetName(fmt::format("Spectrum[{0}]", i));
        go->transform()->SetParent(SpectrumPanel ? SpectrumPanel.Get() : transform(), false);
        auto* bar = go->GetComponent<bl_SpectrumUI>();
        if (!bar) continue;
        if (!bar->MainBar) bar->MainBar = dynamic_cast<Engine::RectTransform*>(go->transform());
        bar->SetSpectrumColor(SpectrumColor);
        m_Recs.emplace_back(bar);
        if (Engine::RectTransform* root = bar->RootRect()) {
            // Each bar has one gap before it: with width 9 the second starts at 1 * 9 + 2 * 1 =
            // 11.
            root->SetAnchoredPosition({static_cast<float>(i - 1) * width + static_cast<float>(i) * Space,
                                       bar->anchoredPosition().y});
            root->SetSizeDelta({width, bar->sizeDelta().y});
        }
    }
}

void AudioVisualizer::Update() {
    if (g_reader) g_reader(audioSource.Get(), m_Channel, data);
    else std::fill(data.begin(), data.end(), 0.0f);
    const float now = static_cast<float>(Engine::Time::time());
    // NextRate starts at 0, so the first update already raises the bars. A frame that raises
    // returns before the sinking below.
    if (now >= NextRate) {
        for (std::size_t i = 0; i < m_Recs.size() && i < data.size(); ++i) {
            bl_SpectrumUI* bar = m_Recs[i].Get();
            if (!bar) continue;
            // A reading of 0.05 with Multiplier 2 gives 10, and 0.5 gives 100, cut to 20 by the
            // default MaxOutPout. The limit must not be negative, as std::clamp needs ordered
            // bounds.
            float target = std::clamp(data[i] * 100.0f * Multiplier, 0.0f, MaxOutPout);
            Engine::Vector2 s = bar->sizeDelta();
            if (s.y < target) bar->SetSizeDelta({s.x, target});
        }
        NextRate = now + Rate;
        return;
    }
    // At a sixtieth of a second and DownLerp 12, t is 0.2 and a height of 10 sinks to 8. The cap
    // at 1 keeps a long frame from driving the height below zero.
    const float t = std::clamp(Engine::Time::deltaTime() * DownLerp, 0.0f, 1.0f);
    for (auto& r : m_Recs) {
        bl_SpectrumUI* bar = r.Get();
        if (!bar) continue;
        Engine::Vector2 s = bar->sizeDelta(), p = bar->anchoredPosition();
        bar->SetSizeDelta({s.x, s.y + (0 - s.y) * t});
        bar->SetAnchoredPosition({p.x, p.y + (0 - p.y) * t});
    }
}

}  // namespace Norvane
