#pragma once
// The stage list of one mode of the card battle, on Level1: a banner, the plays left today with a
// button to buy more (shown when none are left), a progress slider (the open stages minus one,
// whole numbers up to 2), for Dreamland one tab per character with cp_state 1, and the stages of
// the mode (of the chosen character in Dreamland). An open stage opens the stage pop-up
// (CardGameHealingEntrancePanel) with the mode, the character (-1 outside Dreamland) and the
// stage; a locked one says "请先完成前一个关卡". The screen refreshes when shown and on every
// OnCardGameDataUpdate; a Dreamland refresh returns to the first eligible character.
//
// Parts by path: bg, topRoot (CommonTopBarInfo), entranceBanner, bannerRawImg, bannerTitle,
// replenishBtn, lefttips, chrTableGroup (tabs tab0 to tab3, also tableBtn1 to tableBtn4),
// cardLibraryBtn, cardGameRewardBtn, loopListView (rows "CardGameSelectLevelItem_0N" by the
// stage's level), sliderLevel.
#include "battle/data/MissionInfo.h"
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class LoopListView;
class LoopListViewItem;
class RawImage;
class Slider;
class Text;
}  // namespace Engine

namespace SprotoType {
class CharacterData;
}

namespace Norvane {

class CardGameEntrancePanelData;
class CardGameProxy;
class CommonTopBarInfo;
class PlayerInfoProxy;
class TableGroup;

class CardGameEntrancePanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameEntrancePanel";
    static constexpr const char* kLockedToast = "请先完成前一个关卡";

    std::array<std::shared_ptr<SprotoType::CharacterData>, 4> _characterData;  // characters 1 to 4
    std::vector<MissionInfo> _StageInfo;
    PlayerInfoProxy* _playerInfoProxy = nullptr;
    CardGameProxy* _cardProxy = nullptr;
    int _curChr = -1;
    std::shared_ptr<CardGameEntrancePanelData> mData;

    void Refresh();
    void OnCardGameDataUpdate(int, const EventArgs&) { Refresh(); }
    void OnChrTableClick(int index);
    void OnStageClick(const MissionInfo& info);
    void OnReplenishBtnClick();

    // ---- parts (tests and the console read them) ----
    Engine::LoopListView* loopList() const;
    Engine::Slider* slider() const;
    Engine::Text* leftTips() const;
    Engine::Button* replenishButton() const;
    TableGroup* tabs() const;
    Engine::GameObject* tab(int index) const;

    bool HandleGuideStart(const GuideAction* action) override;
    bool HandleGuideStepOver(const GuideAction* action) override;
    Engine::RectTransform* HandleGuideUIData(const GuideAction* action, const std::string& uidata) override;
    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void BuildStages(int mode, int chr);
    void ShowBanner(const char* picture, const char* title);
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);

    Engine::Ref<Engine::RawImage> bg;
    Engine::Ref<CommonTopBarInfo> topRoot;
    Engine::Ref<Engine::GameObject> entranceBanner;
    Engine::Ref<Engine::RawImage> bannerRawImg;
    Engine::Ref<Engine::Image> bannerTitle;
    Engine::Ref<Engine::Button> replenishBtn;
    Engine::Ref<Engine::Text> lefttips;
    Engine::Ref<TableGroup> chrTableGroup;
    Engine::Ref<Engine::Button> cardLibraryBtn;
    Engine::Ref<Engine::Button> cardGameRewardBtn;
    Engine::Ref<Engine::LoopListView> loopListView;
    Engine::Ref<Engine::Slider> sliderLevel;
};

}  // namespace Norvane
