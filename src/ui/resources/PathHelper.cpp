/*
 * Keeps two process-wide settings and derives the client's folders from them and from the engine's
 * paths. The setting accessors return references, so callers change a setting by assigning to the
 * result, and the download folders, built anew on each call, follow a changed product name.
 */
#include "ui/resources/PathHelper.h"

#include "engine/Application.h"
#include "engine/Singleton.h"

#include <fmt/format.h>

namespace Norvane {

std::string& PathHelper::ProductName() {
    static std::string name = "norvane";
    return name;
}

std::string& PathHelper::AppRemoteUrl() {
    static std::string url = kDefaultRemoteUrl;
    return url;
}

void PathHelper::Reset() {
    ProductName() = "norvane";
    AppRemoteUrl() = kDefaultRemoteUrl;
}

namespace {
[[maybe_unused]] const bool kPathReset = Engine::StaticState::Register(&PathHelper::Reset);
}

std::string PathHelper::AppHotfixResPath() {
    // With persistent data in "/data" and the default name this gives "/data/norvane/".
    return fmt::format("{0}/{1}/", Engine::Application::persistentDataPath(), ProductName());
}

std::string PathHelper::AppRemoteDocPath() { return AppHotfixResPath() + "Doc/"; }

std::string PathHelper::AppResPath() { return Engine::Application::contentPath() + "/"; }

std::string PathHelper::AppResPath4Web() { return Engine::Application::contentPath(); }

}  // namespace Norvane
