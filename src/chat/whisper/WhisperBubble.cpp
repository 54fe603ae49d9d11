/*
 * Shows a line of text in a bubble sized to it and animates it by fading or scaling. Both modes go
 * through ShowText, which binds the parts and sets the text, then measure the height and replace
 * _sequence with a new one. _sequence holds the timed part that Pause and OnDisable act on; the
 * fade-in runs beside it and is reached only by its tween id.
 */
#include "chat/whisper/WhisperBubble.h"

#include "engine/ComponentTypes.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

namespace {

void SetHeight(Engine::Component* c, float height) {
    if (auto* rect = c ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr)
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

}  // namespace

void WhisperBubble::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<WhisperBubble>(kTypeName);
}

void WhisperBubble::Awake() { Bind(); }

// Looks up only the references that are empty, so it can run before each text and finds the text
// again after Clear.
void WhisperBubble::Bind() {
    if (!canvasGroup_) canvasGroup_ = gameObject()->GetOrAddComponent<Engine::CanvasGroup>();
    if (!bg_) {
        PanelParts::Get<Engine::RectTransform>(gameObject(), "img");
        bg_ = PanelParts::Get<Engine::Image>(gameObject(), "img");
    }
    if (!toyTalkDesc_) {
        PanelParts::Get<Engine::RectTransform>(gameObject(), "toyTalkDesc");
        toyTalkDesc_ = PanelParts::Get<Engine::Text>(gameObject(), "toyTalkDesc");
    }
}

void WhisperBubble::ShowText(int id, const std::string& content) {
    Bind();
    BubbleId = id;
    if (Engine::Text* text = toyTalkDesc_.Get()) text->SetText(content);
}

void WhisperBubble::SetBubble(int id, const std::string& content, float duration) {
    ShowText(id, content);
    Engine::Text* text = toyTalkDesc_.Get();
    // Measured after ShowText, so the height belongs to the new content; without a text part only
    // the padding remains.
    SetHeight(bg_.Get(), (text ? text->preferredHeight() : 0) + kFadePadding);
    // The old sequence would otherwise fade the new text out at the old time.
    _sequence.Kill();
    Engine::CanvasGroup* group = canvasGroup_.Get();
    if (!group) return;
    Engine::UiTweens::Fade(group, 1, kFadeSeconds).SetId(kTweenId);
    _sequence = Engine::Tweens::NewSequence();
    // The interval runs alongside the fade-in. With a duration of 3 the bubble is opaque from 0.8
    // to 3.0 and gone at 3.8.
    _sequence.AppendInterval(duration).Append(Engine::UiTweens::Fade(group, 0, kFadeSeconds));
    _sequence.SetTarget(this);
}

void WhisperBubble::SetBubbleScale(int id, const std::string& content, float duration) {
    ShowText(id, content);
    Engine::Text* text = toyTalkDesc_.Get();
    const float height = text ? text->preferredHeight() : 0;
    Engine::Log::Debug("WhisperBubble text height {}", height);
    SetHeight(text, height);
    SetHeight(bg_.Get(), height + kScalePadding);
    _sequence.Kill();
    Engine::Transform* t = transform();
    // Set at once, so a call that interrupts a full-size bubble also grows from zero.
    t->SetLocalScale({0, 0, 0});
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::Tweens::LocalScale(t, 1.0f, kScaleSeconds))
        .AppendInterval(duration)
        .Append(Engine::Tweens::LocalScale(t, 0.0f, kScaleSeconds));
    _sequence.SetId(kTweenId).SetTarget(this);
}

void WhisperBubble::Pause(bool pause) {
    if (pause) _sequence.Pause();
    else _sequence.Play();
}

void WhisperBubble::HideTalk() {
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(0);
}

void WhisperBubble::Clear() { toyTalkDesc_ = nullptr; }

void WhisperBubble::OnDisable() { _sequence.Kill(); }

void WhisperBubble::OnBeforeDestroy() {
    // Catches a fade-in still running, which _sequence does not hold. The fade mode's sequence
    // carries no id, so it needs its own Kill.
    Engine::Tweens::Kill(kTweenId);
    _sequence.Kill();
    Clear();
}

Engine::CanvasGroup* WhisperBubble::canvasGroup() const { return canvasGroup_.Get(); }
Engine::Image* WhisperBubble::bg() const { return bg_.Get(); }
Engine::Text* WhisperBubble::toyTalkDesc() const { return toyTalkDesc_.Get(); }

}  // namespace Norvane
