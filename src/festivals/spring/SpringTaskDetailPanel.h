#pragma once
// What a spring festival task's reward holds: one item cell per item of the reward (icon, count,
// name; items not visible hidden). The backdrop closes it; it closes itself with a toast once
// the festival has left the event list. Parts: cover, items/item_temple.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Norvane {

class CommonItemView;

class SpringTaskDetailPanelData : public UIPanelData {
public:
    int reward = 0;
};

class SpringTaskDetailPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SpringTaskDetailPanel";

    void ProcessMsg(int eventId, QMsg* msg) override;
    std::vector<CommonItemView*> Cells() const;
    void OncoverClick() { CloseSelf(false); }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnActivitiesUpdate(int key, const EventArgs& args);

    std::shared_ptr<SpringTaskDetailPanelData> mData;
    Engine::Ref<Engine::Button> cover;
    Engine::Ref<CommonItemView> item_temple;
};

}  // namespace Norvane
