#pragma once
// The base of list rows. The owner of a list wires a row object once (InitItem, then its click
// and long-press callbacks), hands it its panel (SetPanel) and gives it its entry
// (SetItemData(data, index, curIdx)); the row reports clicks and long presses of its itemBtn
// with its index and its ClickData. A recycled row keeps its wiring and shows the next entry it
// is given; RefreshItemData re-applies a new selection without new row data.
//
// A row is also the row view of a recycling list (LoopListView): the list calls RefreshItemData
// when the owner refreshes the shown rows and OnRecycle before a row goes back into its pool.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/LoopListRowView.h"
#include "ui/widgets/IUIMark.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
}

namespace Norvane {

class UIPanel;

class ISetItemData : public IUIMark {
public:
    virtual void InitItem() = 0;
    virtual void SetItemData(const std::any& data, int index, int curIdx) = 0;
    virtual void RefreshItemData(int curIdx, const std::any& data) = 0;
};

class ItemDataView : public Engine::Component, public ISetItemData, public Engine::ILoopListRowView {
public:
    using OnItemClick = std::function<void(int index, const std::any& clickData)>;
    using OnItemLongPress = std::function<void(int index, const std::any& clickData)>;

    Engine::Ref<Engine::Button> itemBtn;
    int itemIdx = 0;
    OnItemClick onItemClick;
    OnItemLongPress onItemLongPress;
    std::any ClickData;
    Engine::Ref<UIPanel> _uiPanel;

    Engine::Transform* Transform() const final { return transform(); }
    UIMarkType GetUIMarkType() const final { return UIMarkType::ListItem; }
    std::string ComponentName() const override = 0;
    void SetItemData(const std::any& data, int index, int curIdx) override;
    virtual void SetPanel(UIPanel* uiPanel);
    void RefreshItemData(int curIdx, const std::any& data) override;
    void InitItem() override;
    void OnRecycle() override {}

protected:
    void OnClick();
    void OnLongPress();
    bool WantsFrameUpdates() const override { return false; }
};

// A height that a spacer row takes for its entry.
class ICellHeight {
public:
    virtual ~ICellHeight() = default;
    virtual float ItemHeight() const = 0;
    virtual void SetItemHeight(float height) = 0;
};

// Several row views side by side in one line of a list (the owner spreads its entries over
// `items`: view j of line n shows entry n * k + j).
class MultiDataItem : public ItemDataView {
public:
    std::vector<Engine::Ref<ItemDataView>> items;

    std::string ComponentName() const override { return "MultiDataItem"; }
    void InitItem() override;
    void RefreshItemData(int curIdx, const std::any& data) override;
    // The authoring step of a line template: makes this line the row view of the object's list
    // entry (adding the entry when missing), then appends every direct child that carries a row
    // view. Does not clear `items` first.
    void GetChild();
};

// A spacer row whose height comes from its data (an ICellHeight, held by shared pointer).
class EmptySpaceListItem : public ItemDataView {
public:
    std::string ComponentName() const override { return "EmptySpaceListItem"; }
    void SetItemData(const std::any& data, int index, int curIdx) override;
    void Clear() {}
};

}  // namespace Norvane
