#pragma once
// The scene steps that present something (see IAction): closing a screen, a sound, a log line, a
// toast, a wait, a timed picture, a sliding tip, a sprite effect and the garden's cola effect.
// Every routine step ends with offset 0. The screen-opening steps open their screen on Level3,
// keep it in uiPanel and wait, a frame at a time, until it is gone (the screens close themselves
// when their timed show ends; a screen closed by anyone else ends the step on the next frame; a
// screen that cannot be opened ends it at once).
#include "engine/Ease.h"
#include "engine/Ref.h"
#include "rooms/IAction.h"

#include <string>
#include <vector>

namespace Norvane {

class UIPanel;

// Template: panelName. Closes the screen of that name (nothing when none is open).
class ClosePanelAction : public IAction {
public:
    static constexpr const char* TypeName = "ClosePanelAction";
    std::string panelName;
    bool InstantExecute(Engine::GameObject* target, const ActionList& actions, int index) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

// Template: audioId (sound-table ids). Plays one of them, every id equally likely; an empty
// list plays nothing.
class PlayAudioAction : public IAction {
public:
    static constexpr const char* TypeName = "PlayAudioAction";
    std::vector<int> audioId;
    bool InstantExecute(Engine::GameObject* target, const ActionList& actions, int index) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

// Template: msg. Logs "{msg} {seconds since start-up}".
class DebugAction : public IAction {
public:
    static constexpr const char* TypeName = "DebugAction";
    std::string msg;
    bool InstantExecute(Engine::GameObject* target, const ActionList& actions, int index) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

// Template: DocId, autoClose. Toasts the Doc text; without autoClose the step is done at once,
// with it the toast is asked again from the routine (the toast layer drops the repeat) and the
// list goes on a frame later.
class ShowTipsAction : public IAction {
public:
    static constexpr const char* TypeName = "ShowTipsAction";
    int DocId = 0;
    bool autoClose = false;
    bool InstantExecute(Engine::GameObject* target, const ActionList& actions, int index) override;
    Engine::Routine Execute(Engine::Ref<Engine::GameObject> target, ActionList actions, int index,
                            StepResult& result) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

// Template: waittime (seconds of game time; 0 or less does not wait).
class WaitSecondAction : public IAction {
public:
    static constexpr const char* TypeName = "WaitSecondAction";
    float waittime = 0;
    Engine::Routine Execute(Engine::Ref<Engine::GameObject> target, ActionList actions, int index,
                            StepResult& result) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

// The shared part of the screen-opening steps.
class ShowScreenAction : public IAction {
public:
    Engine::Ref<UIPanel> uiPanel;  // the screen the step opened last
    float enter_time = 0;
    float stay_time = 0;
    float leave_time = 0;
    Engine::Routine Execute(Engine::Ref<Engine::GameObject> target, ActionList actions, int index,
                            StepResult& result) override;

protected:
    virtual UIPanel* Open() = 0;
    void VisitTimes(Engine::PropertyVisitor& visitor);
};

// Template: spritename (texture), enter_time, stay_time, leave_time. Opens ShowImagePanel.
class ShowImageAction : public ShowScreenAction {
public:
    static constexpr const char* TypeName = "ShowImageAction";
    std::string spritename;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    UIPanel* Open() override;
};

// Template: content, enter_time, stay_time, leave_time. Opens ShowMaskTipsPanel.
class ShowMasktipsAction : public ShowScreenAction {
public:
    static constexpr const char* TypeName = "ShowMasktipsAction";
    std::string content;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    UIPanel* Open() override;
};

// Template: spritename (atlas sprite), enterEase, leaveEase, enter_time, stay_time,
// leave_time. Opens SpecialEffectPanel.
class SpecialEffectAction : public ShowScreenAction {
public:
    static constexpr const char* TypeName = "SpecialEffectAction";
    std::string spritename;
    Engine::Ease enterEase = Engine::Ease::OutBack;
    Engine::Ease leaveEase = Engine::Ease::InBack;
    SpecialEffectAction() {
        enter_time = 0.8f;
        leave_time = 0.8f;
    }
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    UIPanel* Open() override;
};

// The garden's cola effect: hides the garden's cola, puts "Effect_Garden_Cola" under the garden
// scene (sorted for its screen) and waits 2.5 s. Without a garden scene it ends at once.
class CameraEffectAction : public IAction {
public:
    static constexpr const char* TypeName = "CameraEffectAction";
    static constexpr const char* kEffect = "Effect_Garden_Cola";
    static constexpr double kSeconds = 2.5;
    Engine::Routine Execute(Engine::Ref<Engine::GameObject> target, ActionList actions, int index,
                            StepResult& result) override;
};

}  // namespace Norvane
