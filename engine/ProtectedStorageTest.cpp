/*
 * Exercises an encrypted string store at two levels: the static ProtectedStorage facade, set up
 * through Application and its own Settings, and ProtectedStore objects opened directly on a
 * database path with an explicit 32-byte key. The fixture gives each test its own temporary folder
 * and a captured log, so the checks cover bytes on disk and log text as well as returned values.
 * To look at or alter what is stored, tests open the same database through a plain
 * PreferencesStore, which hands back the sealed strings without deciphering them.
 */
#include "engine/ProtectedStorage.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace Engine {
namespace {

namespace fs = std::filesystem;

using testkit::ReadFile;

// Every byte the store left on disk: the database and its journal files.
std::string DiskBytes(const fs::path& folder) {
    // Matches by name prefix, so files named after the database with a suffix are included. The
    // pieces are joined in directory order, which does not matter for a substring search.
    std::string all;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(ProtectedStorage::kFileName, 0) == 0) all += ReadFile(entry.path());
    return all;
}

// Covers what was captured since the last ClearCaptured, so a test that clears the log narrows
// this check too.
bool LogMentions(std::string_view secret) {
    for (const LogEntry& e : Log::Captured())
        if (e.text.find(secret) != std::string::npos) return true;
    return false;
}

class ProtectedStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The facade puts its database and key file under this folder, so the path has to be set
        // before a test makes its first storage call.
        Application::Settings().persistentDataPath = dir_.string();
        Log::StartCapture();
        Log::ClearCaptured();
    }
    void TearDown() override {
        // The stores are shut before Application forgets the folder and before tmp_, destroyed
        // after TearDown, goes away.
        ProtectedStorage::Reset();
        Preferences::Close();
        Log::StopCapture();
        Log::ClearCaptured();
        Application::Reset();
    }
    fs::path keyFile() const { return dir_ / ProtectedStorage::kKeyFileName; }
    fs::path database() const { return dir_ / ProtectedStorage::kFileName; }

    // Declared before dir_ because members are initialised in declaration order and dir_ copies
    // its path from here.
    testkit::TempDir tmp_{"protected-test"};
    const fs::path dir_ = tmp_.path();
};

// Long, unusual strings, so a byte search of the disk or log does not hit them by chance. The
// leading word is also searched for alone, to catch a partly readable value.
constexpr const char* kCode = "AUTHCODE-5f1c9e77b2d4";
constexpr const char* kPassword = "hunter2-Password!";

TEST_F(ProtectedStorageTest, SecretsSurviveARestartAndAreNeverOnDiskOrInTheLogInTheClear) {
    ProtectedStorage::SetString("login record", kCode);
    ProtectedStorage::SetString("password", kPassword);
    ProtectedStorage::SetString("empty", "");
    EXPECT_EQ(ProtectedStorage::GetString("login record"), kCode);

    // Before closing (values may still be in the write-ahead log) and after.
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        if (closed) ProtectedStorage::Close();
        const std::string disk = DiskBytes(dir_);
        // Without this guard an empty read would let the searches below pass without having looked
        // at anything.
        ASSERT_FALSE(disk.empty());
        EXPECT_EQ(disk.find(kCode), std::string::npos);
        EXPECT_EQ(disk.find("AUTHCODE"), std::string::npos);
        EXPECT_EQ(disk.find(kPassword), std::string::npos);
    }
    // A separate file from the preferences.
    EXPECT_FALSE(fs::exists(dir_ / Preferences::kFileName));

    // The facade was closed in the loop, so this call opens the database again and must decipher
    // with the key kept in the key file.
    EXPECT_EQ(ProtectedStorage::GetString("login record"), kCode);
    EXPECT_EQ(ProtectedStorage::GetString("password"), kPassword);
    EXPECT_TRUE(ProtectedStorage::HasKey("empty"));
    // A stored empty string beats the default; the default is for a key that is absent, as on the
    // next line.
    EXPECT_EQ(ProtectedStorage::GetString("empty", "d"), "");
    EXPECT_EQ(ProtectedStorage::GetString("missing", "d"), "d");

    // The device key: made once, 32 random bytes only the owner can read.
    struct stat st{};
    ASSERT_EQ(stat(keyFile().c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type; 0600 is read and write for the
    // owner and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);

    ProtectedStorage::DeleteKey("password");
    EXPECT_FALSE(ProtectedStorage::HasKey("password"));
    ProtectedStorage::Close();
    // Asked again after a close, so the deletion must have reached the file and not just memory.
    EXPECT_FALSE(ProtectedStorage::HasKey("password"));
    EXPECT_TRUE(ProtectedStorage::HasKey("login record"));
    ProtectedStorage::DeleteAll();
    ProtectedStorage::Close();
    EXPECT_FALSE(ProtectedStorage::HasKey("login record"));
    EXPECT_FALSE(LogMentions(kCode));
    EXPECT_FALSE(LogMentions(kPassword));
}

TEST_F(ProtectedStorageTest, AValueThatDoesNotDecipherReadsAsTheDefault) {
    const std::string keyA(32, 'A'), keyB(32, 'B');
    const std::string path = database().string();
    {
        ProtectedStore store(path, keyA);
        ASSERT_TRUE(store.SetString("code", kCode));
        ASSERT_TRUE(store.SetString("other", kPassword));
    }
    // The tamper step is a plain function pointer, so its lambdas cannot capture. The key is the
    // one the store is reopened with after tampering.
    struct Case {
        const char* name;
        void (*tamper)(PreferencesStore& raw);
        std::string key;
    };
    // The second case keeps the right device key and copies an intact sealed value from "other" to
    // "code". It must still fail, which shows that a sealed value is bound to the name it was
    // stored under.
    const Case cases[] = {
        {"another device key", [](PreferencesStore&) {}, keyB},
        {"a value moved to another key",
         [](PreferencesStore& raw) { raw.SetString("code", raw.GetString("other")); }, keyA},
        {"one byte changed",
         [](PreferencesStore& raw) {
             std::string v = raw.GetString("code");
             // Flipping one bit leaves the length as it was, so a length check alone could not
             // catch this case.
             v[v.size() / 2] ^= 0x01;
             raw.SetString("code", v);
         },
         keyA},
        {"cut short", [](PreferencesStore& raw) { raw.SetString("code", raw.GetString("code").substr(0, 20)); }, keyA},
        {"written in the clear", [](PreferencesStore& raw) { raw.SetString("code", kCode); }, keyA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Both values are written anew each round, because the round before left "code"
            // tampered with and then overwritten, in one case under keyB.
            ProtectedStore fresh(path, keyA);
            ASSERT_TRUE(fresh.SetString("code", kCode));
            ASSERT_TRUE(fresh.SetString("other", kPassword));
        }
        {
            PreferencesStore raw(path);
            c.tamper(raw);
        }
        // Cleared so that the message expected below comes from this case and not from an earlier
        // one.
        Log::ClearCaptured();
        ProtectedStore store(path, c.key);
        EXPECT_EQ(store.GetString("code", "none"), "none");
        EXPECT_TRUE(Log::CapturedContains("does not decipher"));
        EXPECT_FALSE(LogMentions(kCode));
        EXPECT_FALSE(LogMentions(kPassword));
        // The slot can be written again.
        ASSERT_TRUE(store.SetString("code", "new"));
        EXPECT_EQ(store.GetString("code"), "new");
    }
}

// Find gives nullopt both for a missing key and for one that does not decipher; HasKey is what
// separates the two.
TEST_F(ProtectedStorageTest, AnUnreadableValueIsToldApartFromAMissingOneAndCanBeKeptAside) {
    const std::string keyA(32, 'A'), keyB(32, 'B');
    const std::string path = database().string();
    {
        ProtectedStore store(path, keyA);
        ASSERT_TRUE(store.SetString("orders", kCode));
        ASSERT_TRUE(store.SetString("empty", ""));
        EXPECT_EQ(store.Find("orders"), std::optional<std::string>(kCode));
        EXPECT_EQ(store.Find("empty"), std::optional<std::string>(""));
        EXPECT_EQ(store.Find("missing"), std::nullopt);
        EXPECT_FALSE(store.HasKey("missing"));
    }
    // The stored form is taken before the move, to be compared byte for byte afterwards.
    std::string sealed;
    {
        PreferencesStore raw(path);
        sealed = raw.GetString("orders");
    }
    ProtectedStore other(path, keyB);
    EXPECT_EQ(other.Find("orders"), std::nullopt);
    EXPECT_TRUE(other.HasKey("orders")) << "present but unreadable";

    // The three refusals are a missing source, a taken target and a move onto itself. Each must
    // leave "orders" in place, since the successful move below still needs it.
    EXPECT_FALSE(other.MoveAside("missing", "missing.aside"));
    EXPECT_FALSE(other.MoveAside("orders", "empty")) << "a taken key is never overwritten";
    EXPECT_FALSE(other.MoveAside("orders", "orders"));
    // This store holds keyB and cannot read the value, so the move has to work on the sealed bytes
    // without deciphering them.
    ASSERT_TRUE(other.MoveAside("orders", "orders.aside"));
    EXPECT_FALSE(other.HasKey("orders"));
    EXPECT_TRUE(other.HasKey("orders.aside"));
    other.Close();
    {
        PreferencesStore raw(path);
        EXPECT_EQ(raw.GetString("orders.aside"), sealed) << "the bytes are kept exactly";
    }
    // Under the key that made it, the kept value reads only under its old name.
    ProtectedStore again(path, keyA);
    EXPECT_EQ(again.Find("orders.aside"), std::nullopt);
    EXPECT_FALSE(LogMentions(kCode));
}

TEST_F(ProtectedStorageTest, AConfiguredKeyIsUsedInsteadOfTheKeyFile) {
    ProtectedStorage::Settings().key = std::string(32, '\x07');
    ProtectedStorage::SetString("code", kCode);
    ProtectedStorage::Close();
    EXPECT_FALSE(fs::exists(keyFile()));
    EXPECT_EQ(ProtectedStorage::GetString("code"), kCode);
    {
        // A store given the same 32 bytes directly reads what the facade wrote, so the configured
        // key is used as it stands.
        ProtectedStore sameKey(database().string(), std::string(32, '\x07'));
        EXPECT_EQ(sameKey.GetString("code"), kCode);
    }

    // A key file named in the settings, in a folder that does not exist yet.
    ProtectedStorage::Reset();
    // Reset must have dropped the configured key as well; if it were still set, no key file would
    // be made here.
    ProtectedStorage::Settings().keyFile = (dir_ / "keys" / "k.bin").string();
    ProtectedStorage::SetString("code2", kCode);
    EXPECT_TRUE(fs::exists(dir_ / "keys" / "k.bin"));
    EXPECT_FALSE(fs::exists(keyFile()));

    // A key of the wrong size stores nothing and says so.
    ProtectedStorage::Reset();
    ProtectedStorage::Settings().key = "short";
    ProtectedStorage::SetString("code3", kCode);
    EXPECT_FALSE(ProtectedStorage::HasKey("code3"));
    EXPECT_EQ(ProtectedStorage::GetString("code3", "none"), "none");
    EXPECT_TRUE(Log::CapturedContains("not 32 bytes"));
}

TEST_F(ProtectedStorageTest, TheKeyFileIsKeptAcrossRunsAndADamagedOneIsReplaced) {
    const std::string first = ProtectedStorage::LoadOrCreateKeyFile(keyFile().string());
    ASSERT_EQ(first.size(), 32u);
    // The second call returns the bytes saved by the first instead of drawing a new key.
    EXPECT_EQ(ProtectedStorage::LoadOrCreateKeyFile(keyFile().string()), first);
    EXPECT_NE(first, std::string(32, '\0'));

    {
        // Leaves 9 bytes where 32 are expected.
        std::ofstream out(keyFile(), std::ios::binary | std::ios::trunc);
        out << "too short";
    }
    Log::ClearCaptured();
    const std::string second = ProtectedStorage::LoadOrCreateKeyFile(keyFile().string());
    ASSERT_EQ(second.size(), 32u);
    EXPECT_NE(second, first);
    EXPECT_TRUE(Log::CapturedContains("damaged"));
    // The damaged file is expected to be renamed with a ".bad-" suffix, contents intact, exactly
    // once.
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().filename().string().rfind(std::string(ProtectedStorage::kKeyFileName) + ".bad-", 0) == 0) {
            ++aside;
            EXPECT_EQ(ReadFile(entry.path()), "too short");
        }
    EXPECT_EQ(aside, 1);

    // No folder at all: no key, a clear error, nothing crashes.
    Application::Settings().persistentDataPath.clear();
    // This is the first facade call of the test, as only LoadOrCreateKeyFile ran before, so it
    // meets the cleared folder path when it opens.
    ProtectedStorage::SetString("code", kCode);
    EXPECT_EQ(ProtectedStorage::GetString("code", "none"), "none");
    EXPECT_TRUE(Log::CapturedContains("no persistent data folder"));
    EXPECT_FALSE(LogMentions(kCode));
}

}  // namespace
}  // namespace Engine
