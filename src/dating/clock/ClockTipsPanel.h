#pragma once
// The confirmation after an alarm is saved; its text is the template's. The cover and ok close it.
#include "ui/panels/UIPanel.h"

namespace Norvane {

class ClockTipsPanel : public UIPanel {
public:
    void OnokClick();

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
};

}  // namespace Norvane
