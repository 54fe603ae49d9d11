#include "app/AppOptions.h"

#include "engine/Application.h"
#include "engine/Developer.h"
#include "engine/Preferences.h"
#include "engine/Singleton.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using Norvane::App::ParseAppOptions;

namespace {

// Runs a shell command and gives what it wrote to its pipe and its wait status.
std::pair<std::string, int> RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"popen failed", -1};
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    return {out, pclose(pipe)};
}

}  // namespace

TEST(AppOptions, ParsesEachOptionInBothSpellings) {
    auto r = ParseAppOptions({"--content", "c", "--data=d", "--frames", "12", "--seconds=0.5"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.contentDir, "c");
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_DOUBLE_EQ(r.options.seconds, 0.5);
    EXPECT_FALSE(r.options.help);
    EXPECT_TRUE(ParseAppOptions({"--help"}).options.help);
    auto servers = ParseAppOptions({"--server", "10.0.0.2:8301", "--server-list=http://list.example/servers", "--console"});
    ASSERT_TRUE(servers.ok()) << servers.error;
    EXPECT_EQ(servers.options.server, "10.0.0.2:8301");
    EXPECT_EQ(servers.options.serverList, "http://list.example/servers");
    EXPECT_TRUE(servers.options.console);
    EXPECT_EQ(ParseAppOptions({"--log-level=debug"}).options.logLevel, Engine::LogLevel::Debug);
    EXPECT_EQ(ParseAppOptions({"--store", "approve"}).options.store, Norvane::App::StoreAnswer::Approve);
    EXPECT_EQ(ParseAppOptions({"--store=pending"}).options.store, Norvane::App::StoreAnswer::Pending);
    EXPECT_NE(Norvane::App::AppUsage().find("--store ANSWER"), std::string::npos);
    auto none = ParseAppOptions({});
    EXPECT_EQ(none.options.logLevel, Engine::LogLevel::Warn);
    EXPECT_TRUE(none.ok());
    EXPECT_EQ(none.options.frames, -1);
    EXPECT_EQ(none.options.seconds, -1);
    EXPECT_EQ(none.options.store, Norvane::App::StoreAnswer::None);
}

TEST(AppOptions, TheDeveloperFlagExistsInDeveloperBuildsOnly) {
    auto r = ParseAppOptions({"--developer"});
    EXPECT_EQ(r.ok(), Engine::kDeveloperBuild) << r.error;
    EXPECT_EQ(r.options.developer, Engine::kDeveloperBuild);
    if (!Engine::kDeveloperBuild) {
        EXPECT_NE(r.error.find("only accepted in developer builds"), std::string::npos) << r.error;
    }
    EXPECT_EQ(Norvane::App::AppUsage().find("--developer") != std::string::npos, Engine::kDeveloperBuild);
    EXPECT_FALSE(ParseAppOptions({}).options.developer);
}

TEST(AppOptions, RejectsBadArgumentsWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-3"}, "whole number"},
        {{"--frames", "5x"}, "whole number"},
        {{"--seconds", "abc"}, "number of seconds"},
        {{"--seconds=-1"}, "number of seconds"},
        {{"--seconds", "inf"}, "number of seconds"},
        {{"--data="}, "needs a folder"},
        {{"--server"}, "needs a value"},
        {{"--server", "localhost"}, "HOST:PORT"},
        {{"--server", "h:0"}, "HOST:PORT"},
        {{"--server", "h:65536"}, "HOST:PORT"},
        {{"--server", ":80"}, "HOST:PORT"},
        {{"--server-list="}, "needs an address"},
        {{"--log-level", "error"}, "trace, debug, info or warn"},
        {{"--log-level"}, "needs a value"},
        {{"--store"}, "needs a value"},
        {{"--store", "refund"}, "approve, fail, cancel or pending"},
        {{"--store=Approve"}, "approve, fail, cancel or pending"},
        {{"--bogus"}, "unknown option"},
        {{"stray"}, "unknown option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        auto r = ParseAppOptions(c.args);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

TEST(AppOptions, RunStopsAtTheFrameLimitAndSaysWhyTheGameWasNotReached) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "norvane-app-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    struct Case {
        const char* name;
        std::string content;
        const char* reason;
    } cases[] = {
        {"frame limit", std::string(NORVANE_SOURCE_DIR) + "/content", "norvane: the game was not reached: stopped after 2 frames"},
        {"no server data", tmpl, "norvane: the in-process game server did not start: the sample data player.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Norvane::App::AppOptions o;
        o.dataDir = tmpl + "/data";
        o.contentDir = c.content;
        o.frames = 2;
        std::istringstream in;
        std::ostringstream out, errors;
        EXPECT_EQ(Norvane::App::RunApp(o, in, out, errors), 1);
        const std::string said = errors.str();
        EXPECT_EQ(said.rfind(c.reason, 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "one line: " << said;
        EXPECT_TRUE(fs::is_directory(o.dataDir + "/hotupdate"));
        EXPECT_EQ(Engine::Application::persistentDataPath(), o.dataDir);
        // Every service of the run went with its runtime: one left over would keep hooks into the
        // dead runtime and a later runtime in the process would never pump the connection.
        EXPECT_EQ(Engine::SingletonRegistry::Count(), 0u);
        Engine::StaticState::ResetAll();
        Engine::Application::Reset();
    }
    fs::remove_all(tmpl);
}

// The program itself, as a user runs it: a server list that cannot be reached leaves its
// warnings on standard error (the start-up does not silence the log), and the run ends at the
// box that says so, with exit status 1 and the box's text in the reason, its last line.
TEST(AppOptions, TheProgramReportsProblemsOnStandardErrorAndFailsWhenTheGameIsNotReached) {
    testkit::TempDir data("norvane-program");
    const std::string command = std::string("'") + NORVANE_PROGRAM + "' --server-list http://127.0.0.1:1/list --frames 30" +
                                " --content '" + NORVANE_SOURCE_DIR + "/content' --data '" + data.path().string() +
                                "' 2>&1 >/dev/null";
    const auto [errors, status] = RunCommand(command);
    ASSERT_TRUE(WIFEXITED(status)) << errors;
    EXPECT_EQ(WEXITSTATUS(status), 1) << errors;
    EXPECT_NE(errors.find(" W [HttpManager] server list failed: GET http://127.0.0.1:1/list"), std::string::npos) << errors;
    const std::string last = errors.substr(errors.rfind('\n', errors.size() - 2) + 1);
    // The start stops at the box that says so: nothing presses past it.
    EXPECT_EQ(last.rfind("norvane: the game was not reached: a box said \"错误: 服务器列表暂时无法获取，请稍后再试\" on screen", 0), 0u)
        << errors;
}

// A data folder the program cannot write stops the start before any play, with exit status 1
// and the reason on the last line, and leaves what was stored as it was: a read-only folder or
// store of secrets (for a user whom permissions bind), a database whose journal cannot be made
// (the player's, the secrets'), a settings file that cannot be opened.
TEST(AppOptions, ADataFolderThatCannotBeWrittenStopsTheStartBeforeAnyPlay) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;  // on a data folder holding a stored player
        const char* reason;
        bool needsUserBoundByPermissions;
    } cases[] = {
        {"a read-only folder", [](const fs::path& data) { fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec); },
         "cannot write the data folder", true},
        {"the player's journal cannot be made",
         [](const fs::path& data) { fs::create_directory(data / "localserver.db-wal"); },
         "the in-process game server did not start: cannot keep the player in", false},
        {"the settings cannot be opened", [](const fs::path& data) { fs::create_directory(data / "prefs.db"); },
         "cannot keep the settings in the data folder", false},
        {"the secrets' journal cannot be made", [](const fs::path& data) { fs::create_directory(data / "protected.db-wal"); },
         "cannot keep the secrets in the data folder", false},
        {"a read-only store of secrets",
         [](const fs::path& data) {
             const fs::path file = data / "protected.db";
             { Engine::PreferencesStore(file.string()).SetString("openid", "kept"); }
             fs::permissions(file, fs::perms::owner_read);
             // Root writes a file whatever its permissions: the file is mounted read-only over itself.
             if (::geteuid() == 0) {
                 ASSERT_EQ(::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
                 ASSERT_EQ(::mount(nullptr, file.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
                     << std::strerror(errno);
             }
         },
         "cannot keep the secrets in the data folder", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsUserBoundByPermissions && ::geteuid() == 0) continue;  // root writes anyway
        testkit::TempDir folder("norvane-unwritable");
        const fs::path data = folder.path() / "data";
        fs::create_directories(data);
        {
            Engine::PreferencesStore store((data / "localserver.db").string());
            ASSERT_TRUE(store.SetString("player", R"({"uid": 10001, "nick_name": "Mira", "diamond": 1500})"));
        }
        c.spoil(data);
        const std::string command = std::string("'") + NORVANE_PROGRAM + "' --store approve --frames 600 --content '" +
                                    NORVANE_SOURCE_DIR + "/content' --data '" + data.string() + "' 2>&1";
        const auto [out, status] = RunCommand(command);
        ::umount2((data / "protected.db").c_str(), MNT_DETACH);  // the read-only store's mount, where there is one
        fs::permissions(data, fs::perms::owner_all);
        ASSERT_TRUE(WIFEXITED(status)) << out;
        EXPECT_EQ(WEXITSTATUS(status), 1) << out;
        const std::string last = out.substr(out.rfind('\n', out.size() - 2) + 1);
        EXPECT_EQ(last.rfind(std::string("norvane: ") + c.reason, 0), 0u) << out;
        EXPECT_EQ(out.find("splash"), std::string::npos) << "nothing was played\n" << out;
        fs::remove_all(data / "localserver.db-wal");
        Engine::PreferencesStore store((data / "localserver.db").string());
        EXPECT_NE(store.GetString("player").find("\"diamond\": 1500"), std::string::npos) << "the stored player as it was";
    }
}

// A login fetch the server refuses (its reply, 12,000 guide steps, does not fit a frame) brings
// a box before the main screen: the start would go on into the game behind it, but a run that
// met it has not started as it should, and says so: exit status 1, the box's text on the last
// line, no "in the game".
TEST(AppOptions, ABoxBeforeTheMainScreenFailsTheRunWithWhatItSaid) {
    testkit::TempDir folder("norvane-box");
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    {
        std::string steps = "[";
        for (int i = 0; i < 12000; ++i)
            steps += std::string(i ? "," : "") + R"({"gid": )" + std::to_string(100000 + i) + R"(, "first_action": 1, "state": 1})";
        Engine::PreferencesStore store((data / "localserver.db").string());
        ASSERT_TRUE(store.SetString("module/Guide", R"({"guides": )" + steps + "]}"));
    }
    const std::string command = std::string("'") + NORVANE_PROGRAM + "' --frames 1200 --content '" + NORVANE_SOURCE_DIR +
                                "/content' --data '" + data.string() + "' 2>&1";
    const auto [out, status] = RunCommand(command);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 1) << out;
    const std::string last = out.substr(out.rfind('\n', out.size() - 2) + 1);
    EXPECT_EQ(last.rfind("norvane: the game was not reached: a box said \"获取信息失败，请重试~ (reply too long)\"", 0), 0u)
        << out;
    EXPECT_EQ(out.find("in the game"), std::string::npos) << out;
}

// Temporary files that writes cut off by a stop left in the data folder are gone after the next
// start; a partial download (named by its caller, kept to be resumed) and other files stay.
TEST(AppOptions, TheStartRemovesWhatInterruptedWritesLeftBehind) {
    namespace fs = std::filesystem;
    testkit::TempDir folder("norvane-leftovers");
    const fs::path data = folder.path() / "data";
    const fs::path left[] = {data / "settings.json.tmp.Ab12Cd", data / "hotupdate" / "version.json.tmp.zZ0099"};
    const fs::path kept[] = {data / "hotupdate" / "bundle.zip.temp", data / "notes.tmp.1", data / "diary.txt"};
    for (const fs::path& p : left) testkit::WriteFile(p, "half a file");
    for (const fs::path& p : kept) testkit::WriteFile(p, "a file");
    Norvane::App::AppOptions o;
    o.dataDir = data.string();
    o.contentDir = std::string(NORVANE_SOURCE_DIR) + "/content";
    o.frames = 2;
    std::istringstream in;
    std::ostringstream out, errors;
    Norvane::App::RunApp(o, in, out, errors);
    for (const fs::path& p : left) EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
    Engine::StaticState::ResetAll();
    Engine::Application::Reset();
}

// The built program lists the screens and ports its wiring holds and finds no gap: every
// required port is provided and every screen its sources register is kept in the program.
TEST(AppOptions, TheProgramsSelfCheckListsScreensAndPortsAndFindsNoGap) {
    testkit::TempDir data("norvane-self-check");
    const std::string command = std::string("'") + NORVANE_PROGRAM + "' --self-check --content '" + NORVANE_SOURCE_DIR +
                                "/content' --data '" + data.path().string() + "' 2>&1";
    const auto [out, status] = RunCommand(command);
    ASSERT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    for (const char* line : {"\n  TempleSignaturePanel\n", "\n  AncestorPanel\n", "\n  MainPanel\n",
                             "\n  StartEncounter required, provided by dating, used by mainscreen\n",
                             "\n  ServerErrorCheck required, provided by net, used by core\n", "\nno gaps\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find("gap: "), std::string::npos) << out;
}
