#pragma once
// The fund screen of one character at a time: four character tabs, the character's fund level
// and the points its next level needs, the recycling list of its reward levels (RPFund rows)
// with their states, the card of the chosen level's reward, the buy button while the fund is not
// bought and the claim button while a bought fund has a claimable level. Opened at Level1 with
// a FundInfoPanelData naming the character (the entry screen, the jump hub's fund jump).
//
// Everything comes from the character funds (CharacterFunds) and the player's points of the
// character; the screen redraws on each showing, each tab and each fund push (OnFundDataUpdate).
// The chosen row is picked once per character: the last claimable row of a bought fund (else
// its next level), the current level's row of a fund not bought, the last row when every level
// is reached; a character without rows chooses nothing (curIdx -1) and shows an empty card.
// A redraw that sees the fund become bought while the same character stays shown plays the
// banner's "chrBanner_eff" and the buy button's change effect, once; a tab change or a new
// opening starts from "not seen" and shows the plain states.
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <any>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class LoopListView;
class LoopListViewItem;
class RawImage;
class Text;
}  // namespace Engine

namespace Norvane {

class CommonTopBarInfo;
class GameActivityProxy;
class TableGroup;
class fundItemInfo;
struct RPFund;

class FundInfoPanelData : public UIPanelData {
public:
    int chrId = 0;  // 1 to 4
};

class FundInfoPanel : public UIPanel {
public:
    static constexpr int kTabSound = 2118;
    static constexpr int kFirstFundBadge = 240001;  // 240001 to 240004: the fund of character 1 to 4
    static constexpr int kAllReachedDoc = 1617;
    static constexpr int kNextLevelDoc = 1610;
    static constexpr int kHelpDocBase = 1610;        // + character: the fund help of that character
    static constexpr int kTipNotBoughtBase = 1600;   // + character
    static constexpr int kTipBoughtBase = 1604;      // + character
    static constexpr float kChosenRowHeight = 175;
    static constexpr float kRowHeight = 157;
    static constexpr float kRowWidth = 107;

    // Art of a character (empty for ids outside 1 to 4).
    static std::string BannerTexture(int chrId);
    static std::string TipsSprite(int chrId);
    static std::string BoughtSticker(int chrId);
    // Some fund badge (240001 to 240004 with their descendants) is lit.
    static bool AnyFundBadgeLit();
    // Clears the fund event's own badge (ActivityPoint, 2001) while no fund badge is lit.
    static void ClearFundEventBadgeWhenDone();

    void RefreshPanelById(int chrId, bool resetPosition);
    void OnTableClick(int index);
    void OnFundDataUpdate(int key, const EventArgs& args);
    void OnItemClick(int index, const std::any& clickData);
    void SetChooseItemInfo(int index);
    void OngetRewardBtnClick();
    void OnhelpBtnClick();
    void OnGetVIPBtnClick();
    void OnbackBtnClick();

    bool isVIP() const { return isVIP_; }
    int lastVIPState() const { return lastVIPState_; }
    int curIdx() const { return curIdx_; }
    int curChrId() const { return curChrId_; }
    const std::vector<const RPFund*>& fundInfoDatas() const { return fundInfoDatas_; }

    Engine::LoopListView* loopListView() const;
    TableGroup* chrTableGroup() const;
    Engine::Text* fundLevel() const;
    Engine::Text* nextRewardTips() const;
    Engine::Text* enterRewardTips() const;
    Engine::Button* getRewardBtn() const;
    Engine::Button* getVIPBtn() const;
    Engine::Button* helpBtn() const;
    fundItemInfo* fundItem() const;
    Engine::RawImage* chrBanner() const;
    Engine::Image* chrRewardIcon() const;
    Engine::Image* fashionTips() const;
    Engine::Image* chrVIP() const;
    Engine::Image* vipActivityIcon() const;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);
    // The chosen row of a first redraw of the character (-1 without rows).
    int ChooseRow(const RPFund* next, int level) const;
    void DrawArt(int chrId);
    void DrawButtonsAndEffects();

    bool isVIP_ = false;
    int lastVIPState_ = -1;
    std::vector<const RPFund*> fundInfoDatas_;
    int curIdx_ = -1;
    int curChrId_ = 1;
    GameActivityProxy* proxy = nullptr;
    std::shared_ptr<FundInfoPanelData> mData;

    Engine::Ref<CommonTopBarInfo> topRoot_;
    Engine::Ref<TableGroup> chrTableGroup_;
    Engine::Ref<Engine::Text> fundLevel_;
    Engine::Ref<Engine::LoopListView> loopListView_;
    Engine::Ref<Engine::Text> nextRewardTips_;
    Engine::Ref<Engine::Button> getRewardBtn_;
    Engine::Ref<Engine::Text> enterRewardTips_;
    Engine::Ref<Engine::Button> helpBtn_;
    Engine::Ref<fundItemInfo> fundItem_;
    Engine::Ref<Engine::RawImage> chrBanner_;
    Engine::Ref<Engine::Image> chrRewardIcon_;
    Engine::Ref<Engine::Image> fashionTips_;
    Engine::Ref<Engine::Image> chrVIP_;
    Engine::Ref<Engine::Button> getVIPBtn_;
    Engine::Ref<Engine::Image> vipActivityIcon_;
};

}  // namespace Norvane
