#pragma once
// The help pop-up of the event screens: one text of the Doc table over a blurred cover that
// hides the screens below; a tap on the cover closes it with fade. Opened at Level2 with an
// ActivityHelpPanelData (none: Doc 0).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class CommonInfoView;

class ActivityHelpPanelData : public UIPanelData {
public:
    int docId = 0;
};

class ActivityHelpPanel : public UIPanel {
public:
    // The help texts the event screens open.
    static constexpr int kSevenDaysTips = 6500;
    static constexpr int kTimeLimitPackHelp = 6516;
    static constexpr int kInvitationCodeHelp = 6520;

    // Opens the pop-up with that text.
    static void Open(int docId);

    Engine::Button* cover() const;
    Engine::Text* label() const;
    int docId() const { return mData ? mData->docId : 0; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ActivityHelpPanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Text> label_;
    Engine::Ref<CommonInfoView> commonInfo_;
};

}  // namespace Norvane
