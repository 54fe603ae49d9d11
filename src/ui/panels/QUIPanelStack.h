#pragma once
// The order in which panels were shown, per level. On the controlled level (Level1 only) showing
// a panel hides the one on top, and hiding or closing the top panel shows the one below it again
// (with no data). A process-wide plain singleton; the lists hold Refs.
#include "core/util/Singleton.h"
#include "engine/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace Norvane {

class UIPanel;

class QUIPanelStack : public Singleton<QUIPanelStack> {
    NORVANE_SINGLETON(QUIPanelStack);

public:
    static constexpr int kUnknownLevel = -9999;

    // Disposes the stack; the next Instance() is a new, empty one.
    static void Uninit() { Dispose(); }

    void OnShowUI(int uilevel, UIPanel* ui, const std::string& uiBehaviourName);
    void OnHideUI(const std::string& uiName, UIPanel* ui);
    void RemoveUI(const std::string& uiName, UIPanel* ui);

    // True when `ui` was not yet in the level's list (appended); false when it moved to the end.
    bool Push(int uilevel, UIPanel* ui);
    UIPanel* GetLastUI(int uilevel);
    int GetUILevel(const std::string& uiName) const;
    void CloseLastUI(int uilevel);
    void ClearStack();

    const std::vector<int>& ControlLevel() const { return controlLevel_; }
    // The live panels of a level's list, oldest first.
    std::vector<UIPanel*> Stack(int uilevel) const;

    void OnSingletonInit() override;

private:
    QUIPanelStack();
    bool IsControlled(int level) const;
    void Remove(int level, UIPanel* ui);

    std::vector<int> controlLevel_;
    std::map<int, std::vector<Engine::Ref<UIPanel>>> mAllStack;
    std::map<std::string, int> mAllUIStackSite;
};

}  // namespace Norvane
