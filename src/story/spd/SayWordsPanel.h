#pragma once
// A short text alone on the screen, with a decorative effect and a sound, for a few seconds; then
// the panel calls back and closes. The standing-picture player opens it for an extra node's
// ScreenWhite text, the guide for its caption step; each passes one text:
//
//   auto data = std::make_shared<SayWordsPanelData>();
//   data->contents = {text};
//   data->callback = [] { ... };
//   UIMgr::OpenPanel<SayWordsPanel>(UILevel::Level2, data);
//
// Parts by path: effect_Heart_Words (a UIEffect), contentCanvas (a Canvas) with the labels
// contentCanvas/content and contentCanvas/content2, which both show the first text.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class Canvas;
class Text;
}  // namespace Engine

namespace Norvane {

class SayWordsPanelData;
class UIEffect;

class SayWordsPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SayWordsPanel";
    static constexpr int kSound = 4522;
    static constexpr float kShowSeconds = 4.0f;
    // The sequential display: fade in, stay, fade out per text; the panel's fade at the end.
    static constexpr float kTextFadeIn = 1.5f, kTextStay = 1.5f, kTextFadeOut = 0.8f, kPanelFadeOut = 1.0f;

    // Calls the callback (when set), then closes the panel.
    void HideCallback();
    // Shows the texts one after another, then fades the panel out and ends it (not started by
    // the panel itself).
    void ShowVoiceOver();

    int count = 0;
    std::shared_ptr<SayWordsPanelData> mData;

    const Engine::Ref<UIEffect>& effect_Heart_Words() const { return effect_; }
    const Engine::Ref<Engine::Canvas>& contentCanvas() const { return contentCanvas_; }
    const Engine::Ref<Engine::Text>& content() const { return content_; }
    const Engine::Ref<Engine::Text>& content2() const { return content2_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void KeepData(const UIDataPtr& data);

    Engine::Ref<UIEffect> effect_;
    Engine::Ref<Engine::Canvas> contentCanvas_;
    Engine::Ref<Engine::Text> content_, content2_;
};

}  // namespace Norvane
