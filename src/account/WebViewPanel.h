#pragma once
// One web page inside the game: a title bar with a back button over the embedded web view, a
// loading indicator while the page loads, an error line and a reload button when it fails.
// Opened on Level2 without fade, the page described by its open record:
//
//   auto data = std::make_shared<WebViewPanelData>();
//   data->Title = "用户协议";
//   data->Url = url;
//   UIMgr::OpenPanel<WebViewPanel>(UILevel::Level2, data);
//
// The close callback runs once, when the screen closes by its back button or because the page
// asked to close. The view's page results come from the platform (Engine::WebView); an empty
// address goes to the view as it is. Parts by path: webView, backBtn, title, content,
// loadingCricle, errMsg, reloadBtn.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
class WebView;
}  // namespace Engine

namespace Norvane {

class WebViewPanelData : public UIPanelData {
public:
    std::string Title;
    std::string Url;
    std::function<void()> CloseCallback;  // may be empty
};

class WebViewPanel : public UIPanel {
public:
    static constexpr const char* NAME = "WebViewPanel";

    void OnShow(const UIDataPtr& data) override;
    void OnBackBtnClick();
    void OnReloadBtnClick();

    // ---- parts ----
    Engine::WebView* webView() const;
    Engine::Button* backBtn() const;
    Engine::Button* reloadBtn() const;
    Engine::Text* title() const;
    Engine::Text* errMsg() const;
    Engine::GameObject* content() const;
    Engine::GameObject* loadingCricle() const;
    const std::shared_ptr<WebViewPanelData>& data() const { return mData; }

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void ClearUIComponents() override;

private:
    void OnPageFinished(int statusCode);
    void OnPageError(const std::string& message);
    bool OnShouldClose();
    // Runs the close callback (once per screen) and closes the screen without fade.
    void CloseWithCallback();

    std::shared_ptr<WebViewPanelData> mData;
    bool closing_ = false;
    Engine::Ref<Engine::WebView> webView_;
    Engine::Ref<Engine::Button> backBtn_, reloadBtn_;
    Engine::Ref<Engine::Text> title_, errMsg_;
    Engine::Ref<Engine::GameObject> content_, loading_;
};

}  // namespace Norvane
