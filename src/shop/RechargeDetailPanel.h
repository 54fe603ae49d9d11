#pragma once
// The pop-up that shows an event bag or a gift pack before it is bought: name, picture,
// description, price and the items of its reward row, with a buy button that hands the row to
// the purchase pipeline and closes at once (the waiting screen takes over). Opened on Level3 by
// the recharge screen. Parts: cover, title, package_icon, package_detail,
// items/item_temple (a reward cell), buy, price.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace sproto {
class Record;
}

namespace Norvane {

struct Recharge;
class RewardItemView;

class RechargeDetailPanelData : public UIPanelData {
public:
    const Recharge* data = nullptr;  // a row of the Recharge table (rows live for the process)
};

class RechargeDetailPanel : public UIPanel {
public:
    static constexpr const char* NAME = "RechargeDetailPanel";

    static void Open(const Recharge& row);

    void OnbuyClick();
    // The reply of the direct recharge request, which nothing sends; the pop-up closes with the
    // reward box.
    void OnReceivedRecharge(const std::shared_ptr<sproto::Record>& reply);

    const Recharge* row() const { return mData ? mData->data : nullptr; }
    Engine::Button* cover() const;
    Engine::Button* buy() const;
    Engine::Text* title() const;
    Engine::Text* packageDetail() const;
    Engine::Text* price() const;
    // The reward cells shown, in order.
    std::vector<RewardItemView*> Cells() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<RechargeDetailPanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<Engine::Text> title_;
    Engine::Ref<Engine::Image> package_icon;
    Engine::Ref<Engine::Text> package_detail;
    Engine::Ref<RewardItemView> item_temple;
    Engine::Ref<Engine::Button> buy_;
    Engine::Ref<Engine::Text> price_;
};

}  // namespace Norvane
