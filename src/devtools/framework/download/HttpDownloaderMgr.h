#pragma once
// A resumable downloader for developer tools: one file at a time over HTTP to a local path,
// reported to the caller on the main thread, one report per frame.
//
//   HttpDownloaderMgr::Instance()->AddDownloadTask(url, path, onProgress, onError, onFinished, onBegin);
//
// How a download runs
//   The task starts at the next frame. The bytes received so far live in "<path>.temp": when that
//   file holds bytes from an earlier try, the download asks for the rest from its last byte on
//   (the last byte is fetched again), so a cut transfer, a time-out or a restart of the program
//   loses nothing. The transfer itself runs on the engine's HTTP client (Engine::HttpClient,
//   resumable mode), which writes the body into the partial file and, once the whole body is in,
//   renames it over the target in one step; the target is never replaced by a part of a file.
//   A server that answers the range with the whole file (200) starts the partial file again.
//
// Reports
//   Begin (the file's total), Progress (bytes held, total), Error (the failure text, a comma and
//   the address) and Finish (path, bytes, total) pass one locked queue; Update hands at most one
//   to the callbacks per frame, so two never arrive in one frame. At most one progress report
//   waits at a time; an error or the finish empties the queue first, so a download that is done
//   before the next frame reports only its finish. The begin callback is called at most once.
//   A total that the server does not state is unknown (no value); at the finish it is the bytes
//   held.
//
// Failures
//   "Not Found" and the other status texts (status 300 or more), "Time-Out" (no sign of life for
//   more than TIME_OUT whole seconds of the frame clock), "CheckLocalFile fail" (the partial file
//   cannot be used), "App Quit" (the component is destroyed) or the HTTP client's failure text
//   (a cut or short body, a write failure). Every failure stops the transfer at once and keeps
//   the partial file for the next try.
//
// Carrier network
//   On a carrier data network (Engine::Application::internetReachability) a file of more than
//   kCarrierNetworkLimit bytes stops after Begin, before any byte of it is written, and raises
//   isWaitDownloadOrExit() instead of an error or a finish; WorkForground and
//   ShowDownloadOrExitPanel clear it. The transfer is dropped; the partial file stays, so the
//   same task added again (on another network) resumes it.
//
// One task at a time: AddDownloadTask refuses while a download runs or one is still waiting to
// start. Main thread only. Built in developer builds only.
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "engine/Component.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
struct HttpHead;
struct HttpResponse;
}  // namespace Engine

namespace Norvane {

class HttpDownloaderMgr : public Engine::Component, public ISingleton {
public:
    static constexpr std::string_view TimeOutError = "Time-Out";
    // Whole seconds without a sign of life (start, response, data) after which a download fails.
    static constexpr int TIME_OUT = 10;
    // Bytes a file may have to be fetched over a carrier data network without asking.
    static constexpr std::int64_t kCarrierNetworkLimit = 1048576;
    static constexpr std::string_view kTempSuffix = ".temp";

    enum class DownloadEvent { Begin = 0, Error = 1, Progress = 2, Finish = 3, DownloadOrExit = 4 };

    using OnDownloadBegin = std::function<void(std::optional<std::int64_t> totalLength)>;
    using OnDownloadError = std::function<void(const std::string& errorMsg)>;
    using OnDownloadProgress = std::function<void(std::int64_t download, std::optional<std::int64_t> totalFileLength)>;
    using OnDownloadFinished =
        std::function<void(const std::string& fileName, std::int64_t download, std::int64_t totalFileLength)>;

    static constexpr std::string_view kTypeName = "HttpDownloaderMgr";
    static void RegisterType();
    static HttpDownloaderMgr* Instance() { return ComponentSingletonProperty<HttpDownloaderMgr>::Instance(); }

    // Accepts a task (true) or refuses it with nothing changed, logging why: a download runs or
    // waits ("HttpDownloaderMgr is busy!"), "uri is empty", "LocalPath is empty", or a missing
    // error or finish callback ("onError & onFinshed should not be null!"). Progress and begin
    // callbacks may be empty.
    bool AddDownloadTask(const std::string& uri, const std::string& localPath, OnDownloadProgress onProgress,
                         OnDownloadError onError, OnDownloadFinished onFinshed, OnDownloadBegin onBegin = {});

    // Both clear the carrier-network wait flag.
    void WorkForground();
    void ShowDownloadOrExitPanel();

    bool isDownloading() const { return isDownloading_; }
    bool isWaitDownloadOrExit() const { return isWaitDownloadOrExit_; }
    int taskCount() const { return taskCount_; }
    const std::string& errorMsg() const { return errorMsg_; }
    // The byte the transfer resumed at (-1 when the partial file could not be used).
    std::int64_t startPosition() const { return startPosition_; }
    std::int64_t currentDownloadByte() const { return currentDownloadByte_; }
    std::optional<std::int64_t> fileLength() const { return fileLength_; }
    static std::string TempFileOf(const std::string& saveFile) { return saveFile + std::string(kTempSuffix); }

    void OnSingletonInit() override {}

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ProcessEvent();
    void InitDownloadInfo();
    void AsyncDownfile();
    void CheckLocalFile();
    void HandleError(const std::string& errorMsg);
    void Queue(DownloadEvent event);
    void QueueProgress();
    void QueueFinish();
    void AbortRequest();
    void OnResponse(std::uint64_t transfer, const Engine::HttpHead& head);
    void OnData(std::uint64_t transfer, std::int64_t received);
    void OnDone(std::uint64_t transfer, const Engine::HttpResponse& response);
    void StopForCarrierNetwork();
    static std::int64_t NowSeconds();

    // The report queue: the one channel from the transfer to the frames.
    std::mutex eventsLock_;
    std::deque<DownloadEvent> events_;

    std::string errorMsg_;
    std::string uri_;
    std::string saveFile_;
    OnDownloadFinished onFinished_;
    OnDownloadError onError_;
    OnDownloadProgress onProgress_;
    OnDownloadBegin onDownloadBegin_;

    std::uint64_t request_ = 0;   // the HTTP client's id of the running transfer, 0 for none
    std::uint64_t transfer_ = 0;  // counts starts; a callback of an older transfer does nothing
    std::optional<std::int64_t> fileLength_;
    std::int64_t currentDownloadByte_ = 0;
    std::int64_t startPosition_ = 0;  // the byte asked for; the answer may start at 0 instead
    std::int64_t bodyStart_ = 0;      // where the answer's body starts in the file
    std::string tmpFile_;
    bool isDownloading_ = false;
    bool useWifi_ = true;
    int taskCount_ = 0;
    std::int64_t lastResponseTime_ = 0;  // whole seconds of the frame clock
    bool isWaitDownloadOrExit_ = false;
};

}  // namespace Norvane
