#include "core/services/Proxy.h"

namespace Norvane {

Proxy::Proxy(std::string proxyName, std::any data) {
    // Not through the virtual setter: a derived class is not built yet while this runs.
    proxyName_ = proxyName.empty() ? std::string(NAME) : std::move(proxyName);
    if (data.has_value()) Data = std::move(data);
}

}  // namespace Norvane
