#pragma once
// The card battle's home, on Level1, opened only after a fresh fetch of the whole state (the
// entry OpenCardGameMain, which BattleFeature provides): one row per offered
// mode (Cognize and Memory, Dreamland once some character has cp_state 1) with the plays left
// today, and buttons to the healing space, the deck library and the task rewards. A row opens the
// stage list of its mode (CardGameEntrancePanel).
//
// The screen makes the shared pool of card views when it is built and disposes it when it is
// destroyed; every card-battle screen rents from that pool. The mode list is rebuilt each time
// the screen is shown. Closing it marks the feature's general badge as seen when no plays are
// left and the badges of the new cards, the decks and the tasks are off.
//
// Parts by path: bg, topRoot (CommonTopBarInfo), healthSpaceBtn, cardLibraryBtn,
// cardGameRewardBtn, loopListView (rows "CardGameEnter1Item" to "CardGameEnter3Item" for modes
// 2 to 4, named by their template).
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class LoopListView;
class LoopListViewItem;
class RawImage;
}  // namespace Engine

namespace Norvane {

class CardGameMainPanelData;
class CommonTopBarInfo;

class CardGameMainPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameMainPanel";
    // The badge rows whose state decides whether closing clears the general mark.
    static constexpr int kBadgeRows[] = {300001, 300002, 300003};

    // The row template of a mode, or null for a mode without one.
    static const char* RowTemplateOf(int mode);

    std::vector<int> _missionInfo;
    std::shared_ptr<CardGameMainPanelData> mData;

    Engine::LoopListView* loopList() const;
    void RefreshModes();
    void OnRowClick(int mode);

    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void OnBeforeDestroy() override;
    void ClearUIComponents() override;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);

    Engine::Ref<Engine::RawImage> bg;
    Engine::Ref<CommonTopBarInfo> topRoot;
    Engine::Ref<Engine::Button> healthSpaceBtn;
    Engine::Ref<Engine::Button> cardLibraryBtn;
    Engine::Ref<Engine::Button> cardGameRewardBtn;
    Engine::Ref<Engine::LoopListView> loopListView;
};

}  // namespace Norvane
