/*
 * Drives a content update as a chain of coroutines on the main thread, followed by one worker
 * thread for unpacking. StartAsync compares the server's record with the device and fills bundles_
 * and TotalSize; the DownloadAsync slots drain that queue, and MultiDownLoadAsync ends when both
 * the queue and the slot map are empty. Two flags carry results between the stages:
 * checkDownloadStart_ says the comparison succeeded, downloadFailed_ says a file was given up. The
 * new record is installed last, so an interrupted check can be repeated. Archives pass from the
 * download slots to the worker through the locked waiting list in UnzipShared, which LoadUnzipRes
 * must fill from disk before UnzipPackage can resume earlier work.
 */
#include "core/hotupdate/DownloaderManager.h"

#include "core/boot/ManagerRegistry.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/hotupdate/WebRequestAsync.h"
#include "core/hotupdate/ZipUtil.h"
#include "core/util/JsonHelper.h"
#include "core/util/StringHelper.h"
#include "engine/AtomicFile.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Singleton.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <system_error>

namespace Norvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersionArchive = "Version.zip";
constexpr const char* kNewRecord = "Version.bytes";
constexpr const char* kInstalledRecord = "VersionConfig.bytes";
constexpr const char* kWaitingList = "unzip.json";
constexpr const char* kDataFolder = "Data";

// A function-local static is built on first call, so code that runs during static initialisation
// can use the settings without depending on initialisation order.
DownloaderManager::Settings& StoredSettings() {
    static DownloaderManager::Settings s;
    return s;
}
// The value itself is not read: initialising it registers the callback that puts the settings back
// to their defaults.
const bool kSettingsResetRegistered = Engine::StaticState::Register([] { StoredSettings() = {}; });

const char* BoolText(bool b) { return b ? "True" : "False"; }

// Adds sizes that come from a downloaded record, so the sum stops at the int64 maximum instead of
// overflowing, which would be undefined behaviour. For example, (max - 5) + 10 gives max. Only the
// upper end is capped; a zero or negative b is added as it is.
std::int64_t CappedAdd(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
    return a + b;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A name from a version record or the waiting list names a file inside the download folder:
// relative, no drive, no ".." part, and not a folder.
bool IsSafeFileName(std::string_view name) {
    // A NUL inside the name would end the path early in file calls that take C strings, so the
    // name checked and the file opened could differ.
    if (name.find('\0') != std::string_view::npos) return false;
    auto path = ZipUtil::SafeEntryPath(name);
    return path && !path->empty() && path->back() != '/';
}

// Saves the waiting list as an indented JSON array.
void SaveWaitingList(const std::string& folder, const std::vector<std::string>& waiting) {
    // Callers hold UnzipShared::mutex, so the file and the list in memory change together. The
    // folder must already end in "/"; with an empty one the file would land in the process's
    // working directory.
    if (folder.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& name : waiting) list.push_back(name);
    // A failed save is only logged. The list in memory stays valid for this run, but the file
    // keeps its earlier content for the next start.
    if (!JsonHelper::SaveJson(list, folder + kWaitingList))
        Engine::Log::Error("cannot save the list of archives to unpack in {}", folder);
}

// Runs body; marks `ended` when its frames go, whether it finished or was stopped.
Engine::Routine Guarded(Engine::Routine body, std::shared_ptr<bool> ended) {
    // A destructor sets the flag, rather than a statement after the co_await, because a stopped
    // coroutine is destroyed without being resumed and later statements would not run.
    struct Mark {
        std::shared_ptr<bool> flag;
        ~Mark() { *flag = true; }
    } mark{std::move(ended)};
    co_await body;
}

}  // namespace

// ---- what the unzip worker shares with the main thread -----------------------------------------

struct DownloaderManager::UnzipShared {
    // Starts at 1, the idle state. UnzipPackage sets it to 0 before it creates the worker and then
    // polls until the worker stores another value.
    std::atomic<int> status{1};  // 0 running, 1 done, -1 failed
    std::atomic<bool> canStop{false};
    std::string folder;  // written before the worker starts, then only read

    std::mutex mutex;  // guards what follows and the writing of the waiting list's file
    std::vector<std::string> waiting;
    std::vector<std::string> damaged;  // archives that failed to unpack (deleted)
};

namespace {

// Body of the worker thread. It takes the shared block by value, so the block lives as long as the
// thread does. It works through a copy of the list and holds the mutex only for short list
// updates, so the main thread is not blocked while an archive unpacks.
void UnZipRes(std::shared_ptr<DownloaderManager::UnzipShared> s) {
    try {
        std::vector<std::string> snapshot;
        {
            std::lock_guard lock(s->mutex);
            auto hotfix = std::find_if(s->waiting.begin(), s->waiting.end(),
                                       [](const std::string& n) { return Lower(n).find("hotfix") != std::string::npos; });
            // Rotating by one moves the match to the end and keeps the order of the others: [a,
            // hotfix1, b] becomes [a, b, hotfix1]. Unpacking it last lets its files land after
            // those of the other archives. Only the first match moves.
            if (hotfix != s->waiting.end()) std::rotate(hotfix, hotfix + 1, s->waiting.end());
            // Repeated names are taken once. The std::erase calls below remove every copy of a
            // name from the list, so the two stay in step.
            for (const std::string& n : s->waiting)
                if (std::find(snapshot.begin(), snapshot.end(), n) == snapshot.end()) snapshot.push_back(n);
        }
        const std::string target = s->folder + kDataFolder;
        for (const std::string& name : snapshot) {
            // A stop takes effect between archives, not inside one. Names not yet handled stay in
            // the waiting list and its file for a later run.
            if (s->canStop.load()) break;
            Engine::Log::Info("unzip {0}", name);
            const std::string archive = s->folder + name;
            std::error_code ec;
            bool ok = true;
            std::string why;
            // A listed archive that is not on disk counts as done: ok stays true and the name is
            // dropped from the list below, so a leftover entry cannot block the archives after it.
            if (fs::exists(archive, ec)) ok = ZipUtil::UnZipFile(archive, target, "", &why);
            if (!ok) {
                // A damaged archive would fail at every start: drop it so it is downloaded again.
                Engine::Log::Error("{}", why);
                fs::remove(archive, ec);
                std::lock_guard lock(s->mutex);
                std::erase(s->waiting, name);
                SaveWaitingList(s->folder, s->waiting);
                // Recorded before the status becomes -1, so the names are there when UnzipPackage
                // sees the failure. The first damaged archive ends the run; later ones stay
                // listed.
                s->damaged.push_back(name);
                s->status.store(-1);
                return;
            }
            {
                std::lock_guard lock(s->mutex);
                std::erase(s->waiting, name);
                SaveWaitingList(s->folder, s->waiting);
            }
            fs::remove(archive, ec);
        }
        // Also reached after a stop request, so 1 means that no archive failed, not that the list
        // is empty.
        s->status.store(1);
    } catch (const std::exception& e) {
        // An exception that left the thread function would call std::terminate. Both handlers also
        // store -1, without which UnzipPackage would poll for ever.
        Engine::Log::Error("{}", e.what());
        s->status.store(-1);
    } catch (...) {
        Engine::Log::Error("unzip failed");
        s->status.store(-1);
    }
}

}  // namespace

// ---- settings and lifetime ---------------------------------------------------------------------

std::string DownloaderManager::GetBundleMD5(const std::string& folder, const VersionConfig& installed,
                                            const std::string& name) {
    // Bytes on disk take precedence over the record. The record matters for archives, which are
    // deleted once unpacked: if the installed record lists a.zip with the server's MD5, the
    // archive is not fetched again although the file is gone.
    const std::string path = folder + name;
    if (Engine::Files::IsFile(path)) return Engine::Files::MD5(path).value_or("");
    if (const FileVersionInfo* info = installed.Find(name)) return info->MD5;
    return {};
}

DownloaderManager::Settings& DownloaderManager::settings() { return StoredSettings(); }

void DownloaderManager::RegisterWithManagerRegistry() {
    ManagerRegistry::Register(
        ManagerId::DownloaderManager,
        [] {
            // The instance is looked up when the callback runs, not when it is registered, so
            // registration may come before the manager exists.
            if (DownloaderManager* m = Instance()) m->Init();
        },
        [] {
            if (DownloaderManager* m = Instance()) m->UnInit();
        });
}

// Destroying a std::thread that is still joinable calls std::terminate, so the worker is joined
// here even if OnDestroy did not run. A second StopWorker call finds nothing to join.
DownloaderManager::~DownloaderManager() { StopWorker(); }

void DownloaderManager::OnDestroy() { StopWorker(); }

// Raises the flag, then blocks the calling thread until the worker has finished its current
// archive. The flag is reached through unzip_, so this must run before unzip_ is replaced, as Init
// does.
void DownloaderManager::StopWorker() {
    if (unzip_) unzip_->canStop.store(true);
    if (worker_.joinable()) worker_.join();
}

void DownloaderManager::Init() {
    StopAllCoroutines();  // also cancels their requests
    StopWorker();
    // The new block empties the waiting list in memory only; "unzip.json" is untouched and
    // LoadUnzipRes reads it again.
    unzip_ = std::make_shared<UnzipShared>();
    bundles_.clear();
    downloadedBundles_.clear();
    downloadingBundleDic_.clear();
    remoteVersionConfig_.Clear();
    TotalSize = 0;
    checkDownloadStart_ = true;
    // Nothing else lowers this flag. While it is up, DownloadAsync takes no file from the queue
    // and CheckUpdateBody reports failure.
    downloadFailed_ = false;
}

// Callers append file names directly, so "res" becomes "res/". An unset path stays "" instead of
// becoming "/", and callers test for that to detect a missing setting.
std::string DownloaderManager::Folder() const {
    std::string folder = settings().downloadPath;
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return folder;
}

std::vector<std::string> DownloaderManager::waitUnzipBundles() const {
    if (!unzip_) return {};
    std::lock_guard lock(unzip_->mutex);
    return unzip_->waiting;
}

// Counts whole files at the size their record lists; a file still in transfer adds nothing until
// it is installed. Names the current remote record does not list are skipped.
std::int64_t DownloaderManager::AlreadyDownloadSize() const {
    if (TotalSize == 0) return 0;
    std::int64_t sum = 0;
    for (const std::string& name : downloadedBundles_)
        if (const FileVersionInfo* info = remoteVersionConfig_.Find(name)) sum = CappedAdd(sum, info->Size);
    return sum;
}

// The zero test also avoids a division by zero. The result is truncated, so 50 of 150 bytes gives
// 33.
int DownloaderManager::Progress() const {
    if (TotalSize == 0) return 0;
    return static_cast<int>(static_cast<float>(AlreadyDownloadSize()) * 100.0f / static_cast<float>(TotalSize));
}

// Starts the body as a coroutine of this manager and waits on a flag instead of on the body
// itself, so StopAllCoroutines ends the body without leaving the caller waiting. The flag is
// shared because either frame may be destroyed first. If the coroutine cannot be started, it
// returns at once.
Engine::Routine DownloaderManager::Hosted(Engine::Routine body) {
    auto ended = std::make_shared<bool>(false);
    if (!StartCoroutine(Guarded(std::move(body), ended))) co_return;
    Engine::WaitUntil finished([ended] { return *ended; });  // named: see WebRequestAsync
    co_await finished;
}

// ---- the waiting list --------------------------------------------------------------------------

Engine::Routine DownloaderManager::CheckUnzip() {
    // The load is synchronous; the routine form only lets the caller await it like the other
    // steps.
    LoadUnzipRes();
    co_return;
}

void DownloaderManager::LoadUnzipRes() {
    if (!unzip_) unzip_ = std::make_shared<UnzipShared>();
    const std::string folder = Folder();
    std::vector<std::string> names;
    if (folder.empty()) {
        Engine::Log::Error("DownloaderManager: no download folder is set");
    } else if (auto text = Engine::Resources::ReadFile(folder + kWaitingList); text && !text->empty()) {
        // The last argument turns parse exceptions off: broken JSON yields a discarded value,
        // which fails the is_array test and leaves the list empty.
        nlohmann::json list = nlohmann::json::parse(*text, nullptr, false);
        if (!list.is_array()) {
            Engine::Log::Warn("{} is damaged; no archive is waiting", kWaitingList);
        } else {
            for (const auto& item : list) {
                // The worker later opens and deletes folder + name, so a name is checked before it
                // enters the list. An unusable entry is skipped and the rest are kept: ["a.zip",
                // 7] gives just a.zip.
                if (item.is_string() && IsSafeFileName(item.get_ref<const std::string&>()))
                    names.push_back(item.get<std::string>());
                else
                    Engine::Log::Warn("{} lists an unusable name: {}", kWaitingList, item.dump());
            }
        }
    }
    std::lock_guard lock(unzip_->mutex);
    // Replaces the list in memory, even when the file was missing or damaged, rather than merging
    // with it.
    unzip_->waiting = std::move(names);
}

// ---- the check ---------------------------------------------------------------------------------

Engine::Routine DownloaderManager::CheckUpdate() { return Hosted(CheckUpdateBody()); }

// The reason goes to the log; listeners get only the error code. Each failing path calls this and
// returns, and StartAsync leaves checkDownloadStart_ false, so CheckUpdateBody does not report the
// same failure again.
void DownloaderManager::FailCheck(const std::string& why) {
    Engine::Log::Error("{}", why);
    QEventSystem::SendEvent(GameSystemEvents::OnResLoadingError, EventArgs{DownLoadErrorDef::GetVersionFailed});
}

// The built-in resource is used only when no installed record exists. One that exists but cannot
// be read gives false without that fallback. StartAsync goes on regardless of the result, relying
// on the file bytes for what is on the device.
bool DownloaderManager::LoadInstalledRecord(VersionConfig& out) const {
    out.Clear();
    std::string error;
    const std::string installed = Folder() + kInstalledRecord;
    std::error_code ec;
    if (fs::exists(installed, ec)) {
        auto text = Engine::Resources::ReadFile(installed);
        if (text && VersionConfig::FromJsonText(*text, out, &error)) return true;
        Engine::Log::Warn("the installed version record is unreadable: {}", text ? error : "cannot read it");
        return false;
    }
    auto text = Engine::Resources::LoadText(settings().builtinVersionResource);
    if (text && VersionConfig::FromJsonText(*text, out, &error)) return true;
    if (text) Engine::Log::Warn("the built-in version record is unreadable: {}", error);
    return false;
}

Engine::Routine DownloaderManager::CheckUpdateBody() {
    Engine::Log::Info("1");
    QEventSystem::SendEvent(GameSystemEvents::OnResLoadingBegin);
    // Lowered first, because StartAsync reports success only by raising it again as its last step.
    checkDownloadStart_ = false;
    co_await StartAsync();
    Engine::Log::Info("2");
    if (!checkDownloadStart_) {
        Engine::Log::Info("3");
        co_return;
    }
    co_await MultiDownLoadAsync(3);
    if (downloadFailed_) {
        FailCheck("the update stopped: a file could not be downloaded");
        co_return;
    }
    const std::string folder = Folder();
    // The rename replaces the installed record in one step: it is always a whole record.
    std::string why;
    // Must stay after the downloads: until the rename, the old record remains in force. If the run
    // ends early, the next check compares again, and files already written match by their bytes
    // and are skipped.
    if (!Engine::AtomicFile::Rename(folder + kNewRecord, folder + kInstalledRecord, &why)) {
        FailCheck("cannot install the new version record: " + why);
        co_return;
    }
    Engine::Log::Info("3");
}

Engine::Routine DownloaderManager::StartAsync() {
    const std::string folder = Folder();
    if (folder.empty()) {
        FailCheck("Check Resources url failed #no download folder is set");
        co_return;
    }
    VersionConfig installed;
    LoadInstalledRecord(installed);

    const std::string url = settings().remoteUrl + kVersionArchive;
    Engine::Log::Info("{}", url);
    WebRequestAsync request;
    co_await request.DownloadAsync(url, settings().requestTimeoutSeconds);
    const Engine::HttpResponse* r = request.Request();
    if (!r || r->networkError || !r->error.empty()) {
        FailCheck(fmt::format("Check Resources url failed #{0}", r ? r->error : std::string("no answer")));
        co_return;
    }

    std::string why;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The body is written before request.Dispose(), since r comes from that request. A failed
    // create_directories is not tested above; it shows up here as a failed write.
    if (!Engine::AtomicFile::WriteWhole(folder + kVersionArchive, r->body, &why)) {
        FailCheck("Check Resources url failed #" + why);
        co_return;
    }
    request.Dispose();
    fs::remove(folder + kNewRecord, ec);  // a stale record must not stand in for a missing entry
    if (!ZipUtil::UnZipFile(folder + kVersionArchive, folder, "", &why)) {
        FailCheck("the version archive cannot be unpacked: " + why);
        co_return;
    }
    auto text = Engine::Resources::ReadFile(folder + kNewRecord);
    VersionConfig remote;
    if (!text) {
        FailCheck(fmt::format("the version archive holds no {}", kNewRecord));
        co_return;
    }
    if (!VersionConfig::FromJsonText(*text, remote, &why)) {
        FailCheck("the version record cannot be read: " + why);
        co_return;
    }
    // All names are checked before any is queued, because each is later appended to the download
    // folder and to the server address. One bad name rejects the whole record and leaves
    // remoteVersionConfig_ as it was.
    for (const FileVersionInfo& info : remote.FileInfoDict()) {
        if (!IsSafeFileName(info.File)) {
            FailCheck(fmt::format("the version record lists a file outside the download folder: \"{}\"", info.File));
            co_return;
        }
    }
    remoteVersionConfig_ = std::move(remote);

    // Files the new record does not list stay where they are.
    TotalSize = 0;
    for (const FileVersionInfo& info : remoteVersionConfig_.FileInfoDict()) {
        // Example: the record lists a.zip and b.zip, neither on disk. If the installed record has
        // the same MD5 for a.zip and no entry for b.zip, a.zip is skipped, and b.zip compares ""
        // with its MD5 and is queued.
        if (GetBundleMD5(folder, installed, info.File) == info.MD5) continue;
        bundles_.push_back(info.File);
        TotalSize = CappedAdd(TotalSize, info.Size);
    }
    // Raised even when nothing was queued, so that CheckUpdateBody still installs the new record.
    checkDownloadStart_ = true;
}

Engine::Routine DownloaderManager::MultiDownLoadAsync(int thread) {
    if (thread < 1) {
        Engine::Log::Error("download thread num error");
        co_return;
    }
    int started = 0;
    // The first pass skips the end test, so even an empty queue takes one frame.
    for (bool first = true;; first = false) {
        // The downloads are over when nothing is queued and no slot holds a file.
        if (!first && bundles_.empty() && downloadingBundleDic_.empty()) co_return;
        // Counts slots started, not slots active: a slot keeps taking files until the queue is
        // empty, so none needs restarting. With five files and thread 3, up to three slots start
        // in successive frames, and the remaining files go to whichever slot is free first.
        if (started < thread && !bundles_.empty()) {
            ++started;
            StartCoroutine(DownloadAsync(started));
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine DownloaderManager::DownloadAsync(int threadId) {
    Engine::Log::Info("ThreadId:{0} download start. ({1} --- {2})", threadId, AlreadyDownloadSize(), TotalSize);
    // The map key is the slot's identity; a second routine with the same id would overwrite and
    // later erase the first one's entry.
    if (downloadingBundleDic_.count(threadId)) {
        Engine::Log::Error("threadId({0}) exist", threadId);
        co_return;
    }
    const Settings& s = settings();
    const std::string folder = Folder();
    while (!bundles_.empty() && !downloadFailed_) {
        QEventSystem::SendEvent(GameSystemEvents::OnResDownloading, EventArgs{TotalSize, AlreadyDownloadSize()});
        const std::string name = bundles_.front();
        bundles_.pop_front();
        // No co_await may come between the pop above and this line. Otherwise MultiDownLoadAsync
        // could see an empty queue and an empty map while this file is still to be fetched, and
        // end too early.
        downloadingBundleDic_[threadId] = name;
        const FileVersionInfo* listed = remoteVersionConfig_.Find(name);
        // A copy, because the loop below suspends and should not depend on a pointer into the
        // record across frames.
        const FileVersionInfo info = listed ? *listed : FileVersionInfo{name, {}, 0};

        bool installed = false;
        // With maxDownloadAttempts at 5, a file gets at most five requests with four pauses
        // between them; the fifth failure gives up without pausing. A limit of 1 or less still
        // makes one attempt.
        for (int attempt = 1; !installed; ++attempt) {
            WebRequestAsync request;
            const std::string url = s.remoteUrl + name;
            co_await request.DownloadAsync(url, s.requestTimeoutSeconds);
            const Engine::HttpResponse* r = request.Request();
            std::string why;
            const bool networkError = r && r->networkError;
            const bool httpError = r && r->httpError;
            if (r && !networkError && !httpError) {
                // Only a file that matches its record is installed.
                if (static_cast<std::int64_t>(r->body.size()) != info.Size)
                    why = fmt::format("size {} instead of {}", r->body.size(), info.Size);
                else if (StringHelper::GetMD5(r->body) != info.MD5)
                    why = "MD5 differs from the record";
                else {
                    const std::string path = folder + name;
                    Engine::Log::Info("{}", path);
                    installed = Engine::AtomicFile::WriteWhole(path, r->body, &why);
                }
            } else {
                why = r ? r->error : "no answer";
            }
            // r is not used after this. The two error flags and the reason were copied out above
            // for the log line below.
            request.Dispose();
            if (installed) break;
            Engine::Log::Error("Download failed {0} {1} {2} {3}", name, why, BoolText(networkError), BoolText(httpError));
            if (attempt >= s.maxDownloadAttempts) {
                Engine::Log::Error("giving up on {} after {} attempts", name, attempt);
                downloadFailed_ = true;
                // Emptying the queue stops the other slots from taking more files and lets
                // MultiDownLoadAsync end once the transfers in progress are over.
                bundles_.clear();
                break;
            }
            co_await Engine::WaitRealSeconds(s.retryPauseSeconds);
            // Another slot may have given up during the pause; this file is then abandoned instead
            // of retried.
            if (downloadFailed_) break;
        }
        if (!installed) {
            downloadingBundleDic_.erase(threadId);
            break;
        }

        downloadedBundles_.insert(name);
        if (EndsWith(name, ".zip")) {
            // unzip_ must exist by now; Init or LoadUnzipRes creates it. The name may already be
            // listed from an earlier run, and then neither the list nor its file changes.
            std::lock_guard lock(unzip_->mutex);
            if (std::find(unzip_->waiting.begin(), unzip_->waiting.end(), name) == unzip_->waiting.end()) {
                unzip_->waiting.push_back(name);
                SaveWaitingList(folder, unzip_->waiting);
            }
        }
        // Freed only after the waiting list is saved, so when MultiDownLoadAsync sees the map
        // empty, the finished archives are already listed for unpacking.
        downloadingBundleDic_.erase(threadId);
        co_await Engine::NextFrame{};
    }
    Engine::Log::Info("ThreadId:{0} download finish. ({1} --- {2})", threadId, AlreadyDownloadSize(), TotalSize);
    // The slot is already free here, so MultiDownLoadAsync does not wait for this pause.
    co_await Engine::WaitSeconds(0.5);
}

// ---- unpacking ---------------------------------------------------------------------------------

Engine::Routine DownloaderManager::UnzipRes() { return Hosted(UnzipPackage()); }

Engine::Routine DownloaderManager::UnzipPackage() {
    if (!unzip_) unzip_ = std::make_shared<UnzipShared>();
    {
        std::lock_guard lock(unzip_->mutex);
        if (unzip_->waiting.empty()) co_return;
    }
    // A worker can be left over when an earlier run of this routine was stopped during its
    // polling. Assigning to a joinable std::thread calls std::terminate, so it is joined first.
    // This must come before canStop is cleared below, or the old worker would miss its stop
    // request.
    if (worker_.joinable()) StopWorker();
    const std::string folder = Folder();
    if (folder.empty()) {
        Engine::Log::Error("DownloaderManager: no download folder is set");
        co_return;
    }
    Engine::Log::Info("unzip start");
    std::shared_ptr<UnzipShared> shared = unzip_;
    // Set before the thread starts: the value is 1 or -1 from before, and the polling loop would
    // otherwise end at once.
    shared->status.store(0);
    shared->canStop.store(false);
    shared->folder = folder;
    try {
        worker_ = std::thread(UnZipRes, shared);
    } catch (const std::exception& e) {
        Engine::Log::Error("cannot start the unzip worker: {}", e.what());
        // No worker exists to report a result, so the failure is stored here to let the polling
        // loop end.
        shared->status.store(-1);
    }
    while (shared->status.load() == 0) co_await Engine::NextFrame{};
    // The worker may still be leaving its function after storing the status. Joining waits for
    // that and makes unzipRunning() false again.
    if (worker_.joinable()) worker_.join();
    std::vector<std::string> damaged;
    {
        std::lock_guard lock(shared->mutex);
        damaged.swap(shared->damaged);
    }
    if (shared->status.load() == 1)
        Engine::Log::Info("unzip finish");
    else
        Engine::Log::Error("unzip error");
    if (!damaged.empty()) MarkForDownload(damaged);
}

void DownloaderManager::MarkForDownload(const std::vector<std::string>& names) {
    // The installed record no longer describes the device: its entries for the damaged archives
    // lose their MD5 and its version drops below the server's, so the next start checks again
    // and fetches them.
    const std::string path = Folder() + kInstalledRecord;
    // Without an installed record, or with one that is not a JSON object, there is nothing to
    // mark. The ordered JSON type keeps the keys in their order when the file is written back.
    auto text = Engine::Resources::ReadFile(path);
    if (!text) return;
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!record.is_object()) return;
    auto files = record.find("FileInfoDict");
    for (const std::string& name : names) {
        Engine::Log::Warn("{} is damaged; it will be downloaded again", name);
        if (files != record.end() && files->is_object()) {
            // The worker has deleted the archive, so GetBundleMD5 falls back to this entry. An
            // empty MD5 differs from the server's and puts the file in the queue again.
            auto entry = files->find(name);
            if (entry != files->end() && entry->is_object()) (*entry)["MD5"] = "";
        }
    }
    auto version = record.find("Version");
    if (version != record.end() && version->is_number_integer()) {
        std::int64_t v = version->get<std::int64_t>();
        // Lowered once however many names there are: 12 becomes 11. The lowest 32-bit value is
        // left alone, so the result stays in the 32-bit range.
        if (v > std::numeric_limits<std::int32_t>::min()) *version = v - 1;
    }
    std::string why;
    // The replace handler substitutes invalid UTF-8 in strings; the default one would throw from
    // dump.
    if (!Engine::AtomicFile::WriteWhole(path, record.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace), &why))
        Engine::Log::Error("cannot mark the version record: {}", why);
}

}  // namespace Norvane
