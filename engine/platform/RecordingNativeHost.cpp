/*
 * Records each call before passing it on for its answer, and searches that record by method name.
 */
#include "engine/platform/RecordingNativeHost.h"

namespace Engine {

std::string RecordingNativeHost::Call(std::string_view method, const std::vector<NativeArg>& args) {
    // Stored first, so a handler finds its own call in the record, ahead of any calls it makes
    // itself.
    calls_.push_back(NativeCall{std::string(method), args});
    return AnsweringNativeHost::Call(method, args);
}

std::vector<NativeCall> RecordingNativeHost::CallsTo(std::string_view method) const {
    std::vector<NativeCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

std::size_t RecordingNativeHost::CallCount(std::string_view method) const {
    std::size_t n = 0;
    for (const auto& c : calls_)
        if (c.method == method) ++n;
    return n;
}

}  // namespace Engine
