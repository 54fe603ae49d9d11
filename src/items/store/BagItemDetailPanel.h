#pragma once
// The item detail pop-up that item cells outside the bag open for an entry (and the draw result
// for items that are not cards): the entry's cell, text and expiry line, and the buttons that use
// one, use several or compose. A use or compose closes the pop-up at once; the bag follows the
// reply through the item store.
//
// Parts by path below the panel: bg (the window), bg/closeBtn, bg/descText, bg/conditionList
// (lines line0, line1 ..., each with a text), bg/invalidTipText, bg/usedTipText, bg/useNumber
// (with tipsText, TipsText2 and the number chooser selectNumber), bg/bagItem, bg/bagItem1,
// bg/bagItem2 (item cells in holders of the same name + "Holder"), bg/btnGroup/set0 to set3 (the
// button sets: okBtn; canUseCancelBtn, canUseBtn; batUseCancelBtn, batUseBtn; combCancelBtn, combBtn).
#include "engine/Routine.h"
#include "ui/panels/UIPanel.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class BagPanelBagItem;
class ItemProxy;
class SelectNumberView;
class TableGroup;
struct Item;

class BagItemDetailPanelData : public UIPanelData {
public:
    std::shared_ptr<SprotoType::ItemData> bagItemInfo;
};

class BagItemDetailPanel : public UIPanel {
public:
    static constexpr const char* NAME = "BagItemDetailPanel";
    static constexpr int ConditionLines = 3;

    void ProcessMsg(int eventId, QMsg* msg) override;

    void ShowItem(std::shared_ptr<SprotoType::ItemData> entry);

    void OnCloseBtnClick();
    void OnOkBtnClick();
    void OnanUseCancelClick();
    void OnCanUseClick();
    void OnBatUseCancelClick();
    void OnBatUseClick();
    void OnCobCancelClick();
    void OnCombClick();
    void OnDecomposeClick();
    void OnDecomposeCancelClick();
    void OnBatUseValueChanged(int value);
    void SetItemUseState();
    void SetItemBatUseState();
    void SetItemCombState();
    void SetItemUnUseState();

    const std::shared_ptr<SprotoType::ItemData>& shownEntry() const { return _BagItemInfo; }
    const Item* shownItem() const { return _Item; }

    Engine::GameObject* bg = nullptr;
    Engine::Button* closeBtn = nullptr;
    Engine::Text* descText = nullptr;
    Engine::GameObject* conditionList = nullptr;
    std::vector<Engine::GameObject*> conditionLines;
    Engine::Text* invalidTipText = nullptr;
    Engine::Text* usedTipText = nullptr;
    Engine::GameObject* useNumber = nullptr;
    Engine::Text* tipsText = nullptr;
    Engine::Text* TipsText2 = nullptr;
    SelectNumberView* selectNumber = nullptr;
    Engine::Button* okBtn = nullptr;
    Engine::Button* canUseCancelBtn = nullptr;
    Engine::Button* canUseBtn = nullptr;
    Engine::Button* batUseCancelBtn = nullptr;
    Engine::Button* batUseBtn = nullptr;
    Engine::Button* combCancelBtn = nullptr;
    Engine::Button* combBtn = nullptr;
    TableGroup* btnGroup = nullptr;
    BagPanelBagItem* bagItem = nullptr;
    BagPanelBagItem* bagItem1 = nullptr;
    BagPanelBagItem* bagItem2 = nullptr;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void ClearUIComponents() override;

private:
    void Bind();
    // Fills the expiry line from `start` on; returns the first line left unused.
    int SetCondition(int start);
    Engine::Routine PlaceWindow();

    std::shared_ptr<BagItemDetailPanelData> mData;
    ItemProxy* itemProxy = nullptr;
    bool init = false;
    std::shared_ptr<SprotoType::ItemData> _BagItemInfo;
    const Item* _Item = nullptr;
};

}  // namespace Norvane
