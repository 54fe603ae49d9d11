/*
 * Keeps one list of shown panels per level, newest last, and a map from panel name to the level it
 * was recorded at. OnShowUI fills both, while OnHideUI and RemoveUI look the level up by name,
 * take the panel out and then decide whether the one beneath comes back. The name given on hide or
 * removal must therefore be the one given on show, or the call changes nothing. Entries whose
 * panel is gone are dropped as the lists are used.
 */
#include "ui/panels/QUIPanelStack.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UILevel.h"
#include "ui/panels/UIPanel.h"

#include <algorithm>

namespace Norvane {
namespace {

// OnHideUI logs before it checks anything, so a null panel has to give a text too.
std::string TextForm(const UIPanel* ui) { return ui ? ui->name() + " (" + ui->ClassName() + ")" : "null"; }

}  // namespace

QUIPanelStack::QUIPanelStack() : controlLevel_{static_cast<int>(UILevel::Level1)} {}

void QUIPanelStack::OnSingletonInit() { Engine::Log::Info("QUIPanelStack init"); }

bool QUIPanelStack::IsControlled(int level) const {
    return std::find(controlLevel_.begin(), controlLevel_.end(), level) != controlLevel_.end();
}

void QUIPanelStack::Remove(int level, UIPanel* ui) {
    auto it = mAllStack.find(level);
    if (it == mAllStack.end()) return;
    auto& list = it->second;
    // Entries whose panel no longer exists go in the same pass, so a null `ui` just prunes the
    // list.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [ui](const Engine::Ref<UIPanel>& r) { return !r.Get() || r.Get() == ui; }),
               list.end());
}

void QUIPanelStack::OnShowUI(int uilevel, UIPanel* ui, const std::string& uiBehaviourName) {
    if (!ui) return;
    Engine::Log::Info("ShowUI : {0}", TextForm(ui));
    // A panel shown again at another level leaves the list of the level it was recorded at.
    if (auto site = mAllUIStackSite.find(uiBehaviourName); site != mAllUIStackSite.end() && site->second != uilevel) {
        Remove(site->second, ui);
        mAllUIStackSite.erase(site);
    }
    // The top panel is hidden before the push, since afterwards GetLastUI would answer `ui`
    // itself. It keeps its place in the list: A then B on Level1 gives [A, B] with A hidden, and
    // closing B leaves [A] and shows A.
    if (IsControlled(uilevel) && mAllStack.count(uilevel)) {
        UIPanel* last = GetLastUI(uilevel);
        if (last && last != ui) last->Hide();
    }
    if (Push(uilevel, ui)) mAllUIStackSite.emplace(uiBehaviourName, uilevel);
}

void QUIPanelStack::OnHideUI(const std::string& uiName, UIPanel* ui) {
    Engine::Log::Info("HideUI : {0}", TextForm(ui));
    const int level = GetUILevel(uiName);
    // A name never recorded gives kUnknownLevel, which has no list, so the call ends here.
    if (!mAllStack.count(level)) return;
    Remove(level, ui);
    mAllUIStackSite.erase(uiName);
    if (IsControlled(level))
        if (UIPanel* top = GetLastUI(level)) top->Show(nullptr);
}

void QUIPanelStack::RemoveUI(const std::string& uiName, UIPanel* ui) {
    const int level = GetUILevel(uiName);
    if (!mAllStack.count(level)) return;
    Remove(level, ui);
    mAllUIStackSite.erase(uiName);
    // Unlike OnHideUI, a top panel that is already active is left alone, so closing one from the
    // middle of the list does not run Show again on the visible one.
    if (IsControlled(level))
        if (UIPanel* top = GetLastUI(level); top && top->gameObject() && !top->gameObject()->activeInHierarchy())
            top->Show(nullptr);
}

bool QUIPanelStack::Push(int uilevel, UIPanel* ui) {
    auto& list = mAllStack[uilevel];
    list.erase(std::remove_if(list.begin(), list.end(), [](const Engine::Ref<UIPanel>& r) { return !r.Get(); }),
               list.end());
    auto found = std::find(list.begin(), list.end(), Engine::Ref<UIPanel>(ui));
    if (found != list.end()) {
        // Moving to the end keeps each panel in the list once: pushing A onto [A, B] gives [B, A].
        list.erase(found);
        list.emplace_back(ui);
        return false;
    }
    list.emplace_back(ui);
    return true;
}

UIPanel* QUIPanelStack::GetLastUI(int uilevel) {
    auto it = mAllStack.find(uilevel);
    if (it == mAllStack.end()) return nullptr;
    auto& list = it->second;
    // Panels destroyed some other way are forgotten here.
    while (!list.empty() && !list.back().IsAlive()) list.pop_back();
    return list.empty() ? nullptr : list.back().Get();
}

int QUIPanelStack::GetUILevel(const std::string& uiName) const {
    auto it = mAllUIStackSite.find(uiName);
    return it == mAllUIStackSite.end() ? kUnknownLevel : it->second;
}

void QUIPanelStack::CloseLastUI(int uilevel) {
    if (UIPanel* last = GetLastUI(uilevel))
        if (QUIManager* ui = QUIManager::TryInstance()) ui->CloseUI(last->name(), false);
}

void QUIPanelStack::ClearStack() {
    mAllStack.clear();
    mAllUIStackSite.clear();
}

std::vector<UIPanel*> QUIPanelStack::Stack(int uilevel) const {
    std::vector<UIPanel*> out;
    auto it = mAllStack.find(uilevel);
    if (it == mAllStack.end()) return out;
    for (const auto& r : it->second)
        if (UIPanel* p = r.Get()) out.push_back(p);
    return out;
}

}  // namespace Norvane
