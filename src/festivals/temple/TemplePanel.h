#pragma once
// The temple fair's hub (event 11001), opened at Level1 by the big map and the jump hub: the
// doors to the lantern riddles, the fortune sticks, the prayer lottery and the coin shop (each
// opened at Level2 0.33 s after the tap, unless the hub closes first), a badge on each activity
// with something to do, the fair's opening dialogue once per record, and the event's red point
// cleared each time the hub is shown. The badges are read at opening and whenever an activity
// screen closes (HideSubPanel); the hub does not follow the temple pushes.
//
// Template parts: help, riddle, signature, latern, shop (buttons); riddle_hint, signature_hint,
// latern_hint (badge images).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Engine {
class Animator;
class Button;
class Image;
}  // namespace Engine

namespace SprotoType {
class ActivityTempleData;
}

namespace Norvane {

class ActivityProxy;
class CommonInfoView;

class TemplePanelData : public UIPanelData {};

class TemplePanel : public UIPanel {
public:
    // Framework messages are not handled by the fair's screens: each is logged as an error.
    void ProcessMsg(int eventId, QMsg* msg) override;
    static constexpr int kEventId = 11001;
    static constexpr double kEnterSeconds = 0.33;

    // The fair's record as the event service holds it (none before the first fetch).
    static SprotoType::ActivityTempleData* TempleData();
    // Calls HideSubPanel on the hub when it is open (each activity screen does so as it closes).
    static void NotifySubPanelClosed();

    void UpdateInfo();
    void HideSubPanel();
    void OnBack();
    void OnhelpClick();
    void OnriddleClick();
    void OnsignatureClick();
    void OnlaternClick();
    void OnshopClick();

    Engine::Button* help() const;
    Engine::Button* riddle() const;
    Engine::Button* signature() const;
    Engine::Button* latern() const;
    Engine::Button* shop() const;
    Engine::Image* riddle_hint() const;
    Engine::Image* signature_hint() const;
    Engine::Image* latern_hint() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    // Plays "enter_subview" and opens the activity screen 0.33 s later.
    void EnterSubview(const std::string& screen);

    std::shared_ptr<TemplePanelData> mData;
    ActivityProxy* proxy = nullptr;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> help_, riddle_, signature_, latern_, shop_;
    Engine::Ref<Engine::Image> riddle_hint_, signature_hint_, latern_hint_;
    Engine::Ref<CommonInfoView> commonInfo_;
};

}  // namespace Norvane
