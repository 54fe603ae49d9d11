/*
 * Drives the resource update manager through whole start-ups against a local HTTP server and a
 * temporary folder, then checks the files, requests, events and log lines it leaves. Each round
 * runs a coroutine on a separate driver component while Pump steps frames until that coroutine
 * sets its done flag. The manager is reached through Instance and its settings are static, so
 * tests that loop over cases clear events, requests or logs between rounds. What survives a
 * restart is on disk: VersionConfig.bytes as the installed record, unzip.json as the list of
 * archives still to unpack, and the archives themselves.
 */
#include "core/hotupdate/DownloaderManager.h"

#include "core/boot/ManagerRegistry.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/hotupdate/WebRequestAsync.h"
#include "core/util/StringHelper.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "testkit/HttpTestServer.h"
#include "testkit/TempDir.h"
#include "testkit/ZipFixture.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Norvane {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, std::string>>;

using testkit::ReadFile;
using testkit::WriteFile;

// Every regular file below dir, relative, sorted.
std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    // The directory iterator throws on a missing path, so a folder that was never created is
    // reported as having no files.
    if (!fs::exists(dir)) return names;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) names.push_back(fs::relative(e.path(), dir).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// A real zip archive made with libzip; names are stored exactly as given.
std::string ZipBytes(const fs::path& scratch, const Entries& entries) {
    // The counter gives every archive its own file name, so building several in one test never
    // reopens an earlier one. A failed build yields an empty string instead of an error.
    static int counter = 0;
    fs::create_directories(scratch);
    fs::path path = scratch / ("archive" + std::to_string(++counter) + ".zip");
    std::vector<testkit::ZipEntry> list;
    for (const auto& [name, data] : entries) list.push_back({name, data});
    return testkit::MakeZip(path, list) ? ReadFile(path) : std::string();
}

// The name serves as the dictionary key, the File value and the path below /res/; the bytes are
// what the server sends and what the MD5 and size are computed from.
struct File {
    std::string name;
    std::string bytes;
};

// The version record listing the files with their real MD5 and size.
std::string Record(int version, const std::vector<File>& files) {
    // The ordered JSON type keeps the files in the order given. Tests compare this text byte for
    // byte with the installed VersionConfig.bytes, so key order, indentation and the written
    // TotalSize of 0 all matter. Parsing adds the file sizes on top of that 0, so sizes 12, 8 and
    // 11 give a total of 31.
    nlohmann::ordered_json dict = nlohmann::ordered_json::object();
    for (const File& f : files)
        dict[f.name] = {{"File", f.name}, {"MD5", StringHelper::GetMD5(f.bytes)}, {"Size", f.bytes.size()}};
    nlohmann::ordered_json j = {{"Version", version}, {"TotalSize", 0}, {"FileInfoDict", dict}};
    return j.dump(4);
}

testkit::HttpTestServer::Reply Reply(int status, std::string body) {
    testkit::HttpTestServer::Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// Stands in for the login screen: hosts the start-up steps.
class Driver : public Engine::Component {};

class DownloaderManagerTest : public testkit::WorldTest {
public:
    // A destructor body runs before the members are destroyed, so the server member is still alive
    // while the client lets go of its connections.
    ~DownloaderManagerTest() override {
        // Close the client's kept-alive connections before the server stops.
        Engine::HttpClient::Dispose();
    }
    DownloaderManagerTest() {
        root = fs::path(world.persistentPath());
        // The download folder sits two levels below root, so a relative name starting with
        // "../../" resolves into root, where a test can look for it. The scratch folder lies
        // beside it, which keeps the archives built there out of FilesIn(folder).
        folder = root / "norvane" / "Doc";
        scratch = root / "scratch";
        auto& s = DownloaderManager::settings();
        s.downloadPath = folder.string();
        s.remoteUrl = server.Url("/res/");
        // A short pause keeps retries within the frames Pump allows. The attempt limit of 3 is the
        // number of requests the mismatch test expects before a file is given up.
        s.retryPauseSeconds = 0.05;
        s.maxDownloadAttempts = 3;
        // The callbacks append to this fixture's events in posting order, and the tokens are kept
        // as long as the fixture. Only these three keys are recorded, so other events never show
        // up in Keys or Count.
        for (GameSystemEvents key : {GameSystemEvents::OnResLoadingBegin, GameSystemEvents::OnResDownloading,
                                     GameSystemEvents::OnResLoadingError})
            tokens.push_back(QEventSystem::Subscribe(key, [this](int k, const EventArgs& a) { events.emplace_back(k, a); }));
        // The start-up coroutine runs on this component and not on the manager, so it can go on
        // and set its flag after the manager has been disposed.
        driver = Engine::GameObject::Create("Driver")->AddComponent<Driver>();
    }

    // What the resource server offers: the version archive and every file under /res/.
    void Publish(int version, const std::vector<File>& files) {
        // Sets the server's content only; nothing is written to the device. A test that wants the
        // server to send something other than the listed bytes must replace the file's body after
        // this call.
        server.Body("/res/Version.zip", ZipBytes(scratch, {{"Version.bytes", Record(version, files)}}));
        for (const File& f : files) server.Body("/res/" + f.name, f.bytes);
    }
    void InstallRecord(int version, const std::vector<File>& files) {
        WriteFile(folder / "VersionConfig.bytes", Record(version, files));
    }

    // Pumps frames (the manual clock steps 1/60 s each) until the condition holds; bounded.
    bool Pump(const std::function<bool()>& until, int maxFrames = 20000) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // default bound of 20000 frames is about 333 s on the manual clock and at least 10 s of
        // real sleeping; a false result means the condition never came true.
        for (int i = 0; i < maxFrames; ++i) {
            if (until()) return true;
            world.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));  // lets the HTTP threads run
        }
        return until();
    }

    // A fresh manager as a new start-up would have it.
    DownloaderManager* StartManager() {
        DownloaderManager* m = DownloaderManager::Instance();
        // Init runs on every start because Instance can hand back the manager of the previous
        // round, whose state would otherwise carry over.
        m->Init();
        return m;
    }

    // The login screen's steps: CheckUnzip, CheckUpdate when asked, UnzipRes. Returns when done.
    bool RunStartup(bool update = true) {
        // The flag is shared with the coroutine so that it outlives this call. If Pump gives up
        // first, the coroutine can still write to it later without touching a dead stack variable.
        auto done = std::make_shared<bool>(false);
        driver->StartCoroutine(Steps(StartManager(), update, done));
        return Pump([&] { return *done; });
    }
    static Engine::Routine Steps(DownloaderManager* m, bool update, std::shared_ptr<bool> done) {
        // The manager can be destroyed during any wait, so the reference is tested again after
        // each one before the next step is called. When it is gone the remaining steps are
        // skipped, but the flag is still set, which lets tests tell a wait that ended from one
        // that hangs.
        Engine::Ref<DownloaderManager> ref(m);
        co_await m->CheckUnzip();
        if (update && ref) co_await ref->CheckUpdate();
        if (ref) co_await ref->UnzipRes();
        *done = true;
    }

    std::vector<int> Keys() const {
        std::vector<int> keys;
        for (const auto& [k, a] : events) keys.push_back(k);
        return keys;
    }
    int Count(GameSystemEvents key) const {
        // Keys returns a new vector per call, so it is stored once; taking begin and end from two
        // calls would mix iterators of different vectors.
        const std::vector<int> keys = Keys();
        return static_cast<int>(std::count(keys.begin(), keys.end(), static_cast<int>(key)));
    }
    std::vector<std::string> WaitingOnDisk() const {
        // Parsing without exceptions turns unreadable text into a discarded value, which is not an
        // array and so gives an empty list. A list element that is not text would still throw
        // here.
        nlohmann::json j = nlohmann::json::parse(ReadFile(folder / "unzip.json"), nullptr, false);
        std::vector<std::string> names;
        if (j.is_array())
            for (const auto& n : j) names.push_back(n.get<std::string>());
        return names;
    }

    testkit::HttpTestServer server;
    fs::path root, folder, scratch;
    std::vector<EventToken> tokens;
    // Event key and arguments in the order posted; tests that loop over cases clear it at the
    // start of each round.
    std::vector<std::pair<int, EventArgs>> events;
    Driver* driver = nullptr;
};

// ---- the version step --------------------------------------------------------------------------

TEST_F(DownloaderManagerTest, NoFileDiffersStillInstallsTheNewRecord) {
    // The two files are recognised in different ways. Main.lua is on disk with matching bytes,
    // while tables.zip is absent from the folder and is only vouched for by the same MD5 in the
    // installed record, since archives are deleted once unpacked.
    const std::vector<File> files = {{"Data/Fix/Main.lua", "patch text"}, {"tables.zip", "unpacked long ago"}};
    WriteFile(folder / "Data/Fix/Main.lua", "patch text");  // on the device with the same bytes
    InstallRecord(3, files);                            // the archive is known through the record
    Publish(4, files);

    ASSERT_TRUE(RunStartup());
    DownloaderManager* m = DownloaderManager::Instance();
    EXPECT_EQ(m->TotalSize, 0);
    EXPECT_EQ(m->AlreadyDownloadSize(), 0);
    // With a total of 0 there is nothing to take a percentage of, and the expected answer is 0,
    // not 100.
    EXPECT_EQ(m->Progress(), 0);
    EXPECT_EQ(server.RequestCount("/res/Version.zip"), 1u);
    EXPECT_EQ(server.Requests().size(), 1u);  // nothing else was fetched
    // The version number moves from 3 to 4 although no file was fetched, so the new record must be
    // written even when the download list is empty.
    EXPECT_EQ(ReadFile(folder / "VersionConfig.bytes"), Record(4, files));
    EXPECT_FALSE(fs::exists(folder / "Version.bytes"));
    EXPECT_TRUE(fs::exists(folder / "Version.zip"));
    // Keys are compared as raw numbers here and in later tests, so renumbering GameSystemEvents
    // breaks them even where the names still match.
    EXPECT_EQ(Keys(), (std::vector<int>{18}));
    EXPECT_TRUE(world.LogContains(server.Url("/res/Version.zip")));
}

TEST_F(DownloaderManagerTest, AFailedVersionStepPostsTheErrorAndKeepsTheInstalledRecord) {
    const std::vector<File> files = {{"a.txt", "new"}};
    struct Case {
        const char* what;
        std::function<void(DownloaderManagerTest&)> serve;
    };
    // The cases share one server, and the last one stops it for good, so any new case has to go
    // before it.
    const std::vector<Case> cases = {
        {"no version archive (404)",
         [](DownloaderManagerTest& t) {
             t.server.Route("/res/Version.zip", [](const auto&) { return Reply(404, ""); });
         }},
        {"not a zip", [](DownloaderManagerTest& t) { t.server.Body("/res/Version.zip", "garbage"); }},
        {"no Version.bytes inside",
         [](DownloaderManagerTest& t) {
             t.server.Body("/res/Version.zip", ZipBytes(t.scratch, {{"Other.bytes", "{}"}}));
         }},
        {"record is not JSON",
         [](DownloaderManagerTest& t) {
             t.server.Body("/res/Version.zip", ZipBytes(t.scratch, {{"Version.bytes", "{"}}));
         }},
        {"server gone",
         [](DownloaderManagerTest& t) {
             Engine::HttpClient::Dispose();  // no kept-alive connection holds the server up
             t.server.Stop();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        // An installed record of version 1 gives each round something that a failed step could
        // wrongly overwrite; its text is read back just below for the comparison.
        InstallRecord(1, {});
        const std::string before = ReadFile(folder / "VersionConfig.bytes");
        server.Body("/res/a.txt", "new");
        c.serve(*this);

        ASSERT_TRUE(RunStartup());
        ASSERT_EQ(Count(GameSystemEvents::OnResLoadingError), 1);
        // The reference points into events, which stays untouched until the next round clears it.
        // The count asserted just above guarantees that the search finds an element to
        // dereference.
        const auto& args = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.first == 21; })->second;
        const DownLoadErrorDef* kind = EventArg::Get<DownLoadErrorDef>(args, 0);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(static_cast<int>(*kind), 1);
        EXPECT_FALSE(DownloaderManager::Instance()->checkDownloadStart());
        EXPECT_EQ(ReadFile(folder / "VersionConfig.bytes"), before);
        EXPECT_FALSE(fs::exists(folder / "a.txt"));
        EXPECT_EQ(server.RequestCount("/res/a.txt"), 0u);
    }
    EXPECT_TRUE(world.LogContains("Check Resources url failed #"));
}

// Each bad name is listed after a good one. A single request in total shows that the whole record
// is checked before the first download starts, so good.txt is not fetched either and no record is
// installed.
TEST_F(DownloaderManagerTest, NamesLeavingTheDownloadFolderFailTheCheckBeforeAnyDownload) {
    const std::string outside = (root / "outside.txt").string();
    // The list mixes parent steps, also hidden behind a folder or written with a backslash, with
    // an absolute path, drive prefixes with and without a slash, and a name that ends in a slash.
    // The drive and backslash forms must be refused on every platform, not only where they have a
    // meaning.
    const std::vector<std::string> bad = {"../outside.txt", "Data/../../outside.txt", "..\\outside.txt",
                                          outside,          "C:/outside.txt",         "c:outside.txt",
                                          "Data/",          ""};
    for (const std::string& name : bad) {
        SCOPED_TRACE(name);
        events.clear();
        server.ClearRequests();
        Publish(2, {{"good.txt", "good"}, {name, "evil"}});
        ASSERT_TRUE(RunStartup());
        EXPECT_EQ(Count(GameSystemEvents::OnResLoadingError), 1);
        EXPECT_EQ(server.Requests().size(), 1u);  // only the version archive
        EXPECT_FALSE(fs::exists(root / "outside.txt"));
        EXPECT_FALSE(fs::exists(folder / "good.txt"));
        EXPECT_FALSE(fs::exists(folder / "VersionConfig.bytes"));
    }
}

// ---- downloads ---------------------------------------------------------------------------------

TEST_F(DownloaderManagerTest, DownloadsChangedFilesWithSpacesEscapedAndReportsProgress) {
    // Two files are missing on the device, one matches and one is outdated, so three of the four
    // must be fetched. The unlisted file on disk shows that an update does not delete what the
    // record leaves out.
    const std::vector<File> files = {{"Data/My File.txt", "with a space"},
                                     {"Data/Fix/Main.lua", "return 1"},
                                     {"same.txt", "unchanged"},
                                     {"stale.txt", "fresh bytes"}};
    WriteFile(folder / "same.txt", "unchanged");
    WriteFile(folder / "stale.txt", "old bytes");
    WriteFile(folder / "unlisted.txt", "stays");
    Publish(5, files);

    ASSERT_TRUE(RunStartup());
    EXPECT_EQ(ReadFile(folder / "Data/My File.txt"), "with a space");
    EXPECT_EQ(ReadFile(folder / "Data/Fix/Main.lua"), "return 1");  // fetched like any file, not run
    EXPECT_EQ(ReadFile(folder / "stale.txt"), "fresh bytes");
    EXPECT_EQ(ReadFile(folder / "unlisted.txt"), "stays");
    EXPECT_EQ(server.RequestCount("/res/same.txt"), 0u);
    bool escaped = false;
    // The request target is examined as the server received it, so this covers the address
    // actually sent and not just the escaping helper.
    for (const auto& r : server.Requests()) {
        EXPECT_EQ(r.target.find(' '), std::string::npos) << r.target;
        escaped |= r.target == "/res/Data/My%20File.txt";
    }
    EXPECT_TRUE(escaped);

    DownloaderManager* m = DownloaderManager::Instance();
    // The three fetched files weigh 12, 8 and 11 bytes, 31 together; same.txt is not part of the
    // total because it is never downloaded.
    const std::int64_t total = 12 + 8 + 11;
    EXPECT_EQ(m->TotalSize, total);
    EXPECT_EQ(m->AlreadyDownloadSize(), total);
    EXPECT_EQ(m->Progress(), 100);
    // One progress post per file taken, each [total, downloaded so far] and never going back.
    ASSERT_EQ(Count(GameSystemEvents::OnResDownloading), 3);
    // Starting at -1 lets the first post report 0 bytes. Each post must stay below the total
    // because it is sent when a file is taken, before that file's own bytes count; with these
    // sizes it can reach 31 - 8 = 23 at most.
    std::int64_t last = -1;
    for (const auto& [k, a] : events) {
        if (k != 19) continue;
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(*EventArg::Get<std::int64_t>(a, 0), total);
        std::int64_t done = *EventArg::Get<std::int64_t>(a, 1);
        EXPECT_GE(done, last);
        EXPECT_LT(done, total);
        last = done;
    }
    EXPECT_EQ(ReadFile(folder / "VersionConfig.bytes"), Record(5, files));
    // An exact listing also proves that no temporary file and no extracted Version.bytes stays
    // behind. The sort is by byte value, so upper-case names come before lower-case ones.
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"Data/Fix/Main.lua", "Data/My File.txt", "Version.zip",
                                                         "VersionConfig.bytes", "same.txt", "stale.txt",
                                                         "unlisted.txt"}));
}

// The first case has the listed size of 14 bytes with different content, so only the MD5 can tell
// it apart; the other two differ in length as well.
TEST_F(DownloaderManagerTest, AFileThatDoesNotMatchItsRecordIsNeverInstalled) {
    struct Case {
        const char* what;
        std::string served;
    };
    const std::string listed = "the real bytes";
    const std::vector<Case> cases = {
        {"other bytes, same size", "the fake bytes"},
        {"shorter", "the real"},
        {"longer", "the real bytes and more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        server.ClearRequests();
        WriteFile(folder / "a.txt", "old");
        Publish(2, {{"a.txt", listed}, {"b.zip", ZipBytes(scratch, {{"b.txt", "b"}})}});
        // This must follow Publish, which would otherwise put the listed bytes back. The record
        // then describes one content while the server sends another.
        server.Body("/res/a.txt", c.served);
        InstallRecord(1, {});
        const std::string before = ReadFile(folder / "VersionConfig.bytes");

        ASSERT_TRUE(RunStartup());
        EXPECT_EQ(ReadFile(folder / "a.txt"), "old");
        EXPECT_EQ(server.RequestCount("/res/a.txt"), 3u);  // retried, then given up
        EXPECT_EQ(Count(GameSystemEvents::OnResLoadingError), 1);
        // The valid b.zip in the same update makes no difference: one file given up is enough to
        // keep the old record, so the next start compares everything again.
        EXPECT_EQ(ReadFile(folder / "VersionConfig.bytes"), before);
        EXPECT_TRUE(world.LogContains("Download failed a.txt"));
        // No temporary file of the writer is left.
        for (const auto& name : FilesIn(folder)) EXPECT_EQ(name.find(".tmp."), std::string::npos) << name;
    }
}

TEST_F(DownloaderManagerTest, TheRecordWaitsForFilesInFlightEvenWhenTheyWeighNothing) {
    // Zero-byte files add nothing to the sizes, so only the files in flight tell the end.
    const std::vector<File> files = {{"empty.txt", ""}, {"also-empty.txt", ""}};
    // Both files need to exist beforehand, because the file_size call used for polling throws on a
    // missing path. Their 9 old bytes also make the drop to 0 visible.
    WriteFile(folder / "empty.txt", "old bytes");
    WriteFile(folder / "also-empty.txt", "old bytes");
    InstallRecord(1, {});
    const std::string oldRecord = ReadFile(folder / "VersionConfig.bytes");
    Publish(2, files);
    server.Delay("/res/empty.txt");

    auto done = std::make_shared<bool>(false);
    driver->StartCoroutine(Steps(StartManager(), true, done));
    ASSERT_TRUE(Pump([&] { return fs::file_size(folder / "also-empty.txt") == 0; }));
    // One file is installed and the request for the other has reached the server, which holds its
    // answer. The 120 frames that follow are 2 s on the manual clock, time in which an early
    // finish would show.
    ASSERT_TRUE(server.WaitForRequests("/res/empty.txt", 1));
    world.StepFrames(120);
    EXPECT_FALSE(*done);
    EXPECT_EQ(ReadFile(folder / "VersionConfig.bytes"), oldRecord);

    server.ClearFaults("/res/empty.txt");
    server.ReleaseDelayed();
    ASSERT_TRUE(Pump([&] { return *done; }));
    EXPECT_EQ(ReadFile(folder / "empty.txt"), "");
    EXPECT_EQ(ReadFile(folder / "VersionConfig.bytes"), Record(2, files));
}

TEST_F(DownloaderManagerTest, AFailedDownloadIsRequestedAgain) {
    const std::string bytes = "arrives on the second try";
    // The route handler runs outside the test's own thread, hence the atomic. The first call
    // answers 500 and every later one 200, so exactly two requests are expected and no error event
    // is posted.
    std::atomic<int> calls{0};
    Publish(2, {{"flaky.txt", bytes}});
    server.Route("/res/flaky.txt", [&](const auto&) {
        return ++calls == 1 ? Reply(500, "busy") : Reply(200, bytes);
    });
    ASSERT_TRUE(RunStartup());
    EXPECT_EQ(server.RequestCount("/res/flaky.txt"), 2u);
    EXPECT_EQ(ReadFile(folder / "flaky.txt"), bytes);
    EXPECT_EQ(Count(GameSystemEvents::OnResLoadingError), 0);
    EXPECT_TRUE(world.LogContains("Download failed flaky.txt"));
    EXPECT_TRUE(fs::exists(folder / "VersionConfig.bytes"));
}

// ---- interrupted updates and unpacking ---------------------------------------------------------

TEST_F(DownloaderManagerTest, AnUpdateStoppedAfterTwoArchivesResumesAndUnpacksTheHotfixLast) {
    // Every archive writes order.txt; the one unpacked last decides its content.
    std::vector<File> archives;
    // The hotfix archive is listed first and is among the first to arrive, so neither list order
    // nor arrival order would put it last. Its mixed-case name requires the match to ignore case.
    for (const char* name : {"Patch_HoTfIx.zip", "a.zip", "b.zip", "c.zip", "d.zip"})
        archives.push_back({name, ZipBytes(scratch, {{"order.txt", name}, {std::string(name) + ".txt", "x"}})});
    InstallRecord(1, {});
    const std::string oldRecord = ReadFile(folder / "VersionConfig.bytes");
    Publish(2, archives);
    // Indexes 2 to 4, b.zip to d.zip, are held back, so exactly the hotfix and a.zip can finish
    // before the stop.
    for (std::size_t i = 2; i < archives.size(); ++i) server.Delay("/res/" + archives[i].name);

    // First start: the two quick archives arrive, then the application "dies".
    auto done = std::make_shared<bool>(false);
    driver->StartCoroutine(Steps(StartManager(), true, done));
    ASSERT_TRUE(Pump([&] { return DownloaderManager::Instance()->waitUnzipBundles().size() == 2; }));
    // The three held requests have reached the server, so none of them is counted with the next start's.
    for (std::size_t i = 2; i < archives.size(); ++i)
        ASSERT_TRUE(Pump([&] { return server.RequestCount("/res/" + archives[i].name) == 1; })) << archives[i].name;
    ComponentSingletonProperty<DownloaderManager>::Dispose();
    world.StepFrames(2);
    EXPECT_TRUE(*done);  // the caller is not left waiting for a manager that is gone
    // The two quick archives may arrive in either order, so the list is sorted before comparing.
    // It has to be on disk already at this point, since the next start knows only from it that
    // these two need no new download.
    std::vector<std::string> waiting = WaitingOnDisk();
    std::sort(waiting.begin(), waiting.end());
    EXPECT_EQ(waiting, (std::vector<std::string>{"Patch_HoTfIx.zip", "a.zip"}));
    EXPECT_EQ(ReadFile(folder / "VersionConfig.bytes"), oldRecord);
    EXPECT_FALSE(fs::exists(folder / "Data"));

    // Next start: only the other three are fetched, all five are unpacked, the hotfix last.
    server.ClearFaults("/res/b.zip");
    server.ClearFaults("/res/c.zip");
    server.ClearFaults("/res/d.zip");
    server.ReleaseDelayed();
    server.ClearRequests();
    ASSERT_TRUE(RunStartup());
    EXPECT_EQ(server.RequestCount("/res/Patch_HoTfIx.zip"), 0u);
    EXPECT_EQ(server.RequestCount("/res/a.zip"), 0u);
    for (const char* name : {"/res/b.zip", "/res/c.zip", "/res/d.zip"}) EXPECT_EQ(server.RequestCount(name), 1u) << name;
    EXPECT_EQ(ReadFile(folder / "Data/order.txt"), "Patch_HoTfIx.zip");
    for (const File& a : archives) {
        EXPECT_TRUE(fs::exists(folder / "Data" / (a.name + ".txt"))) << a.name;
        EXPECT_FALSE(fs::exists(folder / a.name)) << a.name;  // deleted once unpacked
    }
    EXPECT_TRUE(WaitingOnDisk().empty());
    EXPECT_EQ(ReadFile(folder / "VersionConfig.bytes"), Record(2, archives));
    EXPECT_TRUE(world.LogContains("unzip finish"));
}

TEST_F(DownloaderManagerTest, ArchivesLeftFromAnEarlierRunAreUnpackedWithoutAnUpdate) {
    WriteFile(folder / "one.zip", ZipBytes(scratch, {{"Sub\\deep.txt", "backslash"}, {"order.txt", "one"}}));
    WriteFile(folder / "two.zip", ZipBytes(scratch, {{"order.txt", "two"}}));
    // The list names two.zip twice and gone.zip not at all on disk. Neither may stop the run: the
    // repeat finds its archive already unpacked and deleted, and one.zip in between is still
    // handled.
    WriteFile(folder / "unzip.json", R"(["two.zip", "gone.zip", "one.zip", "two.zip"])");

    ASSERT_TRUE(RunStartup(/*update=*/false));
    EXPECT_EQ(server.Requests().size(), 0u);
    EXPECT_EQ(ReadFile(folder / "Data/Sub/deep.txt"), "backslash");  // where "Sub/deep.txt" would land
    EXPECT_EQ(ReadFile(folder / "Data/order.txt"), "one");           // list order: two, then one
    EXPECT_FALSE(fs::exists(folder / "one.zip"));
    EXPECT_FALSE(fs::exists(folder / "two.zip"));
    EXPECT_TRUE(WaitingOnDisk().empty());  // the missing archive was dropped quietly
    EXPECT_TRUE(world.LogContains("unzip finish"));
    EXPECT_FALSE(DownloaderManager::Instance()->unzipRunning());
}

TEST_F(DownloaderManagerTest, AnUnusableWaitingListIsReadAsEmpty) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"missing", ""}, {"empty", "-"}, {"not JSON", "[\"a.zip\""}, {"not a list", "{\"a\": 1}"},
    };
    // In every round a.zip lies in the folder but no usable list names it, and it must stay there.
    // Unpacking follows the list, not the folder's contents.
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // The check that "unzip start" was not logged is only meaningful if lines from earlier
        // rounds are gone.
        world.ClearLogs();
        fs::remove(folder / "unzip.json");
        if (text == "-") WriteFile(folder / "unzip.json", "");
        else if (!text.empty()) WriteFile(folder / "unzip.json", text);
        WriteFile(folder / "a.zip", ZipBytes(scratch, {{"a.txt", "a"}}));
        ASSERT_TRUE(RunStartup(false));
        EXPECT_TRUE(DownloaderManager::Instance()->waitUnzipBundles().empty());
        EXPECT_FALSE(world.LogContains("unzip start"));
        EXPECT_TRUE(fs::exists(folder / "a.zip"));
    }
    // Names that would leave the folder are dropped from a list that is otherwise fine.
    WriteFile(root / "outside.zip", ZipBytes(scratch, {{"x.txt", "x"}}));
    // The first name resolves from the download folder to the real archive in root, so following
    // it would produce Data/x.txt. The number is dropped as well, and a.zip, left over from the
    // last round, is still unpacked.
    WriteFile(folder / "unzip.json", R"(["../../outside.zip", 7, "a.zip"])");
    ASSERT_TRUE(RunStartup(false));
    EXPECT_TRUE(fs::exists(root / "outside.zip"));
    EXPECT_TRUE(fs::exists(folder / "Data/a.txt"));
    EXPECT_FALSE(fs::exists(folder / "Data/x.txt"));
}

TEST_F(DownloaderManagerTest, ADamagedArchiveIsDroppedAndFetchedAgainAtTheNextStart) {
    struct Case {
        const char* what;
        Entries entries;  // empty: not a zip at all
    };
    const std::vector<Case> cases = {
        {"entry leaving the folder", {{"ok.txt", "ok"}, {"../../escape.txt", "pwned"}}},
        {"not a zip", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts without a record, list or archives, so nothing from the previous case
        // can hide a download.
        fs::remove_all(folder);
        server.ClearRequests();
        world.ClearLogs();
        const std::string bad = c.entries.empty() ? std::string("PK garbage") : ZipBytes(scratch, c.entries);
        const std::vector<File> v2 = {{"bad.zip", bad}, {"later.zip", ZipBytes(scratch, {{"later.txt", "l"}})}};
        Publish(2, v2);

        ASSERT_TRUE(RunStartup());
        EXPECT_TRUE(world.LogContains("unzip error"));
        EXPECT_FALSE(fs::exists(root / "escape.txt"));
        EXPECT_FALSE(fs::exists(folder / "escape.txt"));
        EXPECT_FALSE(fs::exists(folder / "bad.zip"));
        // The archive after it (if any) is still listed and on disk, or already unpacked.
        const bool laterListed = WaitingOnDisk() == std::vector<std::string>{"later.zip"};
        EXPECT_TRUE(laterListed || WaitingOnDisk().empty());
        EXPECT_EQ(laterListed, fs::exists(folder / "later.zip"));
        EXPECT_NE(laterListed, fs::exists(folder / "Data/later.txt"));
        VersionConfig installed;
        ASSERT_TRUE(VersionConfig::FromJsonText(ReadFile(folder / "VersionConfig.bytes"), installed));
        // The installed version stays below 2 although the update ran, while later.zip keeps its
        // true MD5. That pair makes the next start check again without fetching the good archive a
        // second time.
        EXPECT_LT(installed.Version, 2);  // the next start checks again
        EXPECT_EQ(installed.Find("bad.zip")->MD5, "");
        EXPECT_EQ(installed.Find("later.zip")->MD5, StringHelper::GetMD5(v2[1].bytes));

        // The next start fetches the damaged archive (and only it) and finishes the rest.
        const std::vector<File> fixed = {{"bad.zip", ZipBytes(scratch, {{"bad.txt", "b"}})}, v2[1]};
        Publish(3, fixed);
        server.ClearRequests();
        ASSERT_TRUE(RunStartup());
        EXPECT_EQ(server.RequestCount("/res/bad.zip"), 1u);
        EXPECT_EQ(server.RequestCount("/res/later.zip"), 0u);
        EXPECT_TRUE(fs::exists(folder / "Data/bad.txt"));
        EXPECT_TRUE(fs::exists(folder / "Data/later.txt"));
        EXPECT_TRUE(WaitingOnDisk().empty());
    }
}

TEST_F(DownloaderManagerTest, DestroyingTheManagerDuringUnpackingLeavesAConsistentList) {
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        std::string name = "p" + std::to_string(i) + ".zip";
        WriteFile(folder / name, ZipBytes(scratch, {{name + ".txt", std::string(200000, 'x')}}));
        names.push_back(name);
    }
    WriteFile(folder / "unzip.json", nlohmann::json(names).dump());
    auto done = std::make_shared<bool>(false);
    driver->StartCoroutine(Steps(StartManager(), false, done));
    // No frame is stepped between starting the coroutine and disposing, so the stop may fall
    // before, between or after archives. The checks therefore accept any cut point and not a fixed
    // count.
    ComponentSingletonProperty<DownloaderManager>::Dispose();
    world.StepFrames(2);  // the manager goes; its worker is joined

    // Every archive is either unpacked and gone from the list, or still listed and on disk.
    const std::vector<std::string> waiting = WaitingOnDisk();
    for (const std::string& name : names) {
        // The three signs must agree for each archive: listed means the zip is on disk and its
        // output is absent, unlisted means the reverse. If p0 was finished, p0.zip is gone and
        // Data/p0.zip.txt exists, while p1.zip may still be waiting.
        bool listed = std::find(waiting.begin(), waiting.end(), name) != waiting.end();
        EXPECT_EQ(listed, fs::exists(folder / name)) << name;
        EXPECT_EQ(!listed, fs::exists(folder / "Data" / (name + ".txt"))) << name;
    }
    // A second start has to complete whatever the first left over, using only the list and the
    // archives on disk.
    ASSERT_TRUE(RunStartup(false));
    for (const std::string& name : names) EXPECT_TRUE(fs::exists(folder / "Data" / (name + ".txt"))) << name;
    EXPECT_TRUE(WaitingOnDisk().empty());
}

// ---- start-up wiring and requests --------------------------------------------------------------

TEST_F(DownloaderManagerTest, InitStopsARunningCheckAndEmptiesTheState) {
    Publish(2, {{"slow.txt", "slow"}});
    server.Delay("/res/slow.txt");
    DownloaderManager::RegisterWithManagerRegistry();
    auto done = std::make_shared<bool>(false);
    driver->StartCoroutine(Steps(StartManager(), true, done));
    // A total of 4, the length of "slow", shows that the version step is over and the download
    // list is built; the held request then keeps the check running.
    ASSERT_TRUE(Pump([] { return DownloaderManager::Instance()->downloadedBundles().empty() &&
                                 DownloaderManager::Instance()->TotalSize == 4; }));
    ASSERT_TRUE(server.WaitForRequests("/res/slow.txt", 1));

    ManagerRegistry::RunInit(ManagerId::DownloaderManager);  // what a restart's start-up does
    DownloaderManager* m = DownloaderManager::Instance();
    EXPECT_EQ(m->TotalSize, 0);
    EXPECT_TRUE(m->remoteVersionConfig().FileInfoDict().empty());
    EXPECT_TRUE(m->waitUnzipBundles().empty());
    ASSERT_TRUE(Pump([&] { return *done; }));  // the caller's wait ends too
    // The held answer is released only after Init, and ten frames give it time to arrive. A late
    // reply that belongs to the stopped check must not install the file or the record.
    server.ReleaseDelayed();
    world.StepFrames(10);
    EXPECT_FALSE(fs::exists(folder / "slow.txt"));
    EXPECT_FALSE(fs::exists(folder / "VersionConfig.bytes"));
    // The registry is shared by the whole process, so the entry made above is taken out again for
    // the tests that follow.
    ManagerRegistry::Unregister(ManagerId::DownloaderManager);
}

TEST(WebRequestAsyncTest, WritesSpacesAsPercent20) {
    // Each space is replaced on its own, so two in a row become "%20%20", while the colon and
    // slashes of the address stay as they are.
    EXPECT_EQ(WebRequestAsync::EscapeSpaces("http://h/a b/c  d.zip"), "http://h/a%20b/c%20%20d.zip");
    EXPECT_EQ(WebRequestAsync::EscapeSpaces("http://h/plain"), "http://h/plain");
}

}  // namespace
}  // namespace Norvane
