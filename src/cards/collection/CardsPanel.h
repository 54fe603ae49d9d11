#pragma once
// One character's card collection: three era tabs (modern, ancient, people). The modern and
// ancient tabs list the character's held chapter cards by chapter, one row each, leaving out the
// cards the player's level or the character's resonance does not reach yet; the people tab lists
// the character's people cards in time groups by ascending time id, with the filter deciding
// whether missing cards show locked (0) or not at all. The list is rebuilt on every OnPanelUpdate
// that names a screen, so it follows the detail screen's changes.
//
// Parts by path below the screen: tag_group (tabs now, ancient, people, the first two with a
// RedPoint child), dropdown, content (main_list with main_card_temple, group_list with
// card_group_temple), nothing (nothing_unlock), ad, efx_mask, genealogy. The shipped template
// stacks main_list's rows from its top (a vertical layout) and gives the row its size and a
// transparent press area over the whole row, which takes the tap for the row's card.
#include "core/events/EventArgs.h"
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Button;
class Dropdown;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Norvane {

class ArticleProxy;
class CardGroupView;
class CardView;
class TableGroup;

class CardsPanelData : public UIPanelData {
public:
    int characterId = 0;
};

class CardsPanel : public UIPanel {
public:
    static constexpr const char* NAME = "CardsPanel";
    static constexpr int kTabSound = 2118;
    static constexpr int kNothingDoc = 203;
    static constexpr double kGenealogyLock = 1.0;
    static constexpr const char* kMaskEffect = "Effect_Card_Perfect_Mask";

    void ProcessMsg(int eventId, QMsg* msg) override;
    Engine::RectTransform* GetListItemById(int id) override;

    void OnTableClick(int idx);
    void OnFilterChange(int index);
    void OnPanelUpdate(int key, const EventArgs& args);
    void RefreshView();
    void OngenealogyClick();
    void WaitForGenealogy();
    void OnbackClick();

    int charEnum = 0;
    int articleType = 0;
    int filter = 0;

    TableGroup* tag_group = nullptr;
    Engine::Dropdown* dropdown = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::GameObject* nothing = nullptr;
    Engine::Text* nothing_unlock = nullptr;
    Engine::Text* ad = nullptr;
    CardView* main_card_temple = nullptr;
    CardGroupView* card_group_temple = nullptr;
    Engine::RectTransform* efx_mask = nullptr;
    Engine::Button* genealogy = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnBeforeDestroy() override;

private:
    Engine::Routine ChooseFirstTab();
    std::shared_ptr<CardsPanelData> mData;
    ArticleProxy* articleProxy = nullptr;
};

}  // namespace Norvane
