#pragma once
// An embedded web view: a native view of the platform drawn above the game's interface. This
// platform has none, so the view fetches nothing: Load remembers the address and marks the
// view loading, and what the page does (finished with a status code, failed, asked to close,
// sent a script message) is reported to it by a test, or by a host that does load pages, through
// the Report* calls. Each report reaches the handler that is set at that moment, at once, on the
// main thread.
#include "engine/Component.h"

#include <functional>
#include <string>

namespace Engine {

class WebView : public Component {
public:
    using PageFinishedHandler = std::function<void(int statusCode, const std::string& url)>;
    using PageErrorHandler = std::function<void(int errorCode, const std::string& message)>;
    // Answers whether the view may close; without a handler the close is granted.
    using ShouldCloseHandler = std::function<bool()>;
    using MessageHandler = std::function<void(const std::string& message)>;

    // ---- what the game does ----
    void Load(std::string url);
    const std::string& url() const { return url_; }
    bool loading() const { return loading_; }
    int loadCount() const { return loadCount_; }

    void Show(bool fade = false, float duration = 0.35f);
    void Hide(bool fade = false, float duration = 0.35f);
    bool visible() const { return visible_; }

    void CleanCache() { ++cacheCleanCount_; }
    int cacheCleanCount() const { return cacheCleanCount_; }

    // Hides the view and drops its page. A later Load opens it again.
    void Close();
    bool closed() const { return closed_; }

    // One handler each; setting one replaces the last.
    void SetOnPageFinished(PageFinishedHandler handler) { onPageFinished_ = std::move(handler); }
    void SetOnPageError(PageErrorHandler handler) { onPageError_ = std::move(handler); }
    void SetOnShouldClose(ShouldCloseHandler handler) { onShouldClose_ = std::move(handler); }
    void SetOnMessage(MessageHandler handler) { onMessage_ = std::move(handler); }

    // ---- what the page does ----
    // The page of the last Load finished with this HTTP status.
    void ReportPageFinished(int statusCode);
    // Loading failed (a network or platform error code and its message).
    void ReportPageError(int errorCode, std::string message);
    // The page asks to close the view; returns the answer, and closes the view when granted.
    bool ReportShouldClose();
    // A message the page's script sent to the game.
    void ReportMessage(std::string message);

    void VisitProperties(PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    std::string url_;
    bool loading_ = false;
    bool visible_ = false;
    bool closed_ = false;
    int loadCount_ = 0;
    int cacheCleanCount_ = 0;
    PageFinishedHandler onPageFinished_;
    PageErrorHandler onPageError_;
    ShouldCloseHandler onShouldClose_;
    MessageHandler onMessage_;
};

}  // namespace Engine
