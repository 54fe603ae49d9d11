#pragma once
// One HTTP GET as a resumable routine, through the program's HTTP client:
//
//   WebRequestAsync request;
//   co_await request.DownloadAsync(url, 10);
//   if (const Engine::HttpResponse* r = request.Request(); r && !r->networkError && !r->httpError) ...
//   request.Dispose();
//
// The whole body is kept in memory. Dispose (and the destructor) cancel a request still in
// flight, so a routine that is abandoned while it waits leaves nothing running. Main thread only.
#include "engine/HttpClient.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <string_view>

namespace Norvane {

class WebRequestAsync {
public:
    WebRequestAsync() = default;
    ~WebRequestAsync() { Dispose(); }
    WebRequestAsync(const WebRequestAsync&) = delete;
    WebRequestAsync& operator=(const WebRequestAsync&) = delete;

    // Sends a GET for the address (every space written as "%20") with a time-out of `timeout`
    // seconds for the connection and for the whole transfer, and waits until it completes.
    Engine::Routine DownloadAsync(std::string url, double timeout);

    // The outcome once the request has completed; nullptr before, and after Dispose.
    const Engine::HttpResponse* Request() const;
    // The address as it was sent.
    const std::string& url() const { return url_; }

    // Cancels a request in flight and drops the outcome.
    void Dispose();

    // The address with every space replaced by "%20".
    static std::string EscapeSpaces(std::string_view url);

private:
    struct State {
        bool done = false;
        Engine::HttpResponse response;
    };
    std::shared_ptr<State> state_;
    Engine::HttpClient::RequestId id_ = 0;
    std::string url_;
};

}  // namespace Norvane
