#pragma once
// Tabs: a group pairs tab buttons with views and keeps one pair active. InitChild builds one
// mediator per pair, wires the buttons and activates the default tab without telling the owner;
// a click on a tab activates it and reports its index; a click on an invalid tab is reported
// but switches nothing. SwitchTable works on the pairs directly (state switchers, message box).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Norvane {

class ITableBtn {
public:
    virtual ~ITableBtn() = default;
    virtual void InitTable() = 0;
    virtual void SetTable(bool active) = 0;
};

class ITableView {
public:
    virtual ~ITableView() = default;
    virtual void InitTable() = 0;
    virtual void UpdateData(const std::any& data) = 0;
    virtual void UpdateData(const std::any& data1, const std::any& data2) = 0;
    virtual void SetTable(bool active) = 0;
};

class ITableMediator {
public:
    virtual ~ITableMediator() = default;
    virtual void SetTable(bool active) = 0;
};

class TableBtn : public Engine::Component, public ITableBtn {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> activeGo;
    Engine::Ref<Engine::GameObject> deactiveGo;
    Engine::Ref<Engine::GameObject> invalidGo;
    bool SwitchInteractable = true;
    bool SwitchActive = false;

    bool Invalid() const { return _Invalid; }
    bool IsActive() const { return _Actived; }
    void SetInvalid(bool invalid);
    void InitTable() final { SetTable(false); }
    void SetTable(bool active) override;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    void ShowInvalid();
    bool _Invalid = false;
    bool _Actived = true;
};

class TableView : public Engine::Component, public ITableView {
public:
    void InitTable() override {}
    void UpdateData(const std::any&) override {}
    void SetTable(bool active) override;
    void UpdateData(const std::any&, const std::any&) override {}

protected:
    bool WantsFrameUpdates() const override { return false; }
};

struct TableChilds {
    Engine::Ref<TableBtn> tableBtn;
    Engine::Ref<TableView> View;
    std::string MediatorName;
};

class TableMediator : public ITableMediator {
public:
    TableMediator(TableView* view, TableBtn* btn) : tableBtn(btn), View(view) {}
    virtual ~TableMediator() = default;

    Engine::Ref<TableBtn> tableBtn;
    Engine::Ref<TableView> View;
    std::function<void(TableMediator*)> OnClickCallback;
    std::string TypeName;

    virtual void InitTable();
    virtual void OnTableClick();
    void SetTable(bool active) override;
    // Same button (or none here) and same view.
    bool Equals(const TableMediator& other) const;
    bool operator==(const TableMediator& other) const { return Equals(other); }
};

class TableGroup : public Engine::Component {
public:
    std::vector<TableChilds> tableChilds;
    // Absent before InitChild.
    std::optional<std::vector<std::unique_ptr<TableMediator>>> childTable;
    bool Init = false;

    void InitChild(int defaultIndex, std::function<void(int)> OnTableClickCallback);
    // A group whose template pairs nothing takes its own children that hold a button as its
    // tabs, in child order (a tab button on each, no views); a group with pairs keeps them.
    void PairChildTabs();
    void SetTable(int index);
    void OnTableClick(int index);
    int GetActiveTable() const;
    void SwitchTable(int index);
    int activeTable() const { return _ActiveTable; }

protected:
    bool WantsFrameUpdates() const override { return false; }
    void OnDestroy() override;

private:
    void SetTable(TableMediator* mediator);
    void OnMediatorClick(TableMediator* mediator);
    std::function<void(int)> _OnTableClick;
    int _ActiveTable = -1;
};

}  // namespace Norvane
