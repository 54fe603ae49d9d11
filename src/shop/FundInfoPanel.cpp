/*
 * Shows one character's fund: level, reward rows, the chosen reward, and the buy or claim button.
 * Tab clicks, showings and fund updates all end in RefreshPanelById, which reads points and
 * purchase state afresh, picks a row if none is chosen and redraws everything. The list asks
 * OnGetItemByIndex for its rows from fundInfoDatas_, and a row click changes curIdx_ without a
 * full refresh. Purchase state is remembered in lastVIPState_ between refreshes, so that the
 * change from unbought to bought can be played once.
 */
#include "shop/FundInfoPanel.h"

#include "tables/ConstantRows.h"
#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/rewards/RewardExtension.h"
#include "items/store/ItemExtension.h"
#include "navigation/GameActivityProxy.h"
#include "outfits/FashionHelp.h"
#include "outfits/FashionModel.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModel.h"
#include "player/RedPointSystem.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CharacterData.h"
#include "shop/CharacterFunds.h"
#include "shop/FundDetailPanel.h"
#include "shop/FundRewardListItem.h"
#include "shop/GetFundVIPPanel.h"
#include "shop/RPFundModel.h"
#include "shop/fundItemInfo.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "tables/RewardModel.h"
#include "tables/TexIconModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/screen/UIEffect.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Norvane {
namespace {

// Character ids run from 1 to this number and tab indexes from 0 to one less. It also sizes the
// art table and the run of badge ids, so a new character needs an art row, a tab and a badge.
constexpr int kTabs = 4;
constexpr Engine::Vector2 kListSize{1000, 190};
constexpr const char* kBuyEffect = "Effect_Fund_BuyButton";
constexpr const char* kBuyChangeEffect = "Effect_Fund_BuyButtonChange";
// This name and the next two are animator states of the banner, though two of them read like the
// effect names above. They must match the states in the banner's animator.
constexpr const char* kBoughtNowState = "chrBanner_eff";
constexpr const char* kBoughtState = "Effect_Fund_BuyButtonChangeVIP";
constexpr const char* kNotBoughtState = "Effect_Fund_BuyButtonChangeNOVIP";
constexpr const char* kTextureGroup = "Fund";

// The banner is a texture loaded from the "Fund" group, while tips and sticker are atlas sprites;
// the two kinds go through different loaders in DrawArt.
struct Art {
    const char* banner;
    const char* tips;
    const char* sticker;
};
// The order is the character id: row 0 belongs to character 1, row 3 to character 4.
constexpr std::array<Art, kTabs> kArt{{
    {"Fund_img_Tavin_blackboard", "Fund_img_tips_tavin", "Fund_img_gymSticker"},
    {"Fund_img_Quen_blackboard", "Fund_img_tips_quen", "Fund_img_brainstormingSticker"},
    {"Fund_img_Mirel_blackboard", "Fund_img_tips_mirel", "Fund_img_animeSticker"},
    {"Fund_img_Sorra_blackboard", "Fund_img_tips_sorra", "Fund_img_bookclubSticker"},
}};

// Gives null for an id outside 1 to 4, which the three name methods below turn into an empty name.
const Art* ArtOf(int chrId) { return chrId >= 1 && chrId <= kTabs ? &kArt[static_cast<std::size_t>(chrId - 1)] : nullptr; }

// A missing service or character counts as 0 points, so the panel is drawn like that of a player
// who has earned none.
int PointsOf(int chrId) {
    const PlayerInfoProxy* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    auto character = player ? player->GetCharacterInfoById(chrId) : nullptr;
    return character ? character->rp() : 0;
}

// May be null, so callers check it and treat that as not bought. It is asked for at each use
// instead of being stored.
CharacterFunds* Funds() { return CharacterFunds::Current(); }

}  // namespace

NORVANE_REGISTER_PANEL(FundInfoPanel)

std::string FundInfoPanel::BannerTexture(int chrId) {
    const Art* art = ArtOf(chrId);
    return art ? art->banner : "";
}
std::string FundInfoPanel::TipsSprite(int chrId) {
    const Art* art = ArtOf(chrId);
    return art ? art->tips : "";
}
std::string FundInfoPanel::BoughtSticker(int chrId) {
    const Art* art = ArtOf(chrId);
    return art ? art->sticker : "";
}

// The four characters' badge ids follow one another from kFirstFundBadge, so character 2 has
// kFirstFundBadge + 1.
bool FundInfoPanel::AnyFundBadgeLit() {
    std::vector<int> ids;
    for (int i = 0; i < kTabs; ++i) ids.push_back(kFirstFundBadge + i);
    return RedPointSystem::GetActive(RedPointModel::Instance().GetChild(ids), {});
}

// The event's badge stays as long as one character's fund badge is lit. The entry screen calls
// this on each showing, and the claim reply calls it again, since a claim may put out the last
// one.
void FundInfoPanel::ClearFundEventBadgeWhenDone() {
    if (!AnyFundBadgeLit()) ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, CharacterFunds::kFundEvent);
}

void FundInfoPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<FundInfoPanelData>(data);
    // Later code reads mData->chrId without a check, so missing open data is replaced by a default
    // object here.
    if (!mData) mData = std::make_shared<FundInfoPanelData>();
    curChrId_ = mData->chrId;

    topRoot_ = PanelParts::Get<CommonTopBarInfo>(this, "topRoot");
    chrTableGroup_ = PanelParts::Get<TableGroup>(this, "chrTableGroup");
    fundLevel_ = PanelParts::Get<Engine::Text>(this, "fundLevel");
    loopListView_ = PanelParts::List(this, "loopListView", kListSize);
    nextRewardTips_ = PanelParts::Get<Engine::Text>(this, "nextRewardTips");
    getRewardBtn_ = PanelParts::Get<Engine::Button>(this, "getRewardBtn");
    enterRewardTips_ = PanelParts::Get<Engine::Text>(this, "enterRewardTips");
    helpBtn_ = PanelParts::Get<Engine::Button>(this, "helpBtn");
    fundItem_ = PanelParts::Get<fundItemInfo>(this, "fundItem");
    chrBanner_ = PanelParts::Get<Engine::RawImage>(this, "chrBanner");
    chrRewardIcon_ = PanelParts::Get<Engine::Image>(this, "chrRewardIcon");
    fashionTips_ = PanelParts::Get<Engine::Image>(this, "fashionTips");
    chrVIP_ = PanelParts::Get<Engine::Image>(this, "chrVIP");
    getVIPBtn_ = PanelParts::Get<Engine::Button>(this, "getVIPBtn");
    vipActivityIcon_ = PanelParts::Get<Engine::Image>(this, "vipActivityIcon");
    if (fundItem_) fundItem_->Bind();

    // The list and tab callbacks reach the panel through this reference and do nothing, or return
    // no row, when it no longer yields one.
    Engine::Ref<FundInfoPanel> self(this);
    if (Engine::LoopListView* list = loopListView_.Get()) {
        PanelParts::RowTemplate<FundRewardListItem>(list, FundRewardListItem::NAME, {kRowWidth, kChosenRowHeight},
                                                    [](FundRewardListItem&) {});
        // The list starts empty; RefreshPanelById gives it its row count once the character's rows
        // have been read.
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            FundInfoPanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    }
    if (TableGroup* group = chrTableGroup_.Get()) {
        // Without tabs set up in the layout, they are built from the children named "tab0" to
        // "tab3".
        if (group->tableChilds.empty())
            for (int i = 0; i < kTabs; ++i) {
                auto* button = PanelParts::Get<Engine::Button>(group, fmt::format("tab{}", i));
                if (!button) continue;
                auto* tab = button->gameObject()->GetOrAddComponent<TableBtn>();
                tab->button = button;
                group->tableChilds.push_back({tab, {}, {}});
            }
        // Tabs that came from the layout may lack their button reference; it is taken from their
        // own object, or added there.
        for (TableChilds& pair : group->tableChilds)
            if (TableBtn* tab = pair.tableBtn.Get(); tab && !tab->button)
                tab->button = tab->gameObject()->GetOrAddComponent<Engine::Button>();
        // Character 3 selects tab 2. The clamp keeps an odd id within the tabs: 0 selects tab 0
        // and 9 selects tab 3.
        group->InitChild(std::clamp(mData->chrId - 1, 0, kTabs - 1), [self](int index) {
            if (FundInfoPanel* panel = self.Get()) panel->OnTableClick(index);
        });
    }
    proxy = ProxyManager::GetProxy<GameActivityProxy>();
    if (Engine::Image* mark = vipActivityIcon_.Get()) mark->gameObject()->GetOrAddComponent<UIEffect>()->Init(LayerSortIndex());
}

void FundInfoPanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot_.Get()) {
        bar->InitTopbar(this, [this] { OnbackBtnClick(); }, nullptr);
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { OnbackBtnClick(); });
    }
    UIInput::AddOnClickEvent(getRewardBtn_.Get(), this, [this] { OngetRewardBtnClick(); });
    UIInput::AddOnClickEvent(helpBtn_.Get(), this, [this] { OnhelpBtnClick(); });
    UIInput::AddOnClickEvent(getVIPBtn_.Get(), this, [this] { OnGetVIPBtnClick(); });
    // Fund changes arrive by this event, so a purchase or claim made elsewhere redraws the panel
    // while it is open.
    subscriptions_.Listen<&FundInfoPanel::OnFundDataUpdate>(GameSystemEvents::OnFundDataUpdate, this);
}

void FundInfoPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    redPointData = mData->chrId;
    RefreshPanelById(curChrId_, true);
}

void FundInfoPanel::ClearUIComponents() {
    topRoot_.Reset();
    chrTableGroup_.Reset();
    fundLevel_.Reset();
    loopListView_.Reset();
    nextRewardTips_.Reset();
    getRewardBtn_.Reset();
    enterRewardTips_.Reset();
    helpBtn_.Reset();
    fundItem_.Reset();
    chrBanner_.Reset();
    chrRewardIcon_.Reset();
    fashionTips_.Reset();
    chrVIP_.Reset();
    getVIPBtn_.Reset();
    vipActivityIcon_.Reset();
}

void FundInfoPanel::OnTableClick(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kTabSound);
    // Both memories belong to the character being left. Dropping the row choice makes the refresh
    // pick a new one. Dropping the purchase state keeps a switch from an unbought to a bought fund
    // from looking like a purchase just made.
    curIdx_ = -1;
    lastVIPState_ = -1;
    RefreshPanelById(index + 1, true);
}

// Unlike a tab click, this keeps curIdx_ and lastVIPState_: the player's chosen row survives the
// update, and a purchase is seen as a change from 0 to 1.
void FundInfoPanel::OnFundDataUpdate(int /*key*/, const EventArgs& /*args*/) { RefreshPanelById(curChrId_, false); }

// Picks the row to show when the player has chosen none. With no further level to reach it is the
// last row, whatever the purchase state. The result is an index into fundInfoDatas_, or -1 when
// there is nothing to pick.
int FundInfoPanel::ChooseRow(const RPFund* next, int level) const {
    const int count = static_cast<int>(fundInfoDatas_.size());
    if (count == 0) return -1;
    if (!next) return count - 1;
    // Not bought: the row of the level reached. Level 3 gives index 2, level 0 gives -1 and is
    // raised to 0, and a level beyond the rows gives the last one.
    if (!isVIP_) return std::clamp(level - 1, 0, count - 1);
    const CharacterFunds* funds = Funds();
    // Bought: the highest row in state 1 comes first, hence the search from the end. If rows 2 and
    // 4 are in that state, index 4 is chosen. Without one, the row of the next level is taken.
    for (int i = count - 1; i >= 0; --i)
        if (funds && funds->GetFundRewardState(curChrId_, fundInfoDatas_[static_cast<std::size_t>(i)]->id) == 1) return i;
    for (int i = 0; i < count; ++i)
        if (fundInfoDatas_[static_cast<std::size_t>(i)]->id == next->id) return i;
    return -1;
}

// The order matters: isVIP_ and fundInfoDatas_ must be current before a row is chosen, the card is
// filled and the buttons are drawn, since all of these read them. Passing true for resetPosition
// lets the list start over; fund updates pass false.
void FundInfoPanel::RefreshPanelById(int chrId, bool resetPosition) {
    curChrId_ = chrId;
    redPointData = chrId;
    const int points = PointsOf(chrId);
    const RPFundModel& levels = RPFundModel::Instance();
    const RPFund* next = levels.GetNextNeedRP(chrId, points);
    const int level = levels.GetCurrentRPFundLevel(chrId, points);

    PanelParts::SetText(fundLevel_.Get(), std::to_string(level));
    const DocModel& docs = DocModel::Instance();
    // With 120 points and a next level at 150, the text receives a red 120 and a plain 150. After
    // the last level there is no target, so a fixed text takes its place.
    PanelParts::SetText(nextRewardTips_.Get(),
                        next ? docs.GetDocFormatById(kNextLevelDoc, fmt::format("<color=#ff0d0d>{0}</color>", points), next->rp)
                             : docs.GetDocContentById(kAllReachedDoc));
    const CharacterFunds* funds = Funds();
    isVIP_ = funds && funds->IsFundVIP(curChrId_);
    DrawArt(chrId);

    fundInfoDatas_ = levels.GetFundDataByChrId(chrId);
    Engine::LoopListView* list = loopListView_.Get();
    if (list) list->SetListItemCount(static_cast<int>(fundInfoDatas_.size()), resetPosition);
    if (curIdx_ >= static_cast<int>(fundInfoDatas_.size())) curIdx_ = -1;  // the rows changed under the choice
    // -1 stands for no choice. A valid index left by the player is kept, so an update does not
    // throw them back to the default row.
    if (curIdx_ == -1) curIdx_ = ChooseRow(next, level);
    SetChooseItemInfo(curIdx_);
    if (list) {
        // Leaves up to two earlier rows in view above or before the chosen one: index 5 moves the
        // list to row 3, while index 1 moves it to row 0.
        list->MovePanelToItemIndex(std::max(curIdx_ - 2, 0), 0);
        // The choice may have been made after the row count was set, so rows already on show are
        // drawn again with the new curIdx_.
        list->RefreshAllShownItem();
    }
    DrawButtonsAndEffects();
    // Must come after DrawButtonsAndEffects, which compares the old value with isVIP_; set
    // earlier, it would hide every fresh purchase.
    lastVIPState_ = isVIP_ ? 1 : 0;
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{gameObject()->name()});
}

void FundInfoPanel::DrawArt(int chrId) {
    if (Engine::Image* sticker = chrVIP_.Get()) {
        PanelParts::SetAtlasSprite(sticker, BoughtSticker(chrId));
        // The size is taken from the sprite, so this has to follow the sprite change.
        sticker->SetNativeSize();
    }
    if (Engine::RawImage* banner = chrBanner_.Get()) {
        const std::string name = BannerTexture(chrId);
        auto texture = name.empty() ? nullptr : TexIconModel::Instance().GetTextureByName(name, kTextureGroup);
        // An unknown character or a texture that is not found clears the banner, so the previous
        // character's picture does not stay.
        banner->SetTexture(texture ? texture->name() : std::string());
    }
    if (Engine::Image* icon = chrRewardIcon_.Get()) {
        // Two steps lead to the icon: the constant at kFundOutfitBase plus the character id holds
        // an outfit id, and that outfit supplies the picture. If either is missing, a null sprite
        // is passed.
        const ConstData* outfitId = ConstDataModel::Instance().GetConstDataById(ConstantRows::kFundOutfitBase + chrId);
        const Fashion* outfit = outfitId ? FashionModel::Instance().GetFashionById(outfitId->valueInt) : nullptr;
        ItemExtension::SetSprite(icon, outfit ? FashionHelp::GetFashionIcon(*outfit) : nullptr, false);
    }
    if (Engine::Image* tips = fashionTips_.Get()) PanelParts::SetAtlasSprite(tips, TipsSprite(chrId));
}

void FundInfoPanel::DrawButtonsAndEffects() {
    const bool discount = CharacterFunds::HaveFundDiscountActivity();
    PanelParts::SetShown(getVIPBtn_.Get(), !isVIP_);
    PanelParts::SetShown(chrVIP_.Get(), isVIP_);
    if (Engine::Image* mark = vipActivityIcon_.Get()) mark->SetEnabled(discount && !isVIP_);
    const CharacterFunds* funds = Funds();
    // The claim button needs a bought fund as well as a reward ready to take; being ready alone
    // does not show it.
    PanelParts::SetShown(getRewardBtn_.Get(), isVIP_ && funds && funds->CanGetReward(curChrId_));

    // True for a single refresh. Stored 0 with the fund now bought plays the change; the refresh
    // then stores 1, so the next one shows the plain bought state. The -1 left by a tab click
    // never matches.
    const bool boughtNow = lastVIPState_ == 0 && isVIP_;
    if (Engine::Button* buy = getVIPBtn_.Get()) {
        UIEffects::SetEffectActive(kBuyEffect, buy->transform(), LayerSortIndex(), !isVIP_);
        UIEffects::SetEffectActive(kBuyChangeEffect, buy->transform(), LayerSortIndex(), boughtNow);
    }
    if (Engine::RawImage* banner = chrBanner_.Get())
        if (auto* animator = banner->gameObject()->GetComponent<Engine::Animator>())
            animator->Play(boughtNow ? kBoughtNowState : (isVIP_ ? kBoughtState : kNotBoughtState), -1, 0);
}

// Called by the list for each row it needs. A null result means no row, which also covers an index
// left over from a longer set of rows.
Engine::LoopListViewItem* FundInfoPanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(fundInfoDatas_.size())) return nullptr;
    Engine::LoopListViewItem* item = list->NewListViewItem(FundRewardListItem::NAME);
    if (!item) return nullptr;
    item->gameObject()->SetName(fmt::format("{}{}", FundRewardListItem::NAME, index + 1));
    auto* row = item->GetOrAddComponent<FundRewardListItem>();
    // The list reuses its row objects, so set-up and the click handler are done once per object,
    // while name and data below are set on every call.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        // Set before InitItem, so that the row's set-up can already use the panel's layer.
        row->SortingLayer = LayerSortIndex();
        row->InitItem();
        Engine::Ref<FundInfoPanel> self(this);
        row->onItemClick = [self](int i, const std::any& clickData) {
            if (FundInfoPanel* panel = self.Get()) panel->OnItemClick(i, clickData);
        };
    }
    row->SetItemData(std::any(fundInfoDatas_[static_cast<std::size_t>(index)]), index, curIdx_);
    return item;
}

void FundInfoPanel::OnItemClick(int index, const std::any& /*clickData*/) {
    // The rows may have been replaced since the clicked one was drawn, so its index is checked
    // against the present set.
    if (index < 0 || index >= static_cast<int>(fundInfoDatas_.size())) return;
    curIdx_ = index;
    SetChooseItemInfo(index);
    // Redraws the rows on show with the new choice, without changing the row count or moving the
    // list as a full refresh would.
    if (Engine::LoopListView* list = loopListView_.Get()) list->RefreshAllShownItemViews(curIdx_);
}

void FundInfoPanel::SetChooseItemInfo(int index) {
    fundItemInfo* card = fundItem_.Get();
    if (index < 0 || index >= static_cast<int>(fundInfoDatas_.size())) {
        // No row to show: an empty card and no tip.
        if (card) card->SetData(nullptr, true);
        PanelParts::SetText(enterRewardTips_.Get(), "");
        return;
    }
    const RPFund& row = *fundInfoDatas_[static_cast<std::size_t>(index)];
    const std::vector<ItemStack> rewards = RewardModel::Instance().ConvertToItem(row.reward_id);
    const CharacterFunds* funds = Funds();
    // The reward is locked while the fund is not bought, while no fund data exists, or while this
    // row's state is 0; any other state of a bought fund unlocks it.
    const bool locked = !isVIP_ || !funds || funds->GetFundRewardState(curChrId_, row.id) == 0;
    // The card shows the first item of the reward and nothing for an empty reward. The pointer
    // leads into the local list and is good just until this method returns.
    if (card) card->SetData(rewards.empty() ? nullptr : &rewards.front(), locked);
    // The tip texts form two runs, one for bought and one for unbought funds, each offset by
    // character id: character 2 with a bought fund reads kTipBoughtBase + 2. The row's required
    // points fill the text.
    const int doc = curChrId_ + (isVIP_ ? kTipBoughtBase : kTipNotBoughtBase);
    PanelParts::SetText(enterRewardTips_.Get(), DocModel::Instance().GetDocFormatById(doc, row.rp));
}

void FundInfoPanel::OngetRewardBtnClick() {
    CharacterFunds* funds = Funds();
    if (!funds) return;
    // The callback captures nothing of the panel, so the reply can still update the badge and show
    // the reward after the panel has been closed.
    funds->GetFundReward(curChrId_, [](const CharacterFunds::Items& items) {
        ClearFundEventBadgeWhenDone();
        MessageBox::ShowReward("", "", RewardExtension::ToDialogItems(items));
    });
}

void FundInfoPanel::OnhelpBtnClick() { FundDetailPanel::Open(curChrId_ + kHelpDocBase); }

void FundInfoPanel::OnGetVIPBtnClick() {
    // A click on a button that is out of date opens no purchase for a fund already bought; it
    // redraws the panel instead, which hides the button.
    if (isVIP_) {
        RefreshPanelById(curChrId_, true);
        return;
    }
    auto data = std::make_shared<GetFundVIPPanelData>();
    data->chrId = curChrId_;
    // Nothing is done in the callback, as this panel redraws on OnFundDataUpdate.
    data->callback = [] {};
    UIMgr::OpenPanel<GetFundVIPPanel>(UILevel::Level2, data);
}

void FundInfoPanel::OnbackBtnClick() { CloseSelf(false); }

// This getter and those below return the parts found in InitUI, or null for a part not found and
// after ClearUIComponents, so callers must check.
Engine::LoopListView* FundInfoPanel::loopListView() const { return loopListView_.Get(); }
TableGroup* FundInfoPanel::chrTableGroup() const { return chrTableGroup_.Get(); }
Engine::Text* FundInfoPanel::fundLevel() const { return fundLevel_.Get(); }
Engine::Text* FundInfoPanel::nextRewardTips() const { return nextRewardTips_.Get(); }
Engine::Text* FundInfoPanel::enterRewardTips() const { return enterRewardTips_.Get(); }
Engine::Button* FundInfoPanel::getRewardBtn() const { return getRewardBtn_.Get(); }
Engine::Button* FundInfoPanel::getVIPBtn() const { return getVIPBtn_.Get(); }
Engine::Button* FundInfoPanel::helpBtn() const { return helpBtn_.Get(); }
fundItemInfo* FundInfoPanel::fundItem() const { return fundItem_.Get(); }
Engine::RawImage* FundInfoPanel::chrBanner() const { return chrBanner_.Get(); }
Engine::Image* FundInfoPanel::chrRewardIcon() const { return chrRewardIcon_.Get(); }
Engine::Image* FundInfoPanel::fashionTips() const { return fashionTips_.Get(); }
Engine::Image* FundInfoPanel::chrVIP() const { return chrVIP_.Get(); }
Engine::Image* FundInfoPanel::vipActivityIcon() const { return vipActivityIcon_.Get(); }

}  // namespace Norvane
