#pragma once
// A message pop-up of the event screens: a title picture and a Doc text over a blurred cover,
// with OK and cancel buttons that run the caller's callback (either may be empty) and then close
// with fade. The cover does not close it.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class ActivityMessagePanelData : public UIPanelData {
public:
    std::string titleImgName;
    int docId = 0;
    std::function<void()> okCallback;
    std::function<void()> cancelCallback;
};

class ActivityMessagePanel : public UIPanel {
public:
    void OnOkClick();
    void OnCancelClick();

    Engine::Button* cover() const;
    Engine::Image* title() const;
    Engine::Text* label() const;
    Engine::Button* cancel() const;
    Engine::Button* oK() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ActivityMessagePanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Image> title_;
    Engine::Ref<Engine::Text> label_;
    Engine::Ref<Engine::Button> cancel_;
    Engine::Ref<Engine::Button> oK_;
};

}  // namespace Norvane
