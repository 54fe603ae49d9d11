#pragma once
// The native host of a build without one (this platform): every call does nothing and answers
// the empty text, so queries read as false, 0 or none. Callbacks posted to it are still
// delivered, on the main thread, once per frame.
#include "engine/platform/QueuedNativeHost.h"

namespace Engine {

class HeadlessNativeHost final : public QueuedNativeHost {
public:
    std::string Call(std::string_view /*method*/, const std::vector<NativeArg>& /*args*/) override { return {}; }
};

}  // namespace Engine
