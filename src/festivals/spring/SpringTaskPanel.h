#pragma once
// The spring festival's tasks: the day's main task (items to hand in, its reward, claim) above a
// row of day signs, and the side tasks below (exchange, counting and beast-stage tasks) ranked
// claimable, in progress, claimed, locked. Claims play the task's reward dialogue, then show the
// items; the screen redraws when the festival's data changes. Opened at Level2 by the hub once it
// has fetched the tasks; closing tells the hub.
//
// Parts by path below the screen: cover, main/main_task_name, main/sources/main_task_exchange_source_temple,
// main/main_task_exchange_result, main/main_task_exchange (with main_task_exchange_text),
// main/main_task_received, main/main_task_locked (with main_task_locked_text), signs/sign_temple,
// tasks/task_temple.
#include "engine/Ref.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace SprotoType {
class ActivityNewYearTaskData;
class ActivityNewYearTypeTaskData;
}  // namespace SprotoType

namespace Norvane {

class ActivityProxy;
class CommonItemView;
class SpringTaskSignView;
class SpringTaskView;
struct ActivityNewyearTask;

// `tasks` and `types` replace the festival's held tasks when given.
class SpringTaskPanelData : public UIPanelData {
public:
    sproto::RecordMap<SprotoType::ActivityNewYearTaskData> tasks;
    std::shared_ptr<SprotoType::ActivityNewYearTypeTaskData> types;
};

class SpringTaskPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SpringTaskPanel";
    static const std::array<std::pair<const char*, int>, 6> signStrings;

    void ProcessMsg(int eventId, QMsg* msg) override;
    void UpdateInfo();
    void OnBack();

    // The main task shown (0: none), and the rows and signs on screen, in order.
    int mainTaskId() const { return mainId; }
    std::vector<SpringTaskView*> Rows() const;
    std::vector<SpringTaskSignView*> Signs() const;
    std::vector<CommonItemView*> MainSources() const;
    Engine::Button* main_exchange() const { return main_task_exchange.Get(); }
    Engine::GameObject* main_received() const { return main_task_received.Get(); }
    Engine::GameObject* main_locked() const { return main_task_locked.Get(); }
    Engine::Text* main_locked_text() const { return main_task_locked_text.Get(); }
    Engine::Text* main_name() const { return main_task_name.Get(); }

    // The remaining-time text of a side task ending at `timeOff` (server seconds); empty when the
    // time is up.
    static std::string RemainingText(long long timeOff, long long now);

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void UpdateMainTask();
    void UpdateSubTask();
    void Claim(int id, int dialogue, bool withDialogue);
    void OnSpringDataUpdate(int key, const EventArgs& args);
    void OnActivitiesUpdate(int key, const EventArgs& args);

    std::shared_ptr<SpringTaskPanelData> mData;
    ActivityProxy* proxy = nullptr;
    int mainId = 0;
    Engine::Ref<Engine::Button> cover, main_task_exchange;
    Engine::Ref<Engine::Text> main_task_name, main_task_locked_text;
    Engine::Ref<CommonItemView> main_task_exchange_source_temple, main_task_exchange_result;
    Engine::Ref<Engine::Image> main_task_exchange_text;
    Engine::Ref<Engine::GameObject> main_task_received, main_task_locked;
    Engine::Ref<SpringTaskSignView> sign_temple;
    Engine::Ref<SpringTaskView> task_temple;
};

}  // namespace Norvane
