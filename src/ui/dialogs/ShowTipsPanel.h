#pragma once
// A text that fades away by itself after a moment (autoClose) or when its back button is
// pressed; the panel closes when the fade ends. Once closing, it stays closing.
#include "ui/panels/UIPanel.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Norvane {

class ShowTipsPanelData : public UIPanelData {
public:
    std::string content;
    bool autoClose = false;
};

class ShowTipsPanel : public UIPanel {
public:
    static constexpr const char* NAME = "ShowTipsPanel";
    static constexpr float kAutoCloseDelay = 1.0f;
    static constexpr float kFade = 0.5f;

    // Ignored with autoClose or while a close runs; otherwise fades out and closes.
    void OnbackbtnClick();
    void ProcessMsg(int eventId, QMsg* msg) override;

    bool closing() const { return isClosing; }
    Engine::Button* backButton() const { return backbtn; }
    Engine::Text* text() const { return content; }
    Engine::CanvasGroup* group() const { return canvasGroup_; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void FadeOutAndClose(float delay);

    Engine::CanvasGroup* canvasGroup_ = nullptr;
    bool isClosing = false;
    std::shared_ptr<ShowTipsPanelData> mData;
    Engine::Button* backbtn = nullptr;
    Engine::Text* content = nullptr;
};

}  // namespace Norvane
