#pragma once
// The panel manager's face for every feature: a static facade holding no state; every call goes
// to the one QUIManager (the UI root, made on first use).
//
//   UIMgr::OpenPanel<MailPanel>(UILevel::Level1, std::make_shared<MailPanelData>());
//   if (auto* main = UIMgr::GetPanel<MainPanel>()) main->Refresh();
//   UIMgr::ClosePanel<LoginPanel>();
//
// One live panel per short class name: opening a type that is open shows the same panel with the
// new data (InitUI does not run again). Level1 panels stack: opening one hides the previous one,
// closing it shows the previous one again.
#include "engine/Math.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UILevel.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Norvane {

class UIMgr {
public:
    // Open by type: the template is "Resources/Blueprints/UI/<ShortName>" unless templateName is
    // given. With blur the panel is opened when the blur snapshot arrives (here: at once, with
    // none).
    template <class T>
    static void OpenPanel(UILevel canvasLevel, UIDataPtr uiData = {}, std::string assetBundleName = {},
                          std::string templateName = {}, bool fade = false, bool blur = false) {
        OpenTyped(PanelName<T>(), &Make<T>, canvasLevel, std::move(uiData), std::move(assetBundleName),
                  std::move(templateName), fade, blur);
    }
    // The same without blur; returns the panel (nullptr when it could not be made). The fade flag
    // must be a real bool, so a text passed as bundle name never lands here as "fade".
    template <class T, class Fade>
        requires std::is_same_v<Fade, bool>
    static T* OpenPanel(UILevel canvasLevel, UIDataPtr uiData, Fade fade, std::string assetBundleName = {},
                        std::string templateName = {}) {
        return dynamic_cast<T*>(OpenTypedNow(PanelName<T>(), &Make<T>, canvasLevel, std::move(uiData),
                                             std::move(assetBundleName), std::move(templateName), fade));
    }
    // Open by template path (the key is the part after the last "/"); the panel class is the one
    // registered under that key.
    static UIPanel* OpenPanel(const std::string& panelName, UILevel level, UIDataPtr uiData = {},
                              const std::string& assetBundleName = {}, bool fade = false, bool blur = false);

    template <class T>
    static void ClosePanel(bool fade = false) {
        ClosePanel(PanelName<T>(), fade);
    }
    static void ClosePanel(UIPanel* panel, bool fade);
    static void ClosePanel(const std::string& panelName, bool fade = false);

    template <class T>
    static void HidePanel() {
        HidePanel(PanelName<T>());
    }
    static void HidePanel(const std::string& panelName);
    static void HidePanel(UIPanel* panel);

    template <class T>
    static void ShowPanel() {
        ShowPanel(PanelName<T>());
    }
    static void ShowPanel(const std::string& panelName);

    // The live panel (shown or hidden) of that type / name, or nullptr.
    template <class T>
    static T* GetPanel() {
        return dynamic_cast<T*>(GetPanel(PanelName<T>()));
    }
    static UIPanel* GetPanel(const std::string& panelName);

    static std::vector<UIPanel*> GetPanels(UILevel level);
    // The first panel of the level (as GetPanels orders them) that passes the test, without
    // making a list; nullptr when none does.
    static UIPanel* FindPanel(UILevel level, const std::function<bool(UIPanel&)>& test);
    static int GetPanelCount(UILevel level);
    static UIPanel* GetTopPanel();
    static void HideLevel(UILevel level);
    static void HideAllShow();
    // Close / hide the newest stacked panel of the level; both return false.
    static bool CloseLastPanel(UILevel level, bool fade = false);
    static bool HideLastPanel(UILevel level);
    static void BackToMain();

    static void RegisterPanel(const std::string& panelName, UIPanel* panel);
    static void UnregisterPanel(const std::string& panelName);
    static void SetResolution(int width, int height, float matchOnWidthOrHeight);

private:
    template <class T>
    static std::unique_ptr<UIPanel> Make() {
        return std::make_unique<T>();
    }
    static void OpenTyped(const std::string& key, PanelFactory factory, UILevel level, UIDataPtr data,
                          std::string bundle, std::string templateName, bool fade, bool blur);
    static UIPanel* OpenTypedNow(const std::string& key, PanelFactory factory, UILevel level, UIDataPtr data,
                                 std::string bundle, std::string templateName, bool fade);
};

}  // namespace Norvane
