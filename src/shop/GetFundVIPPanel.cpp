/*
 * Fills the fund pop-up for one character, slides between its two pages and starts the purchase.
 * InitUI resolves the widgets and keeps the open data, RegisterUIEvent wires the buttons, and
 * OnShow puts in the pictures, texts and price marks, so InitUI has to run first.
 * Character-dependent content is found by adding the character number to a base id or by indexing
 * a sprite list. The discount state is read in OnShow for the marks and again at the tap for the
 * row sold. The purchase answer can arrive after the panel is gone, so its handler holds only a
 * checked reference to it.
 */
#include "shop/GetFundVIPPanel.h"

#include "tables/ConstantRows.h"
#include "ui/panels/PanelParts.h"
#include "core/services/ProxyManager.h"
#include "core/time/DateDiff.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"
#include "outfits/FashionHelp.h"
#include "outfits/FashionModel.h"
#include "shop/CharacterFunds.h"
#include "shop/PurchaseProxy.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/ItemModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/screen/UIEffect.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <array>

namespace Norvane {
namespace {

// Indexed by character minus 1. kTips follows the same order, so an entry moved in one list has to
// move in the other.
constexpr std::array<const char*, 4> kTitles{"Fund_txt_gym_01", "Fund_txt_Brainstorming_01", "Fund_txt_animationclub_01",
                                             "Fund_txt_bookclub_01"};
constexpr std::array<const char*, 4> kTips{"Fund_txt_gym_02", "Fund_txt_Brainstorming_02", "Fund_txt_animationclub_02",
                                           "Fund_txt_bookclub_02"};

// Character 3 gives index 2, for example "Fund_txt_animationclub_01" from kTitles. The range test
// comes before the index, so 0 or 5 gives an empty name instead of a read outside the array.
std::string Pick(const std::array<const char*, 4>& names, int chrId) {
    return chrId >= 1 && chrId <= 4 ? names[static_cast<std::size_t>(chrId - 1)] : "";
}

// The native size comes from the sprite on the image, so the sprite has to be set before
// SetNativeSize.
void SetAtlasSpriteNative(Engine::Image* image, const std::string& name) {
    if (!image) return;
    PanelParts::SetAtlasSprite(image, name);
    image->SetNativeSize();
}

// A missing constant row reads as 0, which OnShow then passes on as an id; the item and outfit
// lookups there handle a null result.
int ConstValue(int id) {
    const ConstData* row = ConstDataModel::Instance().GetConstDataById(id);
    return row ? row->valueInt : 0;
}

}  // namespace

NORVANE_REGISTER_PANEL(GetFundVIPPanel)

std::string GetFundVIPPanel::TitleSprite(int chrId) { return Pick(kTitles, chrId); }
std::string GetFundVIPPanel::TipSprite(int chrId) { return Pick(kTips, chrId); }

// Character 2 buys row 4106 during the discount and 4102 otherwise. The number isn't checked here
// and must be 1 to 4, because the two row ranges touch: 4101 to 4104 are the normal rows and 4105
// to 4108 the discounted ones.
int GetFundVIPPanel::RechargeIdFor(int chrId) {
    return chrId + (CharacterFunds::HaveFundDiscountActivity() ? kDiscountRowBase : kNormalRowBase);
}

void GetFundVIPPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<GetFundVIPPanelData>(data);
    // Open data that is absent or of another type becomes a default with character 0 and no
    // callback. OnShow and the buy handler use mData without a null check and rely on this.
    if (!mData) mData = std::make_shared<GetFundVIPPanelData>();
    backBtn_ = PanelParts::Get<Engine::Button>(this, "backBtn");
    panel1_ = PanelParts::Get<Engine::RectTransform>(this, "panel1");
    titleIcon2_ = PanelParts::Get<Engine::Image>(this, "panel1/titleIcon2");
    showReward1Btn_ = PanelParts::Get<Engine::Button>(this, "panel1/showReward1Btn");
    enterTipIcon_ = PanelParts::Get<Engine::Image>(this, "panel1/enterTipIcon");
    reward1bg_ = PanelParts::Get<Engine::Image>(this, "panel1/reward1bg");
    reward1Icon_ = PanelParts::Get<Engine::Image>(this, "panel1/reward1bg/reward1Icon");
    reward2bg_ = PanelParts::Get<Engine::Image>(this, "panel1/reward2bg");
    reward2Icon_ = PanelParts::Get<Engine::Image>(this, "panel1/reward2bg/reward2Icon");
    reward3bg_ = PanelParts::Get<Engine::Image>(this, "panel1/reward3bg");
    reward3Icon_ = PanelParts::Get<Engine::RawImage>(this, "panel1/reward3bg/reward3Icon");
    panel2_ = PanelParts::Get<Engine::RectTransform>(this, "panel2");
    titleIcon1_ = PanelParts::Get<Engine::Image>(this, "panel2/titleIcon1");
    enterTipsDesc_ = PanelParts::Get<Engine::Text>(this, "panel2/enterTipsDesc");
    showReward2Btn_ = PanelParts::Get<Engine::Button>(this, "panel2/showReward2Btn");
    getFundVIPBtn_ = PanelParts::Get<Engine::Button>(this, "panel2/getFundVIPBtn");
    discount_ = PanelParts::Get<Engine::GameObject>(this, "panel2/getFundVIPBtn/discount");
    normal_ = PanelParts::Get<Engine::GameObject>(this, "panel2/getFundVIPBtn/normal");
    discounttimebg_ = PanelParts::Get<Engine::Image>(this, "panel2/discounttimebg");
    discounttime_ = PanelParts::Get<Engine::Text>(this, "panel2/discounttimebg/discounttime");
    if (Engine::GameObject* marks = discount_.Get()) marks->GetOrAddComponent<UIEffect>()->Init(LayerSortIndex());
}

// Each page has a button that leads to the other one: the first page's calls ToRight, the second
// page's ToLeft.
void GetFundVIPPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(showReward1Btn_.Get(), this, [this] { ToRight(); });
    UIInput::AddOnClickEvent(showReward2Btn_.Get(), this, [this] { ToLeft(); });
    UIInput::AddOnClickEvent(getFundVIPBtn_.Get(), this, [this] { OnGetFundVIPBtnClick(); });
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { OnbackBtnClick(); });
}

void GetFundVIPPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    const int c = mData->chrId;
    SetAtlasSpriteNative(titleIcon1_.Get(), TitleSprite(c));
    SetAtlasSpriteNative(titleIcon2_.Get(), TitleSprite(c));
    SetAtlasSpriteNative(enterTipIcon_.Get(), TipSprite(c));

    AtlasManager* atlas = AtlasManager::Instance();
    // This icon is the same for every character; the other two rewards depend on the character.
    ItemExtension::SetSprite(reward1Icon_.Get(), atlas ? atlas->GetIconById(kFirstRewardIcon) : nullptr, false);
    // Two lookups: the constant row holds the item id, and the item row gives the icon. Character
    // 2 reads constant 11007. If the item is missing, a null sprite is passed.
    const Item* item = ItemModel::Instance().GetItemByIdFast(ConstValue(kItemConstBase + c));
    ItemExtension::SetSprite(reward2Icon_.Get(), item ? ItemExtension::GetItemIcon(*item) : nullptr, true);
    if (Engine::RawImage* picture = reward3Icon_.Get()) {
        // Found like the item above, through a constant that holds an outfit id. The raw image
        // takes a texture name, which is empty when the outfit or its texture is missing.
        const Fashion* outfit = FashionModel::Instance().GetFashionById(ConstValue(ConstantRows::kFundOutfitBase + c));
        auto texture = outfit ? FashionHelp::GetFashionTexture(*outfit) : nullptr;
        picture->SetTexture(texture ? texture->name() : std::string());
    }
    PanelParts::SetText(enterTipsDesc_.Get(), DocModel::Instance().GetDocContentById(kFundTextDocBase + c));
    // The pop-up opens on its first page; the second waits beside the screen, hidden.
    PanelParts::SetShown(panel1_.Get(), true);
    PanelParts::SetShown(panel2_.Get(), false);

    // Read once, so exactly one of the two price marks is switched on and the countdown background
    // goes with the discount mark.
    const bool discounted = CharacterFunds::HaveFundDiscountActivity();
    PanelParts::SetShown(discount_.Get(), discounted);
    PanelParts::SetShown(discounttimebg_.Get(), discounted);
    PanelParts::SetShown(normal_.Get(), !discounted);
    if (discounted) {
        // The time left is worked out once per show; nothing in this class refreshes the text
        // while the pop-up stays open.
        const DateDiff left = TimeManager::GetDeltaDate(CharacterFunds::GetFundDiscountEndTime());
        PanelParts::SetText(discounttime_.Get(),
                            DocModel::Instance().GetDocFormatById(kCountdownDoc, left.Days, left.Hours, left.Minutes));
    }
    // OnShow can run again on the same button, so the effect is added only if it isn't there yet.
    if (Engine::Button* buy = getFundVIPBtn_.Get()) UIEffects::AddEffectIfNotExsit(kPayEffect, buy->transform(), LayerSortIndex());
}

void GetFundVIPPanel::ClearUIComponents() {
    backBtn_.Reset();
    panel1_.Reset();
    titleIcon2_.Reset();
    showReward1Btn_.Reset();
    enterTipIcon_.Reset();
    reward1bg_.Reset();
    reward1Icon_.Reset();
    reward2bg_.Reset();
    reward2Icon_.Reset();
    reward3bg_.Reset();
    reward3Icon_.Reset();
    panel2_.Reset();
    titleIcon1_.Reset();
    enterTipsDesc_.Reset();
    showReward2Btn_.Reset();
    getFundVIPBtn_.Reset();
    discount_.Reset();
    normal_.Reset();
    discounttimebg_.Reset();
    discounttime_.Reset();
}

// A page slides in shown; one that slides off the screen is hidden when it gets there, so the
// parked page takes no tap.
void GetFundVIPPanel::Slide(Engine::RectTransform* page, float x) {
    if (!page) return;
    const bool parks = x != 0;
    // The page is made active before its tween starts, so that it is visible during the whole
    // slide and not just at the end.
    if (!parks) page->gameObject()->SetActive(true);
    // Only x moves; the page keeps its current y.
    Engine::TweenRef tween = Engine::UiTweens::AnchorPos(page, {x, page->anchoredPosition().y}, kSlideSeconds);
    if (!parks) return;
    // The panel may be destroyed during the 0.3 s slide, so the completion handler keeps a
    // reference it can test instead of a raw pointer.
    Engine::Ref<Engine::GameObject> parked = page->gameObject();
    tween.OnComplete([parked] {
        if (Engine::GameObject* go = parked.Get()) go->SetActive(false);
    });
}

void GetFundVIPPanel::SlideTo(float page1X, float page2X) {
    Slide(panel1_.Get(), page1X);
    Slide(panel2_.Get(), page2X);
}

// Page 1 moves to -750 and is hidden there, while page 2 comes in to 0.
void GetFundVIPPanel::ToRight() { SlideTo(-kPageWidth, 0); }
// The way back: page 1 returns to 0 and page 2 is parked at 750.
void GetFundVIPPanel::ToLeft() { SlideTo(0, kPageWidth); }

void GetFundVIPPanel::OnGetFundVIPBtnClick() {
    PurchaseProxy* pipeline = ProxyManager::GetProxy<PurchaseProxy>();
    if (!pipeline) return;
    Engine::Ref<GetFundVIPPanel> self(this);
    // Copied out of mData so that the callback still runs when the panel has been destroyed before
    // the items arrive.
    std::function<void()> after = mData->callback;
    pipeline->Purchase(RechargeIdFor(mData->chrId), [self, after](const PurchaseItems& items) {
        MessageBox::ShowReward("", "", RewardExtension::ToDialogItems(items));
        if (after) after();
        // Only closing needs the panel; the reward box and the callback above don't depend on it.
        if (GetFundVIPPanel* panel = self.Get()) panel->CloseSelf(false);
    });
}

void GetFundVIPPanel::OnbackBtnClick() { CloseSelf(false); }

Engine::GameObject* GetFundVIPPanel::discount() const { return discount_.Get(); }
Engine::GameObject* GetFundVIPPanel::normal() const { return normal_.Get(); }
Engine::Text* GetFundVIPPanel::discounttime() const { return discounttime_.Get(); }
Engine::Text* GetFundVIPPanel::enterTipsDesc() const { return enterTipsDesc_.Get(); }
Engine::Button* GetFundVIPPanel::getFundVIPBtn() const { return getFundVIPBtn_.Get(); }
Engine::RectTransform* GetFundVIPPanel::panel1() const { return panel1_.Get(); }
Engine::RectTransform* GetFundVIPPanel::panel2() const { return panel2_.Get(); }
Engine::Image* GetFundVIPPanel::titleIcon1() const { return titleIcon1_.Get(); }
Engine::Image* GetFundVIPPanel::enterTipIcon() const { return enterTipIcon_.Get(); }

}  // namespace Norvane
