#pragma once
// Opens a page in the web-view screen (the account feature's WebViewPanel on Level2): the
// system announcement, the user agreement and the privacy policy.
#include "core/ports/Ports.h"

#include <functional>
#include <string>

namespace Norvane {

struct OpenWebPage {
    static constexpr PortInfo port{"OpenWebPage", "account", PortNeed::Required, {}};
    std::string title;
    std::string url;  // the page's full address
    // May be empty; runs once when the page is closed by its back button or at its own request.
    std::function<void()> onClose;
};

}  // namespace Norvane
