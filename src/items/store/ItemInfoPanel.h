#pragma once
// What an item is, by item id, without a bag entry: the reward previews of event screens, and
// rows that carry ShowItemInfo. The view is filled on every show.
//
// Parts by path below the panel: closeBtn, bagItem (the ItemInfoDetail view), oK.
#include "ui/panels/UIPanel.h"

#include <memory>

namespace Engine {
class Button;
}

namespace Norvane {

class ItemInfoDetail;

class ItemInfoPanelData : public UIPanelData {
public:
    int itemId = 0;
};

class ItemInfoPanel : public UIPanel {
public:
    static constexpr const char* NAME = "ItemInfoPanel";

    void ProcessMsg(int eventId, QMsg* msg) override;
    void OnOKClick() { CloseSelf(false); }
    void OnCloseBtnClick() { CloseSelf(false); }

    Engine::Button* closeBtn = nullptr;
    Engine::Button* oK = nullptr;
    ItemInfoDetail* bagItem = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<ItemInfoPanelData> mData;
};

}  // namespace Norvane
