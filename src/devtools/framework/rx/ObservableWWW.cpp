/*
 * Wraps one HTTP GET per subscription, translating the client's single response callback into a
 * value and the end, or into an error.
 */
#include "devtools/framework/rx/ObservableWWW.h"

#include "engine/HttpClient.h"

#include <utility>

namespace Norvane::Rx {

Observable<std::string> ObservableWWW::GetAndGetBytes(std::string url, double timeoutSeconds) {
    return Observable<std::string>([url = std::move(url), timeoutSeconds](const Observer<std::string>& o) {
        const Engine::HttpClient::RequestId id = Engine::HttpClient::Instance().Get(
            url,
            [o](const Engine::HttpResponse& response) {
                if (!response.ok) {
                    // Observers can rely on a non-empty error text.
                    o.OnError(response.error.empty() ? "request failed" : response.error);
                    return;
                }
                o.OnNext(response.body);
                o.OnCompleted();
            },
            timeoutSeconds);
        return Disposable::Create([id] {
            // The Subscribe gate also disposes this after an answer, so Cancel may get a finished
            // id.
            if (Engine::HttpClient* client = Engine::HttpClient::TryInstance()) client->Cancel(id);
        });
    });
}

}  // namespace Norvane::Rx
