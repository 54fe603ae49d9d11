#pragma once
// A web request as a stream: subscribing sends a GET through the engine's HTTP client; the body
// arrives as one value followed by the end, a failure as an error with the client's reason.
// Disposing before the answer cancels the request, and nothing is delivered.
#include "devtools/framework/rx/Observable.h"

#include <string>

namespace Norvane::Rx {

class ObservableWWW {
public:
    static Observable<std::string> GetAndGetBytes(std::string url, double timeoutSeconds = 30);
};

}  // namespace Norvane::Rx
