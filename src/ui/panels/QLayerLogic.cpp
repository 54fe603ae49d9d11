/*
 * Places UI panels on layer roots and keeps their order. A panel is tracked in three ways that
 * must agree: its entry in a tagged list, its parent root in the scene, and a sort index drawn
 * from a running counter. SetLayer sets up the three together; OnUIPanelHide moves a panel to the
 * hidden list and root, and OnUIPanelShow brings it back through SetLayer using the level stored
 * on the panel. InitLayer must run first, since without roots panels are listed but not
 * reparented.
 */
#include "ui/panels/QLayerLogic.h"

#include "core/boot/GamePlayManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIPanel.h"

#include <algorithm>

namespace Norvane {
namespace {

// Returns null when the object can't be created, which leaves that layer without a root; the code
// that uses roots checks for this. A null parent makes a top-level object. Passing kLayerRoot
// gives the root the pad side margins instead of the camera bar insets that panels get.
Engine::GameObject* MakeRoot(const char* name, Engine::Transform* parent, std::size_t sibling) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent ? parent->gameObject() : nullptr);
    if (!go) return nullptr;
    auto* rect = go->AddComponent<Engine::RectTransform>();
    rect->SetSiblingIndex(sibling);
    QLayerLogic::InitailRectTrans(rect, QLayerLogic::kLayerRoot);
    return go;
}

bool Alive(const UIPanel* p) { return p && !p->IsDestroyed() && !p->IsDestroying(); }

}  // namespace

// Slots start 2000 apart so that levels have separate index ranges: slot 0 starts at COMM_INDEX,
// slot 3 at COMM_INDEX + 6000. A level stays inside its range as long as its panels' paddings add
// up to less than 2000.
void QLayerLogic::ResetCommOrder() {
    for (std::size_t i = 0; i < mCommOrder.size(); ++i) mCommOrder[i] = COMM_INDEX + 2000 * static_cast<int>(i);
}

void QLayerLogic::InitLayer(Engine::Transform* layerParent) {
    mHideLayer = MakeRoot("HideLayer", layerParent, 0);
    mAlwayBottomLayer = MakeRoot("BottomLayer", layerParent, 1);
    mLevel1Layer = MakeRoot("Level1", layerParent, 2);
    mLevel2Layer = MakeRoot("Level2", layerParent, 3);
    mTopMenuLayer = MakeRoot("TopMenu", layerParent, 4);
    mLevel3Layer = MakeRoot("Level3", layerParent, 5);
    mAlwayTopLayer = MakeRoot("TopLayer", layerParent, 6);
    // The hidden root is inactive, so a panel moved under it is inactive in the hierarchy even if
    // its own active flag is still set.
    if (Engine::GameObject* hide = mHideLayer.Get()) hide->SetActive(false);
    ResetCommOrder();
}

// Levels without a root of their own fall back to Level1, matching AddCommUIPanel, which lists
// them under Lv1. The two must change together, or a panel would be listed in one layer and
// parented in another.
Engine::GameObject* QLayerLogic::RootFor(int uiLevel) const {
    switch (uiLevel) {
        case static_cast<int>(UILevel::AlwayBottom): return mAlwayBottomLayer.Get();
        case static_cast<int>(UILevel::Level2): return mLevel2Layer.Get();
        case static_cast<int>(UILevel::TopMenu): return mTopMenuLayer.Get();
        case static_cast<int>(UILevel::Level3): return mLevel3Layer.Get();
        case static_cast<int>(UILevel::AlwayTop): return mAlwayTopLayer.Get();
        default: return mLevel1Layer.Get();
    }
}

Engine::GameObject* QLayerLogic::LayerRoot(AutoLayerTag tag) const {
    switch (tag) {
        case AutoLayerTag::Bottom: return mAlwayBottomLayer.Get();
        case AutoLayerTag::Lv1: return mLevel1Layer.Get();
        case AutoLayerTag::Lv2: return mLevel2Layer.Get();
        case AutoLayerTag::TopMenu: return mTopMenuLayer.Get();
        case AutoLayerTag::Lv3: return mLevel3Layer.Get();
        case AutoLayerTag::Top: return mAlwayTopLayer.Get();
        case AutoLayerTag::Hide: return mHideLayer.Get();
    }
    return nullptr;
}

void QLayerLogic::SetLayer(int uiLevel, UIPanel* ui) {
    if (!ui) return;
    // The level is stored on the panel before anything else, because RemoveUILayer and
    // OnUIPanelShow read it back later to find the panel's counter and its place.
    ui->SetUILayerType(uiLevel);
    switch (uiLevel) {
        case static_cast<int>(UILevel::AlwayBottom): AddUIPanel(AutoLayerTag::Bottom, ui); break;
        case static_cast<int>(UILevel::Level1): AddUIPanel(AutoLayerTag::Lv1, ui); break;
        case static_cast<int>(UILevel::Level2): AddUIPanel(AutoLayerTag::Lv2, ui); break;
        case static_cast<int>(UILevel::TopMenu): AddUIPanel(AutoLayerTag::TopMenu, ui); break;
        case static_cast<int>(UILevel::Level3): AddUIPanel(AutoLayerTag::Lv3, ui); break;
        case static_cast<int>(UILevel::AlwayTop): AddUIPanel(AutoLayerTag::Top, ui); break;
        default: AddCommUIPanel(uiLevel, ui); break;
    }
    if (Engine::GameObject* root = RootFor(uiLevel)) ui->transform()->SetParent(root->transform(), false);
    // The rect is laid out after reparenting because its anchors stretch it over whatever parent
    // it has at that moment.
    InitailRectTrans(ui->rectTransform(), uiLevel);
}

void QLayerLogic::AddUIPanel(AutoLayerTag tag, UIPanel* ui) {
    if (!ui) return;
    ListOf(tag).emplace_back(ui);
    int index = 0;
    switch (tag) {
        case AutoLayerTag::Hide: index = COMM_INDEX; break;
        // The counter is raised first and the panel takes the raised value, so a later panel in
        // the same layer sorts above the one before it. Hidden panels share the fixed COMM_INDEX
        // and use no counter.
        case AutoLayerTag::Top: index = (mTopOrder += mNormalPadding); break;
        case AutoLayerTag::Bottom: index = (mBottomOrder += mNormalPadding); break;
        default: index = (mCommOrder[static_cast<std::size_t>(tag)] += mNormalPadding); break;
    }
    ui->SetLayerSortIndex(index);
}

void QLayerLogic::AddCommUIPanel(int uiLevel, UIPanel* ui) {
    if (!ui) return;
    ListOf(AutoLayerTag::Lv1).emplace_back(ui);
    // Bg and AnimationUnderPage (and any value outside the declared levels) have no counter of
    // their own: they are counted with Level1.
    const std::size_t slot = uiLevel >= 0 && uiLevel < 8 ? static_cast<std::size_t>(uiLevel) : 0;
    // The range check keeps the array access in bounds: level 7 uses slot 7, while 8 or -1 falls
    // back to slot 0.
    ui->SetLayerSortIndex(mCommOrder[slot] += mNormalPadding);
}

// Erases entries whose object no longer exists. The sorts rely on this having run, since their
// comparators dereference the references without a null check.
void QLayerLogic::DropDead(PanelList& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Engine::Ref<UIPanel>& r) { return !r.Get(); }),
               list.end());
}

// Returns true only when an entry was really erased. RemoveUILayer depends on that to decide
// whether a counter has to be lowered.
bool QLayerLogic::RemoveUIPanel(AutoLayerTag tag, UIPanel* ui) {
    auto it = mUILayerMap.find(tag);
    if (it == mUILayerMap.end()) return false;
    PanelList& list = it->second;
    DropDead(list);
    auto found = std::find(list.begin(), list.end(), Engine::Ref<UIPanel>(ui));
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

bool QLayerLogic::ListContains(AutoLayerTag tag, const UIPanel* ui) const {
    auto it = mUILayerMap.find(tag);
    if (it == mUILayerMap.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [ui](const Engine::Ref<UIPanel>& r) { return r.Get() == ui; });
}

void QLayerLogic::RemoveUILayer(UIPanel* ui, int uiLevel) {
    if (!ui) return;
    // kNeverPlacedLayer as the argument means "use the level stored on the panel", which is how
    // OnUIPanelHide calls this.
    if (uiLevel == UIPanel::kNeverPlacedLayer) uiLevel = ui->UILayerType();
    if (uiLevel == static_cast<int>(UILevel::AlwayTop) || uiLevel == static_cast<int>(UILevel::AlwayBottom)) {
        RemoveUIPanel(uiLevel == static_cast<int>(UILevel::AlwayTop) ? AutoLayerTag::Top : AutoLayerTag::Bottom, ui);
        RemoveUIPanel(AutoLayerTag::Hide, ui);
        return;
    }
    // A panel sits in one list: the list of the level it was placed with (the auxiliary levels
    // share Level1's), or the hidden list. Look in all of them so no Ref is left behind, and
    // lower the counter of the slot the panel was counted in.
    bool counted = false;
    for (AutoLayerTag tag : {AutoLayerTag::Lv1, AutoLayerTag::Lv2, AutoLayerTag::TopMenu, AutoLayerTag::Lv3})
        if (RemoveUIPanel(tag, ui)) counted = true;
    RemoveUIPanel(AutoLayerTag::Hide, ui);
    // Lowered only if the panel was found in a visible list. Removing a panel that is already
    // hidden therefore doesn't take its padding off a second time.
    if (counted && uiLevel >= 0 && uiLevel < 8) mCommOrder[static_cast<std::size_t>(uiLevel)] -= mNormalPadding;
}

void QLayerLogic::OnUIPanelHide(UIPanel* ui) {
    if (!ui) return;
    // Removal must come before the add below: RemoveUILayer also clears the hidden list, so in the
    // other order it would erase the new entry. The panel's stored level isn't touched, which lets
    // OnUIPanelShow restore it.
    RemoveUILayer(ui, UIPanel::kNeverPlacedLayer);
    AddUIPanel(AutoLayerTag::Hide, ui);
    if (Engine::GameObject* hide = mHideLayer.Get()) ui->transform()->SetParent(hide->transform(), false);
    InitailRectTrans(ui->rectTransform(), 0);
}

void QLayerLogic::OnUIPanelShow(UIPanel* ui) {
    // A panel that isn't in the hidden list is left alone, so showing it twice neither lists it
    // twice nor raises the counter again.
    if (!ui || !ListContains(AutoLayerTag::Hide, ui)) return;
    RemoveUIPanel(AutoLayerTag::Hide, ui);
    SetLayer(ui->UILayerType(), ui);
}

int QLayerLogic::SortCompare(const UIPanel& a, const UIPanel& b) {
    if (a.LayerSortIndex() < b.LayerSortIndex()) return -1;
    if (a.LayerSortIndex() > b.LayerSortIndex()) return 1;
    return 0;
}

// Renumbers a list without gaps, keeping the relative order of panels with equal indexes. With
// three panels they get start + 1, 2 and 3 paddings and sibling indexes 0, 1 and 2. The counter
// ends on the last value, so the next panel added goes on top.
void QLayerLogic::ReSetLayerList(PanelList& list, int& counter, int start) {
    DropDead(list);
    std::stable_sort(list.begin(), list.end(), [](const Engine::Ref<UIPanel>& a, const Engine::Ref<UIPanel>& b) {
        return SortCompare(*a.Get(), *b.Get()) < 0;
    });
    counter = start;
    for (std::size_t i = 0; i < list.size(); ++i) {
        counter += mNormalPadding;
        list[i]->SetSiblingIndexAndNewLayerIndex(static_cast<int>(i), counter);
    }
}

void QLayerLogic::SortAllUIPanel() {
    // Panels that never went through SetLayer are hidden rather than left unsorted.
    std::vector<std::string> toHide;
    // Names are collected first and hidden after the walk, because hiding can move a panel to
    // another list while this loop is iterating over it.
    for (AutoLayerTag tag : {AutoLayerTag::Bottom, AutoLayerTag::Top, AutoLayerTag::Lv1}) {
        auto it = mUILayerMap.find(tag);
        if (it == mUILayerMap.end()) continue;
        for (const auto& ref : it->second)
            if (UIPanel* p = ref.Get(); p && p->LayerSortIndex() == HIDE_INDEX) toHide.push_back(p->name());
    }
    if (!toHide.empty())
        if (QUIManager* ui = QUIManager::TryInstance())
            for (const std::string& name : toHide) ui->HideUI(name);

    if (auto it = mUILayerMap.find(AutoLayerTag::Bottom); it != mUILayerMap.end())
        ReSetLayerList(it->second, mBottomOrder, BOTTOM_INDEX);
    if (auto it = mUILayerMap.find(AutoLayerTag::Top); it != mUILayerMap.end())
        ReSetLayerList(it->second, mTopOrder, TOP_INDEX);
    if (auto it = mUILayerMap.find(AutoLayerTag::Lv1); it != mUILayerMap.end()) {
        PanelList& lv1 = it->second;
        DropDead(lv1);
        std::stable_sort(lv1.begin(), lv1.end(), [](const Engine::Ref<UIPanel>& a, const Engine::Ref<UIPanel>& b) {
            return SortCompare(*a.Get(), *b.Get()) < 0;
        });
        const std::pair<AutoLayerTag, std::size_t> lists[] = {
            {AutoLayerTag::Lv1, 0}, {AutoLayerTag::Lv2, 1}, {AutoLayerTag::Lv3, 3}};
        // Only Lv1 was sorted above; Lv2 and Lv3 keep the order in which their panels were added.
        // An emptied list gets its counter back to the slot's start, for example COMM_INDEX + 6000
        // for Lv3.
        for (const auto& [tag, slot] : lists) {
            PanelList& list = ListOf(tag);
            DropDead(list);
            if (list.empty()) mCommOrder[slot] = COMM_INDEX + 2000 * static_cast<int>(slot);
            for (std::size_t i = 0; i < list.size(); ++i) {
                UIPanel* p = list[i].Get();
                // Alive also skips panels whose destruction has begun but whose reference still
                // resolves.
                if (Alive(p) && p->UILayerType() >= 0 && p->UILayerType() <= 7)
                    p->SetSiblingIndexAndNewLayerIndex(static_cast<int>(i), 0);
            }
        }
    }
}

// The level is cast straight to AutoLayerTag, so callers must pass a tag value, not a UILevel.
void QLayerLogic::HideAllPanelByLevel(int level) {
    if (level < -1 || level > 5) return;
    auto it = mUILayerMap.find(static_cast<AutoLayerTag>(level));
    if (it == mUILayerMap.end()) return;
    // Works on a copy because HideUI can change the list. Panels are hidden from the last one
    // added to the first, and guide panels stay.
    std::vector<Engine::Ref<UIPanel>> snapshot = it->second;
    QUIManager* ui = QUIManager::TryInstance();
    if (!ui) return;
    for (auto r = snapshot.rbegin(); r != snapshot.rend(); ++r) {
        UIPanel* p = r->Get();
        if (!p || (Alive(p) && p->IsGuideLayer())) continue;
        ui->HideUI(p);
    }
}

std::vector<UIPanel*> QLayerLogic::GetPanels(UILevel level) const {
    std::vector<UIPanel*> out;
    // The test never accepts a panel, so FindPanel runs through the whole root and the lambda
    // collects what it sees, in sibling order.
    FindPanel(level, [&out](UIPanel& p) {
        out.push_back(&p);
        return false;
    });
    return out;
}

// Searches the scene children, not the lists, so panels parked under the hidden root aren't found
// while inactive ones still under their level are. Levels other than 1, 2 and 3 give null.
UIPanel* QLayerLogic::FindPanel(UILevel level, const std::function<bool(UIPanel&)>& test) const {
    Engine::GameObject* root = nullptr;
    if (level == UILevel::Level1) root = mLevel1Layer.Get();
    if (level == UILevel::Level2) root = mLevel2Layer.Get();
    if (level == UILevel::Level3) root = mLevel3Layer.Get();
    if (!root) return nullptr;
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (UIPanel* p = root->GetChild(i)->GetComponent<UIPanel>(); p && test(*p)) return p;
    return nullptr;
}

int QLayerLogic::GetPanelCount(int level) const {
    Engine::GameObject* root = nullptr;
    if (level == static_cast<int>(UILevel::Level1)) root = mLevel1Layer.Get();
    if (level == static_cast<int>(UILevel::Level2)) root = mLevel2Layer.Get();
    if (level == static_cast<int>(UILevel::Level3)) root = mLevel3Layer.Get();
    if (!root) return 0;
    int count = 0;
    for (std::size_t i = 0; i < root->childCount(); ++i) {
        Engine::GameObject* child = root->GetChild(i);
        // Counts active children even if they carry no UIPanel. On Level3, four children of which
        // one is inactive and one is a guide panel give 2.
        if (!child->activeSelf() || child->IsDestroying()) continue;
        if (level == static_cast<int>(UILevel::Level3))
            if (const UIPanel* panel = child->GetComponent<UIPanel>(); panel && panel->IsGuideLayer()) continue;
        ++count;
    }
    return count;
}

UIPanel* QLayerLogic::GetTopPanel() const {
    for (Engine::GameObject* root : {mLevel2Layer.Get(), mLevel1Layer.Get()}) {
        if (!root) continue;
        // Walks from the last sibling down, with Level2 taking precedence over Level1. The test
        // happens before the decrement, so three children are visited as 2, 1, 0 and an empty root
        // ends at once without the unsigned index wrapping.
        for (std::size_t i = root->childCount(); i-- > 0;) {
            Engine::GameObject* child = root->GetChild(i);
            if (!child->activeSelf() || child->IsDestroying()) continue;
            if (UIPanel* p = child->GetComponent<UIPanel>()) return p;
        }
    }
    return nullptr;
}

void QLayerLogic::SwitchSortLayer(bool sort) {
    sortFlag_ = sort;
    for (auto& [tag, list] : mUILayerMap)
        for (const auto& ref : list)
            if (UIPanel* p = ref.Get()) InitailRectTrans(p->rectTransform(), static_cast<int>(p->uiLevel()));
}

void QLayerLogic::InitailRectTrans(Engine::RectTransform* rect, int layer) {
    if (!rect) return;
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    Engine::Vector3 anchored = rect->anchoredPosition3D();
    rect->SetAnchoredPosition3D({anchored.x, anchored.y, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the anchors, so they are zeroed again once the anchors are
    // stretched; the rect then fills its parent exactly.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->SetLocalScale({1, 1, 1});
    if (layer != kLayerRoot) {
        if (rect->anchorMax().x == 1) {
            const float h = GamePlayManager::GetCameraBarHeight();
            // Insets top and bottom by the bar height: with h = 40 the rect ends up 80 shorter
            // than its parent.
            rect->SetOffsetMin({0, h});
            rect->SetOffsetMax({0, -h});
        }
    } else if (QUIManager* ui = QUIManager::TryInstance(); ui && ui->IsPad()) {
        const float p = ui->GetPadPaddingWidth(false);
        rect->SetOffsetMax({-p, 0});
        rect->SetOffsetMin({p, 0});
    }
}

// Forgets the panels and restarts the counters, but leaves the roots and the panel objects in the
// scene. Until SetLayer places a panel again, List and OnUIPanelShow won't find it.
void QLayerLogic::ClearUILayerMap() {
    mBottomOrder = BOTTOM_INDEX;
    mTopOrder = TOP_INDEX;
    ResetCommOrder();
    mUILayerMap.clear();
}

// Dead references are skipped rather than erased, as this method is const. The raw pointers
// returned are a snapshot and don't keep the panels alive.
std::vector<UIPanel*> QLayerLogic::List(AutoLayerTag tag) const {
    std::vector<UIPanel*> out;
    auto it = mUILayerMap.find(tag);
    if (it == mUILayerMap.end()) return out;
    for (const auto& ref : it->second)
        if (UIPanel* p = ref.Get()) out.push_back(p);
    return out;
}

}  // namespace Norvane
