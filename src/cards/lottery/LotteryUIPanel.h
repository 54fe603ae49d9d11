#pragma once
// The empty companion of the lottery scene's screen: opened on Level1 when the scene has loaded,
// so the panel stack counts the lottery as the top screen while it is shown; closed when the
// lottery is left.
#include "ui/panels/UIPanel.h"

namespace Norvane {

class LotteryUIPanelData : public UIPanelData {};

class LotteryUIPanel : public UIPanel {
public:
    static constexpr const char* NAME = "LotteryUIPanel";

    void ProcessMsg(int eventId, QMsg* msg) override;
    // Nothing of its own is drawn: whoever looks for the screen the player is on looks past it
    // to the scene's lottery screen.
    bool CoversScreen() const override { return false; }

protected:
    void InitUI(const UIDataPtr& data) override;

private:
    std::shared_ptr<LotteryUIPanelData> mData;
};

}  // namespace Norvane
