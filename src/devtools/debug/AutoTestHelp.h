#pragma once
// The settings of an automatic tester (no behaviour reads them) and two editor hooks: an endless
// back-and-forth move of the object's local x to 5 and two log lines. Works only where a scene
// object carries it ("AutoTestHelp").
#include "engine/Component.h"

namespace Norvane {

class AutoTestHelp : public Engine::Component {
public:
    static constexpr const char* TypeName = "AutoTestHelp";

    bool isOpenAutoTest = false;
    bool isAutoClick = false;
    float clickInterval = 0.1f;
    float otherInterval = 1;
    float start_open_time = 5;
    float start_ticks_time = 0;
    float click_time = 0;
    float other_click_time = 0;
    float start_click_time = 0;
    bool bSwitch = false;

    // Local x to 5 in 1 s and back, without end; stops with the object.
    void CalledByEditor();
    void ShowLog();
    void ShowLog2();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
