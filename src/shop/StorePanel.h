#pragma once
// The store screen: five page tabs (recommend, fashion, cat page, mystery page, dust page) over
// five page containers, the shared top bar with the currencies and back, the mystery refresh
// countdown and the express parcel's countdown. Pages are rebuilt from the store service's own
// record (sorted in place) on every tab tap, jump and store event; a tapped cell opens the goods
// detail. While the refresh pop-up's request is out (the deferral flag), shop pushes do not
// rebuild the page: a refused refresh clears the flag at its reply, a successful one plays the
// refresh animation and clears it when it rebuilds the mystery page half a second later.
//
// Countdowns run on the server-aligned clock: the mystery line shows the hours, minutes and
// seconds left until the next automatic refresh (total hours, 0 once it has passed).
//
// Parts by path below the screen: content/tabs/tab0..tab4, the containers content/<page>_content
// (recommend, fashion, black, secret, flour) with the page parts named in StorePanel.Pages.cpp,
// effect_mask (carrying the mask effect sized to it). The top bar has a canvas of its own, and
// every canvas below the screen sorts above the screen's by its own order (the bar's ends 9 up).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace SprotoType {
class GoodsData;
class ShopData;
}  // namespace SprotoType

namespace Norvane {

class CommonInfoView;
class PriceTagView;
class StoreBannerControl;
class StoreFashionItemGroupView;
class StoreGoodsView;
class TableGroup;

class StorePanelData : public UIPanelData {
public:
    int jumpId = -1;  // the goods to show once the screen is built
    int page = -1;    // the page tab to show once it is built; -1: the goods' page, else the first
};

class StorePanel : public UIPanel {
public:
    static constexpr const char* NAME = "StorePanel";
    static constexpr int kPageCount = 5;
    static constexpr int kSecretCells = 6;
    static constexpr int kSwitchSound = 2118;
    static constexpr int kSecretSound = 2115;
    static constexpr int kRefreshText = 197;
    static constexpr int kBannerTips = 7526, kFashionTips = 7527, kLoverTips = 7513, kDustToast = 6501;
    static constexpr int kExpressJumpConst = 4002;
    // The top bar's own canvas order, above the screen's.
    static constexpr int kTopBarOrder = 9;
    static constexpr const char* kMaskEffect = "Effect_Card_Perfect_Mask";
    static constexpr const char* kExpressFormat = "{0:D2}:  {1:D2}:  {2:D2}";
    using Offer = std::shared_ptr<SprotoType::GoodsData>;
    using Offers = std::vector<Offer>;

    // Opens the screen (Level1, no fade) at a goods id, as the jump hub does.
    static void OpenAt(int goodsId, int page = -1, bool fade = false);
    // The express countdown text of whole seconds.
    static std::string ExpressText(int seconds);

    void Jump(int id);
    void SwitchPage(int index);
    void SetRefleshAnimationDelay() { refleshAnimationDelay = true; }
    // Clears the deferral flag (every refresh reply does).
    void ClearRefleshAnimationDelay() { refleshAnimationDelay = false; }
    void ShowRefleshAnimation();
    void UpdateInfo();
    int ActivePage() const;
    CommonInfoView* commonInfo() const;

    void OnTagesClick(int idx);
    void OnFashionTableClick(int index);
    void OnbackClick();
    void OnrefleshClick();
    void Onluck_buyClick();
    void Onluck_gotoClick();
    void Onflour_panelClick();

    // The guide's target: "P,G" names page P (1 to 5) and goods id G.
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;
    StoreGoodsView* GetTableItemById(int page, int goodsId);

    void ProcessMsg(int eventId, QMsg* msg) override;

    // ---- state ----
    std::shared_ptr<StorePanelData> mData;
    std::shared_ptr<SprotoType::ShopData> storeData;
    int fashionFilter = 0;
    float luck_last_timer = 0;
    // The seconds the countdowns show (-1: none written since they were last shown).
    std::int64_t secretShownSeconds = -1;
    int luckShownSeconds = -1;
    bool refleshAnimationDelay = false;
    PriceTagView* luckPrice = nullptr;
    PriceTagView* refreshPrice = nullptr;
    std::array<StoreGoodsView*, kSecretCells> secretGoodsViews{};
    Engine::Ref<Engine::GameObject> secretRefreshEfx;
    Engine::Ref<Engine::GameObject> secretFreeRefreshBtnEfx;

    // ---- parts ----
    TableGroup* tabs = nullptr;
    std::array<Engine::GameObject*, kPageCount> contents{};
    Engine::GameObject* effect_mask = nullptr;
    StoreBannerControl* banner = nullptr;
    Engine::Text* banner_tips = nullptr;
    Engine::GameObject* time_limit_hint = nullptr;
    Engine::GameObject* banner_tips_box = nullptr;
    StoreGoodsView* recommend_item = nullptr;
    StoreGoodsView* recommend_suit = nullptr;
    std::array<StoreGoodsView*, 4> recommend_roles{};
    TableGroup* fashion_tabs = nullptr;
    StoreFashionItemGroupView* fashion_group = nullptr;
    Engine::Text* fashion_tips = nullptr;
    Engine::GameObject* discount_hint = nullptr;
    Engine::GameObject* fashion_tips_box = nullptr;
    Engine::GameObject* luck_purchase = nullptr;
    Engine::GameObject* luck_delivery = nullptr;
    Engine::GameObject* luck_arrived = nullptr;
    Engine::Text* luck_countdown = nullptr;
    Engine::Button* luck_buy = nullptr;
    Engine::Button* luck_goto = nullptr;
    Engine::GameObject* luck_price_mark = nullptr;
    std::array<StoreGoodsView*, 4> cat_groups{};  // digs, lovers, clocks, speak
    Engine::Text* lover_tips = nullptr;
    Engine::Button* reflesh = nullptr;
    Engine::Text* reflesh_label = nullptr;
    Engine::Text* reflesh_count = nullptr;
    Engine::GameObject* reflesh_payment = nullptr;
    Engine::GameObject* reflesh_cost = nullptr;
    Engine::GameObject* reflesh_used_up = nullptr;
    Engine::Text* secret_countdown = nullptr;
    Engine::Text* dust_count = nullptr;
    Engine::Text* dust_desc = nullptr;
    Engine::Button* flour_tips = nullptr;
    StoreGoodsView* dust_cards = nullptr;
    StoreGoodsView* dust_others = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    void Update() override;
    bool WantsFrameUpdates() const override { return true; }

private:
    void BindParts();
    void ShowTabsAndBadges();
    void WriteDust();
    void ParkEffectMask(int page);
    void BuildPage(int idx);
    // ---- page builders (StorePanel.Pages.cpp) ----
    void SwitchPageRecommend();
    void SwitchPageFashion();
    void SwitchPageCat();
    void SwitchPageBlack();
    void SwitchPageFlour();
    void RefreshLuckInfo();
    void RefreshShopInfo();
    void FillGroup(StoreGoodsView* templ, Offers& list, bool sorted, void (StoreGoodsView::*fill)(const Offer&));

    void OnShopDataUpdate(int key, const EventArgs& args);
    void OnGoodsDataUpdate(int key, const EventArgs& args);
    void OnPlayerDataUpdate(int key, const EventArgs& args);

    Engine::Ref<CommonInfoView> commonInfo_;
};

}  // namespace Norvane
