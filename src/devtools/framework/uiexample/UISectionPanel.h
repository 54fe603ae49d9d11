#pragma once
// The section chooser of the UI walk-through: it always holds exactly SectionNumber buttons,
// "Section1" to "Section4", cloned from the template button SectionBtn, whatever the template
// holds; section button i opens the game screen for section i + 1.
#include "ui/panels/UIPanel.h"

#include <array>
#include <memory>

namespace Engine {
class Button;
}  // namespace Engine

namespace Norvane {

class UISectionPanelData : public UIPanelData {};

class UISectionPanel : public UIPanel {
public:
    static constexpr int SectionNumber = 4;

    void ProcessMsg(int eventId, QMsg* msg) override;

    Engine::Button* sectionButton(int i) const;
    Engine::Button* backButton() const { return backBtn; }
    Engine::Button* settingButton() const { return settingBtn; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnSection(int index);
    void OnBack();
    void OnSetting();

    std::shared_ptr<UISectionPanelData> mData;
    std::array<Engine::Button*, SectionNumber> mButtons{};
    Engine::Button* SectionBtn = nullptr;
    Engine::Button* backBtn = nullptr;
    Engine::Button* settingBtn = nullptr;
};

}  // namespace Norvane
