#pragma once
// The hot update and the hot-patch load as the start-up routine of the login screen uses them: a
// platform port over the downloader of the hot update and the engine's hot-patch layer, provided
// by the connection layer (NetLayer::Install, with DownloaderStartup); tests of the login screen
// stand in for it.
//
// The hot patch is "Data/Fix/Main.lua" (else "Data/Fix/Mark.lua"), each with its detached
// signature beside it (".sig"), read from the download folder first unless local resources are
// used, then from the built-in content. A patch runs only when its signature checks out against
// the hot-patch layer's public-key setting; a missing, unsigned or failing patch is logged and the
// game goes on unpatched.
#include "core/ports/Ports.h"
#include "engine/Routine.h"

#include <optional>
#include <string>

namespace Norvane {

class StartupServices {
public:
    static constexpr PortInfo port{"StartupServices", "net", PortNeed::Required, {}};
    virtual ~StartupServices() = default;
    // DownloaderManager.CheckUnzip, CheckUpdate and UnzipRes, each run to its end.
    virtual Engine::Routine CheckUnzip() = 0;
    virtual Engine::Routine CheckUpdate() = 0;
    virtual Engine::Routine UnzipRes() = 0;
    // Reads, checks and loads the hot patch; false when no patch was loaded.
    virtual bool LoadHotPatch() = 0;
    // The "Version" of the local version record; nothing when there is none.
    virtual std::optional<int> LocalResVersion() = 0;

    // The hot-patch load of DownloaderStartup, on its own.
    static bool LoadFixAssembly();
    // The "Version" of the local version record "VersionConfig" (download folder first).
    static std::optional<int> ReadLocalResVersion();

    static constexpr const char* kFixFolder = "Data/Fix/";
    static constexpr const char* kMainPatch = "Main.lua";
    static constexpr const char* kMarkPatch = "Mark.lua";
};

// The program's: the downloader (download folder: the hot-update folder; resource server: the
// address the server list gave) and the hot-patch layer.
class DownloaderStartup : public StartupServices {
public:
    Engine::Routine CheckUnzip() override;
    Engine::Routine CheckUpdate() override;
    Engine::Routine UnzipRes() override;
    bool LoadHotPatch() override { return LoadFixAssembly(); }
    std::optional<int> LocalResVersion() override { return ReadLocalResVersion(); }
};

}  // namespace Norvane
