/*
 * Loads a web address into an embedded view and switches the panel between loading, shown and
 * failed. InitUI finds the parts, OnShow starts the load and hooks the view's results, and the
 * result handlers flip which parts are visible; a reload leads back to loading. The back button
 * and the page's own close request both end in CloseWithCallback, where closing_ lets just the
 * first of them through.
 */
#include "account/WebViewPanel.h"

#include "ui/panels/PanelParts.h"
#include "engine/platform/WebView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/UIBlur.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(WebViewPanel)

void WebViewPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<WebViewPanelData>(data);
    webView_ = PanelParts::Get<Engine::WebView>(this, "webView");
    backBtn_ = PanelParts::Get<Engine::Button>(this, "backBtn");
    title_ = PanelParts::Get<Engine::Text>(this, "title");
    content_ = PanelParts::Get<Engine::GameObject>(this, "content", PanelParts::kHidden);
    loading_ = PanelParts::Get<Engine::GameObject>(this, "loadingCricle", PanelParts::kHidden);
    errMsg_ = PanelParts::Get<Engine::Text>(this, "errMsg", PanelParts::kHidden);
    reloadBtn_ = PanelParts::Get<Engine::Button>(this, "reloadBtn", PanelParts::kHidden);
    // The back button shows the screen behind, blurred.
    UIBlur::GenerateBlurBackground(backBtn_.Get(), false);
}

void WebViewPanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickEvent(reloadBtn_.Get(), this, [this] { OnReloadBtnClick(); });
}

void WebViewPanel::ClearUIComponents() {
    // The three handlers capture this as a raw pointer, so they come off while webView_ still
    // reaches the view. Left on, a late page result would call into a panel that has dropped its
    // parts.
    if (Engine::WebView* view = webView_.Get()) {
        view->SetOnPageFinished(nullptr);
        view->SetOnPageError(nullptr);
        view->SetOnShouldClose(nullptr);
    }
    webView_.Reset();
    backBtn_.Reset();
    reloadBtn_.Reset();
    title_.Reset();
    errMsg_.Reset();
    content_.Reset();
    loading_.Reset();
}

void WebViewPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    // A show without data keeps the record that InitUI stored, so mData->Title and mData->Url
    // below still have a source.
    if (data) mData = UIData::As<WebViewPanelData>(data);
    // A panel shown again must be able to close again; a closing_ left true would make
    // CloseWithCallback return at once.
    closing_ = false;
    PanelParts::SetShown(loading_.Get(), true);
    PanelParts::SetText(title_.Get(), mData->Title);
    Engine::WebView* view = webView_.Get();
    if (!view) return;
    view->Load(mData->Url);
    view->SetOnPageFinished([this](int status, const std::string&) { OnPageFinished(status); });
    view->SetOnPageError([this](int, const std::string& message) { OnPageError(message); });
    view->SetOnShouldClose([this] { return OnShouldClose(); });
}

void WebViewPanel::OnPageFinished(int statusCode) {
    PanelParts::SetShown(loading_.Get(), false);
    // Exactly 200 counts as loaded. Any other status, such as 404, leaves the content as it was
    // and offers the reload without a message, since a status brings no text.
    if (statusCode == 200) {
        if (Engine::WebView* view = webView_.Get()) view->Show(false);
        PanelParts::SetShown(content_.Get(), true);
        return;
    }
    PanelParts::SetShown(reloadBtn_.Get(), true);
}

void WebViewPanel::OnPageError(const std::string& message) {
    PanelParts::SetText(errMsg_.Get(), message);
    PanelParts::SetShown(errMsg_.Get(), true);
    PanelParts::SetShown(loading_.Get(), false);
    PanelParts::SetShown(reloadBtn_.Get(), true);
}

bool WebViewPanel::OnShouldClose() {
    CloseWithCallback();
    return true;
}

void WebViewPanel::OnBackBtnClick() {
    // This runs before the closing_ check, so each tap cleans the cache, while a close asked for
    // by the page does not clean it.
    if (Engine::WebView* view = webView_.Get()) view->CleanCache();
    CloseWithCallback();
}

void WebViewPanel::OnReloadBtnClick() {
    // The handlers set in OnShow stay on the view, so loading again is enough for the next result
    // to arrive.
    if (Engine::WebView* view = webView_.Get()) view->Load(mData->Url);
    PanelParts::SetShown(reloadBtn_.Get(), false);
    PanelParts::SetShown(loading_.Get(), true);
    PanelParts::SetShown(errMsg_.Get(), false);
}

void WebViewPanel::CloseWithCallback() {
    // A second back tap (or the page's close) before the screen is gone closes nothing more.
    if (closing_) return;
    // Set before the callback runs, so a callback that itself leads back here returns at the check
    // above.
    closing_ = true;
    if (mData && mData->CloseCallback) {
        // The copy keeps the function alive while it runs, even if the callback replaces mData or
        // the record's CloseCallback.
        auto callback = mData->CloseCallback;
        callback();
    }
    CloseSelf(false);
}

Engine::WebView* WebViewPanel::webView() const { return webView_.Get(); }
Engine::Button* WebViewPanel::backBtn() const { return backBtn_.Get(); }
Engine::Button* WebViewPanel::reloadBtn() const { return reloadBtn_.Get(); }
Engine::Text* WebViewPanel::title() const { return title_.Get(); }
Engine::Text* WebViewPanel::errMsg() const { return errMsg_.Get(); }
Engine::GameObject* WebViewPanel::content() const { return content_.Get(); }
Engine::GameObject* WebViewPanel::loadingCricle() const { return loading_.Get(); }

}  // namespace Norvane
