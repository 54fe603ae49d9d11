#include "engine/platform/AnsweringNativeHost.h"

namespace Engine {

std::string NativeCall::Text(std::size_t i) const {
    if (i >= args.size()) return {};
    const NativeArg& a = args[i];
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* n = std::get_if<int>(&a)) return std::to_string(*n);
    return std::get<bool>(a) ? "true" : "false";
}

int NativeCall::Int(std::size_t i, int fallback) const {
    if (i >= args.size()) return fallback;
    auto* n = std::get_if<int>(&args[i]);
    return n ? *n : fallback;
}

bool NativeCall::Bool(std::size_t i, bool fallback) const {
    if (i >= args.size()) return fallback;
    auto* b = std::get_if<bool>(&args[i]);
    return b ? *b : fallback;
}

std::string AnsweringNativeHost::Call(std::string_view method, const std::vector<NativeArg>& args) {
    if (auto h = handlers_.find(method); h != handlers_.end()) {
        Handler handler = h->second;  // the handler may replace itself
        return handler(args);
    }
    if (auto a = answers_.find(method); a != answers_.end()) return a->second;
    return {};
}

void AnsweringNativeHost::SetAnswer(std::string method, std::string answer) {
    handlers_.erase(method);
    answers_[std::move(method)] = std::move(answer);
}

void AnsweringNativeHost::SetHandler(std::string method, Handler handler) {
    answers_.erase(method);
    handlers_[std::move(method)] = std::move(handler);
}

}  // namespace Engine
