/*
 * Forwards each static call to the UI root and keeps nothing itself. Opening, registering, setting
 * the resolution and going back to main use Instance, which builds the root when there is none.
 * Closing, hiding, showing and the queries use TryInstance, so without a root they do nothing or
 * answer empty instead of creating one.
 */
#include "ui/panels/UIMgr.h"

#include "ui/panels/QUIManager.h"
#include "ui/panels/QUIPanelStack.h"

namespace Norvane {

void UIMgr::OpenTyped(const std::string& key, PanelFactory factory, UILevel level, UIDataPtr data, std::string bundle,
                      std::string templateName, bool fade, bool blur) {
    // The template name may still be empty here, as the manager fills in the default. Nothing is
    // returned because with blur the open may finish later.
    if (QUIManager* ui = QUIManager::Instance())
        ui->OpenPanelTyped(key, factory, level, std::move(data), std::move(bundle), std::move(templateName), fade, blur);
}

UIPanel* UIMgr::OpenTypedNow(const std::string& key, PanelFactory factory, UILevel level, UIDataPtr data,
                             std::string bundle, std::string templateName, bool fade) {
    QUIManager* ui = QUIManager::Instance();
    if (!ui) return nullptr;
    // This path skips OpenPanelTyped, where the default name is otherwise set, so it is built
    // here: key "MailPanel" gives "Resources/Blueprints/UI/MailPanel".
    if (templateName.empty()) templateName = QUIManager::kTemplatePrefix + key;
    // The last argument is the blur texture; with none to wait for, the panel can be returned
    // straight away.
    return ui->OpenUI(key, factory, level, std::move(data), bundle, std::move(templateName), fade, nullptr);
}

UIPanel* UIMgr::OpenPanel(const std::string& panelName, UILevel level, UIDataPtr uiData,
                          const std::string& assetBundleName, bool fade, bool blur) {
    QUIManager* ui = QUIManager::Instance();
    return ui ? ui->OpenUI(panelName, level, std::move(uiData), assetBundleName, fade, blur) : nullptr;
}

void UIMgr::ClosePanel(UIPanel* panel, bool fade) {
    if (QUIManager* ui = QUIManager::TryInstance()) ui->CloseUI(panel, fade);
}

void UIMgr::ClosePanel(const std::string& panelName, bool fade) {
    if (QUIManager* ui = QUIManager::TryInstance()) ui->CloseUI(panelName, fade);
}

void UIMgr::HidePanel(const std::string& panelName) {
    if (QUIManager* ui = QUIManager::TryInstance()) ui->HideUI(panelName);
}

void UIMgr::HidePanel(UIPanel* panel) {
    if (QUIManager* ui = QUIManager::TryInstance()) ui->HideUI(panel);
}

void UIMgr::ShowPanel(const std::string& panelName) {
    if (QUIManager* ui = QUIManager::TryInstance()) ui->ShowUI(panelName);
}

UIPanel* UIMgr::GetPanel(const std::string& panelName) {
    QUIManager* ui = QUIManager::TryInstance();
    return ui ? ui->GetUI(panelName) : nullptr;
}

std::vector<UIPanel*> UIMgr::GetPanels(UILevel level) {
    QUIManager* ui = QUIManager::TryInstance();
    // Without a root the answer is an empty list, so callers can loop over it without a check.
    return ui ? ui->GetPanels(level) : std::vector<UIPanel*>{};
}

UIPanel* UIMgr::FindPanel(UILevel level, const std::function<bool(UIPanel&)>& test) {
    QUIManager* ui = QUIManager::TryInstance();
    return ui ? ui->FindPanel(level, test) : nullptr;
}

int UIMgr::GetPanelCount(UILevel level) {
    QUIManager* ui = QUIManager::TryInstance();
    return ui ? ui->GetPanelCount(static_cast<int>(level)) : 0;
}

UIPanel* UIMgr::GetTopPanel() {
    QUIManager* ui = QUIManager::TryInstance();
    return ui ? ui->GetTopPanel() : nullptr;
}

void UIMgr::HideLevel(UILevel level) {
    if (QUIManager* ui = QUIManager::TryInstance()) ui->HideLevel(static_cast<int>(level));
}

// Covers these three levels only; panels on Guide, Toast, AlwayTop and the other levels stay as
// they are.
void UIMgr::HideAllShow() {
    HideLevel(UILevel::Level1);
    HideLevel(UILevel::Level2);
    HideLevel(UILevel::Level3);
}

bool UIMgr::CloseLastPanel(UILevel level, bool fade) {
    QUIManager* ui = QUIManager::TryInstance();
    if (!ui) return false;
    // The panel is passed by pointer, so no name lookup is needed here. The result is false
    // whether or not a panel was found, so it cannot tell a caller if something was closed.
    if (UIPanel* last = ui->GetLastPanel(level)) ui->CloseUI(last, fade);
    return false;
}

bool UIMgr::HideLastPanel(UILevel level) {
    QUIManager* ui = QUIManager::TryInstance();
    if (!ui) return false;
    if (UIPanel* last = ui->GetLastPanel(level)) ui->HideUI(last);
    return false;
}

void UIMgr::BackToMain() {
    // Goes through Instance, so this call builds the root if none is live.
    if (QUIManager* ui = QUIManager::Instance()) ui->BackToMain();
}

void UIMgr::RegisterPanel(const std::string& panelName, UIPanel* panel) {
    if (QUIManager* ui = QUIManager::Instance()) ui->RegisterPanel(panelName, panel);
}

void UIMgr::UnregisterPanel(const std::string& panelName) {
    if (QUIManager* ui = QUIManager::TryInstance()) ui->UnregisterPanel(panelName);
}

void UIMgr::SetResolution(int width, int height, float matchOnWidthOrHeight) {
    if (QUIManager* ui = QUIManager::Instance()) {
        // The size goes in before the match value, and both are skipped when there is no root to
        // take them.
        ui->SetResolution(width, height);
        ui->SetMatchOnWidthOrHeight(matchOnWidthOrHeight);
    }
}

}  // namespace Norvane
