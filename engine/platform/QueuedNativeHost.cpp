#include "engine/platform/QueuedNativeHost.h"

#include "engine/Log.h"

#include <exception>

namespace Engine {

void QueuedNativeHost::Post(std::string method, std::string text) {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(method), std::move(text));
}

std::size_t QueuedNativeHost::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void QueuedNativeHost::Deliver() {
    if (!receiver_) return;  // kept until someone listens
    std::vector<std::pair<std::string, std::string>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // A copy: the receiver may replace itself while it runs.
        Receiver receiver = receiver_;
        if (!receiver) {
            // The receiver was removed during this delivery: keep the rest, in order, in front
            // of anything posted meanwhile.
            std::lock_guard lock(mutex_);
            queue_.insert(queue_.begin(), std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(i)),
                          std::make_move_iterator(batch.end()));
            return;
        }
        try {
            receiver(batch[i].first, batch[i].second);
        } catch (const std::exception& e) {
            Log::Error("native callback {} failed: {}", batch[i].first, e.what());
        } catch (...) {
            Log::Error("native callback {} failed", batch[i].first);
        }
    }
}

}  // namespace Engine
