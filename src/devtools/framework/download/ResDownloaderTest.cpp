/*
 * Runs the queue together with the real downloader against a test server and checks the order in
 * which tasks are started, skipped and told their results. Each FileTask writes its deletions and
 * results into the fixture's journal, so a single list shows the order across tasks. The server's
 * request list confirms which transfers really took place. Frames have to be stepped for anything
 * to progress, as the callbacks that start the next task arrive during them.
 */
#include "devtools/framework/download/ResDownloader.h"

#include "devtools/framework/download/HttpDownloaderMgr.h"
#include "devtools/framework/download/IDownloadTask.h"
#include "testkit/HttpTestServer.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

// A task that writes what it is told into a shared journal.
class FileTask : public IDownloadTask {
public:
    // The journal is held by reference, so the vector must outlive the task.
    FileTask(std::string name, std::string url, std::string path, std::vector<std::string>& journal)
        : name_(std::move(name)), url_(std::move(url)), path_(std::move(path)), journal_(journal) {}
    std::string LocalResPath() const override { return path_; }
    bool NeedDownload() const override { return need; }
    std::string Url() const override { return url_; }
    void DeleteOldResFile() override {
        journal_.push_back(name_ + " delete");
        // The error_code overload does not throw, so a path with no earlier copy is fine.
        std::error_code ec;
        fs::remove(path_, ec);
    }
    void OnDownLoadResult(bool result) override { journal_.push_back(name_ + (result ? " ok" : " failed")); }
    bool need = true;

private:
    std::string name_, url_, path_;
    std::vector<std::string>& journal_;
};

class ResDownloaderTest : public testkit::WorldTest {
protected:
    testkit::HttpTestServer server;
    fs::path dir = fs::path(world.persistentPath()) / "res";
    std::vector<std::string> journal;

    // Also gives the server a body for the name; a test that wants another answer has to set it
    // after this call.
    std::shared_ptr<FileTask> Task(const std::string& name) {
        server.Body("/" + name, "bytes of " + name);
        return std::make_shared<FileTask>(name, server.Url("/" + name), (dir / name).string(), journal);
    }
    ResDownloader& Queue() { return ResDownloader::Instance(); }

    template <class Pred>
    bool FramesUntil(Pred pred) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.StepFrames(1, 0);
            std::this_thread::yield();
        }
        return true;
    }
    // Lists the requests in the order the server received them, which shows the real start order
    // independently of the journal.
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.Requests()) out.push_back(r.path);
        return out;
    }
};

TEST_F(ResDownloaderTest, StartsTheLastAddedTaskFirstAndSkipsTheUnwanted) {
    auto a = Task("a"), b = Task("b"), c = Task("c"), d = Task("d");
    testkit::WriteFile(dir / "a", "old copy");
    // The first task starts alone because nothing else is waiting yet. The later three pile up
    // behind it and are taken from the end: d, c, then b.
    Queue().AddDownloadTask(a);  // nothing runs: a starts at once
    EXPECT_EQ(journal, std::vector<std::string>{"a delete"}) << "the old file goes before the transfer";
    Queue().AddDownloadTask(b);
    Queue().AddDownloadTask(c);
    Queue().AddDownloadTask(d);
    EXPECT_TRUE(Queue().HasDownloadTask(c));
    EXPECT_EQ(Queue().registeredCount(), 4u);
    // Changed after registration, because the queue asks only when it picks a task. So d fails
    // without a request and without its old file being deleted.
    d->need = false;  // no longer wanted while it waits

    ASSERT_TRUE(FramesUntil([&] { return Queue().registeredCount() == 0; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"a delete", "a ok", "d failed", "c delete", "c ok", "b delete", "b ok"}));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/a", "/c", "/b"}));
    EXPECT_EQ(testkit::ReadFile(dir / "a"), "bytes of a");
    EXPECT_FALSE(fs::exists(dir / "d"));
    EXPECT_FALSE(Queue().downloadingTask());
}

TEST_F(ResDownloaderTest, AFailedTaskIsToldFalseAndTheNextOneStarts) {
    auto a = Task("a"), b = Task("b");
    // Replaces the body that Task has just set up with a 404 answer.
    server.Body("/a", "missing", "text/plain", 404);
    Queue().AddDownloadTask(a);
    Queue().AddDownloadTask(b);
    ASSERT_TRUE(FramesUntil([&] { return Queue().registeredCount() == 0; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"a delete", "a failed", "b delete", "b ok"}));
    EXPECT_TRUE(world.LogContains("ResDownloader: Downloading Error:Not Found," + server.Url("/a")));

    // Removed while waiting: never started, never told.
    journal.clear();
    auto c = Task("c"), e = Task("e");
    // Keeps c in hand while e is added and removed, so e is certainly still waiting when it is
    // taken off.
    server.Delay("/c");
    Queue().AddDownloadTask(c);
    Queue().AddDownloadTask(e);
    EXPECT_TRUE(Queue().RemoveDownloadTask(e));
    EXPECT_FALSE(Queue().HasDownloadTask(e));
    EXPECT_EQ(Queue().waitingCount(), 0u);
    server.ReleaseDelayed();
    // The wait is on the task in hand, as e was unregistered without a result and only c can end.
    ASSERT_TRUE(FramesUntil([&] { return !Queue().downloadingTask(); }));
    EXPECT_EQ(journal, (std::vector<std::string>{"c delete", "c ok"}));
    EXPECT_EQ(server.RequestCount("/e"), 0u);
}

TEST_F(ResDownloaderTest, AFinishForAnotherPathKeepsTheTaskRegistered) {
    auto a = Task("a");
    server.Delay("/a");
    Queue().AddDownloadTask(a);
    ASSERT_EQ(Queue().downloadingTask(), a);
    // Calls the callback directly with a foreign path while the real transfer is still held back
    // by the server.
    Queue().OnDownloadFinish((dir / "other").string(), 1, 1);
    EXPECT_TRUE(world.LogContains("ResDownloader: Error, Not Current Res Begin Download..."));
    EXPECT_FALSE(Queue().downloadingTask());
    EXPECT_TRUE(Queue().HasDownloadTask(a));
    EXPECT_EQ(journal, std::vector<std::string>{"a delete"}) << "no result for the task";

    // The hand is empty by now, so even the right path is only logged and the task stays
    // registered.
    Queue().OnDownloadFinish((dir / "a").string(), 1, 1);
    EXPECT_TRUE(world.LogContains("ResDownloader: Error, Current Res Begin Download Is Null..."));

    // The same path twice is the caller's mistake and adds nothing.
    Queue().AddDownloadTask(Task("a"));
    EXPECT_TRUE(world.LogContains("is registered already"));
    EXPECT_EQ(Queue().waitingCount(), 0u);
    Queue().AddDownloadTask(nullptr);
    EXPECT_EQ(Queue().registeredCount(), 1u);
}

}  // namespace
}  // namespace Norvane
