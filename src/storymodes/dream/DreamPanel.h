#pragma once
// A two-column list of dream meetings with an enter button: a tap selects a meeting, enter
// checks the dialogue and the energy and asks the player to confirm the meeting.
#include "engine/Ref.h"
#include "storymodes/dream/DreamDungonData.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <memory>
#include <vector>

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace Norvane {

class DreamPanelData : public UIPanelData {
public:
    std::vector<DreamDungonData> dreamData;
};

class DreamPanel : public UIPanel {
public:
    static constexpr int ItemCountPerRow = 2;
    static constexpr const char* kRow = "MultiItem";
    static constexpr int kDocNoEnergy = 122;
    static constexpr int kDocConfirm = 152;
    static constexpr int kDocCancel = 153;

    int CurrentIndex = -1;

    // The rows for n meetings: ceil(n / 2).
    static int RowCount(int meetings);
    void Select(int index);
    void OnEnterClick();
    Engine::LoopListView* list() const;
    const std::vector<DreamDungonData>& meetings() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void OnShow(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void TakeData(const UIDataPtr& data);
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* view, int row);

    std::shared_ptr<DreamPanelData> mData;
    Engine::Ref<Engine::LoopListView> list_;
};

}  // namespace Norvane
