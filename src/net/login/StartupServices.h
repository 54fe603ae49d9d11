#pragma once
// The hot update and the hot-patch load as the start-up routine of the login screen uses them.
// The wiring installs the real ones (the downloader of the hot update, the hot-patch layer);
// without them the resource check only posts its completion and no patch is loaded.
#include "core/util/Singleton.h"
#include "engine/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace Norvane {

class StartupServices : public Singleton<StartupServices> {
    NORVANE_SINGLETON(StartupServices);

public:
    std::function<Engine::Routine()> checkUnzip;   // DownloaderManager.CheckUnzip
    std::function<Engine::Routine()> checkUpdate;  // DownloaderManager.CheckUpdate
    std::function<Engine::Routine()> unzipRes;     // DownloaderManager.UnzipRes
    // Reads, checks and loads the hot patch; false when no patch was loaded.
    std::function<bool()> loadHotPatch;
    // The "Version" of the local version record; nothing when there is none.
    std::function<std::optional<int>()> localResVersion;

private:
    StartupServices() = default;
};

}  // namespace Norvane
