#pragma once
// The system's web browser, outside the game, for addresses the game hands over (a forum page).
// This platform has none: an opened address is logged and kept, in order, for a test or a host
// to read. Main thread only.
#include <string>
#include <vector>

namespace Engine {

class ExternalBrowser {
public:
    // Hands the address to the browser; an empty address opens nothing.
    static void Open(const std::string& url);
    // The addresses handed over since the start (or the last Clear), oldest first.
    static const std::vector<std::string>& opened();
    static void Clear();
};

}  // namespace Engine
