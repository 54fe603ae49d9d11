#pragma once
// The festival's gift packs: the packs of event 17001 from the server, by ascending id, each with
// its discount tag, its limit (the daily one where both are set), its price or free-claim text
// and a plate that marks it sold out. Tapping a pack that is not sold out opens its detail
// pop-up. Closing posts OnSpringSubPanelClose so the hub plays its entry again.
//
// Parts by path below the screen: cover, list/recharge_temple (SpringPackageView).
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "sproto/Types.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace SprotoType {
class TopUpActivityData;
}

namespace Norvane {

class SpringPackageView;

class SpringPackagePanelData : public UIPanelData {};

class SpringPackagePanel : public UIPanel {
public:
    static constexpr const char* NAME = "SpringPackagePanel";
    static constexpr const char* kPlate = "SpringFestiva_img_Gift packtxtbg";
    static constexpr const char* kSoldOutPlate = "SpringFestiva_img_Gift packtxtbgzhezhao";

    using Packs = sproto::RecordList<SprotoType::TopUpActivityData>;

    void ProcessMsg(int eventId, QMsg* msg) override;
    // Sorts the list by pack id and shows it; packs without a Recharge row are left out.
    void UpdateInfo(const Packs& list);
    // Asks the server for the packs again and shows them in the open list, if any.
    static void RequestAndShow();

    Engine::Button* cover() const { return cover_.Get(); }
    // The entries shown, in order.
    std::vector<SpringPackageView*> Entries() const;
    // Taps entry `index` as the player would; false when there is none.
    bool Tap(int index);

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnClose() override;
    void ClearUIComponents() override;

private:
    void OnRechargeDataUpdate(int key, const EventArgs& args);

    std::shared_ptr<SpringPackagePanelData> mData;
    Engine::Ref<Engine::Button> cover_;
    Engine::Ref<SpringPackageView> recharge_temple_;
};

}  // namespace Norvane
