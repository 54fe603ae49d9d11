#pragma once
// The callback queue that every native host shares: Post may come from any thread (the host's
// own threads), Deliver runs on the main thread and hands the callbacks to the receiver in the
// order they arrived. Callbacks posted while a delivery runs wait for the next one. Callbacks
// that arrive before a receiver is set are kept until there is one.
#include "engine/NativeHost.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class QueuedNativeHost : public NativeHost {
public:
    void Post(std::string method, std::string text) override;
    void Deliver() override;
    // Callbacks posted and not yet delivered.
    std::size_t pendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> queue_;
};

}  // namespace Engine
