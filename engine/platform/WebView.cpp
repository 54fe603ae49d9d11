/*
 * Keeps the state of a web view as flags and an address, which the game changes through Load,
 * Show, Hide and Close. The Report calls take the page's side: they update the same state and then
 * run a copy of the matching handler.
 */
#include "engine/platform/WebView.h"

#include "engine/Log.h"
#include "engine/Properties.h"

namespace Engine {

void WebView::Load(std::string url) {
    url_ = std::move(url);
    loading_ = true;
    closed_ = false;
    ++loadCount_;
}

void WebView::Show(bool /*fade*/, float /*duration*/) {
    // Only Load clears this flag, so after a Close it must come before Show.
    if (closed_) return;
    visible_ = true;
}

void WebView::Hide(bool /*fade*/, float /*duration*/) { visible_ = false; }

void WebView::Close() {
    visible_ = false;
    loading_ = false;
    closed_ = true;
    url_.clear();
}

void WebView::ReportPageFinished(int statusCode) {
    loading_ = false;
    auto handler = onPageFinished_;  // the handler may replace itself
    if (handler) handler(statusCode, url_);
}

void WebView::ReportPageError(int errorCode, std::string message) {
    loading_ = false;
    Log::Warn("web view: page failed ({}): {}", errorCode, message);
    auto handler = onPageError_;
    if (handler) handler(errorCode, message);
}

bool WebView::ReportShouldClose() {
    auto handler = onShouldClose_;
    // Asked before Close, so the handler can still read the address.
    bool granted = handler ? handler() : true;
    if (granted) Close();
    return granted;
}

void WebView::ReportMessage(std::string message) {
    auto handler = onMessage_;
    if (handler) handler(message);
}

void WebView::VisitProperties(PropertyVisitor& v) { v.Field("url", url_); }

}  // namespace Engine
