#pragma once
// One task row of the seven-days screen: the task's progress line "{progress}/{target} {desc}",
// its first two rewards, and the not-reached mark, the claim button (with its effect) or the
// received mark by the task's state. A task without a server record reads as not reached with
// the table's target. The claim asks the server; the row is redrawn by the task push.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <optional>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class SevenTaskRewardItem;
struct SevenDaysTask;

class SevenDaysRewardItem : public Engine::Component {
public:
    static constexpr const char* NAME = "SevenDaysRewardItem";
    static constexpr const char* kRewardEffect = "Effect_GetRewardBtn";

    int status = 1;
    int _TaskId = -1;
    const SevenDaysTask* _SevenDaysTask = nullptr;
    int _SortingOrder = 0;
    Engine::Ref<Engine::Button> getRewardBtn;
    Engine::Ref<Engine::GameObject> notReach;
    Engine::Ref<Engine::GameObject> received;
    Engine::Ref<Engine::Text> taskrequire;
    Engine::Ref<Engine::GameObject> taskRewardList;
    Engine::Ref<SevenTaskRewardItem> reward1;
    Engine::Ref<SevenTaskRewardItem> reward2;

    // Binds the parts (made plain when the row has none) and the claim button.
    void Bind();
    void SetData(int taskId, int sortingOrder);
    void RefreshBtnStatus();

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
