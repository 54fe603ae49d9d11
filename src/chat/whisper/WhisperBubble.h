#pragma once
// The speech bubble of the whisper player's subtitles (and of the card battle's taunts): a text
// ("toyTalkDesc") over a background (the image at child "img") sized to it, shown and hidden
// through the object's own canvas group.
//
//   fade mode   SetBubble(id, text, duration): fades in over 0.8 s, starts fading out after
//               `duration` (counted from the call) and is gone 0.8 s later
//   scale mode  SetBubbleScale(id, text, duration): grows from scale 0 in 0.4 s, stays
//               `duration`, shrinks away in 0.4 s; the alpha is left as it is
// A new call cuts the previous one short. Pause holds the running sequence (not the fade-in);
// HideTalk hides the bubble at once. Disabling the bubble ends its sequence; destroying it ends
// every tween with the id "Whisper_Bubble" as well.
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "ui/panels/UIElement.h"

#include <string>

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class WhisperBubble : public UIComponent {
public:
    static constexpr const char* kTypeName = "WhisperBubble";
    static constexpr const char* kTweenId = "Whisper_Bubble";
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kScaleSeconds = 0.4f;
    // The background is the text's height plus this (fade mode, scale mode).
    static constexpr float kFadePadding = 55;
    static constexpr float kScalePadding = 20;

    static void RegisterType();

    int BubbleId = -1;  // the subtitle line shown, -1 for none

    void SetBubble(int id, const std::string& content, float duration);
    void SetBubbleScale(int id, const std::string& content, float duration);
    void Pause(bool pause);
    void HideTalk();
    void Clear();

    std::string ComponentName() const override { return kTypeName; }
    Engine::CanvasGroup* canvasGroup() const;
    Engine::Image* bg() const;
    Engine::Text* toyTalkDesc() const;
    const Engine::Sequence& sequence() const { return _sequence; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnBeforeDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void Bind();
    void ShowText(int id, const std::string& content);

    Engine::Ref<Engine::CanvasGroup> canvasGroup_;
    Engine::Ref<Engine::Image> bg_;
    Engine::Ref<Engine::Text> toyTalkDesc_;
    Engine::Sequence _sequence;
};

}  // namespace Norvane
