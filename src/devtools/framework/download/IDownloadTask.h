#pragma once
// A file that ResDownloader fetches: where it goes (also the task's key), whether it is still
// wanted, where it comes from, how to remove an earlier copy, and how it is told the outcome.
#include <string>

namespace Norvane {

class IDownloadTask {
public:
    virtual ~IDownloadTask() = default;
    virtual std::string LocalResPath() const = 0;
    virtual bool NeedDownload() const = 0;
    virtual std::string Url() const = 0;
    virtual void DeleteOldResFile() = 0;
    // Told once how the download ended: true for success.
    virtual void OnDownLoadResult(bool result) = 0;
};

}  // namespace Norvane
