#pragma once
// One festival gift pack in detail: its name, icon, description and contents, and the button
// that buys it (a paid pack, through the purchase pipeline) or claims it (a free pack). The
// pop-up closes at once; the reward box follows on success and the pack list is asked again
// afterwards.
//
// Parts by path below the screen: cover, title, icon, detail, items/item_temple
// (CommonItemView), buy, buy_text.
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Norvane {

struct Recharge;
class CommonItemView;

class SpringRechargeDetailPanelData : public UIPanelData {
public:
    const Recharge* data = nullptr;  // a row of the Recharge table (rows live for the process)
};

class SpringRechargeDetailPanel : public UIPanel {
public:
    static constexpr const char* NAME = "SpringRechargeDetailPanel";

    static void Open(const Recharge& row);
    void ProcessMsg(int eventId, QMsg* msg) override;
    void OnbuyClick();

    Engine::Text* title() const { return title_.Get(); }
    Engine::Text* detail() const { return detail_.Get(); }
    Engine::Text* buy_text() const { return buy_text_.Get(); }
    Engine::Button* buy() const { return buy_.Get(); }
    // The content cells shown, in order.
    std::vector<CommonItemView*> Cells() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    std::shared_ptr<SpringRechargeDetailPanelData> mData;
    Engine::Ref<Engine::Button> cover_, buy_;
    Engine::Ref<Engine::Text> title_, detail_, buy_text_;
    Engine::Ref<Engine::Image> icon_;
    Engine::Ref<CommonItemView> item_temple_;
};

}  // namespace Norvane
