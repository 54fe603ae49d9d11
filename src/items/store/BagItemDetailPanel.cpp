/*
 * Shows one bag entry in a window and turns its buttons into requests to ItemProxy. InitUI binds
 * the parts and then fills them through ShowItem, which looks up the item's table row, picks the
 * first button set and places the window one frame later. RegisterUIEvent attaches the handlers to
 * the buttons that Bind found, so Bind has to run before it. The handlers that use, combine or
 * decompose send the request and close at once, without looking at a result.
 */
#include "items/store/BagItemDetailPanel.h"

#include "items/store/BagPanelBagItem.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemProxy.h"

#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/SelectNumberView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <string>

namespace Norvane {
namespace {

// Button names by set, in the order of the group's tables. The pointer list in Bind must keep the
// same order; nullptr marks a place without a button, as the first set has only one.
constexpr const char* kButtonSets[][2] = {
    {"okBtn", nullptr},
    {"canUseCancelBtn", "canUseBtn"},
    {"batUseCancelBtn", "batUseBtn"},
    {"combCancelBtn", "combBtn"},
};

}  // namespace

void BagItemDetailPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

// Finds the parts by path, parents first: most are looked up below bg, and the lines and number
// texts below conditionList and useNumber.
void BagItemDetailPanel::Bind() {
    Engine::GameObject* go = gameObject();
    bg = PanelParts::Get<Engine::GameObject>(go, "bg");
    closeBtn = PanelParts::Get<Engine::Button>(bg, "closeBtn");
    descText = PanelParts::Get<Engine::Text>(bg, "descText");
    conditionList = PanelParts::Get<Engine::GameObject>(bg, "conditionList");
    // The loop appends, so binding again without this would list the lines twice.
    conditionLines.clear();
    for (int i = 0; i < ConditionLines; ++i) {
        Engine::GameObject* line = PanelParts::Get<Engine::GameObject>(conditionList, "line" + std::to_string(i));
        // A text anywhere in the line, even an inactive one, is used as it is. Otherwise a child
        // named text is requested, so that SetCondition has a label to write to.
        if (!line->GetComponentInChildren<Engine::Text>(true)) PanelParts::Get<Engine::Text>(line, "text");
        conditionLines.push_back(line);
    }
    invalidTipText = PanelParts::Get<Engine::Text>(bg, "invalidTipText");
    usedTipText = PanelParts::Get<Engine::Text>(bg, "usedTipText");
    useNumber = PanelParts::Get<Engine::GameObject>(bg, "useNumber");
    tipsText = PanelParts::Get<Engine::Text>(useNumber, "tipsText");
    TipsText2 = PanelParts::Get<Engine::Text>(useNumber, "TipsText2");
    selectNumber = PanelParts::Get<SelectNumberView>(useNumber, "selectNumber");
    bagItem = PanelParts::Get<BagPanelBagItem>(bg, "bagItemHolder/bagItem");
    bagItem1 = PanelParts::Get<BagPanelBagItem>(bg, "bagItem1Holder/bagItem1");
    bagItem2 = PanelParts::Get<BagPanelBagItem>(bg, "bagItem2Holder/bagItem2");

    btnGroup = PanelParts::Get<TableGroup>(bg, "btnGroup");
    // Tables that the layout already brings are kept; only an empty group gets the four sets set0
    // to set3.
    if (btnGroup->tableChilds.empty()) {
        for (int set = 0; set < 4; ++set) {
            TableChilds pair;
            pair.View = PanelParts::Get<TableView>(btnGroup->gameObject(), "set" + std::to_string(set));
            btnGroup->tableChilds.push_back(pair);
        }
    }
    Engine::Button** buttons[] = {&okBtn, nullptr, &canUseCancelBtn, &canUseBtn, &batUseCancelBtn, &batUseBtn,
                                  &combCancelBtn, &combBtn};
    for (int set = 0; set < 4; ++set) {
        // A set without a view of its own has its buttons looked up in the group itself.
        Engine::GameObject* holder = btnGroup->tableChilds[static_cast<std::size_t>(set)].View
                                         ? btnGroup->tableChilds[static_cast<std::size_t>(set)].View->gameObject()
                                         : btnGroup->gameObject();
        for (int k = 0; k < 2; ++k) {
            // Two places a set: set 2 with k = 1 is index 5, batUseBtn. The null place of set 0 is
            // skipped.
            Engine::Button** slot = buttons[set * 2 + k];
            if (slot && kButtonSets[set][k]) *slot = PanelParts::Get<Engine::Button>(holder, kButtonSets[set][k]);
        }
    }
}

void BagItemDetailPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<BagItemDetailPanelData>(data);
    itemProxy = ProxyManager::GetProxy<ItemProxy>();
    Bind();
    ShowItem(mData->bagItemInfo);
}

void BagItemDetailPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    mData = UIData::As<BagItemDetailPanelData>(data);
}

void BagItemDetailPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(closeBtn, this, [this] { OnCloseBtnClick(); });
    UIInput::AddOnClickEvent(okBtn, this, [this] { OnOkBtnClick(); });
    UIInput::AddOnClickEvent(canUseCancelBtn, this, [this] { OnanUseCancelClick(); });
    UIInput::AddOnClickEvent(canUseBtn, this, [this] { OnCanUseClick(); });
    UIInput::AddOnClickEvent(batUseCancelBtn, this, [this] { OnBatUseCancelClick(); });
    UIInput::AddOnClickEvent(batUseBtn, this, [this] { OnBatUseClick(); });
    UIInput::AddOnClickEvent(combCancelBtn, this, [this] { OnCobCancelClick(); });
    UIInput::AddOnClickEvent(combBtn, this, [this] { OnCombClick(); });
}

// Fills the window for an entry. With no entry, or no table row for it, the description is empty
// and _Item stays null, which the later methods check for.
void BagItemDetailPanel::ShowItem(std::shared_ptr<SprotoType::ItemData> entry) {
    // The group is initialised just once; later calls only switch its table.
    if (!init && btnGroup) {
        btnGroup->InitChild(0, nullptr);
        init = true;
    }
    _BagItemInfo = std::move(entry);
    _Item = _BagItemInfo ? ItemExtension::FindRow(_BagItemInfo->item_id()) : nullptr;
    if (descText) descText->SetText(_Item ? _Item->desc : std::string());
    if (useNumber) useNumber->SetActive(false);
    if (bagItem) {
        if (Engine::GameObject* holder = bagItem->gameObject()->parent()) holder->SetActive(true);
        bagItem->InitUI(_BagItemInfo, true, false);
    }
    if (bagItem1)
        if (Engine::GameObject* holder = bagItem1->gameObject()->parent()) holder->SetActive(false);
    if (btnGroup) btnGroup->SetTable(0);
    SetItemUnUseState();

    // Laid out off screen for one frame, then shown in place.
    if (bg) {
        bg->transform()->SetPosition({999, 999, 999});
        if (auto* fitter = bg->GetComponent<Engine::ContentSizeFitter>()) fitter->SetLayoutVertical();
        // The coroutine's first step is to wait for the next frame, so the layout pass on the
        // following line still works on the window while it is out of view.
        StartCoroutine(PlaceWindow());
        UIChildren::FixLayoutGroup(bg);
    }
}

Engine::Routine BagItemDetailPanel::PlaceWindow() {
    co_await Engine::NextFrame();
    // Checked again after the wait, because ClearUIComponents may have set bg to null in the
    // meantime.
    if (bg) bg->transform()->SetPosition({0, 0, 0});
}

int BagItemDetailPanel::SetCondition(int start) {
    const int lines = static_cast<int>(conditionLines.size());
    if (_Item && start >= 0 && start < lines) {
        if (std::optional<std::string> line = ItemExtension::ExpiryLine(*_Item, TimeManager::CurrentDateTime())) {
            Engine::GameObject* holder = conditionLines[static_cast<std::size_t>(start)];
            if (auto* text = holder->GetComponentInChildren<Engine::Text>(true)) text->SetText(*line);
            holder->SetActive(true);
            ++start;
        }
    }
    for (int i = std::max(start, 0); i < lines; ++i) conditionLines[static_cast<std::size_t>(i)]->SetActive(false);
    if (conditionList) conditionList->SetActive(start > 0);
    return start;
}

void BagItemDetailPanel::SetItemUnUseState() { SetCondition(0); }
void BagItemDetailPanel::SetItemUseState() { SetCondition(0); }
void BagItemDetailPanel::SetItemBatUseState() { SetCondition(0); }

void BagItemDetailPanel::SetItemCombState() {
    SetCondition(0);
    if (!combBtn) return;
    combBtn->gameObject()->SetActive(false);
    // A missing entry or row counts as not enough. If numCompose is 5, a count of 4 disables the
    // button and shows the shortage label, while 5 enables it.
    const bool enough = _BagItemInfo && _Item && _BagItemInfo->count() >= _Item->numCompose;
    Engine::Text* label = PanelParts::Get<Engine::Text>(combBtn->gameObject(), "text");
    label->SetText(enough ? "合成" : "材料不足");
    combBtn->SetInteractable(enough);
    if (Engine::Graphic* graphic = combBtn->targetGraphic()) graphic->SetColor(graphic->color());
    combBtn->gameObject()->SetActive(true);
}

void BagItemDetailPanel::OnCloseBtnClick() { CloseSelf(true); }
void BagItemDetailPanel::OnOkBtnClick() { CloseSelf(true); }
void BagItemDetailPanel::OnanUseCancelClick() { CloseSelf(true); }

void BagItemDetailPanel::OnCanUseClick() {
    ShowLog("使用了道具" + (_Item ? _Item->name : std::string()));
    if (itemProxy && _BagItemInfo) itemProxy->UseItem(_BagItemInfo->item_uid(), 1);
    CloseSelf(false);
}

void BagItemDetailPanel::OnBatUseCancelClick() { CloseSelf(false); }

void BagItemDetailPanel::OnBatUseClick() {
    // Read before CloseSelf, since ClearUIComponents drops selectNumber. Without a number selector
    // one item is used.
    const int n = selectNumber ? selectNumber->NumberValue : 1;
    ShowLog("使用了 " + std::to_string(n) + " 个道具");
    if (itemProxy && _BagItemInfo) itemProxy->UseItem(_BagItemInfo->item_uid(), n);
    CloseSelf(false);
}

void BagItemDetailPanel::OnCobCancelClick() { CloseSelf(false); }

void BagItemDetailPanel::OnCombClick() {
    // With no entry there is nothing to combine, and the window stays open.
    if (!_BagItemInfo) return;
    if (itemProxy) itemProxy->CompositeItem(_BagItemInfo->item_uid());
    CloseSelf(false);
}

void BagItemDetailPanel::OnDecomposeClick() {
    if (!_BagItemInfo) return;
    // Takes the item id, whereas using and combining pass the uid of the single entry.
    if (itemProxy) itemProxy->DecomposeItem(_BagItemInfo->item_id());
    CloseSelf(false);
}

void BagItemDetailPanel::OnDecomposeCancelClick() { CloseSelf(false); }

void BagItemDetailPanel::OnBatUseValueChanged(int value) {
    // Widened before multiplying, so 50000 × 50000 = 2500000000 does not overflow an int. Without
    // a table row the result is 0.
    const long long points = static_cast<long long>(value) * (_Item ? _Item->effect_1 : 0);
    if (TipsText2) TipsText2->SetText(std::to_string(points));
    if (tipsText) tipsText->SetText("使用后会增加<space=100>点共鸣度");
}

// Drops the pointers without destroying anything. Code that runs later, such as PlaceWindow after
// its wait, relies on finding null here.
void BagItemDetailPanel::ClearUIComponents() {
    bg = conditionList = useNumber = nullptr;
    conditionLines.clear();
    closeBtn = okBtn = canUseCancelBtn = canUseBtn = batUseCancelBtn = batUseBtn = combCancelBtn = combBtn = nullptr;
    descText = invalidTipText = usedTipText = tipsText = TipsText2 = nullptr;
    selectNumber = nullptr;
    btnGroup = nullptr;
    bagItem = bagItem1 = bagItem2 = nullptr;
}

NORVANE_REGISTER_PANEL(BagItemDetailPanel)

}  // namespace Norvane
