#include "engine/NativeDecryption.h"

namespace Engine {
namespace {
NativeDecryption::Mode g_mode = NativeDecryption::Mode::None;
}

void NativeDecryption::SetMode(Mode mode) { g_mode = mode; }
NativeDecryption::Mode NativeDecryption::GetMode() { return g_mode; }

std::optional<std::string> NativeDecryption::Decrypt(std::string_view text) {
    if (g_mode == Mode::None) return std::string(text);
    return std::nullopt;
}

}  // namespace Engine
