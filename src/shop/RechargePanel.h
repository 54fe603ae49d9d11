#pragma once
// The recharge screen: four tabs (0 event bags, 1 monthly card, 2 gift packs, 3 diamond packs)
// filled from the Recharge table at the player's level and the recharge service's state, redrawn
// on every OnRechargeDataUpdate. Diamond packs and the monthly card are bought at once through the
// purchase pipeline; event bags and gift packs open their detail pop-up first. Opens on the
// monthly-card tab while the player has no card, else on the diamonds; a jumpId names a product
// to jump to (a gift pack opens its detail above the screen).
//
// Parts: banner, tabs/tab0..tab3 (tab0 is `activity`, tab2 `package`), views/<tab>, the row
// templates views/activity/list/activity_temple, views/package/list/package_temple,
// views/diamond/list/diamond_temple, the monthly card's views/vip/... (reward_immediately,
// reward_everyday, reward_total, privileges/privilege_temple, card_active, card_deactive,
// btn_vip_bug with btn_vip_bug_prefix and btn_vip_bug_text, vip_last).
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <vector>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace sproto {
class Record;
}

namespace Norvane {

class CommonInfoView;
class RechargeItemView;
class RechargePrivilegeView;
class RechargeProxy;
class TableGroup;
struct Recharge;

class RechargePanelData : public UIPanelData {
public:
    int jumpId = -1;  // a Recharge row to jump to; -1 for none
};

class RechargePanel : public UIPanel {
public:
    static constexpr const char* NAME = "RechargePanel";
    static constexpr int kTabSound = 2118;
    static constexpr int kMonthlyCard = 1001;  // the Recharge row the card button buys
    enum Tab { ActivityTab = 0, VipTab = 1, PackageTab = 2, DiamondTab = 3 };
    static constexpr const char* kBanners[4] = {
        "Textures/Texture/Shop/recharge_img_banner_4", "Textures/Texture/Shop/Recharge_img_bannner01",
        "Textures/Texture/Shop/Recharge_img_bannner02", "Textures/Texture/Shop/Recharge_img_bannner03"};
    static constexpr const char* kActivation = "Recharge_txt_activation";
    static constexpr const char* kRenew = "Recharge_txt_renew";

    // Shows tab `index` (0 to 3; others do nothing), with the tab sound.
    void OnTabsChange(int index);
    void Onbtn_vip_bug_textClick();
    void OnbackClick();
    // The reply of the direct recharge request, which nothing sends.
    void OnReceivedRecharge(const std::shared_ptr<sproto::Record>& reply);
    // The rows of a sale group offered at the player's level, priority then id, highest first.
    static std::vector<const Recharge*> SortedRows(int type);

    TableGroup* tabs() const;
    Engine::Image* banner() const;
    Engine::GameObject* activityTab() const;
    Engine::GameObject* packageTab() const;
    RechargeItemView* activityTemple() const;
    RechargeItemView* packageTemple() const;
    RechargeItemView* diamondTemple() const;
    // The rows shown (the template's copies) of a row template, in order.
    static std::vector<RechargeItemView*> RowsOf(RechargeItemView* templ);
    std::vector<RechargePrivilegeView*> Privileges() const;
    Engine::Text* rewardImmediately() const;
    Engine::Text* rewardEveryday() const;
    Engine::Text* rewardTotal() const;
    Engine::GameObject* cardActive() const;
    Engine::GameObject* cardDeactive() const;
    Engine::Image* vipBuyPrefix() const;
    Engine::Text* vipBuyText() const;
    Engine::Text* vipLast() const;
    Engine::GameObject* bannerEffect(int i) const { return bannerEffects_[i].Get(); }
    bool isCardActive() const { return is_card_active; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

private:
    void BindParts();
    void OnRechargeDataUpdate(int key, const EventArgs& args);
    void ShowBanner(int tab);
    void SwitchToRows(int type, RechargeItemView* templ);
    void SwitchToVip();
    void OnRowClick(const Recharge& row);
    Engine::Routine PlayActivation();

    std::shared_ptr<RechargePanelData> mData;
    RechargeProxy* proxy = nullptr;
    bool is_card_active = false;
    std::array<Engine::Ref<Engine::GameObject>, 3> bannerEffects_;
    Engine::Ref<Engine::Animator> mcEnter_;
    Engine::RoutineHandle activation_;

    Engine::Ref<CommonInfoView> commonInfo_;
    Engine::Ref<Engine::Image> banner_;
    Engine::Ref<TableGroup> tabs_;
    Engine::Ref<Engine::GameObject> activity_;
    Engine::Ref<Engine::GameObject> package_;
    Engine::Ref<RechargeItemView> activity_temple;
    Engine::Ref<RechargeItemView> package_temple;
    Engine::Ref<RechargeItemView> diamond_temple;
    Engine::Ref<Engine::Text> reward_immediately;
    Engine::Ref<Engine::Text> reward_everyday;
    Engine::Ref<Engine::Text> reward_total;
    Engine::Ref<RechargePrivilegeView> privilege_temple;
    Engine::Ref<Engine::GameObject> card_active;
    Engine::Ref<Engine::GameObject> card_deactive;
    Engine::Ref<Engine::Button> btn_vip_bug;
    Engine::Ref<Engine::Image> btn_vip_bug_prefix;
    Engine::Ref<Engine::Text> btn_vip_bug_text;
    Engine::Ref<Engine::Text> vip_last;
};

}  // namespace Norvane
