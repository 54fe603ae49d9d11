/*
 * Keeps one settings object for the process, which Reset overwrites in place.
 */
#include "engine/Application.h"

namespace Engine {

ApplicationSettings& Application::Settings() {
    static ApplicationSettings settings;
    return settings;
}

void Application::Reset() { Settings() = ApplicationSettings{}; }

}  // namespace Engine
