#pragma once
// A queue of download tasks in front of HttpDownloaderMgr: it hands the tasks to the downloader
// one at a time, the one added last first, and tells each task how its download ended.
//
//   if (!ResDownloader::Instance().HasDownloadTask(task)) ResDownloader::Instance().AddDownloadTask(task);
//
// A task is registered under its LocalResPath from AddDownloadTask until it is told its result
// (or removed). When a task is picked, every waiting task met on the way whose NeedDownload has
// turned false is told false and dropped without a transfer. The picked task's old file is
// removed (DeleteOldResFile) before its transfer starts at the next frame; a failed download
// keeps its partial bytes, so adding the task again resumes it. Main thread only. Built in
// developer builds only.
#include "core/util/Singleton.h"
#include "engine/Liveness.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvane {

class IDownloadTask;

class ResDownloader : public Singleton<ResDownloader> {
    NORVANE_SINGLETON(ResDownloader);

public:
    using Task = std::shared_ptr<IDownloadTask>;

    bool HasDownloadTask(const Task& res) const;
    // Registers the task (a path already registered is the caller's mistake: it is logged and
    // the task is not added), appends it to the waiting list and starts the next task when none
    // is running.
    void AddDownloadTask(const Task& res);
    // Unregisters the task and takes it off the waiting list; a task already handed to the
    // downloader runs on. Always true.
    bool RemoveDownloadTask(const Task& res);
    // Unregisters the task's path only.
    void RemoveTask(const Task& res);

    // The downloader's callbacks for the task in hand.
    void OnDownloadError(const std::string& errorMsg);
    void OnDownloadFinish(const std::string& fileName, std::int64_t download, std::int64_t totalFileLenght);

    const Task& downloadingTask() const { return mDownloadingTask; }
    std::size_t waitingCount() const { return mWaitDownloadList.size(); }
    std::size_t registeredCount() const { return mAllDownloadTaskMap.size(); }

private:
    ResDownloader();
    ~ResDownloader() override = default;

    Task PopNextTask();
    void TryStartNextTask();

    std::map<std::string, Task> mAllDownloadTaskMap;
    std::vector<Task> mWaitDownloadList;
    Task mDownloadingTask;
    // Dies with this queue: a downloader callback that outlives it finds it expired.
    Engine::Liveness liveness_;
};

}  // namespace Norvane
