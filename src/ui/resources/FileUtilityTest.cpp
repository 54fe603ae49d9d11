/*
 * Runs the data-file loader against real files in a temporary folder and checks which source wins,
 * when text is deciphered, and what status and log lines a failed load leaves. The fixture points
 * the engine's persistent and content paths into that folder, and the write helpers place files
 * where the loader looks. The switches, the native decryption and the log capture are static state
 * shared by the tests, so set-up puts them in a known condition before each one.
 */
#include "ui/resources/FileUtility.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/NativeDecryption.h"
#include "engine/Resources.h"
#include "ui/resources/PathHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

// A fresh persistent-data folder (hot updates below it) and built-in content folder.
class FileUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/fileutility-XXXXXX";
        root_ = mkdtemp(pattern);
        Engine::Application::Reset();
        Engine::Application::Settings().persistentDataPath = (root_ / "persistent").string();
        Engine::Application::Settings().contentPath = (root_ / "content").string();
        // Assigning {} empties the optional, which is not the same as a default Settings: later
        // loads then ask the start-up object for its switches.
        FileUtility::settings() = {};
        Engine::NativeDecryption::Reset();
        Engine::Log::SetConsole(false);
        Engine::Log::ClearCaptured();
        Engine::Log::StartCapture();
    }
    void TearDown() override {
        Engine::Log::StopCapture();
        Engine::NativeDecryption::Reset();
        FileUtility::settings() = {};
        Engine::Application::Reset();
        fs::remove_all(root_);
    }
    // Binary mode keeps enciphered bytes exactly as given, and the parent folders are made first
    // because ofstream creates none.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The name carries its extension here, while the loads below leave it out. The folder follows
    // from the persistent path, so SetUp must have run.
    void WriteHot(const std::string& name, const std::string& text) {
        Write(fs::path(PathHelper::AppRemoteDocPath()) / name, text);
    }
    void WriteBuiltIn(const std::string& name, const std::string& text) { Write(root_ / "content" / name, text); }

    fs::path root_;
};

// The fixture sets no product name, so the test puts one back itself. EXPECT rather than ASSERT
// lets that last line run even after a mismatch.
TEST_F(FileUtilityTest, HotUpdateFolderIsBelowThePersistentDataAndTheProductName) {
    PathHelper::ProductName() = "game";
    EXPECT_EQ(PathHelper::AppHotfixResPath(), (root_ / "persistent").string() + "/game/");
    EXPECT_EQ(PathHelper::AppRemoteDocPath(), (root_ / "persistent").string() + "/game/Doc/");
    PathHelper::ProductName() = "norvane";
}

// Each row says which files exist and which text should win. In the fifth row both hot files
// exist, but the local-resource switch hides them and there is no built-in file, so the result is
// NotFound.
TEST_F(FileUtilityTest, TakesTheFirstSourceInLookupOrder) {
    struct Case {
        const char* what;
        bool json, bytes, builtIn, useLocal;
        const char* expected;  // nullptr: none
    } cases[] = {
        {"json + bytes + built-in", true, true, true, false, "hot json"},
        {"bytes + built-in", false, true, true, false, "hot bytes"},
        {"built-in only", false, false, true, false, "built-in"},
        {"local resources with a hot json", true, true, true, true, "built-in"},
        {"local resources, hot files only", true, true, false, true, nullptr},
        {"nothing", false, false, false, false, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A name of its own per row (Case0, Case1 and so on) keeps files left by earlier rows from
        // answering for a later one.
        std::string file = "Data/Table/Case" + std::to_string(n++);
        if (c.json) WriteHot(file + ".json", "hot json");
        if (c.bytes) WriteHot(file + ".bytes", "hot bytes");
        if (c.builtIn) WriteBuiltIn(file + ".json", "built-in");
        FileUtility::settings() = FileUtility::Settings{c.useLocal, true};
        // Cleared per row so that the count of one line below covers this load alone.
        Engine::Log::ClearCaptured();
        LoadStatus status = LoadStatus::Loaded;
        auto text = FileUtility::LoadText(file, true, &status);
        if (c.expected) {
            // ASSERT leaves the test here, because the next line dereferences the optional.
            ASSERT_TRUE(text);
            EXPECT_EQ(*text, c.expected);
            EXPECT_EQ(status, LoadStatus::Loaded);
        } else {
            EXPECT_FALSE(text);
            EXPECT_EQ(status, LoadStatus::NotFound);
            auto lines = Engine::Log::Captured();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].text, "Can not find file " + file + " --- isEncryption True");
            EXPECT_EQ(lines[0].level, Engine::LogLevel::Error);
        }
    }
}

TEST_F(FileUtilityTest, MissingFileNamesTheFlagAsFalseWhenNoDecipheringIsAsked) {
    EXPECT_FALSE(FileUtility::LoadText("VersionConfig", false));
    EXPECT_TRUE(Engine::Log::CapturedContains("Can not find file VersionConfig --- isEncryption False"));
}

// One file per source (hot .json, hot .bytes, built-in) shows that deciphering does not depend on
// where the text came from. Key and mode are set before Encrypt so that files and loads work under
// the same setting. An empty optional compares unequal to any string, so a failed load fails these
// checks without an ASSERT.
TEST_F(FileUtilityTest, DeciphersEverySourceWhenAskedAndSwitchedOn) {
    Engine::NativeDecryption::SetKey("test content key");
    Engine::NativeDecryption::SetMode(Engine::NativeDecryption::Mode::Cipher);
    WriteHot("A.json", *Engine::NativeDecryption::Encrypt("plain hot json"));
    WriteHot("B.bytes", *Engine::NativeDecryption::Encrypt("plain hot bytes"));
    WriteBuiltIn("C.txt", *Engine::NativeDecryption::Encrypt("plain built-in"));
    EXPECT_EQ(FileUtility::LoadText("A", true), "plain hot json");
    EXPECT_EQ(FileUtility::LoadText("B", true), "plain hot bytes");
    EXPECT_EQ(FileUtility::LoadText("C", true), "plain built-in");

    // Not asked for, or switched off: the text is taken as it is.
    WriteBuiltIn("D.json", "{\"plain\":1}");
    EXPECT_EQ(FileUtility::LoadText("D", false), "{\"plain\":1}");
    // The first false still allows the hot-update folder and the second turns deciphering off, so
    // the caller's true has no effect on the text.
    FileUtility::settings() = FileUtility::Settings{false, false};
    EXPECT_EQ(FileUtility::LoadText("D", true), "{\"plain\":1}");
}

// Plain JSON stands in for damaged content: the file is found, but in Cipher mode the routine
// gives no text for it. The status starts as Loaded, so the check also proves that the load wrote
// it.
TEST_F(FileUtilityTest, TextThatCannotBeDecipheredGivesNoneWithAnError) {
    Engine::NativeDecryption::SetKey("test content key");
    Engine::NativeDecryption::SetMode(Engine::NativeDecryption::Mode::Cipher);
    WriteBuiltIn("Plain.json", "{\"TableData\":[]}");
    LoadStatus status = LoadStatus::Loaded;
    EXPECT_FALSE(FileUtility::LoadText("Plain", true, &status));
    EXPECT_EQ(status, LoadStatus::Undecipherable);
    EXPECT_TRUE(Engine::Log::CapturedContains("Plain"));
}

// A file that exists but holds nothing differs from a missing one: the status is Empty instead of
// NotFound, and no line is logged. Deciphering is asked for, yet the result is not Undecipherable.
TEST_F(FileUtilityTest, EmptyTextGivesNoneWithoutAMessage) {
    WriteHot("Empty.json", "");
    LoadStatus status = LoadStatus::Loaded;
    EXPECT_FALSE(FileUtility::LoadText("Empty", true, &status));
    EXPECT_EQ(status, LoadStatus::Empty);
    EXPECT_TRUE(Engine::Log::Captured().empty());
}

TEST_F(FileUtilityTest, PathsThatCouldLeaveTheDataFoldersAreRefused) {
    // This also creates the Data folder, without which a path stepping through "Data/.." would
    // fail to resolve for an unrelated reason.
    WriteBuiltIn("Data/Secret.json", "inside");
    // The file lies beside the content folder, exactly where "../outside" leads from there, so an
    // empty result cannot be explained by a missing file.
    Write(root_ / "outside.json", "outside");
    for (const char* path : {"../outside", "Data/../../outside", "/etc/passwd", "C:/Windows/win", "Data\\..\\..\\outside", ""}) {
        SCOPED_TRACE(path);
        Engine::Log::ClearCaptured();
        LoadStatus status = LoadStatus::Loaded;
        EXPECT_FALSE(FileUtility::LoadText(path, false, &status));
        EXPECT_EQ(status, LoadStatus::Refused);
        // Counted before the direct resource call below, so that only the line of the refused load
        // is included.
        EXPECT_EQ(Engine::Log::Captured().size(), 1u);
        EXPECT_FALSE(Engine::Resources::LoadText(path));
    }
    // Names that merely contain dots stay allowed.
    WriteBuiltIn("Data/a..b.json", "dots");
    EXPECT_EQ(FileUtility::LoadText("Data/a..b", false), "dots");
}

// Asks the resource loader directly, without the hot-update lookup. T4 exists twice and shows that
// .json is preferred to .txt; T3 shows that a file without extension is found too.
TEST_F(FileUtilityTest, BuiltInResourcesAreFoundWithTheUsualTextExtensions) {
    WriteBuiltIn("T1.txt", "txt");
    WriteBuiltIn("T2.bytes", "bytes");
    WriteBuiltIn("T3", "bare");
    WriteBuiltIn("T4.json", "json");
    WriteBuiltIn("T4.txt", "txt");
    EXPECT_EQ(Engine::Resources::LoadText("T1"), "txt");
    EXPECT_EQ(Engine::Resources::LoadText("T2"), "bytes");
    EXPECT_EQ(Engine::Resources::LoadText("T3"), "bare");
    EXPECT_EQ(Engine::Resources::LoadText("T4"), "json");
    EXPECT_FALSE(Engine::Resources::LoadText("T5"));
}

// A reader beside its type, as content scripts declare theirs.
struct Probe {
    std::string text;
};
// Declared in the namespace of Probe so that LoadJson finds it by argument-dependent lookup. The
// text itself selects the outcome, and the first member of the error decides the status: true
// becomes InvalidJson, false becomes WrongType.
bool ReadJson(const std::string& text, Probe& out, JsonReadError& error) {
    if (text == "broken") {
        error = {true, "not JSON"};
        return false;
    }
    if (text == "mistyped") {
        error = {false, "member \"x\" is not an integer"};
        return false;
    }
    out.text = text;
    return true;
}

// The captured lines are counted over all three loads, so exactly two means one per failure and
// none for the good file.
TEST_F(FileUtilityTest, LoadJsonReportsReaderFailuresOnceWithTheFileName) {
    WriteBuiltIn("Good.json", "good");
    WriteBuiltIn("Broken.json", "broken");
    WriteBuiltIn("Mistyped.json", "mistyped");
    LoadStatus status = LoadStatus::Loaded;
    auto good = FileUtility::LoadJson<Probe>("Good", false, &status);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->text, "good");
    EXPECT_EQ(status, LoadStatus::Loaded);

    EXPECT_FALSE(FileUtility::LoadJson<Probe>("Broken", false, &status));
    EXPECT_EQ(status, LoadStatus::InvalidJson);
    EXPECT_FALSE(FileUtility::LoadJson<Probe>("Mistyped", false, &status));
    EXPECT_EQ(status, LoadStatus::WrongType);
    auto lines = Engine::Log::Captured();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].text.find("Broken"), std::string::npos);
    EXPECT_NE(lines[1].text.find("Mistyped"), std::string::npos);
}

}  // namespace
}  // namespace Norvane
