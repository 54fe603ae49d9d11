#include "ui/resources/IOExtension.h"

#include "engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Norvane {

std::string IOExtension::GetDirPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    std::size_t at = path.rfind('/');
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string IOExtension::CreateDirIfNotExists(const std::string& dir) {
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) Engine::Log::Error("Cannot create the folder {0}: {1}", dir, ec.message());
    }
    return dir;
}

}  // namespace Norvane
