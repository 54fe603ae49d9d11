/*
 * Logs the path before testing it, so a missing file leaves the path and then the notice in the
 * log.
 */
#include "ui/resources/JsonFileHelper.h"

#include "engine/Log.h"
#include "ui/resources/FileUtility.h"

namespace Norvane {

std::string JsonFileHelper::GetJsonFileText(const std::string& path) {
    Engine::Log::Info("{0}", path);
    if (!FileUtility::ExistsFile(path)) {
        Engine::Log::Info("File no Exists");
        return {};
    }
    return FileUtility::Load(path);
}

}  // namespace Norvane
