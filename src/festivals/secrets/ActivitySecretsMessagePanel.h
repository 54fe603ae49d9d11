#pragma once
// The hub's prompt when a reveal is tried without keys: cancel closes it, go opens the key tasks
// and closes it.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine

namespace Norvane {

class ActivitySecretsMessagePanelData : public UIPanelData {};

class ActivitySecretsMessagePanel : public UIPanel {
public:
    Engine::Button* cancleBtn() const;
    Engine::Button* gotoBtn() const;
    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    Engine::Ref<Engine::Button> cancleBtn_;
    Engine::Ref<Engine::Button> gotoBtn_;
    Engine::Ref<Engine::RawImage> rawImage_;
};

}  // namespace Norvane
