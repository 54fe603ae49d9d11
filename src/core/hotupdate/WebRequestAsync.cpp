#include "core/hotupdate/WebRequestAsync.h"

namespace Norvane {

std::string WebRequestAsync::EscapeSpaces(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (char c : url) {
        if (c == ' ')
            out += "%20";
        else
            out.push_back(c);
    }
    return out;
}

Engine::Routine WebRequestAsync::DownloadAsync(std::string url, double timeout) {
    Dispose();
    auto state = std::make_shared<State>();
    state_ = state;
    url_ = EscapeSpaces(url);

    Engine::HttpRequest request;
    request.method = "GET";
    request.url = url_;
    request.connectTimeoutSeconds = timeout;
    request.timeoutSeconds = timeout;
    // The callback holds only the shared state: it is harmless after this object is gone.
    id_ = Engine::HttpClient::Instance().Send(std::move(request), [state](const Engine::HttpResponse& r) {
        state->response = r;
        state->done = true;
    });
    // From here on only the shared state is touched: this object may be destroyed with the
    // routine that owns it while the wait is pending.
    // A named awaiter: g++ 12 may destroy a capturing lambda that is a temporary of the awaited
    // expression twice.
    Engine::WaitUntil completed([state] { return state->done; });
    co_await completed;
}

const Engine::HttpResponse* WebRequestAsync::Request() const {
    return state_ && state_->done ? &state_->response : nullptr;
}

void WebRequestAsync::Dispose() {
    if (state_ && !state_->done && id_ != 0) {
        if (Engine::HttpClient* client = Engine::HttpClient::TryInstance()) client->Cancel(id_);
    }
    state_.reset();
    id_ = 0;
}

}  // namespace Norvane
