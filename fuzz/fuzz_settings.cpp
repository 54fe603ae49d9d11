// Applies arbitrary text as the program's settings file (GamePlaySettings::Apply) over the
// defaults.
//
// Checks: a text that is not a JSON object changes nothing; the port and the frame rate stay
// within their ranges whatever the file says; applying the same file a second time changes
// nothing more.
#include "core/boot/GamePlaySettings.h"
#include "engine/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Norvane::GamePlaySettings settings;
    if (!settings.Apply(text)) {
        if (!(settings == Norvane::GamePlaySettings{})) std::abort();
        return 0;
    }
    if (settings.Port < 1 || settings.Port > 65535) std::abort();
    if (settings.TargetFPS < 1 || settings.TargetFPS > 1000) std::abort();
    Norvane::GamePlaySettings again = settings;
    if (!again.Apply(text) || !(again == settings)) std::abort();
    return 0;
}
