#include "ui/resources/PathHelper.h"

#include "engine/Application.h"

#include <fmt/format.h>

namespace Norvane {

std::string& PathHelper::ProductName() {
    static std::string name = "norvane";
    return name;
}

std::string PathHelper::AppHotfixResPath() {
    return fmt::format("{0}/{1}/", Engine::Application::persistentDataPath(), ProductName());
}

std::string PathHelper::AppRemoteDocPath() { return AppHotfixResPath() + "Doc/"; }

}  // namespace Norvane
