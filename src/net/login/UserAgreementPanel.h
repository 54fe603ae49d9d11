#pragma once
// The pop-up that asks the player to accept the user agreement and the privacy policy. It stores
// nothing: the caller's callback gets the answer (before the pop-up closes).
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <string>

namespace Norvane {

class UserAgreementPanelData : public UIPanelData {
public:
    std::function<void(bool accepted)> callback;
};

class UserAgreementPanel : public UIPanel {
public:
    static constexpr const char* NAME = "UserAgreementPanel";
    void OnAcceptBtnClick();
    void OnRefuseBtnClick();
    // The page the two privacy buttons and the agreement button open (title, path).
    static constexpr const char* kAgreementPath = "/user-policy";
    static constexpr const char* kPrivacyPath = "/privacy-policy/zh";
    // The address of the maker's web site that serves these pages (a setting of the deployment;
    // no trailing slash).
    static inline std::string makerSite;
    // Opens the page at `path` of makerSite in the web-view screen (the port OpenWebPage).
    static void OpenMakerPage(const std::string& title, const std::string& path);

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;

private:
    void Answer(bool accepted);
    std::shared_ptr<UserAgreementPanelData> mData;
};

}  // namespace Norvane
