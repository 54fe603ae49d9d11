/*
 * Runs a download as a small state machine driven by Update. AddDownloadTask only stores the task;
 * a following Update resets the state and sends the request, the client's callbacks then record
 * numbers and queue events, and ProcessEvent turns those into calls to the user. After a finish or
 * a failure during updates, isDownloading_ stays set until the event is delivered, so no new task
 * can replace the callbacks before their last report. A callback from the client counts only while
 * its transfer number is current and request_ is not 0.
 */
#include "devtools/framework/download/HttpDownloaderMgr.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Norvane {

void HttpDownloaderMgr::RegisterType() {
    if (!Engine::ComponentTypes::Has(kTypeName)) Engine::ComponentTypes::Add<HttpDownloaderMgr>(kTypeName);
}

std::int64_t HttpDownloaderMgr::NowSeconds() {
    // Rounding down gives whole seconds, so differences between two readings are whole numbers
    // too.
    return static_cast<std::int64_t>(std::floor(Engine::Time::realtimeSinceStartup()));
}

bool HttpDownloaderMgr::AddDownloadTask(const std::string& uri, const std::string& localPath,
                                        OnDownloadProgress onProgress, OnDownloadError onError,
                                        OnDownloadFinished onFinshed, OnDownloadBegin onBegin) {
    // A task that was accepted and has not started yet counts as busy too: a second one would
    // take its place and leave its callbacks unanswered.
    if (isDownloading_ || taskCount_ > 0) {
        Engine::Log::Error("HttpDownloaderMgr is busy!");
        return false;
    }
    if (uri.empty()) {
        Engine::Log::Error("uri is empty");
        return false;
    }
    if (localPath.empty()) {
        Engine::Log::Error("LocalPath is empty");
        return false;
    }
    if (!onError || !onFinshed) {
        Engine::Log::Error("onError & onFinshed should not be null!");
        return false;
    }
    onFinished_ = std::move(onFinshed);
    onError_ = std::move(onError);
    onProgress_ = std::move(onProgress);
    onDownloadBegin_ = std::move(onBegin);
    uri_ = uri;
    saveFile_ = localPath;
    // The busy check above keeps this at 0 or 1, so it acts as a flag for a waiting task.
    ++taskCount_;
    Engine::Log::Info("[HttpDownload]about to download new data:{}", uri_);
    return true;
}

void HttpDownloaderMgr::WorkForground() {
    if (isWaitDownloadOrExit_) isWaitDownloadOrExit_ = false;
}

void HttpDownloaderMgr::ShowDownloadOrExitPanel() { isWaitDownloadOrExit_ = false; }

void HttpDownloaderMgr::Update() {
    // Delivery comes first: a finish or error callback that adds a new task sees it started later
    // in this same call.
    ProcessEvent();
    if (isDownloading_) {
        // The difference must exceed 10 whole seconds. A last sign at 5.9 s counts as 5, so at
        // 15.9 s the difference is 10 and the download goes on; at 16.0 s it is 11 and fails.
        if (NowSeconds() - lastResponseTime_ > TIME_OUT) HandleError(std::string(TimeOutError));
        return;
    }
    if (taskCount_ != 0) {
        --taskCount_;
        isDownloading_ = true;
        // Must come before AsyncDownfile, which can queue an error at once; the reset empties the
        // queue and would lose it.
        InitDownloadInfo();
        AsyncDownfile();
    }
}

void HttpDownloaderMgr::OnDestroy() {
    isDownloading_ = false;
    AbortRequest();
    HandleError("App Quit");
}

void HttpDownloaderMgr::InitDownloadInfo() {
    AbortRequest();
    lastResponseTime_ = 0;
    fileLength_.reset();
    currentDownloadByte_ = 0;
    startPosition_ = 0;
    bodyStart_ = 0;
    tmpFile_.clear();
    errorMsg_.clear();
    {
        // Events still waiting from an earlier download would otherwise be reported to the new
        // task's callbacks.
        std::lock_guard lock(eventsLock_);
        events_.clear();
    }
    isWaitDownloadOrExit_ = false;
}

void HttpDownloaderMgr::CheckLocalFile() {
    // Assume failure first: the early return below leaves -1, which AsyncDownfile takes as the
    // sign to stop. A partial file of 500 bytes gives 499, an empty or absent one gives 0.
    startPosition_ = -1;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(tmpFile_, ec);
    if (fs::exists(status)) {
        const auto size = fs::is_regular_file(status) ? fs::file_size(tmpFile_, ec) : 0;
        if (!fs::is_regular_file(status) || ec) {
            Engine::Log::Error("CheckLocalFile error:{} is not a file that can be written{}", tmpFile_,
                               ec ? ": " + ec.message() : std::string());
            return;
        }
        // The last stored byte is fetched again and overwritten.
        startPosition_ = size > 0 ? static_cast<std::int64_t>(size) - 1 : 0;
        Engine::Log::Info("exist tmp file:{}, m_StartPosition:{}, IsAsync:True", tmpFile_, startPosition_);
    } else {
        startPosition_ = 0;
        Engine::Log::Info("NOT exist tmp file:{}, IsAsync:True", tmpFile_);
    }
}

void HttpDownloaderMgr::AsyncDownfile() {
    // Everything except a carrier network counts as unrestricted here, an unreachable network
    // included.
    useWifi_ = Engine::Application::internetReachability() != Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    // Must be set before CheckLocalFile, which examines this path.
    tmpFile_ = TempFileOf(saveFile_);
    CheckLocalFile();
    if (startPosition_ < 0) {
        HandleError("CheckLocalFile fail");
        return;
    }
    // The silence clock starts with the request. The reset left 0 here, which would count as a
    // time-out as soon as the program had run for more than 10 seconds.
    lastResponseTime_ = NowSeconds();

    Engine::HttpRequest rq;
    rq.url = uri_;
    rq.downloadPath = saveFile_;
    rq.partialPath = tmpFile_;
    rq.startOffset = startPosition_;
    rq.headers.emplace_back("Connection", "close");
    // The frames watch for silence (TIME_OUT); the transfer also gives up on its own a second
    // later, so a download whose component stopped updating does not hold a connection forever.
    rq.silenceTimeoutSeconds = TIME_OUT + 1;
    if (!useWifi_) rq.maxTotalBytes = kCarrierNetworkLimit;

    // Each callback carries the number of its own start, so a late one from an earlier transfer
    // can be told apart from the current one.
    const std::uint64_t transfer = ++transfer_;
    // The callbacks hold this reference and check it on each call, so they do nothing once it no
    // longer yields the component.
    Engine::Ref<HttpDownloaderMgr> self(this);
    request_ = Engine::HttpClient::Instance().Send(
        std::move(rq),
        [self, transfer](const Engine::HttpResponse& r) {
            if (HttpDownloaderMgr* d = self.Get()) d->OnDone(transfer, r);
        },
        [self, transfer](std::int64_t done, std::int64_t) {
            if (HttpDownloaderMgr* d = self.Get()) d->OnData(transfer, done);
        },
        [self, transfer](const Engine::HttpHead& head) {
            if (HttpDownloaderMgr* d = self.Get()) d->OnResponse(transfer, head);
        });
}

void HttpDownloaderMgr::AbortRequest() {
    // Clearing the id makes repeated calls harmless: HandleError aborts, and delivering its error
    // aborts again without effect.
    if (request_ == 0) return;
    if (Engine::HttpClient* client = Engine::HttpClient::TryInstance()) client->Cancel(request_);
    request_ = 0;
}

void HttpDownloaderMgr::OnResponse(std::uint64_t transfer, const Engine::HttpHead& head) {
    if (transfer != transfer_ || request_ == 0) return;
    Engine::Log::Info("[HttpDownload]connect responed.");
    if (head.status >= 300) {
        // The reason text is preferred; without one, a status of 503 is reported as "HTTP status
        // 503".
        const std::string desc = head.reason.empty() ? "HTTP status " + std::to_string(head.status) : head.reason;
        Engine::Log::Error("StatusCode={}, desc={}", head.status, desc);
        HandleError(desc);
        return;
    }
    lastResponseTime_ = NowSeconds();
    bodyStart_ = head.startOffset;
    // The content length covers only this answer's body. A resume at byte 499 with 501 bytes to
    // come gives a total of 1000; a whole-file answer starts at 0 and its length is the total.
    if (head.contentLength >= 0)
        fileLength_ = bodyStart_ + head.contentLength;
    else
        fileLength_.reset();
    currentDownloadByte_ = bodyStart_;
    Queue(DownloadEvent::Begin);
    // Checked after Begin is queued, so the caller learns the total before the wait flag rises. A
    // file of exactly the limit goes on.
    if (!useWifi_ && fileLength_ && *fileLength_ > kCarrierNetworkLimit) StopForCarrierNetwork();
}

void HttpDownloaderMgr::StopForCarrierNetwork() {
    // The transfer stopped at the response, before any byte of the file was written.
    AbortRequest();
    Queue(DownloadEvent::DownloadOrExit);
    // Cleared at once, unlike after a finish or error: the silence check stops and a new task is
    // accepted even before the queued events are delivered.
    isDownloading_ = false;
}

void HttpDownloaderMgr::OnData(std::uint64_t transfer, std::int64_t received) {
    if (transfer != transfer_ || request_ == 0) return;
    // The client counts from the start of the body, so the offset is added to get the bytes held
    // in the file.
    currentDownloadByte_ = bodyStart_ + received;
    lastResponseTime_ = NowSeconds();
    QueueProgress();
}

void HttpDownloaderMgr::OnDone(std::uint64_t transfer, const Engine::HttpResponse& r) {
    if (transfer != transfer_ || request_ == 0) return;
    request_ = 0;  // delivered: nothing left to abort
    if (r.ok) {
        currentDownloadByte_ = r.startOffset + r.bytesReceived;
        if (!fileLength_) fileLength_ = currentDownloadByte_;
        Engine::Log::Info("Finished!! fileLength:{},Download byte:{}", *fileLength_, currentDownloadByte_);
        QueueFinish();
        return;
    }
    // The specific outcomes are tested before the general error text. The size limit is not a
    // failure, and a time-out noticed by the client gets the same text as one noticed by Update.
    if (r.tooLarge) {
        StopForCarrierNetwork();
        return;
    }
    if (r.timedOut) {
        HandleError(std::string(TimeOutError));
        return;
    }
    // A status failure without a reason text falls through to the client's own error text.
    if (r.httpError && !r.reason.empty()) {
        HandleError(r.reason);
        return;
    }
    HandleError(r.error);
}

void HttpDownloaderMgr::Queue(DownloadEvent event) {
    std::lock_guard lock(eventsLock_);
    events_.push_back(event);
}

void HttpDownloaderMgr::QueueProgress() {
    std::lock_guard lock(eventsLock_);
    // An event carries no numbers; delivery reads the current byte count. One waiting entry
    // therefore reports the newest state, and older ones would only delay later events.
    events_.erase(std::remove(events_.begin(), events_.end(), DownloadEvent::Progress), events_.end());
    events_.push_back(DownloadEvent::Progress);
}

void HttpDownloaderMgr::QueueFinish() {
    std::lock_guard lock(eventsLock_);
    events_.clear();
    events_.push_back(DownloadEvent::Finish);
}

void HttpDownloaderMgr::HandleError(const std::string& errorMsg) {
    // Whatever else the transfer would still say is moot now.
    AbortRequest();
    std::lock_guard lock(eventsLock_);
    events_.clear();
    events_.push_back(DownloadEvent::Error);
    // Written under the same lock as the event, because ProcessEvent reads both together.
    errorMsg_ = errorMsg;
}

void HttpDownloaderMgr::ProcessEvent() {
    DownloadEvent event;
    std::string errorText;
    {
        // The lock ends before any callback runs. The mutex is not recursive, so a callback that
        // led back into a locking method would otherwise deadlock.
        std::lock_guard lock(eventsLock_);
        if (events_.empty()) return;
        event = events_.front();
        events_.pop_front();
        errorText = errorMsg_ + "," + uri_;
    }
    switch (event) {
        case DownloadEvent::Begin:
            if (onDownloadBegin_) {
                // Taken out and cleared before the call. After a carrier-network stop the callback
                // may add a new task, and clearing afterwards would erase that task's begin
                // callback.
                OnDownloadBegin begin = std::move(onDownloadBegin_);
                onDownloadBegin_ = nullptr;
                begin(fileLength_);
            }
            break;
        case DownloadEvent::Error: {
            Engine::Log::Error("{}", errorText);
            // Cleared before the callback, so the callback can add the same task again as a retry.
            isDownloading_ = false;
            AbortRequest();
            // Calls a local copy, since adding a task inside the callback replaces onError_ while
            // it is still running.
            if (OnDownloadError error = onError_) error(errorText);
            break;
        }
        case DownloadEvent::Progress:
            if (OnDownloadProgress progress = onProgress_) progress(currentDownloadByte_, fileLength_);
            break;
        case DownloadEvent::Finish: {
            // As with an error, the next task can be added from inside the finish callback.
            isDownloading_ = false;
            if (OnDownloadFinished finished = onFinished_)
                finished(saveFile_, currentDownloadByte_, fileLength_.value_or(currentDownloadByte_));
            break;
        }
        case DownloadEvent::DownloadOrExit:
            isWaitDownloadOrExit_ = true;
            break;
    }
}

}  // namespace Norvane
