#pragma once
// Where panels live and in which order they are drawn. Beside QUIManager on the UI root.
//
// Seven layer roots under the root canvas, by sibling index: "HideLayer" (inactive; hidden
// panels), "BottomLayer", "Level1" (also the auxiliary levels), "Level2", "TopMenu", "Level3",
// "TopLayer". Each layer keeps a list of its panels and a counter: a newly placed panel gets the
// counter after adding 20 as its LayerSortIndex (Level1 2030, 2050, ...; Level2 4030; TopMenu
// 6030; Level3 8030; Guide 10030; Toast 12030; Forward 14030; bottom 30; top 20030). A hidden
// panel gets 2010. Removing a panel of a counted level lowers its counter by 20. The re-sort
// (once per dirty frame) only sets sibling orders and rebuilds the bottom and top counters; a
// panel's canvas keeps the order it was given at Init.
//
// The lists hold Refs and a removal takes the panel out of every list, so a destroyed panel is
// never placed or shown again.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/panels/UILevel.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Norvane {

class UIPanel;

enum class AutoLayerTag : int { Bottom = -1, Lv1 = 0, Lv2 = 1, TopMenu = 2, Lv3 = 3, Top = 4, Hide = 5 };

class QLayerLogic : public Engine::Component {
public:
    static constexpr int BOTTOM_INDEX = 10;
    static constexpr int COMM_INDEX = 2010;
    static constexpr int TOP_INDEX = 20010;
    static constexpr int HIDE_INDEX = -10;
    static constexpr int mNormalPadding = 20;
    static constexpr int mLayerMaxPanelNum = 100;
    static constexpr int kLayerRoot = 10;  // InitailRectTrans: a layer root

    // Builds the layer roots under `layerParent` (once per UI root).
    void InitLayer(Engine::Transform* layerParent);

    void SetLayer(int uiLevel, UIPanel* ui);
    void AddUIPanel(AutoLayerTag tag, UIPanel* ui);
    void AddCommUIPanel(int uiLevel, UIPanel* ui);
    // level -10000: the panel's UILayerType. Takes the panel out of every list.
    void RemoveUILayer(UIPanel* ui, int uiLevel);
    void OnUIPanelClose(UIPanel* ui) { RemoveUILayer(ui, -10000); }
    bool RemoveUIPanel(AutoLayerTag tag, UIPanel* ui);
    void OnUIPanelShow(UIPanel* ui);
    void OnUIPanelHide(UIPanel* ui);

    void SortAllUIPanel();
    static int SortCompare(const UIPanel& a, const UIPanel& b);

    void HideAllPanelByLevel(int level);
    std::vector<UIPanel*> GetPanels(UILevel level) const;
    // The first panel of the level, in the order GetPanels lists them, that passes the test; no
    // list is made (the checks that run every frame ask this).
    UIPanel* FindPanel(UILevel level, const std::function<bool(UIPanel&)>& test) const;
    int GetPanelCount(int level) const;
    UIPanel* GetTopPanel() const;

    void SwitchSortLayer(bool sort);
    // Stretches the rectangle over its parent; a panel leaves the camera-bar band free at top
    // and bottom, a layer root (layer 10) the side margins of a wide screen.
    static void InitailRectTrans(Engine::RectTransform* rect, int layer);
    void ClearUILayerMap();

    // ---- state (tests and diagnostics) ----
    int BottomOrder() const { return mBottomOrder; }
    int TopOrder() const { return mTopOrder; }
    int CommOrder(int slot) const { return slot >= 0 && slot < 8 ? mCommOrder[static_cast<std::size_t>(slot)] : 0; }
    // The live panels of a list, in list order.
    std::vector<UIPanel*> List(AutoLayerTag tag) const;
    Engine::GameObject* LayerRoot(AutoLayerTag tag) const;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    using PanelList = std::vector<Engine::Ref<UIPanel>>;
    PanelList& ListOf(AutoLayerTag tag) { return mUILayerMap[tag]; }
    Engine::GameObject* RootFor(int uiLevel) const;
    void ResetCommOrder();
    void ReSetLayerList(PanelList& list, int& counter, int start);
    bool ListContains(AutoLayerTag tag, const UIPanel* ui) const;
    static void DropDead(PanelList& list);

    std::map<AutoLayerTag, PanelList> mUILayerMap;
    int mBottomOrder = BOTTOM_INDEX;
    int mTopOrder = TOP_INDEX;
    std::array<int, 8> mCommOrder{};
    bool sortFlag_ = true;
    Engine::Ref<Engine::GameObject> mHideLayer, mAlwayBottomLayer, mLevel1Layer, mLevel2Layer, mTopMenuLayer,
        mLevel3Layer, mAlwayTopLayer;
};

}  // namespace Norvane
