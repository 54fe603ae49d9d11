#pragma once
// The hot update of content: brings the files of the download folder up to the resource
// server's version record before login.
//
// What runs when
//   The login screen runs, once per start-up: CheckUnzip (reload the list of archives still to
//   unpack), CheckUpdate (only when the installed resource version is older than the server's),
//   UnzipRes (always), then posts OnResLoadingFinish itself. Each is a routine that the caller
//   awaits; the work itself is hosted by the manager, so it stops when the manager is destroyed
//   and the caller's wait then ends as well.
//
//   CheckUpdate fetches "Version.zip" from the resource server, unpacks its "Version.bytes" into
//   the download folder, compares every listed file with the device by MD5 (the file's bytes
//   when it is on the device, otherwise the MD5 the installed record lists) and downloads those
//   that differ, three at a time. Each download must match its record's size and MD5 before it
//   is written (through Engine::AtomicFile) and, for archives (".zip"), appended to the
//   waiting list "unzip.json". Once every file is in, "Version.bytes" replaces
//   "VersionConfig.bytes". UnzipRes unpacks the waiting archives on a worker thread into
//   "Data/" of the download folder, in the order they finished downloading except that the
//   first one whose name contains "hotfix" (any case) goes last; each unpacked archive leaves
//   the list and is deleted.
//
// Events (main thread): OnResLoadingBegin when a check begins; OnResDownloading [total bytes,
//   bytes downloaded] each time a download slot takes its next file; OnResLoadingError
//   [DownLoadErrorDef::GetVersionFailed] when the version record cannot be fetched or used, or a
//   file keeps failing.
//
// Threads and ownership
//   Everything runs on the main thread except the unzip worker. The worker and the main thread
//   share one block owned jointly by the manager and the worker: the status and the stop flag
//   (atomics), the download folder (fixed before the worker starts) and the waiting list with
//   its file (under a lock). The manager joins the worker when it starts the next one, in Init
//   and when it is destroyed (the worker stops before its next archive), so no worker outlives
//   it.
//
// Settings: the download folder and the resource server's base address are process-wide
// settings, which the start-up code fills from the application's paths.
#include "core/hotupdate/VersionConfig.h"
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"
#include "engine/Routine.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Norvane {

// The argument of OnResLoadingError.
enum class DownLoadErrorDef : int {
    GetVersionFailed = 1,
};

class DownloaderManager : public ManagerBase, public ISingleton {
public:
    struct Settings {
        std::string downloadPath;  // the download folder; "/" is appended when missing
        std::string remoteUrl = "https://res.norvane.invalid/Version/";  // the resource server's base address
        double requestTimeoutSeconds = 10;
        int maxDownloadAttempts = 5;      // per file and check; then the check fails
        double retryPauseSeconds = 1;     // real time between two attempts of a file
        std::string builtinVersionResource = "Config/Version";
    };
    static Settings& settings();

    static DownloaderManager* Instance() { return ComponentSingletonProperty<DownloaderManager>::Instance(); }

    // Registers Init and UnInit with the start-up object's manager list.
    static void RegisterWithManagerRegistry();

    // The MD5 the device holds for a listed file: that of its bytes when it is in `folder` (""
    // when it cannot be read), otherwise what the installed record lists, otherwise "".
    static std::string GetBundleMD5(const std::string& folder, const VersionConfig& installed, const std::string& name);

    ~DownloaderManager() override;

    void OnSingletonInit() override {}
    // Stops whatever still runs (routines, requests, the worker) and empties the queue, the
    // downloaded set, the slot map and the waiting list.
    void Init();
    void UnInit() {}

    // ---- the steps the login screen runs ----
    Engine::Routine CheckUnzip();
    Engine::Routine CheckUpdate();
    Engine::Routine UnzipRes();

    // ---- state ----
    std::int64_t TotalSize = 0;
    std::int64_t AlreadyDownloadSize() const;
    int Progress() const;
    bool checkDownloadStart() const { return checkDownloadStart_; }
    // The waiting list (a copy).
    std::vector<std::string> waitUnzipBundles() const;
    const std::set<std::string>& downloadedBundles() const { return downloadedBundles_; }
    const VersionConfig& remoteVersionConfig() const { return remoteVersionConfig_; }
    // True while the unzip worker is recorded.
    bool unzipRunning() const { return worker_.joinable(); }

    struct UnzipShared;

protected:
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    // Runs body as a routine of this manager; the returned routine ends when the body has ended
    // or was stopped.
    Engine::Routine Hosted(Engine::Routine body);

    Engine::Routine CheckUpdateBody();
    Engine::Routine StartAsync();
    Engine::Routine MultiDownLoadAsync(int thread);
    Engine::Routine DownloadAsync(int threadId);
    Engine::Routine UnzipPackage();

    void LoadUnzipRes();
    bool LoadInstalledRecord(VersionConfig& out) const;
    void FailCheck(const std::string& why);
    void StopWorker();
    void MarkForDownload(const std::vector<std::string>& names);
    std::string Folder() const;

    VersionConfig remoteVersionConfig_;
    std::deque<std::string> bundles_;
    std::set<std::string> downloadedBundles_;
    std::map<int, std::string> downloadingBundleDic_;
    bool checkDownloadStart_ = true;
    bool downloadFailed_ = false;

    std::shared_ptr<UnzipShared> unzip_;
    std::thread worker_;
};

}  // namespace Norvane
