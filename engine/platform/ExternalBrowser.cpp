/*
 * Keeps opened addresses in one process-wide list, which Clear empties and which is also emptied
 * whenever the registered static state is reset.
 */
#include "engine/platform/ExternalBrowser.h"

#include "engine/Log.h"
#include "engine/Singleton.h"

namespace Engine {
namespace {

std::vector<std::string>& Opened() {
    // Built on first use, so it does not depend on the order of static initialization.
    static std::vector<std::string> opened;
    return opened;
}

[[maybe_unused]] const bool kReset = StaticState::Register([] { Opened().clear(); });

}  // namespace

void ExternalBrowser::Open(const std::string& url) {
    if (url.empty()) return;
    Log::Info("external browser: {}", url);
    Opened().push_back(url);
}

const std::vector<std::string>& ExternalBrowser::opened() { return Opened(); }

void ExternalBrowser::Clear() { Opened().clear(); }

}  // namespace Engine
