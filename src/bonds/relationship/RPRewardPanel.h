#pragma once
// One romanceable character's relationship page: the dandelion check-in block (the icon of the
// day count, the day count, the re-sign offer and its help), the main-character choice and its
// help, the status line (by player level, and above level 46 by strongest attribute), the
// character's current opinion of the player, and the top bar. Opened from the main screen's name plate on Level1 with blur:
//
//   auto data = std::make_shared<RPRewardPanelData>();
//   data->chrId = 1;
//   UIMgr::OpenPanel<RPRewardPanel>(UILevel::Level1, data, {}, {}, false, true);
//
// Parts: bg (raw image, the blurred capture), topRoot (CommonTopBarInfo with backBtn, homeBtn),
// chrInfo (chrName, chrAge, chrBorn, chrStature, chrWeight, chrStatus), attricube_panel_data
// (the attribute polygon), chrNameImg, opinion, the road map rpRewardListView (LoopListView with the row template
// "RPRewardItem"; row i shows step i + 1) with the RP figures rpNum and rPPointTop and the bar
// slider (its child "Background"), opinionHistoryBtn (the opinion history, ChrOpinionPanel),
// dandelionBigIcon, dandelionIcon, dandelionDays, dandelionInfo, resignBtn, mainChrBtn,
// mainChrHelpBtn, chrPicture, switchBtn (its child "img" the fold/expand icon) with
// switchEmptyBtn, fundBtn (the character's fund, shown while event 2001 runs) and the unlock hint
// unlockImgTips. The page redraws the main-character button on OnPlayerDataUpdate (2000) and
// the check-in block on OnDandelionDataUpdate (2058).
//
// The road map is folded below the profile (scrolled so that the last reached step opens the
// view, no scrolling by hand) or expanded over it (the profile faded out, scrolling on); the
// switch moves between the two in 0.3 s. Expanded, a player who scrolls to the end of a road map
// that goes on beyond its shown steps sees the unlock hint.
#include "bonds/relationship/RPRewardPanelData.h"
#include "bonds/relationship/RPRoadMap.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <array>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class LoopListView;
class LoopListViewItem;
class Slider;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class CommonTopBarInfo;
class PolygonImage;

class RPRewardPanel : public UIPanel {
public:
    // Doc texts of the check-in and the main-character choice.
    static constexpr int kDocDandelionTitle = 289;
    static constexpr int kDocResignTitle = 291;
    static constexpr int kDocResignText = 292;
    static constexpr int kDocResignNoItemText = 293;
    static constexpr int kDocResignGetItem = 294;
    static constexpr int kDocMainChrSet = 6504;
    static constexpr int kDocMainChrHelp = 6505;
    static constexpr int kDocDandelionHelp = 6523;
    // Above this player level the status line adds the strongest attribute's words.
    static constexpr int kAttrStatusLevel = 46;
    // The jump that leads to the re-sign item.
    static constexpr int kResignItemJump = 31001;

    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;
    void OnShow(const UIDataPtr& data) override;

    void RefreshMainChrState();
    void RefreshStatusAndOpinion();
    // The profile card and the attribute polygon.
    void RefreshProfile();
    // The name-plate sprites of characters 1 to 4.
    static constexpr std::array<const char*, 4> roleNameCfg{"RP_img_tavin", "RP_img_quen", "RP_img_mirel", "RP_img_sorra"};
    void RefreshDandelionState();
    void OnDandelionInfoClick();
    void OnResignBtnClick();
    void OnMainChrBtnClick();
    void OnOpinionHistoryBtnClick();
    // The road map from the character's steps and RP, and the bar over it.
    void RefreshRoadMap();
    // Sets the bar for rp over `count` rows and returns its share (0 .. 1).
    float SetProgress(float rp, int count, int springBack);
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* view, int index);
    // A row's step: toasts what the character's RP and the player's level still lack.
    void OnItemClick(int index);
    static constexpr int kConstLookAhead = 11010;
    // The character-fund event: the fund button shows while its record is held.
    static constexpr int kFundEvent = 2001;
    // Where the road map stands folded and expanded, and how long the switch takes.
    static constexpr float kFoldedY = -607.f;
    static constexpr float kExpandedY = -28.54998f;
    static constexpr float kSwitchSeconds = 0.3f;

    // Scrolls the road map so that the row before the first step still out of reach opens the view.
    void JumpToLock();
    void OnSwitchBtnClick();
    void OnRoadMapExpand();
    void OnRoadMapFold();
    void OnFundBtnClick();
    bool isExpand() const { return isExpand_; }
    Engine::Button* switchBtn() const;
    Engine::Button* fundBtn() const;
    Engine::Image* unlockImgTips() const;

    const RPRoadMap& roadMap() const { return roadMap_; }
    Engine::LoopListView* rpRewardListView() const;
    Engine::Slider* slider() const;

    int chrId() const;
    Engine::Button* resignBtn() const;
    Engine::Button* mainChrBtn() const;
    Engine::Image* dandelionIcon() const;
    Engine::Image* dandelionBigIcon() const;
    Engine::Text* dandelionDays() const;
    Engine::Text* chrStatus() const;
    Engine::Text* opinion() const;
    Engine::Text* profileText(int i) const;  // chrName, chrAge, chrBorn, chrStature, chrWeight

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;
    void OnBeforeDestroy() override;
    void Update() override;

private:
    void OnPlayerDataUpdate(int key, const EventArgs& args);
    void OnDandelionDataUpdate(int key, const EventArgs& args);

    std::shared_ptr<RPRewardPanelData> mData;
    Engine::Ref<Engine::RawImage> bg_;
    Engine::Ref<CommonTopBarInfo> topRoot_;
    Engine::Ref<Engine::Button> backBtn_;
    Engine::Ref<Engine::Image> dandelionBigIcon_;
    Engine::Ref<Engine::Image> dandelionIcon_;
    Engine::Ref<Engine::Text> dandelionDays_;
    Engine::Ref<Engine::Button> dandelionInfo_;
    Engine::Ref<Engine::Button> resignBtn_;
    Engine::Ref<Engine::Button> mainChrBtn_;
    Engine::Ref<Engine::Button> mainChrHelpBtn_;
    Engine::Ref<Engine::Text> chrStatus_;
    Engine::Ref<Engine::Text> opinion_;
    Engine::Ref<Engine::Button> opinionHistoryBtn_;
    Engine::Ref<Engine::LoopListView> list_;
    Engine::Ref<Engine::Slider> slider_;
    Engine::Ref<Engine::Text> rpNum_;
    Engine::Ref<Engine::Text> rPPointTop_;
    Engine::Ref<Engine::RawImage> chrPicture_;
    Engine::Ref<Engine::CanvasGroup> chrInfo_;
    Engine::Ref<Engine::CanvasGroup> listGroup_;
    Engine::Ref<Engine::ScrollRect> listScroll_;
    Engine::Ref<Engine::RectTransform> listRect_;
    Engine::Ref<Engine::RectTransform> mContent;
    Engine::Ref<Engine::Button> switchBtn_;
    Engine::Ref<Engine::Image> switchImg_;
    Engine::Ref<Engine::Button> switchEmptyBtn_;
    Engine::Ref<Engine::Button> fundBtn_;
    Engine::Ref<Engine::Image> unlockImgTips_;
    bool isExpand_ = false;
    RPRoadMap roadMap_;
    std::array<Engine::Ref<Engine::Text>, 5> profile_{};
    Engine::Ref<Engine::Image> chrNameImg_;
    Engine::Ref<PolygonImage> polygon_;
};

}  // namespace Norvane
