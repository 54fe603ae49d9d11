/*
 * Checks that preferences survive closing, damage to the file and a killed process. Most tests
 * write through the process-wide store, call Close and read again, which forces the values to come
 * from the file and not from memory. The damage test plants unreadable files and expects an empty,
 * working store with the old bytes kept aside. The last test forks a writer that runs through a
 * fixed sequence of writes and reports each finished one over a pipe; the parent kills it, reopens
 * the file and compares it with the state computed for that count.
 */
#include "engine/Preferences.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

using testkit::ReadFile;
using testkit::WriteFile;

// Collects the names before returning, so callers can delete the files without disturbing a
// directory walk in progress.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, std::string_view prefix) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
    return out;
}

class PreferencesTest : public ::testing::Test {
protected:
    // The folder has to be set before the first use of Preferences, because the process-wide store
    // takes its path when it is created.
    void SetUp() override {
        Application::Settings().persistentDataPath = dir_.string();
        Log::StartCapture();
        Log::ClearCaptured();
    }
    // Closing comes first, while the folder still exists: tmp_ is destroyed only after TearDown.
    void TearDown() override {
        Preferences::Close();
        Log::StopCapture();
        Log::ClearCaptured();
        Application::Reset();
    }
    fs::path file() const { return dir_ / Preferences::kFileName; }

    // Declared before dir_, which is initialized from it.
    testkit::TempDir tmp_{"prefs-test"};
    const fs::path dir_ = tmp_.path();
};

TEST_F(PreferencesTest, ValuesWrittenByOneRuntimeAreReadByTheNext) {
    // The explicit length 4 keeps the zero byte, at which a plain literal would end. The last byte
    // is not valid UTF-8, so the value survives only if it is stored as bytes, not text.
    const std::string binary("a\0b\xff", 4);
    Preferences::SetInt("JUDGE_LINE", 2);
    Preferences::SetInt("DEVICE_SCREEN_WIDTH", INT_MIN);
    Preferences::SetFloat("MUSIC_VOLUME", 0.35f);
    Preferences::SetString("login record", R"({"login_type":3,"open_id":"u-1"})");
    Preferences::SetString("CLOCK_SETTING", "");
    Preferences::SetString("名字", binary);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Preferences::SetInt("JUDGE_LINE", 3);  // the later write wins
    Preferences::Close();
    EXPECT_TRUE(fs::exists(file()));

    // A fresh store on the same folder (what the next start of the program makes).
    EXPECT_EQ(Preferences::GetInt("JUDGE_LINE", 1), 3);
    EXPECT_EQ(Preferences::GetInt("DEVICE_SCREEN_WIDTH"), INT_MIN);
    EXPECT_EQ(Preferences::GetFloat("MUSIC_VOLUME", 1.0f), 0.35f);
    EXPECT_EQ(Preferences::GetString("login record"), R"({"login_type":3,"open_id":"u-1"})");
    EXPECT_TRUE(Preferences::HasKey("CLOCK_SETTING"));
    // The default "x" tells a stored empty string from a missing one.
    EXPECT_EQ(Preferences::GetString("CLOCK_SETTING", "x"), "");
    EXPECT_EQ(Preferences::GetString("名字"), binary);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    Preferences::DeleteAll();
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("JUDGE_LINE"));
    EXPECT_FALSE(Preferences::HasKey("名字"));
    Preferences::SetInt("after", 1);  // the store is usable after DeleteAll
    Preferences::Close();
    EXPECT_EQ(Preferences::GetInt("after"), 1);
    EXPECT_FALSE(Log::CapturedContains("cannot"));
}

TEST_F(PreferencesTest, AValueKeepsItsTypeAndOtherTypesReadTheDefault) {
    Preferences::SetInt("i", 7);
    Preferences::SetFloat("f", 7.5f);
    Preferences::SetString("s", "7");
    // The first pass reads what this session cached; the Close at its end makes the second pass
    // read the types back from the file.
    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after reopening" : "in the session");
        EXPECT_EQ(Preferences::GetInt("i", -1), 7);
        EXPECT_EQ(Preferences::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(Preferences::GetString("i", "d"), "d");
        EXPECT_EQ(Preferences::GetInt("f", -1), -1);
        EXPECT_EQ(Preferences::GetFloat("f"), 7.5f);
        EXPECT_EQ(Preferences::GetString("f", "d"), "d");
        EXPECT_EQ(Preferences::GetInt("s", -1), -1);
        EXPECT_EQ(Preferences::GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(Preferences::GetString("s"), "7");
        // Missing keys: the given default, or 0 / 0.0 / "".
        EXPECT_EQ(Preferences::GetInt("missing"), 0);
        EXPECT_EQ(Preferences::GetInt("missing", 1), 1);
        EXPECT_EQ(Preferences::GetFloat("missing"), 0.0f);
        EXPECT_EQ(Preferences::GetString("missing"), "");
        EXPECT_FALSE(Preferences::HasKey("missing"));
        Preferences::Close();
    }
    // Writing another type replaces the value and its type.
    Preferences::SetString("i", "text");
    Preferences::Close();
    EXPECT_EQ(Preferences::GetInt("i", -1), -1);
    EXPECT_EQ(Preferences::GetString("i"), "text");
}

TEST_F(PreferencesTest, ExtremeNumbersComeBackExactly) {
    const float floats[] = {-0.0f, FLT_MIN, FLT_TRUE_MIN, FLT_MAX, -FLT_MAX, std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1.0f / 3.0f};
    for (std::size_t i = 0; i < std::size(floats); ++i) Preferences::SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the array because NaN equals nothing, itself included, so the EXPECT_EQ in the
    // loop could not pass.
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetInt("max", INT_MAX);
    Preferences::SetInt("min", INT_MIN);
    Preferences::Close();
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const float v = Preferences::GetFloat("f" + std::to_string(i), 99.0f);
        EXPECT_EQ(v, floats[i]) << i;
        // -0.0f == 0.0f holds, so only the sign bit shows that the negative zero came back as
        // such.
        EXPECT_EQ(std::signbit(v), std::signbit(floats[i])) << i;
    }
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan", 1.0f)));
    EXPECT_EQ(Preferences::GetInt("max"), INT_MAX);
    EXPECT_EQ(Preferences::GetInt("min"), INT_MIN);
}

TEST_F(PreferencesTest, AStoreWithoutAFolderKeepsValuesForTheSession) {
    // Undoes the folder from SetUp; this works because no store has been created yet.
    Application::Settings().persistentDataPath.clear();
    Preferences::SetInt("k", 4);
    EXPECT_EQ(Preferences::GetInt("k"), 4);
    EXPECT_FALSE(Preferences::Store().persistent());
    EXPECT_TRUE(Log::CapturedContains("memory only"));
}

TEST_F(PreferencesTest, AFolderThatDoesNotExistYetIsCreated) {
    Application::Settings().persistentDataPath = (dir_ / "a" / "b").string();
    Preferences::SetInt("k", 4);
    Preferences::Close();
    EXPECT_TRUE(fs::exists(dir_ / "a" / "b" / Preferences::kFileName));
    EXPECT_EQ(Preferences::GetInt("k"), 4);
}

// A database whose first page is intact but whose table pages are overwritten.
std::string DamagedDatabase(const fs::path& scratch) {
    {
        // The 300 values of 200 bytes make 60000 bytes, far more than one page. The enclosing
        // block destroys the store, so the file is closed before its bytes are read.
        PreferencesStore store(scratch.string());
        for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
        store.Save();
    }
    std::string bytes = ReadFile(scratch);
    // Starts after the first 4096 bytes, SQLite's default page size, so the header and the table
    // definition stay readable and only a check of the later pages finds the damage.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    return bytes;
}

TEST_F(PreferencesTest, AnUnreadableDatabaseIsMovedAsideAndAnEmptyStoreUsed) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases go from no database header at all, through a right opening text followed by
    // nonsense, to a good first page with broken pages behind it.
    const Case cases[] = {
        {"text", "this is not a database at all, just some text that ended up in the file\n"},
        {"truncated header", std::string("SQLite format 3\0", 16) + std::string(84, '\x01')},
        {"damaged pages", DamagedDatabase(dir_ / "scratch.db")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::Close();
        // Removes the database, its journal files and moved copies of the case before.
        // "scratch.db" has another prefix and stays.
        for (const auto& p : FilesStartingWith(dir_, Preferences::kFileName)) fs::remove(p);
        WriteFile(file(), c.bytes);
        Log::ClearCaptured();

        // This is the call that opens the planted file. "key1" exists in the damaged database, so
        // the line also shows that nothing is salvaged from it.
        EXPECT_FALSE(Preferences::HasKey("key1"));
        EXPECT_TRUE(Preferences::Store().persistent());
        EXPECT_TRUE(Log::CapturedContains("moved to"));
        const auto aside = FilesStartingWith(dir_, std::string(Preferences::kFileName) + ".corrupt-");
        // An ASSERT, because the next line indexes the list.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), c.bytes);  // kept as it was for a look later

        Preferences::SetInt("fresh", 1);
        Preferences::Close();
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        for (const auto& p : FilesStartingWith(dir_, Preferences::kFileName + std::string(".corrupt-"))) fs::remove(p);
    }
}

// ---------------------------------------------------------------------------------------------
// A process killed while it writes: every value read afterwards is one that was written whole,
// and the values are exactly those of the writes up to the last one that finished (or the one
// after it, when it finished but could not report it any more).

constexpr int kKeys = 24;

// The same generation and key give the same text, so the parent can rebuild what the child wrote.
// Payload(1, 0) has 16 + 7919 % 9000 = 7935 characters: "g1k0:" and then 'b' up to the end. The
// minimum of 16 leaves room for the longest prefix.
std::string Payload(uint32_t generation, int key) {
    // Sizes from a few bytes to several pages, so a value spans overflow pages; cheap to make, so
    // the writer spends its time inside the store.
    const std::size_t size = 16 + (generation * 7919u + static_cast<uint32_t>(key) * 104729u) % 9000u;
    std::string s = "g" + std::to_string(generation) + "k" + std::to_string(key) + ":";
    s.resize(size, static_cast<char>('a' + (generation + static_cast<uint32_t>(key)) % 26));
    return s;
}

// The state after the first `writes` writes of the sequence: per generation g = 1, 2, ... and
// key k, first the int "n<k>" = g, then the string "s<k>" = Payload(g, k). Generation 0 is there
// before the writer starts.
struct Expected {
    uint32_t intGeneration[kKeys];
    uint32_t stringGeneration[kKeys];
};

// Each generation takes 48 writes, two per key. For 50 writes full is 1 and rest is 2: key 0 has
// both its int and its string at generation 2, while key 1 and those after it are still at 1.
Expected After(uint64_t writes) {
    Expected e{};
    const uint64_t perGeneration = 2 * kKeys;
    const auto full = static_cast<uint32_t>(writes / perGeneration);
    const uint64_t rest = writes % perGeneration;
    for (int k = 0; k < kKeys; ++k) {
        e.intGeneration[k] = full + (2u * k < rest ? 1 : 0);
        e.stringGeneration[k] = full + (2u * k + 1 < rest ? 1 : 0);
    }
    return e;
}

// Prints just the part before the colon and the size, enough to name the generation without
// thousands of filler letters.
std::string Describe(PreferencesStore& store, const Expected& e) {
    std::ostringstream out;
    for (int k = 0; k < kKeys; ++k) {
        const std::string s = store.GetString("s" + std::to_string(k));
        out << "key " << k << ": int " << store.GetInt("n" + std::to_string(k), -1) << " (want " << e.intGeneration[k]
            << "), string " << s.substr(0, s.find(':')) << " size " << s.size() << " (want g"
            << e.stringGeneration[k] << ")\n";
    }
    return out.str();
}

// The default -1 is no expected generation and a payload is never empty, so a missing key fails
// the comparison.
bool Matches(PreferencesStore& store, const Expected& e) {
    for (int k = 0; k < kKeys; ++k) {
        if (store.GetInt("n" + std::to_string(k), -1) != static_cast<int>(e.intGeneration[k])) return false;
        if (store.GetString("s" + std::to_string(k)) != Payload(e.stringGeneration[k], k)) return false;
    }
    return true;
}

// Runs in the forked child. It leaves through _exit, which skips the exit handlers and static
// destructors copied from the test program. Status 3 means that the store refused a write, 4 that
// the pipe did.
[[noreturn]] void WriteUntilKilled(const std::string& path, int reportFd) {
    PreferencesStore store(path);
    uint32_t done = 0;
    for (uint32_t g = 1; g < 1000000; ++g) {
        for (int k = 0; k < kKeys; ++k) {
            if (!store.SetInt("n" + std::to_string(k), static_cast<int>(g))) _exit(3);
            ++done;
            // Sent only after the setter returned and before the next write begins, so the count
            // lags behind the file by one write at most.
            if (write(reportFd, &done, sizeof done) != sizeof done) _exit(4);
            if (!store.SetString("s" + std::to_string(k), Payload(g, k))) _exit(3);
            ++done;
            if (write(reportFd, &done, sizeof done) != sizeof done) _exit(4);
        }
    }
    _exit(0);
}

TEST_F(PreferencesTest, AProcessKilledWhileWritingLeavesEveryValueWholeAndEveryFinishedWriteKept) {
    const std::string path = file().string();
    for (int delayMs : {0, 1, 2, 3, 5, 8, 13, 21, 34}) {
        SCOPED_TRACE("killed " + std::to_string(delayMs) + " ms after the first write");
        {
            // Sets each key back to generation 0, since the file is carried over from the round
            // before. The block closes the store before fork, because an SQLite connection must
            // not be carried into a child process.
            PreferencesStore store(path);
            for (int k = 0; k < kKeys; ++k) {
                store.SetInt("n" + std::to_string(k), 0);
                store.SetString("s" + std::to_string(k), Payload(0, k));
            }
        }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(path, fds[1]);
        }
        // While the parent held a write end of its own, read would never return 0 and the loop
        // below would not end.
        close(fds[1]);

        // Count the finished writes the child reports; kill it the given time after its first.
        uint32_t reported = 0;
        bool killed = false;
        std::chrono::steady_clock::time_point deadline{};
        // Bounds the wait for a child that never reports; without a deadline the loop wakes every
        // 100 ms to check this.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            pollfd p{fds[0], POLLIN, 0};
            int waitMs = 100;
            if (reported > 0 && !killed) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
                // Clamped to 0 once the deadline has passed, because a negative timeout makes poll
                // wait forever.
                waitMs = static_cast<int>(std::max<int64_t>(0, left.count()));
            }
            const int ready = poll(&p, 1, waitMs);
            if (ready > 0) {
                uint32_t value;
                const ssize_t n = read(fds[0], &value, sizeof value);
                if (n == 0) break;  // the child is gone and every report is read
                if (n == sizeof value) {
                    // Counted from the first report and not from the fork, so the child's time to
                    // open the store does not eat up the delay.
                    if (reported == 0) deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
                    reported = value;
                }
            }
            const auto now = std::chrono::steady_clock::now();
            // Kills once, then goes on reading: reports still in the pipe belong to finished
            // writes and have to be counted.
            if (!killed && ((reported > 0 && now >= deadline) || now >= giveUp)) {
                kill(child, SIGKILL);
                killed = true;
            }
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that left with status 3 or 4 fails here, before its file is judged.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;
        ASSERT_GT(reported, 0u);

        PreferencesStore reopened(path);
        ASSERT_TRUE(reopened.persistent());
        // The second state covers a kill between a finished write and its report. With 50
        // reported, key 1 may have its int at generation 1 or already at 2.
        EXPECT_TRUE(Matches(reopened, After(reported)) || Matches(reopened, After(reported + 1)))
            << "after " << reported << " finished writes:\n"
            << Describe(reopened, After(reported));
    }
    EXPECT_FALSE(Log::CapturedContains("cannot"));
}

}  // namespace
}  // namespace Engine
