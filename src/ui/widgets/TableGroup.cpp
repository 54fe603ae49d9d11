/*
 * Keeps one tab of a group active by switching button and view together. InitChild turns the pairs
 * into mediators; a button click reaches its mediator, which calls back into the group, and the
 * group switches the tabs and reports the index. SwitchTable skips the mediators and sets the
 * pairs themselves. Both ways record the result in _ActiveTable, where -1 means no tab.
 */
#include "ui/widgets/TableGroup.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIChildren.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

ENGINE_REGISTER_COMPONENT_AS(TableBtn, "TableBtn")
ENGINE_REGISTER_COMPONENT_AS(TableView, "TableView")
ENGINE_REGISTER_COMPONENT_AS(TableGroup, "TableGroup")

namespace {
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

// ---- TableBtn ----

void TableBtn::ShowInvalid() {
    Show(invalidGo, true);
    Show(activeGo, false);
    Show(deactiveGo, false);
}

void TableBtn::SetTable(bool active) {
    // The state is stored even while the tab is invalid, so that SetInvalid(false) can show the
    // right face later.
    _Actived = active;
    if (_Invalid) {
        ShowInvalid();
        return;
    }
    Show(activeGo, active);
    Show(deactiveGo, !active);
    Engine::Button* b = button.Get();
    // With SwitchInteractable the active tab's button is locked, so tapping the tab that is
    // already open does nothing; it unlocks when another tab takes over.
    if (SwitchInteractable && b) b->SetInteractable(!active);
    if (SwitchActive && b) b->gameObject()->SetActive(!active);
}

void TableBtn::SetInvalid(bool invalid) {
    _Invalid = invalid;
    if (invalid) {
        ShowInvalid();
        return;
    }
    Show(invalidGo, false);
    Show(activeGo, _Actived);
    Show(deactiveGo, !_Actived);
}

void TableBtn::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("SwitchInteractable", SwitchInteractable);
    visitor.Field("SwitchActive", SwitchActive);
}

void TableView::SetTable(bool active) { gameObject()->SetActive(active); }

// ---- TableMediator ----

void TableMediator::InitTable() {
    if (TableView* v = View.Get()) v->InitTable();
    if (TableBtn* b = tableBtn.Get())
        UIInput::AddOnClickEvent(b->button.Get(), this, [this] { OnTableClick(); }, true);
}

void TableMediator::OnTableClick() {
    if (OnClickCallback) OnClickCallback(this);
}

void TableMediator::SetTable(bool active) {
    if (TableBtn* b = tableBtn.Get()) b->SetTable(active);
    if (TableView* v = View.Get()) v->SetTable(active);
}

bool TableMediator::Equals(const TableMediator& other) const {
    if (this == &other) return true;
    // The test is one-sided: a mediator without a button matches another that has the same view,
    // whatever button that one has.
    bool sameButton = !tableBtn || tableBtn.Get() == other.tableBtn.Get();
    return sameButton && View.Get() == other.View.Get();
}

// ---- TableGroup ----

void TableGroup::InitChild(int defaultIndex, std::function<void(int)> OnTableClickCallback) {
    _OnTableClick = std::move(OnTableClickCallback);
    // Mediators from an earlier call are dropped here, so a repeated InitChild does not double the
    // list.
    childTable.emplace();
    for (TableChilds& pair : tableChilds) {
        TableView* view = pair.View.Get();
        // A view that is not part of a loaded scene is a template: its clone fills the group.
        if (view && !view->gameObject()->scene()) {
            Engine::GameObject* clone = Engine::Instantiate(*view->gameObject(), gameObject());
            if (clone) {
                UIChildren::SetParent(clone->transform(), transform());
                // A zero size delta makes the clone exactly as large as its anchor area, which is
                // the whole group when its anchors are stretched.
                if (auto* rect = dynamic_cast<Engine::RectTransform*>(clone->transform())) rect->SetSizeDelta({0, 0});
                view = clone->GetComponent<TableView>();
                // The pair now refers to the clone, so SwitchTable acts on the visible view and
                // not on the template.
                pair.View = view;
            }
        }
        childTable->push_back(std::make_unique<TableMediator>(view, pair.tableBtn.Get()));
    }
    for (auto& m : *childTable) {
        m->InitTable();
        m->OnClickCallback = [this](TableMediator* clicked) { OnMediatorClick(clicked); };
    }
    SetTable(defaultIndex);
    Init = true;
}

// Must run before InitChild, which builds its mediators from tableChilds. Children without a
// button are skipped and take no index: with a label first and two buttons after it, the tabs are
// 0 and 1.
void TableGroup::PairChildTabs() {
    if (!tableChilds.empty()) return;
    for (std::size_t i = 0; i < transform()->childCount(); ++i) {
        Engine::GameObject* child = transform()->GetChild(i)->gameObject();
        auto* button = child->GetComponent<Engine::Button>();
        if (!button) continue;
        auto* tab = child->GetOrAddComponent<TableBtn>();
        if (!tab->button) tab->button = button;
        tableChilds.push_back({tab, {}, {}});
    }
}

// Everything is switched off before the chosen tab is switched on, so a view shared by two tabs
// ends up shown. An index outside the list leaves all tabs off and _ActiveTable at -1.
void TableGroup::SetTable(int index) {
    if (!childTable) return;
    _ActiveTable = -1;
    for (std::size_t i = 0; i < childTable->size(); ++i) {
        if (static_cast<int>(i) == index) _ActiveTable = index;
        (*childTable)[i]->SetTable(false);
    }
    if (_ActiveTable != -1) (*childTable)[static_cast<std::size_t>(_ActiveTable)]->SetTable(true);
}

void TableGroup::SetTable(TableMediator* mediator) {
    if (!childTable || !mediator) return;
    _ActiveTable = -1;
    for (std::size_t i = 0; i < childTable->size(); ++i) {
        // If several mediators match, the last one becomes active.
        if ((*childTable)[i]->Equals(*mediator)) _ActiveTable = static_cast<int>(i);
        (*childTable)[i]->SetTable(false);
    }
    if (_ActiveTable != -1) (*childTable)[static_cast<std::size_t>(_ActiveTable)]->SetTable(true);
}

void TableGroup::OnTableClick(int index) {
    if (!childTable || index < 0 || index >= static_cast<int>(childTable->size())) return;
    (*childTable)[static_cast<std::size_t>(index)]->OnTableClick();
    // The click above leaves an invalid tab unswitched, so this second switch is what forces it
    // active. For a valid tab it repeats the same result.
    SetTable(index);
}

void TableGroup::OnMediatorClick(TableMediator* mediator) {
    if (!mediator || !childTable) return;
    TableBtn* btn = mediator->tableBtn.Get();
    // An invalid tab's index is still reported, so the owner can explain why it is closed, for
    // instance, while the active tab stays.
    if (btn && btn->Invalid()) {
        for (std::size_t i = 0; i < childTable->size(); ++i) {
            if ((*childTable)[i]->Equals(*mediator)) {
                if (_OnTableClick) _OnTableClick(static_cast<int>(i));
                break;
            }
        }
        return;
    }
    SetTable(mediator);
    if (_OnTableClick) _OnTableClick(_ActiveTable);
}

// The buttons are asked first, since their state can also be changed directly. _ActiveTable
// answers for tabs without buttons, and before InitChild for what SwitchTable chose.
int TableGroup::GetActiveTable() const {
    if (childTable)
        for (std::size_t i = 0; i < childTable->size(); ++i)
            if (TableBtn* b = (*childTable)[i]->tableBtn.Get(); b && b->IsActive()) return static_cast<int>(i);
    return _ActiveTable;
}

void TableGroup::OnDestroy() {
    // The buttons' click listeners point at the mediators, which go with the group.
    if (!childTable) return;
    for (auto& m : *childTable)
        if (TableBtn* b = m->tableBtn.Get())
            if (Engine::Button* button = b->button.Get()) button->onClick.RemoveListeners(m.get());
}

// Needs no InitChild and reports nothing to the owner. As in SetTable, all pairs go off first, and
// an index out of range leaves them off.
void TableGroup::SwitchTable(int index) {
    _ActiveTable = -1;
    for (TableChilds& pair : tableChilds) {
        if (TableView* v = pair.View.Get()) v->SetTable(false);
        if (TableBtn* b = pair.tableBtn.Get()) b->SetTable(false);
    }
    if (index >= 0 && index < static_cast<int>(tableChilds.size())) {
        _ActiveTable = index;
        TableChilds& pair = tableChilds[static_cast<std::size_t>(index)];
        if (TableView* v = pair.View.Get()) v->SetTable(true);
        if (TableBtn* b = pair.tableBtn.Get()) b->SetTable(true);
    }
}

}  // namespace Norvane
