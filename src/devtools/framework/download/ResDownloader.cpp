/*
 * Feeds HttpDownloaderMgr one task at a time from a last-in, first-out waiting list. Adding a
 * task, a failure and a finish all end in TryStartNextTask, which does nothing while a task is in
 * hand, so the queue keeps itself moving through the downloader's callbacks. A task is in the map
 * from being added until its result, and in the waiting list only while no transfer has been
 * started for it.
 */
#include "devtools/framework/download/ResDownloader.h"

#include "devtools/framework/download/HttpDownloaderMgr.h"
#include "devtools/framework/download/IDownloadTask.h"
#include "engine/Log.h"

#include <algorithm>

namespace Norvane {

ResDownloader::ResDownloader() = default;

bool ResDownloader::HasDownloadTask(const Task& res) const {
    return res && mAllDownloadTaskMap.count(res->LocalResPath()) > 0;
}

void ResDownloader::AddDownloadTask(const Task& res) {
    if (!res) return;
    const std::string path = res->LocalResPath();
    // emplace leaves the existing entry alone when the path is taken, so the first task stays
    // registered.
    if (!mAllDownloadTaskMap.emplace(path, res).second) {
        Engine::Log::Error("ResDownloader: a task for {} is registered already", path);
        return;
    }
    mWaitDownloadList.push_back(res);
    TryStartNextTask();
}

bool ResDownloader::RemoveDownloadTask(const Task& res) {
    if (!res) return true;
    auto it = mAllDownloadTaskMap.find(res->LocalResPath());
    if (it != mAllDownloadTaskMap.end()) {
        // The copy outlives the map entry and is what the waiting list is searched for. The caller
        // may pass another object with the same path; the registered one is removed.
        const Task registered = it->second;
        mAllDownloadTaskMap.erase(it);
        mWaitDownloadList.erase(std::remove(mWaitDownloadList.begin(), mWaitDownloadList.end(), registered),
                                mWaitDownloadList.end());
    }
    return true;
}

void ResDownloader::RemoveTask(const Task& res) {
    if (res) mAllDownloadTaskMap.erase(res->LocalResPath());
}

ResDownloader::Task ResDownloader::PopNextTask() {
    // With b, c and d waiting and d no longer needed, d is told false, c is returned and b stays
    // in the list.
    while (!mWaitDownloadList.empty()) {
        Task task = mWaitDownloadList.back();
        mWaitDownloadList.pop_back();
        if (task->NeedDownload()) return task;
        // Unregistered before it is told, so the path is free again by the time the task's own
        // code runs.
        RemoveTask(task);
        task->OnDownLoadResult(false);
    }
    return nullptr;
}

void ResDownloader::TryStartNextTask() {
    if (mDownloadingTask || mWaitDownloadList.empty()) return;
    Task next = PopNextTask();
    if (!next) return;
    HttpDownloaderMgr* downloader = HttpDownloaderMgr::Instance();
    // The callbacks hold a bare this pointer, so each checks the token before touching the queue.
    const Engine::Liveness::Token alive = liveness_.Handle();
    const bool accepted =
        downloader &&
        downloader->AddDownloadTask(
            next->Url(), next->LocalResPath(), {},
            [this, alive](const std::string& error) {
                if (alive.Alive()) OnDownloadError(error);
            },
            [this, alive](const std::string& fileName, std::int64_t download, std::int64_t total) {
                if (alive.Alive()) OnDownloadFinish(fileName, download, total);
            });
    if (!accepted) {
        // The downloader is taken by someone else: the task waits (first in line) instead of
        // sitting in hand without a transfer.
        Engine::Log::Error("ResDownloader: the downloader did not take {}; it waits", next->LocalResPath());
        mWaitDownloadList.push_back(next);
        return;
    }
    mDownloadingTask = next;
    // Done only after the downloader has accepted the task; a refused task keeps its old file.
    next->DeleteOldResFile();
}

void ResDownloader::OnDownloadError(const std::string& errorMsg) {
    if (mDownloadingTask) {
        Engine::Log::Info("ResDownloader: Downloading Error:{}", errorMsg);
        // The hand is emptied before the task is told, and the local pointer keeps the task alive
        // once the map has let go of it.
        Task task = std::move(mDownloadingTask);
        mDownloadingTask.reset();
        RemoveTask(task);
        task->OnDownLoadResult(false);
    }
    TryStartNextTask();
}

void ResDownloader::OnDownloadFinish(const std::string& fileName, std::int64_t, std::int64_t) {
    if (mDownloadingTask) {
        Task task = std::move(mDownloadingTask);
        mDownloadingTask.reset();
        if (fileName == task->LocalResPath()) {
            Engine::Log::Info("ResDownloader: Downloading Success:{}", fileName);
            RemoveTask(task);
            task->OnDownLoadResult(true);
        } else {
            Engine::Log::Error("ResDownloader: Error, Not Current Res Begin Download...");
        }
    } else {
        Engine::Log::Error("ResDownloader: Error, Current Res Begin Download Is Null...");
    }
    TryStartNextTask();
}

}  // namespace Norvane
