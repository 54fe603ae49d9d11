#pragma once
// The menu of the UI walk-through: play (to the sections) and settings. Its background starts
// white; the framework message ChangeMenuColor (3001) turns it transparent white. Every framework
// message it receives logs "Process".
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Norvane {

class UIMenuPanelData : public UIPanelData {};

class UIMenuPanel : public UIPanel {
public:
    void ProcessMsg(int eventId, QMsg* msg) override;

    Engine::Image* imageBg() const { return ImageBg; }
    Engine::Button* btnPlay() const { return BtnPlay; }
    Engine::Button* btnSetting() const { return BtnSetting; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnBtnPlay();
    void OnBtnSetting();

    std::shared_ptr<UIMenuPanelData> mData;
    Engine::Image* ImageBg = nullptr;
    Engine::Button* BtnPlay = nullptr;
    Engine::Button* BtnSetting = nullptr;
};

}  // namespace Norvane
