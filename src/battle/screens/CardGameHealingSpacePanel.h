#pragma once
// The healing space, on Level1: per character (tabs), the infected cards that can be healed now
// (status 0 and the story card owned), grouped modern, SSR, SR, R, three to a row; a tap marks
// the card's badge seen and opens the stage pop-up on its healing stage. It stays open beneath
// the pop-up and the battle and rebuilds its lists on OnCardGameDataUpdate, OnRedpointDataUpdate
// and OnCardGameHealingSuccess (which shows the named character's rows without moving the tab),
// so a healed card leaves its list. A character with nothing to heal shows `notips`.
//
// Parts by path: bg, topRoot (CommonTopBarInfo), tableGroup (tabs tab0 to tab3), listview (rows
// "CardGameMultiItem{n}" with the stages "0" to "2", titles "CardGameListTitle{n}", spacers
// "EmptySpaceListItem{n}"), notips.
#include "battle/screens/CGHealingListData.h"
#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class LoopListView;
class LoopListViewItem;
class RawImage;
}  // namespace Engine

namespace Norvane {

struct Mission;
class CardGameHealingSpacePanelData;
class CardGameProxy;
class CommonTopBarInfo;
class TableGroup;

class CardGameHealingSpacePanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardGameHealingSpacePanel";
    using Row = std::shared_ptr<CGHealingListData>;

    std::shared_ptr<CardGameHealingSpacePanelData> mData;
    CardGameProxy* _cardProxy = nullptr;
    std::vector<const Mission*> _missions;
    std::map<int, std::vector<Row>> _chrMissions;
    std::vector<Row> _curListData;
    int _chrId = 1;

    // The rows of character chr from the healing stages in table order.
    static std::vector<Row> BuildRows(int chr, const std::vector<const Mission*>& missions);

    void InitChrData();
    void OnChrTableClick(int index);
    void OnCardClick(int index, const std::any& clickData);
    void RefreshMissionData() {}
    void OnCardGameDataUpdate(int key, const EventArgs& args);
    void OnRedpointDataUpdate(int key, const EventArgs& args);
    void OnCardGameHealingSuccess(int key, const EventArgs& args);

    Engine::LoopListView* list() const;
    Engine::GameObject* noTips() const;
    TableGroup* tabs() const;

    void InitBlurTexture(std::shared_ptr<Engine::Texture> texture) override;
    void ProcessMsg(int eventId, QMsg* msg) override;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void ShowCharacter();
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* list, int index);

    Engine::Ref<Engine::RawImage> bg;
    Engine::Ref<CommonTopBarInfo> topRoot;
    Engine::Ref<TableGroup> tableGroup;
    Engine::Ref<Engine::LoopListView> listview;
    Engine::Ref<Engine::GameObject> notips;
};

}  // namespace Norvane
