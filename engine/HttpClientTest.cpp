/*
 * Exercises the HTTP client against a test server owned by the fixture: plain requests, downloads
 * to disk, resumable downloads, cancellation, queueing and tear-down. A test scripts the server's
 * answers and faults, starts requests whose callbacks append to local variables, and then pumps
 * the client with PollUntil, because callbacks run inside Poll. WaitFor takes its place where
 * something must be seen before or without a Poll. Listings of the download folder show whether
 * temporary files came and went. The resumable tests share one sender that records heads, progress
 * and outcome in the order they arrive.
 */
#include "engine/HttpClient.h"

#include "testkit/HttpTestServer.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using testkit::HttpTestServer;

// Runs Poll (as the frame loop would) until the condition holds; bounded so a fault fails the
// test instead of hanging it.
template <class Pred>
bool PollUntil(HttpClient& client, Pred pred, double maxSeconds = 20) {
    // A steady clock keeps the limit independent of changes to the system time, and the double
    // duration allows fractions of a second.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    // The condition is tested before the first Poll and again after each one, so polling stops at
    // the moment it holds. A test that wants to catch a second delivery has to call Poll once more
    // itself.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.Poll();
        // Transfers advance without Poll, so sleeping delays a delivery by about a millisecond but
        // does not hold up the transfer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The same bounded wait without Poll, for conditions brought about off the calling thread, such as
// ReadyCount reaching 1 or a cancelled download's file disappearing. PollUntil would deliver the
// very callbacks that such a test expects not to have run.
template <class Pred>
bool WaitFor(Pred pred, double maxSeconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

using testkit::ReadFile;
using testkit::WriteFile;

// Lists regular files in the whole tree as paths relative to dir. The iteration order is
// unspecified, so the tests compare the result with an empty list or a single name.
std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    // A missing folder counts as an empty one. The iterator would throw on it, and a test may look
    // before the client has created the folder.
    if (!fs::exists(dir)) return names;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) names.push_back(fs::relative(e.path(), dir).string());
    return names;
}

// Repeatable binary data. The i / 251 term keeps the bytes from simply repeating with a period of
// 256: index 0 gives 0, while index 256 gives 1. Data written at a wrong offset therefore shows up
// in a comparison.
std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 251) & 0xff);
    return s;
}

// The world is declared before dir because members are initialised in declaration order and dir's
// initialiser reads the world's path. Googletest builds a new fixture for each test, so routes and
// request logs do not carry over. A client declared in a test body is destroyed before the
// fixture's server.
class HttpClientTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    HttpTestServer server;
    fs::path dir = fs::path(world.persistentPath()) / "downloads";
};

// Unreserved characters pass through, and the others become upper-case hex escapes byte by byte,
// so one three-byte UTF-8 character yields three escapes. The last case gives its length
// explicitly because a plain literal would end at the zero byte.
TEST(HttpClientEncoding, PercentEncodesQueryValues) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b", "a%20b"},
        {"a+b&c=d?e#f/g", "a%2Bb%26c%3Dd%3Fe%23f%2Fg"},
        {"%", "%25"},
        {"\xE6\x81\x8B", "%E6%81%8B"},
        {std::string("\0\n", 2), "%00%0A"},
    };
    for (auto& c : cases) EXPECT_EQ(HttpClient::PercentEncode(c.in), c.out) << c.in;
}

TEST_F(HttpClientTest, GetWithEncodedQueryArrivesAsSent) {
    server.Route("/paycenter/serverlist", [](const HttpTestServer::Request& r) {
        return HttpTestServer::Reply{200, "name=" + r.Param("name"), "text/plain", {}};
    });
    HttpClient client;
    // The value alone is encoded, since the ? and & that divide the query must stay as they are.
    // Without the encoding, the & in the value would start a separate parameter x.
    std::string query = "?game_id=3&name=" + HttpClient::PercentEncode("my phone&x=1");
    std::vector<HttpResponse> got;
    client.Get(server.Url("/paycenter/serverlist" + query), [&](const HttpResponse& r) { got.push_back(r); });
    ASSERT_TRUE(PollUntil(client, [&] { return !got.empty(); }));

    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].ok) << got[0].error;
    EXPECT_EQ(got[0].status, 200);
    EXPECT_EQ(got[0].body, "name=my phone&x=1");
    auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    // Checks the raw target, so a client that escaped the percent signs a second time, turning %20
    // into %2520, would fail here.
    EXPECT_EQ(reqs[0].target, "/paycenter/serverlist?game_id=3&name=my%20phone%26x%3D1");
    EXPECT_EQ(reqs[0].Param("game_id"), "3");
}

TEST_F(HttpClientTest, PostSendsBodyContentTypeAndHeaders) {
    // The route echoes the body, so one request checks the bytes in both directions.
    server.Route("/feedback/topic/new", [](const HttpTestServer::Request& r) {
        return HttpTestServer::Reply{200, r.body, "application/json", {}};
    });
    HttpClient client;
    HttpRequest rq;
    rq.method = "POST";
    rq.url = server.Url("/feedback/topic/new");
    // Line breaks, quotes and non-ASCII bytes show that the body travels unchanged.
    rq.body = "{\n  \"uid\": 7,\n  \"fb_title\": \"\xE6\x81\x8B\"\n}";
    rq.contentType = "application/json";
    rq.headers = {{"X-Trace", "abc"}};
    std::vector<HttpResponse> got;
    client.Send(rq, [&](const HttpResponse& r) { got.push_back(r); });
    ASSERT_TRUE(PollUntil(client, [&] { return !got.empty(); }));

    EXPECT_TRUE(got[0].ok) << got[0].error;
    EXPECT_EQ(got[0].body, rq.body);
    auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].body, rq.body);
    EXPECT_EQ(reqs[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(reqs[0].Header("X-Trace"), "abc");
    // An Expect: 100-continue header would have the client wait for an interim answer before it
    // sends the body, so the request must go out without one.
    EXPECT_EQ(reqs[0].Header("Expect"), "");
}

TEST_F(HttpClientTest, FailuresReachTheCallbackOnceWithAReason) {
    server.Body("/error", "server broke", "text/plain", 500);
    server.Body("/missing", "no", "text/plain", 404);
    int closedPort = 0;
    {
        // Starting and destroying a server yields a port that was free a moment ago, so a
        // connection to it should be refused. The number is copied out because the server is gone
        // after this block.
        HttpTestServer gone;
        closedPort = gone.port();
    }
    // Two kinds of failure are told apart. An answer with an error status sets httpError and keeps
    // its status, while a request that got no answer sets networkError and has status 0. Unusable
    // addresses belong to the second kind and are also reported through the callback.
    struct Case {
        std::string name, url;
        bool http;       // a response with an error status
        long status;
        // Text that the error message must contain, so that a log line shows which request failed.
        std::string reason;
    } cases[] = {
        {"status 500", server.Url("/error"), true, 500, "500"},
        {"status 404", server.Url("/missing"), true, 404, "404"},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/x", false, 0, "127.0.0.1"},
        {"no such host", "http://no-such-host.invalid/x", false, 0, "no-such-host.invalid"},
        {"file address", "file:///etc/hostname", false, 0, "file:///etc/hostname"},
        {"empty address", "", false, 0, "GET"},
    };
    HttpClient client;
    // One list per case, sized before the requests start. The callbacks capture the index by
    // value, because the loop variable has moved on by the time they run.
    std::vector<std::vector<HttpResponse>> got(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        client.Get(cases[i].url, [&got, i](const HttpResponse& r) { got[i].push_back(r); }, 10);
    ASSERT_TRUE(PollUntil(client, [&] { return client.Pending() == 0; }));
    // One more Poll after everything was delivered would expose a second callback for the same
    // request.
    client.Poll();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(got[i].size(), 1u) << c.name;
        const HttpResponse& r = got[i][0];
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.httpError, c.http) << c.name;
        EXPECT_EQ(r.networkError, !c.http) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
    }
    // An error status does not discard the body, so the caller can still read the server's
    // explanation.
    EXPECT_EQ(got[0][0].body, "server broke");
    EXPECT_EQ(server.RequestCount("/error"), 1u);  // no hidden retry
}

TEST_F(HttpClientTest, TimeOutFailsOnceAndKeepsTheQueryOutOfTheMessage) {
    server.Delay("/slow");  // never answers while the test runs
    HttpClient client;
    std::vector<HttpResponse> got;
    // The limit of 0.2 seconds runs out while the server is still holding its reply.
    client.Get(server.Url("/slow?token=s3cr3t"), [&](const HttpResponse& r) { got.push_back(r); }, 0.2);
    ASSERT_TRUE(PollUntil(client, [&] { return !got.empty(); }));
    server.ReleaseDelayed();
    // The released reply must not produce a second outcome.
    bool probed = false;
    // The probe goes through the same client after the release. Waiting for its answer gives the
    // late reply time to arrive and be polled, without a fixed sleep.
    server.Body("/probe", "ok");
    client.Get(server.Url("/probe"), [&](const HttpResponse&) { probed = true; });
    ASSERT_TRUE(PollUntil(client, [&] { return probed; }));

    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].networkError);
    EXPECT_FALSE(got[0].ok);
    EXPECT_NE(got[0].error.find("Timeout"), std::string::npos) << got[0].error;
    EXPECT_NE(got[0].error.find("/slow"), std::string::npos) << got[0].error;
    // The path stays in the message for diagnosis, but a query can carry credentials and must not
    // end up in logs.
    EXPECT_EQ(got[0].error.find("s3cr3t"), std::string::npos) << got[0].error;
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnTheCallingThread) {
    server.Body("/notice/history", R"({"ret":0})", "application/json");
    HttpClient client;
    int calls = 0;
    // A default-constructed id stands for no thread, so the comparison below can hold only if the
    // callback has stored one.
    std::thread::id where;
    client.Get(server.Url("/notice/history"), [&](const HttpResponse& r) {
        ++calls;
        where = std::this_thread::get_id();
        EXPECT_TRUE(r.ok);
    });
    ASSERT_TRUE(WaitFor([&] { return client.ReadyCount() == 1; }));
    EXPECT_EQ(calls, 0);  // finished, but not delivered before Poll
    // A finished request counts as pending until its callback has been delivered. This is why
    // other tests can take Pending() == 0 to mean that everything was delivered.
    EXPECT_EQ(client.Pending(), 1u);
    // Poll returns how many outcomes it delivered: 1 here, and 0 on the next call when nothing is
    // left.
    EXPECT_EQ(client.Poll(), 1u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(client.Poll(), 0u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, DownloadLandsWholeWithProgress) {
    // 307207 bytes, an odd length, so that a last, partly filled chunk that went missing would be
    // noticed.
    const std::string bytes = Pattern(300 * 1024 + 7);
    server.Body("/res/Data/tables.zip", bytes, "application/zip");
    HttpClient client;
    // Nothing in the test creates the Data folder, so the client has to make the missing parent
    // folders.
    fs::path target = dir / "Data" / "tables.zip";
    std::vector<std::pair<std::int64_t, std::int64_t>> steps;
    std::vector<HttpResponse> got;
    client.Download(server.Url("/res/Data/tables.zip"), target.string(),
                    [&](const HttpResponse& r) { got.push_back(r); },
                    [&](std::int64_t done, std::int64_t total) {
                        EXPECT_TRUE(got.empty());  // progress comes before the outcome
                        steps.emplace_back(done, total);
                    });
    ASSERT_TRUE(PollUntil(client, [&] { return !got.empty(); }));

    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].ok) << got[0].error;
    EXPECT_EQ(got[0].filePath, target.string());
    EXPECT_EQ(got[0].bytesReceived, static_cast<std::int64_t>(bytes.size()));
    // A download's bytes go to the file and are not kept in memory as well.
    EXPECT_TRUE(got[0].body.empty());
    EXPECT_EQ(ReadFile(target), bytes);
    // A single entry under the final name shows that no temporary file was left beside it.
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"Data/tables.zip"});
    ASSERT_FALSE(steps.empty());
    // Equal neighbours are allowed because a report may repeat the previous count, but the count
    // must not go back. The total is checked at the last step, where it has to match the file
    // size.
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].first, steps[i - 1].first);
    EXPECT_EQ(steps.back().first, static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(steps.back().second, static_cast<std::int64_t>(bytes.size()));
}

TEST_F(HttpClientTest, FailedDownloadLeavesNoPartialFileUnderTheFinalName) {
    const std::string bytes = Pattern(200 * 1024);
    server.Body("/cut", bytes);
    // The server states 200 KiB but closes the connection after 64 KiB, so the client must notice
    // the short body instead of accepting it as complete.
    server.CloseAfter("/cut", 64 * 1024);
    server.Body("/error", "oops", "text/plain", 500);
    server.Delay("/slow");
    struct Case {
        std::string name, path;
        double timeout;
    } cases[] = {{"connection cut mid-body", "/cut", 0}, {"status 500", "/error", 0}, {"time-out", "/slow", 0.3}};

    HttpClient client;
    for (auto& c : cases) {
        fs::path target = dir / "a.bin";
        // Each case starts with an older file in place. A failure must leave that file untouched,
        // which means new bytes cannot be written straight to the target.
        WriteFile(target, "old copy");
        std::vector<HttpResponse> got;
        std::vector<std::int64_t> progress;
        client.Download(server.Url(c.path), target.string(), [&](const HttpResponse& r) { got.push_back(r); },
                        [&](std::int64_t done, std::int64_t) { progress.push_back(done); }, c.timeout);
        ASSERT_TRUE(PollUntil(client, [&] { return !got.empty(); })) << c.name;
        client.Poll();
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_FALSE(got[0].ok) << c.name;
        EXPECT_TRUE(got[0].filePath.empty()) << c.name;
        EXPECT_EQ(ReadFile(target), "old copy") << c.name;
        EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"a.bin"}) << c.name;
        // Progress may be reported before a failure, but it must not reach the full 204800 bytes,
        // since that would look like a finished file.
        for (auto done : progress) EXPECT_LT(done, static_cast<std::int64_t>(bytes.size())) << c.name;
    }
}

TEST_F(HttpClientTest, CancelDropsTheCallbackAndTheTemporaryFile) {
    server.Delay("/slow");
    server.Body("/slow", Pattern(1000));
    server.Body("/quick", "q");
    HttpClient::Options options;
    // With a single slot the first download occupies the client and the second is certain to be
    // waiting in the queue when it is cancelled.
    options.maxInFlight = 1;
    HttpClient client(options);
    int cancelledCalls = 0;
    auto running = client.Download(server.Url("/slow"), (dir / "running.bin").string(),
                                   [&](const HttpResponse&) { ++cancelledCalls; });
    auto queued = client.Download(server.Url("/quick"), (dir / "queued.bin").string(),
                                  [&](const HttpResponse&) { ++cancelledCalls; });
    // Once the server has seen the request, the first download is truly in flight, and Cancel is
    // tested on a running transfer rather than a waiting one.
    ASSERT_TRUE(server.WaitForRequests("/slow", 1));
    EXPECT_FALSE(FilesIn(dir).empty());  // the temporary file of the running download

    // The queued one first: once the running one is cancelled its slot is free, and a queued
    // request still waiting may start at once.
    EXPECT_TRUE(client.Cancel(queued));
    EXPECT_TRUE(client.Cancel(running));
    // Cancel returns true once per request. A repeated id and an id that belongs to no request
    // both give false.
    EXPECT_FALSE(client.Cancel(queued));
    EXPECT_FALSE(client.Cancel(12345));
    // The running download's file may be removed a little after Cancel returns, hence the wait. No
    // Poll is needed for the clean-up.
    EXPECT_TRUE(WaitFor([&] { return FilesIn(dir).empty(); }));
    server.ReleaseDelayed();

    bool after = false;
    // This request uses the same path as the cancelled queued download, so a count of 1 below
    // accounts for this one alone. Its success also shows that cancelling freed the only slot.
    client.Get(server.Url("/quick"), [&](const HttpResponse& r) { after = r.ok; });
    ASSERT_TRUE(PollUntil(client, [&] { return after; }));
    client.Poll();
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(client.Pending(), 0u);
    EXPECT_TRUE(FilesIn(dir).empty());
    EXPECT_EQ(server.RequestCount("/quick"), 1u);  // the queued download never went out
}

TEST_F(HttpClientTest, InFlightCapQueuesTheRest) {
    server.Body("/file", "data");
    server.Delay("/file");
    HttpClient::Options options;
    options.maxInFlight = 2;
    HttpClient client(options);
    int ok = 0;
    for (int i = 0; i < 6; ++i) client.Get(server.Url("/file"), [&](const HttpResponse& r) { ok += r.ok; });
    ASSERT_TRUE(server.WaitForRequests("/file", 2));
    // Both requests in flight are held by the server and the other four are queued, so nothing can
    // have finished yet.
    EXPECT_EQ(client.ReadyCount(), 0u);
    server.ReleaseDelayed();
    ASSERT_TRUE(PollUntil(client, [&] { return client.Pending() == 0; }));
    EXPECT_EQ(ok, 6);
    // The cap is checked from the server's side. Together with the six requests counted below, it
    // shows that the queue drained without exceeding two at a time.
    EXPECT_LE(server.MaxConcurrent("/file"), 2u);
    EXPECT_EQ(server.RequestCount("/file"), 6u);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsTransfersWithoutCallbacks) {
    server.Delay("/slow");
    server.Body("/slow", Pattern(5000));
    // Declared outside the block so that the counter outlives the client whose callbacks refer to
    // it.
    int calls = 0;
    {
        HttpClient client;
        client.Download(server.Url("/slow"), (dir / "x.bin").string(), [&](const HttpResponse&) { ++calls; });
        client.Get(server.Url("/slow"), [&](const HttpResponse&) { ++calls; });
        // Both transfers must have reached the server before the block ends, otherwise the
        // destructor would have nothing running to abort.
        ASSERT_TRUE(server.WaitForRequests("/slow", 2));
    }
    EXPECT_EQ(calls, 0);
    // Checked without waiting, so the destructor must have removed the temporary file by the time
    // it returns.
    EXPECT_TRUE(FilesIn(dir).empty());
}

TEST_F(HttpClientTest, ACallbackMaySendAndAThrowingOneIsContained) {
    server.Body("/a", "A");
    server.Body("/b", "B");
    HttpClient client;
    std::string order;
    client.Get(server.Url("/a"), [&](const HttpResponse& r) {
        order += r.body;
        // Sending from inside a callback changes the client's request list while Poll is
        // delivering. The exception follows this call, so /b must still be sent and delivered
        // although its sender failed.
        client.Get(server.Url("/b"), [&](const HttpResponse& r2) { order += r2.body; });
        throw std::runtime_error("caller bug");
    });
    ASSERT_TRUE(PollUntil(client, [&] { return order == "AB"; }));
    // The exception does not leave Poll; its text goes to the log instead.
    EXPECT_TRUE(world.LogContains("caller bug"));
}

// ---- resumable downloads ----

struct Resumed {
    std::vector<Engine::HttpHead> heads;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    std::vector<HttpResponse> done;
    std::string order;  // 'h' head, 'p' progress, 'd' outcome
};

// Sends a download with a partial file named after the target plus ".temp", which is kept when the
// transfer fails. The callbacks hold a reference to out, so it must live until the outcome is
// delivered or the request is cancelled. A maxTotal of 0 sets no limit.
HttpClient::RequestId SendResumable(HttpClient& client, const std::string& url, const fs::path& target,
                                    std::int64_t offset, Resumed& out, std::int64_t maxTotal = 0,
                                    double silence = 0) {
    HttpRequest rq;
    rq.url = url;
    rq.downloadPath = target.string();
    rq.partialPath = target.string() + ".temp";
    rq.startOffset = offset;
    rq.maxTotalBytes = maxTotal;
    rq.silenceTimeoutSeconds = silence;
    return client.Send(
        rq,
        [&out](const HttpResponse& r) {
            out.done.push_back(r);
            out.order += 'd';
        },
        [&out](std::int64_t done, std::int64_t total) {
            out.progress.emplace_back(done, total);
            // Consecutive progress reports fold into one letter, so the order reads the same
            // however many chunks the body arrives in.
            if (out.order.empty() || out.order.back() != 'p') out.order += 'p';
        },
        [&out](const Engine::HttpHead& h) {
            out.heads.push_back(h);
            out.order += 'h';
        });
}

TEST_F(HttpClientTest, ResumableDownloadAsksForTheRestAndWritesItAtTheOffset) {
    const std::string file = Pattern(150 * 1024);
    server.Body("/ranged", file, "application/octet-stream");
    server.Body("/whole", file, "application/octet-stream");
    server.IgnoreRange("/whole");
    // The stored bytes differ from the served pattern, which makes their origin visible in the
    // result. There are 100 of them while the cases resume at 99 or 0, so the client has to cut
    // the partial file to the offset before it writes.
    const std::string stored(100, 'x');  // the bytes an earlier run kept
    // With the range honoured, the result is 99 stored bytes followed by the file from byte 99. A
    // server that ignores the range sends the file from byte 0, so the client must start again at
    // 0 instead of appending. Offset 0 sends no Range header and discards the stored bytes.
    struct Case {
        const char* name;
        const char* path;
        std::int64_t offset;
        std::string range;         // the header the server must see
        std::string expected;      // the finished file
        std::int64_t startOffset;  // where the server's body went
    } cases[] = {
        {"range honoured", "/ranged", 99, "bytes=99-", stored.substr(0, 99) + file.substr(99), 99},
        {"range ignored: the file starts again", "/whole", 99, "bytes=99-", file, 0},
        {"nothing kept: no range", "/ranged", 0, "", file, 0},
    };
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one server, so its log is cleared to let the check for a single request
        // hold per case.
        server.ClearRequests();
        const fs::path target = dir / "res" / "file.bin";
        WriteFile(target, "old copy");
        WriteFile(target.string() + ".temp", stored);
        Resumed out;
        SendResumable(client, server.Url(c.path), target, c.offset, out);
        ASSERT_TRUE(PollUntil(client, [&] { return !out.done.empty(); }));
        ASSERT_EQ(out.done.size(), 1u);
        ASSERT_TRUE(out.done[0].ok) << out.done[0].error;
        EXPECT_EQ(out.done[0].filePath, target.string());
        EXPECT_EQ(out.done[0].startOffset, c.startOffset);
        // Compared inside EXPECT_TRUE so that a mismatch reports a size instead of printing 150
        // KiB of binary data.
        EXPECT_TRUE(ReadFile(target) == c.expected) << "a file of " << ReadFile(target).size() << " bytes";
        EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"res/file.bin"}) << "the partial file became the target";
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].Header("Range"), c.range);
        ASSERT_EQ(out.heads.size(), 1u);
        EXPECT_EQ(out.heads[0].startOffset, c.startOffset);
        // The content length covers this answer's body, not the whole file: resuming at 99 gives
        // 153600 - 99 = 153501.
        EXPECT_EQ(out.heads[0].contentLength, static_cast<std::int64_t>(file.size()) - c.startOffset);
        EXPECT_EQ(out.order.front(), 'h') << out.order;
        EXPECT_EQ(out.order.back(), 'd') << out.order;
    }
}

TEST_F(HttpClientTest, ResumableDownloadKeepsWhatArrivedWhenItFails) {
    const std::string file = Pattern(200 * 1024);
    server.Body("/cut", file);
    server.CloseAfter("/cut", 64 * 1024);
    server.Body("/missing", "no such file", "text/plain", 404);
    const fs::path target = dir / "file.bin";
    const std::string partial = target.string() + ".temp";
    HttpClient client;

    // A body that ends short of its stated length fails and keeps its bytes; the target stays.
    WriteFile(target, "old copy");
    Resumed cut;
    SendResumable(client, server.Url("/cut"), target, 0, cut);
    ASSERT_TRUE(PollUntil(client, [&] { return !cut.done.empty(); }));
    EXPECT_FALSE(cut.done[0].ok);
    EXPECT_TRUE(cut.done[0].networkError);
    EXPECT_EQ(ReadFile(target), "old copy");
    const std::string kept = ReadFile(partial);
    EXPECT_EQ(kept, file.substr(0, 64 * 1024));

    // An error answer writes nothing into the partial file and carries its reason.
    Resumed missing;
    // The offset is one less than the 65536 bytes kept. A cut made for this request therefore
    // stays visible even though the answer is an error.
    SendResumable(client, server.Url("/missing"), target, static_cast<std::int64_t>(kept.size()) - 1, missing);
    ASSERT_TRUE(PollUntil(client, [&] { return !missing.done.empty(); }));
    EXPECT_FALSE(missing.done[0].ok);
    EXPECT_TRUE(missing.done[0].httpError);
    EXPECT_EQ(missing.done[0].status, 404);
    EXPECT_EQ(missing.done[0].reason, "Not Found");
    // The head is reported for an error answer too, with the status phrase in its reason.
    ASSERT_EQ(missing.heads.size(), 1u);
    EXPECT_EQ(missing.heads[0].reason, "Not Found");
    EXPECT_EQ(ReadFile(partial), kept.substr(0, kept.size() - 1)) << "cut to the offset, nothing added";

    // A part of the file answered as the whole (200 with a Content-Range) is refused.
    server.Route("/posing", [&](const HttpTestServer::Request&) {
        return HttpTestServer::Reply{200, file.substr(100), "application/octet-stream",
                                     {{"Content-Range", "bytes 100-" + std::to_string(file.size() - 1) + "/" +
                                                            std::to_string(file.size())}}};
    });
    // Keeps the server from applying the requested range itself, so the client receives the
    // contradictory answer exactly as the route builds it.
    server.IgnoreRange("/posing");
    Resumed posing;
    SendResumable(client, server.Url("/posing"), target, 100, posing);
    ASSERT_TRUE(PollUntil(client, [&] { return !posing.done.empty(); }));
    EXPECT_FALSE(posing.done[0].ok);
    EXPECT_NE(posing.done[0].error.find("another part"), std::string::npos) << posing.done[0].error;
    // The file was cut to the requested offset of 100, and nothing from the refused body was
    // added.
    EXPECT_EQ(ReadFile(partial), kept.substr(0, 100));
    EXPECT_EQ(ReadFile(target), "old copy");
    // The refused request shortened the partial file to 100 bytes, so the 65535 bytes from the
    // step before are put back for the resume below.
    WriteFile(partial, kept.substr(0, kept.size() - 1));

    // The next try picks up from the kept bytes and completes the file.
    server.ClearFaults("/cut");
    server.ClearRequests();
    Resumed resumed;
    // 65534, again one less than what the partial file holds, so this resume also has to cut
    // before it appends.
    const auto offset = static_cast<std::int64_t>(kept.size()) - 2;
    SendResumable(client, server.Url("/cut"), target, offset, resumed);
    ASSERT_TRUE(PollUntil(client, [&] { return !resumed.done.empty(); }));
    ASSERT_TRUE(resumed.done[0].ok) << resumed.done[0].error;
    EXPECT_TRUE(ReadFile(target) == file);
    EXPECT_EQ(server.Requests().at(0).Header("Range"), "bytes=" + std::to_string(offset) + "-");
    // Counts the bytes of this transfer alone: 204800 - 65534 = 139266.
    EXPECT_EQ(resumed.done[0].bytesReceived, static_cast<std::int64_t>(file.size()) - offset);
    EXPECT_FALSE(fs::exists(partial));
}

TEST_F(HttpClientTest, ResumableDownloadStopsAtTheHeadWhenTheFileIsTooLarge) {
    const std::string file = Pattern(4096);
    server.Body("/big", file);
    HttpClient client;
    const fs::path target = dir / "big.bin";
    Resumed out;
    // The limit is one byte below the file's 4096, which tests the exact boundary together with
    // the second request below.
    SendResumable(client, server.Url("/big"), target, 0, out, 4095);
    ASSERT_TRUE(PollUntil(client, [&] { return !out.done.empty(); }));
    EXPECT_FALSE(out.done[0].ok);
    EXPECT_TRUE(out.done[0].tooLarge);
    EXPECT_FALSE(out.done[0].networkError);
    ASSERT_EQ(out.heads.size(), 1u);
    EXPECT_EQ(out.heads[0].contentLength, 4096);
    // Head, then outcome, with no progress between them: the stated length was enough to stop
    // before any of the body was taken.
    EXPECT_EQ(out.order, "hd");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(ReadFile(target.string() + ".temp"), "") << "no byte of the body is written";

    // A limit the file meets is no limit.
    Resumed fits;
    SendResumable(client, server.Url("/big"), target, 0, fits, 4096);
    ASSERT_TRUE(PollUntil(client, [&] { return !fits.done.empty(); }));
    EXPECT_TRUE(fits.done[0].ok) << fits.done[0].error;
    EXPECT_TRUE(ReadFile(target) == file);
}

TEST_F(HttpClientTest, ResumableDownloadCancelledOrSilentKeepsThePartialBytes) {
    const std::string file = Pattern(50 * 1024);
    server.Body("/held", file);
    server.HoldAfter("/held", 1000);
    HttpClient client;
    const fs::path target = dir / "held.bin";
    const std::string partial = target.string() + ".temp";

    // Cancelled half-way: no callback, the bytes that arrived stay.
    Resumed cancelled;
    auto id = SendResumable(client, server.Url("/held"), target, 0, cancelled);
    // Waiting for exactly 1000 bytes, the point where the server stalls, makes the content of the
    // partial file known before the cancel.
    ASSERT_TRUE(PollUntil(client, [&] { return !cancelled.progress.empty() && cancelled.progress.back().first == 1000; }));
    EXPECT_TRUE(client.Cancel(id));
    EXPECT_TRUE(WaitFor([&] { return server.MaxConcurrent("/held") >= 1; }));
    client.Poll();
    EXPECT_TRUE(cancelled.done.empty());
    EXPECT_EQ(ReadFile(partial), file.substr(0, 1000));
    EXPECT_FALSE(fs::exists(target));

    // Silence on the wire: the transfer gives up with a time-out and keeps the bytes as well.
    Resumed silent;
    // Resumes at 999 with a silence limit of one second. The server sends another 1000 bytes and
    // stalls, so the partial file ends with the first 1999 bytes of the file.
    SendResumable(client, server.Url("/held"), target, 999, silent, 0, 1);
    ASSERT_TRUE(PollUntil(client, [&] { return !silent.done.empty(); }));
    EXPECT_FALSE(silent.done[0].ok);
    EXPECT_TRUE(silent.done[0].timedOut) << silent.done[0].error;
    EXPECT_EQ(ReadFile(partial), file.substr(0, 999) + file.substr(999, 1000));
    EXPECT_FALSE(fs::exists(target));

    // An unusable request fails through its callback.
    HttpRequest bad;
    bad.url = server.Url("/held");
    bad.downloadPath = target.string();
    // An offset makes sense only with a partial file to continue. Send reports the mistake through
    // the callback like other failures, and the message names what is absent.
    bad.startOffset = 5;  // without a partial file
    std::vector<HttpResponse> got;
    client.Send(bad, [&](const HttpResponse& r) { got.push_back(r); });
    ASSERT_TRUE(PollUntil(client, [&] { return !got.empty(); }));
    EXPECT_FALSE(got[0].ok);
    EXPECT_NE(got[0].error.find("partial"), std::string::npos) << got[0].error;
}

}  // namespace
