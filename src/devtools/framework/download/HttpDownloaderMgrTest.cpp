/*
 * Drives the downloader against a test HTTP server, stepping frames by hand, and checks what its
 * callbacks report and what it leaves on disk. The fixture's Add wires the callbacks into a
 * journal that records each call with its frame number. A test sets up the server's answer, adds a
 * task, steps frames until the journal holds an ending, then compares journal, target file and
 * partial file. The transfer runs on real threads while the engine clock moves only when a test
 * sets it, so waits are bounded by real time and timeouts are tested by setting the clock.
 */
#include "devtools/framework/download/HttpDownloaderMgr.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Time.h"
#include "testkit/HttpTestServer.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Norvane {
namespace {

namespace fs = std::filesystem;
using testkit::ReadFile;
using testkit::WriteFile;

// Builds n repeatable bytes in which a misplaced block shows up. Multiplying by 131 alone would
// repeat after 256 bytes; the i / 251 term breaks that: byte 0 is 0, but byte 256 is 1. A body
// resumed at the wrong offset therefore fails the comparison.
std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 251) & 0xff);
    return s;
}

// An unknown length is written as "?", so a journal line tells it apart from a stated length of 0.
std::string Total(std::optional<std::int64_t> total) { return total ? std::to_string(*total) : "?"; }

// What the callbacks heard, one line each, with the frame it came in.
struct Journal {
    std::vector<std::string> lines;
    std::vector<std::int64_t> frames;
    void Add(std::string line) {
        lines.push_back(std::move(line));
        frames.push_back(Engine::Time::frameCount());
    }
    // True when a line starts with the prefix; rfind with position 0 can match only at the start.
    // Callers end a number with its delimiter, since "progress 5120" would also match "progress
    // 51200/".
    bool Has(const std::string& prefix) const {
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Either outcome counts as an ending, so a test that waits for this still has to check which
    // one came.
    bool Ended() const { return Has("error ") || Has("finish "); }
};

class HttpDownloaderMgrTest : public testkit::WorldTest {
protected:
    testkit::HttpTestServer server;
    // The next three members are built from one another in declaration order: dir needs the base
    // class's world, target needs dir, and partial needs target. Reordering them would read a
    // member before it is initialised.
    fs::path dir = fs::path(world.persistentPath()) / "dl";
    std::string target = (dir / "file.bin").string();
    std::string partial = target + ".temp";
    Journal journal;

    HttpDownloaderMgr* Downloader() { return HttpDownloaderMgr::Instance(); }

    // Returns the downloader's own answer, so a refused task gives false and leaves nothing in the
    // journal to wait for.
    bool Add(const std::string& path, const std::string& to) {
        return Downloader()->AddDownloadTask(
            server.Url(path), to,
            [this](std::int64_t done, std::optional<std::int64_t> total) {
                journal.Add("progress " + std::to_string(done) + "/" + Total(total));
            },
            [this](const std::string& error) { journal.Add("error " + error); },
            [this](const std::string& file, std::int64_t done, std::int64_t total) {
                journal.Add("finish " + file + " " + std::to_string(done) + "/" + std::to_string(total));
            },
            [this](std::optional<std::int64_t> total) { journal.Add("begin " + Total(total)); });
    }
    bool Add(const std::string& path) { return Add(path, target); }

    // Runs frames without moving the clock until the condition holds (the transfer runs on
    // real threads); false after a bounded real time.
    template <class Pred>
    bool FramesUntil(Pred pred) {
        // The limit is measured on the steady clock because the engine clock stands still here; a
        // limit on engine time would never run out.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before a frame is run, so one that already holds costs no frame.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.StepFrames(1, 0);
            std::this_thread::yield();
        }
        return true;
    }
    bool RunToEnd() { return FramesUntil([&] { return journal.Ended(); }); }
};

TEST_F(HttpDownloaderMgrTest, ResumesFromThePartialFileWithARangeRequest) {
    const std::string body = Pattern(300 * 1024);
    server.Body("/ranged", body);
    server.Body("/whole", body);
    server.IgnoreRange("/whole");
    // The kept bytes are deliberately unlike the body. If they survive in the finished file, the
    // downloader really resumed; if the body replaces them, it started over.
    const std::string kept(100, 'x');
    struct Case {
        const char* name;
        const char* path;
        std::optional<std::string> partial;  // what an earlier try left
        std::string range;                   // the header the server must see
        std::int64_t startPosition;
        std::string expected;
    } cases[] = {
        {"100 kept bytes: the rest from byte 99", "/ranged", kept, "bytes=99-", 99, kept.substr(0, 99) + body.substr(99)},
        {"an empty partial file: from the start", "/ranged", std::string(), "", 0, body},
        {"no partial file", "/ranged", std::nullopt, "", 0, body},
        {"a server that ignores the range: the whole body", "/whole", kept, "bytes=99-", 99, body},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // RunToEnd looks through the whole journal, so a finish left from the previous case would
        // end the wait before this transfer has run.
        journal = {};
        server.ClearRequests();
        // An older copy is already in place, so a finish also has to replace an existing target.
        WriteFile(target, "old copy");
        std::error_code ec;
        fs::remove(partial, ec);
        if (c.partial) WriteFile(partial, *c.partial);

        ASSERT_TRUE(Add(c.path));
        ASSERT_TRUE(RunToEnd());
        const std::string size = std::to_string(body.size());
        EXPECT_EQ(journal.lines.back(), "finish " + target + " " + size + "/" + size);
        EXPECT_FALSE(journal.Has("error"));
        EXPECT_EQ(Downloader()->startPosition(), c.startPosition);
        EXPECT_TRUE(ReadFile(target) == c.expected) << "a file of " << ReadFile(target).size() << " bytes";
        EXPECT_FALSE(fs::exists(partial));
        // This must stop the test on a mismatch, because the lines below index the first request.
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].Header("Range"), c.range);
        EXPECT_EQ(server.Requests()[0].Header("Connection"), "close");
        EXPECT_FALSE(Downloader()->isDownloading());
    }
}

TEST_F(HttpDownloaderMgrTest, ReportsOnePerFrameAndAFastDownloadOnlyFinishes) {
    const std::string body = Pattern(200 * 1024);
    server.Body("/held", body);
    // 50 * 1024 is 51200, the exact count awaited below; the server sends that much and then
    // stalls until released.
    server.HoldAfter("/held", 50 * 1024);

    // Held half-way: the begin and a progress report come first, each in a frame of its own.
    ASSERT_TRUE(Add("/held"));
    ASSERT_TRUE(FramesUntil([&] { return journal.Has("progress 51200/"); }));
    EXPECT_EQ(journal.lines.front(), "begin " + std::to_string(body.size()));
    EXPECT_TRUE(Downloader()->isDownloading());
    server.ReleaseDelayed();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(journal.lines.back(), "finish " + target + " 204800/204800");
    // Strictly rising frame numbers prove that no two callbacks ran in the same frame.
    for (std::size_t i = 1; i < journal.frames.size(); ++i)
        EXPECT_LT(journal.frames[i - 1], journal.frames[i]) << journal.lines[i - 1] << " / " << journal.lines[i];
    EXPECT_TRUE(ReadFile(target) == body);

    // Done before the next frame: the waiting begin and progress reports give way to the finish.
    journal = {};
    server.Body("/quick", "small file");
    ASSERT_TRUE(Add("/quick"));
    world.StepFrames(1, 0);  // starts the transfer
    ASSERT_TRUE(Downloader()->isDownloading());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Waits without stepping a frame, so the reply completes between two updates and the
    // downloader has had no chance to report the begin or any progress.
    while (Engine::HttpClient::Instance().ReadyCount() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    world.StepFrames(1, 0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"finish " + target + " 10/10"}));
    // A few more frames show that the superseded reports are dropped and not merely postponed.
    world.StepFrames(3, 0);
    EXPECT_EQ(journal.lines.size(), 1u);
}

TEST_F(HttpDownloaderMgrTest, FailuresReachTheErrorCallbackWithTheAddress) {
    const std::string body = Pattern(200 * 1024);
    server.Body("/cut", body);
    server.CloseAfter("/cut", 64 * 1024);

    // Missing: the status text, the target and the partial file untouched.
    WriteFile(target, "old copy");
    // Four kept bytes resume at byte 3, so the file is cut to "kep" before the request goes out.
    // The 404 page must not be appended to it.
    WriteFile(partial, "kept");
    ASSERT_TRUE(Add("/missing"));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"error Not Found," + server.Url("/missing")}));
    EXPECT_TRUE(world.LogContains("StatusCode=404, desc=Not Found"));
    EXPECT_EQ(ReadFile(target), "old copy");
    EXPECT_EQ(ReadFile(partial), "kep") << "cut back to the byte that is fetched again, nothing added";
    EXPECT_FALSE(Downloader()->isDownloading());

    // A body cut short of its stated length is an error; the target stays, the bytes are kept.
    fs::remove(partial);
    journal = {};
    ASSERT_TRUE(Add("/cut"));
    ASSERT_TRUE(RunToEnd());
    ASSERT_TRUE(journal.Has("error "));
    EXPECT_FALSE(journal.Has("finish"));
    EXPECT_NE(journal.lines.back().find("," + server.Url("/cut")), std::string::npos) << journal.lines.back();
    EXPECT_EQ(ReadFile(target), "old copy");
    EXPECT_TRUE(ReadFile(partial) == body.substr(0, 64 * 1024));

    // The next try of the same file resumes from the kept bytes and completes it.
    server.ClearFaults("/cut");
    // Clears the earlier requests so that at(0) below is the resumed one. With 65536 bytes kept,
    // it must ask for "bytes=65535-".
    server.ClearRequests();
    journal = {};
    ASSERT_TRUE(Add("/cut"));
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(journal.Has("finish "));
    EXPECT_EQ(server.Requests().at(0).Header("Range"), "bytes=" + std::to_string(64 * 1024 - 1) + "-");
    EXPECT_TRUE(ReadFile(target) == body);

    // A partial file that cannot be used.
    journal = {};
    // A directory stands where the partial file belongs, so it cannot be opened as a file and the
    // task ends with an error.
    fs::create_directories(fs::path(world.persistentPath()) / "blocked.bin.temp");
    ASSERT_TRUE(Add("/cut", (fs::path(world.persistentPath()) / "blocked.bin").string()));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"error CheckLocalFile fail," + server.Url("/cut")}));
}

TEST_F(HttpDownloaderMgrTest, ElevenWholeSecondsOfSilenceTimeOutTenDoNot) {
    server.Body("/silent", "never sent");
    server.Delay("/silent");
    // Only whole seconds of silence count. From 100.0 to 110.999 is 10.999 seconds, counted as 10,
    // and the task lives on; at 111.0 it is 11 and the task times out. The frames are stepped with
    // a zero time step so that the clock stays on these exact values.
    world.clock().SetNow(100.0);
    ASSERT_TRUE(Add("/silent"));
    world.StepFrames(1, 0);  // starts: the last sign of life is second 100
    // Makes sure the request has reached the server, so the silence that follows is the server's
    // and not a connection still being made.
    ASSERT_TRUE(server.WaitForRequests("/silent", 1));
    world.clock().SetNow(110.999);  // ten whole seconds later
    world.StepFrames(3, 0);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(Downloader()->isDownloading());
    world.clock().SetNow(111.0);  // eleven
    world.StepFrames(2, 0);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"error Time-Out," + server.Url("/silent")}));
    EXPECT_FALSE(Downloader()->isDownloading());
    EXPECT_FALSE(fs::exists(target));
    server.ReleaseDelayed();
    world.StepFrames(3, 0);
    EXPECT_EQ(journal.lines.size(), 1u) << "the released reply changes nothing";
}

TEST_F(HttpDownloaderMgrTest, TasksAreRefusedWithNothingChanged) {
    server.Body("/a", "A");
    auto noProgress = HttpDownloaderMgr::OnDownloadProgress{};
    auto error = [](const std::string&) {};
    auto finish = [](const std::string&, std::int64_t, std::int64_t) {};
    // Each row spoils one argument and leaves the others valid, so the logged message can come
    // only from the check for that argument.
    struct Case {
        const char* name;
        std::string uri, path;
        bool withError, withFinish;
        const char* log;
    } cases[] = {
        {"no address", "", target, true, true, "uri is empty"},
        {"no path", server.Url("/a"), "", true, true, "LocalPath is empty"},
        {"no error callback", server.Url("/a"), target, false, true, "onError & onFinshed should not be null!"},
        {"no finish callback", server.Url("/a"), target, true, false, "onError & onFinshed should not be null!"},
    };
    for (const auto& c : cases) {
        world.ClearLogs();
        EXPECT_FALSE(Downloader()->AddDownloadTask(c.uri, c.path, noProgress,
                                                   c.withError ? HttpDownloaderMgr::OnDownloadError(error) : nullptr,
                                                   c.withFinish ? HttpDownloaderMgr::OnDownloadFinished(finish) : nullptr))
            << c.name;
        EXPECT_TRUE(world.LogContains(c.log)) << c.name;
        // A refused task must not be queued, or it would make the following valid task look like a
        // second one.
        EXPECT_EQ(Downloader()->taskCount(), 0) << c.name;
    }

    // Busy while a task waits to start and while it runs: the running task stays as it was.
    server.Body("/slow", "slow file");
    server.Delay("/slow");
    // The delayed reply keeps this task unfinished through both refusals: first before any frame
    // has started it, then while its transfer is running.
    ASSERT_TRUE(Add("/slow"));
    EXPECT_FALSE(Add("/a", target + "2"));
    world.StepFrames(1, 0);
    ASSERT_TRUE(Downloader()->isDownloading());
    world.ClearLogs();
    EXPECT_FALSE(Add("/a", target + "2"));
    EXPECT_TRUE(world.LogContains("HttpDownloaderMgr is busy!"));
    // Zero here means that the running task has left the queue and that the refused one never
    // entered it.
    EXPECT_EQ(Downloader()->taskCount(), 0);
    server.ReleaseDelayed();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(journal.lines.back(), "finish " + target + " 9/9");
    EXPECT_EQ(ReadFile(target), "slow file");
    EXPECT_FALSE(fs::exists(target + "2"));
}

TEST_F(HttpDownloaderMgrTest, OnACarrierNetworkAFileOverOneMebibyteWaits) {
    Engine::Application::Settings().internetReachability = Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    // The limit is inclusive: 1024 * 1024 = 1048576 bytes download straight away, while a single
    // byte more stops and waits.
    server.Body("/over", Pattern(1048577));
    server.Body("/limit", Pattern(1048576));

    ASSERT_TRUE(Add("/over"));
    ASSERT_TRUE(FramesUntil([&] { return Downloader()->isWaitDownloadOrExit(); }));
    world.StepFrames(3, 0);
    // The stated length is already known, so the begin is reported, but no progress, finish or
    // error follows while the downloader waits.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"begin 1048577"}));
    EXPECT_FALSE(Downloader()->isDownloading());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(ReadFile(partial), "") << "no byte of the file is fetched";
    // The call takes the waiting flag down, and the next task is then accepted.
    Downloader()->ShowDownloadOrExitPanel();
    EXPECT_FALSE(Downloader()->isWaitDownloadOrExit());

    journal = {};
    ASSERT_TRUE(Add("/limit"));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(journal.lines.back(), "finish " + target + " 1048576/1048576");
    EXPECT_FALSE(Downloader()->isWaitDownloadOrExit());
}

TEST_F(HttpDownloaderMgrTest, AnUnstatedLengthIsUnknownUntilTheFinish) {
    // The body is 40960 bytes. The server states no length, so that figure can appear as a total
    // only in the finish, once everything has arrived.
    const std::string body = Pattern(40 * 1024);
    server.Body("/chunked", body);
    server.Chunked("/chunked");
    server.IgnoreRange("/chunked");
    WriteFile(partial, std::string(100, 'x'));  // resumes at 99; the answer is the whole file
    ASSERT_TRUE(Add("/chunked"));
    ASSERT_TRUE(RunToEnd());
    ASSERT_FALSE(journal.lines.empty());
    // A transfer that ends within one frame reports its finish alone; otherwise it began unknown.
    if (journal.lines.size() > 1) {
        EXPECT_EQ(journal.lines.front(), "begin ?");
    }
    for (const auto& line : journal.lines)
        if (line.rfind("progress ", 0) == 0) {
            EXPECT_EQ(line.back(), '?') << line;
        }
    const std::string size = std::to_string(body.size());
    EXPECT_EQ(journal.lines.back(), "finish " + target + " " + size + "/" + size);
    EXPECT_TRUE(ReadFile(target) == body);
}

TEST_F(HttpDownloaderMgrTest, DestroyingTheDownloaderStopsTheTransferAndKeepsThePartialBytes) {
    const std::string body = Pattern(100 * 1024);
    server.Body("/held", body);
    server.HoldAfter("/held", 10 * 1024);
    ASSERT_TRUE(Add("/held"));
    // Waits for the report of 10240 bytes, so the destruction is known to hit a transfer that is
    // under way and stalled.
    ASSERT_TRUE(FramesUntil([&] { return journal.Has("progress 10240/"); }));
    Engine::Destroy(Downloader()->gameObject());
    // Gives the destruction frames to take effect, and gives any late callback a chance to show
    // itself in the journal.
    world.StepFrames(3, 0);
    EXPECT_FALSE(journal.Ended());
    EXPECT_EQ(Engine::HttpClient::Instance().Pending(), 0u);
    // The bytes received so far must already be on disk, since a later download of the same target
    // resumes from them.
    EXPECT_TRUE(ReadFile(partial) == body.substr(0, 10 * 1024));
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace Norvane
