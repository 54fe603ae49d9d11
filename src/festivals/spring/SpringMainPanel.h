#pragma once
// The spring festival's hub: diamonds, festival coins and fireworks against the cap, the beast,
// task and pack badges, and the doors to the stages, fireworks, tasks, packs and shop. Doors that
// change the screen play "exit" first; the sub-screen opens when that animation ends (or at once
// when the screen's animator has no exit animation). Closing with no badge lit clears the
// festival's server red point.
//
// Parts by path below the screen: diamond, diamond_num, gold, gold_num, cracker, cracker_num,
// beast, beast_hint, task, task_hint, package, package_hint, shop, cat, bubble_text.
#include "engine/Ref.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class SpringMainPanelData : public UIPanelData {};

class SpringMainPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SpringMainPanel";

    void ProcessMsg(int eventId, QMsg* msg) override;
    void UpdateInfo();
    void OpenSubPanel(std::function<void()> action);
    // Called by the exit animation when it ends.
    void AnimatorOpenSubPanel();
    void OnBack();

    Engine::Text* cracker_num() const { return cracker_num_.Get(); }
    Engine::Text* gold_num() const { return gold_num_.Get(); }
    Engine::Text* diamond_num() const { return diamond_num_.Get(); }
    Engine::Text* bubble_text() const { return bubble_text_.Get(); }
    Engine::GameObject* beast_hint() const { return beast_hint_.Get(); }
    Engine::GameObject* task_hint() const { return task_hint_.Get(); }
    Engine::GameObject* package_hint() const { return package_hint_.Get(); }
    Engine::Button* button(const std::string& name) const;
    Engine::Animator* animator() const { return animator_.Get(); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnSubPanelClose(int key, const EventArgs& args);
    void OnDataUpdate(int key, const EventArgs& args);
    void OnActivitiesUpdate(int key, const EventArgs& args);
    void PlayFirstDialogue();

    std::shared_ptr<SpringMainPanelData> mData;
    std::function<void()> showSubFunc;
    Engine::Ref<Engine::Button> diamond_, gold_, cracker_, beast_, task_, package_, shop_, cat_;
    Engine::Ref<Engine::Text> diamond_num_, gold_num_, cracker_num_, bubble_text_;
    Engine::Ref<Engine::GameObject> beast_hint_, task_hint_, package_hint_;
    Engine::Ref<Engine::Animator> animator_;
};

}  // namespace Norvane
