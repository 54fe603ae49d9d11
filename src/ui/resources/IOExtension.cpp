/*
 * Takes the folder part of a path and creates folders, logging a failure instead of returning it.
 */
#include "ui/resources/IOExtension.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <algorithm>

namespace Norvane {

std::string IOExtension::GetDirPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    std::size_t at = path.rfind('/');
    // For "a/b.txt" the slash is at 1, so two characters, "a/", are kept.
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string IOExtension::CreateDirIfNotExists(const std::string& dir) {
    std::string why;
    if (!dir.empty() && !Engine::Files::CreateFolders(dir, &why)) Engine::Log::Error("{}", why);
    return dir;
}

}  // namespace Norvane
