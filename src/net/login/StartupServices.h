#pragma once
// The hot update and the hot-patch load as the start-up routine of the login screen uses them.
// The wiring installs the real ones (InstallDefaults: the downloader of the hot update, the
// hot-patch layer); without them the resource check only posts its completion and no patch is
// loaded.
//
// The hot patch is "Data/Fix/Main.lua" (else "Data/Fix/Mark.lua"), each with its detached
// signature beside it (".sig"), read from the download folder first unless local resources are
// used, then from the built-in content. A patch runs only when its signature checks out against
// the hot-patch layer's public-key setting; a missing, unsigned or failing patch is logged and the
// game goes on unpatched.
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

    // Points the hooks at the downloader (download folder: the hot-update folder; resource
    // server: the address the server list gave) and at the hot-patch layer.
    static void InstallDefaults();
    // The hot-patch load of InstallDefaults, on its own.
    static bool LoadFixAssembly();
    // The "Version" of the local version record "VersionConfig" (download folder first).
    static std::optional<int> ReadLocalResVersion();

    static constexpr const char* kFixFolder = "Data/Fix/";
    static constexpr const char* kMainPatch = "Main.lua";
    static constexpr const char* kMarkPatch = "Mark.lua";

private:
    StartupServices() = default;
};

}  // namespace Norvane
