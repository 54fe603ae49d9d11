/*
 * Runs the file, path, save, preference and label helpers against a test world, with real files on
 * disk. Write puts a file straight in place, the call under test reads or changes it, and the
 * outcome is checked through the same helpers or through std::filesystem. The save tests share
 * TutorialSave and its two JSON functions. The label test alone steps frames, because labels take
 * their text when they start.
 */
#include "core/boot/GamePlayManager.h"
#include "core/hotupdate/VersionConfig.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/Text.h"
#include "testkit/TestWorld.h"
#include "core/util/DocTexts.h"
#include "ui/resources/FileUtility.h"
#include "ui/resources/GameSaveUtil.h"
#include "ui/resources/IOExtension.h"
#include "ui/resources/LocalDataManager.h"
#include "ui/resources/Localization.h"
#include "ui/resources/PathHelper.h"
#include "ui/resources/SaveMissingWord.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

// A save record as the services keep theirs.
struct TutorialSave {
    std::vector<int> done;
    std::string note;
    // Lets a loaded record be compared with the saved one in a single check.
    bool operator==(const TutorialSave&) const = default;
};
void to_json(nlohmann::json& j, const TutorialSave& s) { j = {{"done", s.done}, {"note", s.note}}; }
// at() throws on an absent member or a value that is not an object, and get_to() on a wrong type.
// The unreadable-save test depends on these throws ending as "no save".
void from_json(const nlohmann::json& j, TutorialSave& s) {
    j.at("done").get_to(s.done);
    j.at("note").get_to(s.note);
}

// gtest builds a new fixture object for each test, so each one starts with its own TestWorld.
class FilesTest : public ::testing::Test {
protected:
    testkit::TestWorld world;

    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // this returns. Binary mode keeps the bytes as given on every platform.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path Persistent(const std::string& relative) const { return fs::path(world.persistentPath()) / relative; }
};

TEST_F(FilesTest, DataFilesFollowTheStartUpObjectsSwitchesAtEachLoad) {
    // Both places hold the same two names with different texts, so the text that comes back tells
    // which copy was read. The built-in script carries an extra .txt that the caller does not
    // pass.
    Write(fs::path(PathHelper::AppRemoteDocPath()) / "Data/Probe.json", "downloaded");
    Write(fs::path(world.contentPath()) / "Data/Probe.json", "built-in");
    Write(fs::path(PathHelper::AppRemoteDocPath()) / "hotfix.lua", "downloaded patch");
    Write(fs::path(world.contentPath()) / "hotfix.lua.txt", "built-in patch");

    Engine::GameObject* go = Engine::GameObject::Create("GamePlayManager");
    auto* gpm = go->AddComponent<GamePlayManager>();
    struct Case {
        bool useLocal;
        const char* text;
        const char* bytes;
    } cases[] = {{false, "downloaded", "downloaded patch"}, {true, "built-in", "built-in patch"}};
    // The switch changes after the files have been read once, so the second pass would fail if the
    // first choice or the first text were kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useLocal);
        gpm->UseLocalResource = c.useLocal;
        EXPECT_EQ(FileUtility::LoadText("Data/Probe", false), c.text);
        EXPECT_EQ(FileUtility::LoadFileBytes("hotfix.lua"), c.bytes);
    }
    EXPECT_FALSE(FileUtility::LoadFileBytes("missing.lua"));
    EXPECT_FALSE(FileUtility::LoadFileBytes("../outside"));
}

TEST_F(FilesTest, FolderHelpers) {
    const std::string folder = Persistent("a/b").string();
    EXPECT_FALSE(FileUtility::ExistsPath(""));
    EXPECT_FALSE(FileUtility::ExistsPath(folder));
    EXPECT_FALSE(FileUtility::CreateFolder(""));
    EXPECT_TRUE(FileUtility::CreateFolder(folder));
    // True means that this call made the folder, not merely that it exists.
    EXPECT_FALSE(FileUtility::CreateFolder(folder));  // already there
    EXPECT_TRUE(FileUtility::ExistsPath(folder));
    EXPECT_FALSE(FileUtility::ExistsFile(folder));
    EXPECT_FALSE(FileUtility::ExistsFile(""));
    // GetFilePath drops the last separator, whereas GetDirPath below keeps it: "a/b/c" gives
    // "a/b/". GetDirPath also turns backslashes into slashes, and gives an empty text for a name
    // without a separator.
    EXPECT_EQ(FileUtility::GetFilePath("/x/y/z.txt"), "/x/y");
    EXPECT_EQ(FileUtility::GetFilePath(""), "");

    struct Case {
        const char* path;
        const char* dir;
    } cases[] = {
        {"C:\\game\\Doc\\a.json", "C:/game/Doc/"}, {"a/b/c", "a/b/"}, {"plain", ""}, {"dir/", "dir/"}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(IOExtension::GetDirPath(c.path), c.dir) << c.path;
    // The path comes back unchanged, so the call can be used inline where a path is needed.
    EXPECT_EQ(IOExtension::CreateDirIfNotExists(Persistent("made").string()), Persistent("made").string());
    EXPECT_TRUE(fs::is_directory(Persistent("made")));
}

TEST_F(FilesTest, SaveCreatesTheFolderAndReplacesTheFile) {
    const std::string file = Persistent("deep/folder/file.txt").string();
    EXPECT_EQ(FileUtility::Load(file), "");
    EXPECT_EQ(FileUtility::Load(""), "");
    // The longer text goes first on purpose: writing "second" over it without truncating would
    // leave "second longer text".
    ASSERT_TRUE(FileUtility::Save(file, "first, longer text"));
    ASSERT_TRUE(FileUtility::Save(file, "second"));
    EXPECT_EQ(FileUtility::Load(file), "second");
    EXPECT_TRUE(FileUtility::ExistsFile(file));
    // Nothing but the file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(Persistent("deep/folder")), fs::directory_iterator()), 1);
    // A folder where the file should be: refused, reported, and nothing is left behind.
    fs::create_directories(Persistent("blocked/file.txt"));
    EXPECT_FALSE(FileUtility::Save(Persistent("blocked/file.txt").string(), "x"));
    // The one entry counted is the blocking folder file.txt itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(Persistent("blocked")), fs::directory_iterator()), 1);
}

// The folder itself stays and only its content goes. An already empty folder counts as success; an
// empty path or a missing folder does not.
TEST_F(FilesTest, DelectDirEmptiesAFolder) {
    EXPECT_FALSE(FileUtility::DelectDir(""));
    EXPECT_FALSE(FileUtility::DelectDir(Persistent("missing").string()));
    fs::create_directories(Persistent("empty"));
    EXPECT_TRUE(FileUtility::DelectDir(Persistent("empty").string()));

    Write(Persistent("doc/a.json"), "a");
    Write(Persistent("doc/sub/deeper/b.bytes"), "b");
    Write(Persistent("keep/precious.txt"), "keep");
    fs::create_directory_symlink(Persistent("keep"), Persistent("doc/link"));
    EXPECT_TRUE(FileUtility::DelectDir(Persistent("doc").string()));
    EXPECT_TRUE(fs::is_empty(Persistent("doc")));
    // A link inside is removed itself; what it points to stays.
    EXPECT_TRUE(fs::exists(Persistent("keep/precious.txt")));
}

TEST_F(FilesTest, FileMD5AndBundleMD5) {
    Write(Persistent("abc.txt"), "abc");
    // The digest is expected as 32 lower-case hex digits.
    EXPECT_EQ(FileUtility::FileMD5(Persistent("abc.txt").string()), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(FileUtility::FileMD5(Persistent("none.txt").string()));

    VersionConfig record;
    FileVersionInfo listed;
    listed.File = "Data/a.zip";
    listed.MD5 = "0123456789abcdef0123456789abcdef";
    record.Set(listed);
    // No such file has been downloaded yet, so the digest comes from the version record; a name
    // the record lacks gives an empty text.
    EXPECT_EQ(FileUtility::GetBundleMD5(record, "Data/a.zip"), listed.MD5);
    EXPECT_EQ(FileUtility::GetBundleMD5(record, "Data/b.zip"), "");
    Write(fs::path(PathHelper::AppRemoteDocPath()) / "Data/a.zip", "abc");
    // Now the downloaded file exists and its own digest wins over the listed one.
    EXPECT_EQ(FileUtility::GetBundleMD5(record, "Data/a.zip"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(FilesTest, PathsAndTheRemoteAddress) {
    // The two forms differ only in the trailing slash, which matters to callers that append a
    // relative path.
    EXPECT_EQ(PathHelper::AppResPath(), world.contentPath() + "/");
    EXPECT_EQ(PathHelper::AppResPath4Web(), world.contentPath());
    EXPECT_EQ(PathHelper::AppRemoteUrl(), PathHelper::kDefaultRemoteUrl);
    EXPECT_TRUE(PathHelper::AppRemoteUrl().ends_with("/Version/"));
    // The call returns a reference to the stored address, so assigning to it changes what later
    // calls read.
    PathHelper::AppRemoteUrl() = "http://res.example/Version/";
    EXPECT_EQ(PathHelper::AppRemoteUrl(), "http://res.example/Version/");
}

TEST_F(FilesTest, SavesRoundTripPerType) {
    EXPECT_FALSE(GameSaveUtil::Load<TutorialSave>(SaveDataType::Tutorial));
    const TutorialSave saved{{3, 1, 4}, "第一章"};
    ASSERT_TRUE(GameSaveUtil::Save(saved, SaveDataType::Tutorial));
    EXPECT_EQ(GameSaveUtil::Load<TutorialSave>(SaveDataType::Tutorial), saved);
    EXPECT_TRUE(fs::exists(Persistent("ObrinSave/Tutorial.bytes")));
    // The stored text is compact, with non-ASCII characters written as they are. The members stand
    // in key order because the library sorts them, not because of the order in to_json.
    EXPECT_EQ(GameSaveUtil::LoadText(SaveDataType::Tutorial), R"({"done":[3,1,4],"note":"第一章"})");
    // Another type is another file.
    EXPECT_FALSE(GameSaveUtil::Load<TutorialSave>(SaveDataType::SPDialogue));
    // 42 lies beyond the last enumerator, 19, so there is no name to build a file from.
    EXPECT_FALSE(GameSaveUtil::Save(saved, static_cast<SaveDataType>(42)));
}

TEST_F(FilesTest, AnUnreadableSaveReadsAsNoSave) {
    // The first two texts fail in parsing; the last two are valid JSON and fail in from_json, one
    // on a member's type and one because the top level is a list.
    const char* texts[] = {"{\"done\": [1, 2", "not json", "{\"done\": \"x\", \"note\": 1}", "[]"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Without this, a message left by the previous text would satisfy the log check below.
        world.ClearLogs();
        Write(Persistent("ObrinSave/DreamDungon.bytes"), text);
        EXPECT_FALSE(GameSaveUtil::Load<TutorialSave>(SaveDataType::DreamDungon));
        EXPECT_TRUE(world.LogContains("The save DreamDungon cannot be read"));
    }
}

TEST_F(FilesTest, DeletingSavesKeepsThePreferencesAndTheFolders) {
    Engine::Preferences::SetFloat("MUSIC_VOLUME", 0.25f);
    Engine::Preferences::SetInt("GRAPHICS_QUALITY", 2);
    ASSERT_TRUE(GameSaveUtil::Save(TutorialSave{{1}, ""}, SaveDataType::Tutorial));
    // A file one level down shows that the deletion goes into subfolders, while the subfolder
    // itself must remain.
    Write(Persistent("ObrinSave/old/Record.bytes"), "x");
    GameSaveUtil::DeleteSaveWithoutPlayerPrefsData();
    EXPECT_FALSE(GameSaveUtil::Load<TutorialSave>(SaveDataType::Tutorial));
    EXPECT_FALSE(fs::exists(Persistent("ObrinSave/old/Record.bytes")));
    EXPECT_TRUE(fs::is_directory(Persistent("ObrinSave/old")));
    // 0.25 has an exact binary form, so an exact comparison is fine here.
    EXPECT_EQ(Engine::Preferences::GetFloat("MUSIC_VOLUME"), 0.25f);
    EXPECT_EQ(Engine::Preferences::GetInt("GRAPHICS_QUALITY"), 2);

    // Delete goes further than the call above: the preferences are cleared and the application is
    // asked to quit.
    GameSaveUtil::Delete();
    EXPECT_FALSE(Engine::Preferences::HasKey("MUSIC_VOLUME"));
    EXPECT_TRUE(world.runtime().quitRequested());
}

TEST_F(FilesTest, PerIdFlagsAreNamedKeyUnderscoreId) {
    LocalDataManager& flags = LocalDataManager::Instance();
    EXPECT_EQ(flags.GetIntWithId(LocalDataEnum::GameAnnounceRedPoint, 12, 0), 0);
    flags.SetIntWithId(LocalDataEnum::GameAnnounceRedPoint, 12, 1);
    // Read straight from the preferences to pin the key format: the enumerator's name, an
    // underscore, then the id.
    EXPECT_EQ(Engine::Preferences::GetInt("GameAnnounceRedPoint_12"), 1);
    EXPECT_EQ(flags.GetIntWithId(LocalDataEnum::GameAnnounceRedPoint, 12, 0), 1);
    // Id 13 was never set, so the caller's default comes back; 5 differs from the 1 stored for id
    // 12, which rules out a shared key.
    EXPECT_EQ(flags.GetIntWithId(LocalDataEnum::GameAnnounceRedPoint, 13, 5), 5);
}

TEST_F(FilesTest, MissingWordListsAreWrittenAndReadBack) {
    SaveMissingWord* words = SaveMissingWord::Instance();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->Load(), "");
    words->word = "龘靐";
    words->log = "Article-1-2-3";
    // Adds nothing to the list, as the second IsContains check and the reloaded text confirm.
    words->AppenMissingWord("齉");
    EXPECT_TRUE(words->IsContains("靐"));
    EXPECT_FALSE(words->IsContains("齉"));
    ASSERT_TRUE(words->Save());
    EXPECT_EQ(words->Load(), "龘靐");
    // Load covers the word list alone, so the log is read through its own path.
    EXPECT_EQ(FileUtility::Load(SaveMissingWord::LogFilePath()), "Article-1-2-3");
}

TEST_F(FilesTest, LocalizedLabelsAreFilledOnceWhenTheyStart) {
    Engine::GameObject* docLabel = Engine::GameObject::Create("Doc");
    auto* loc = docLabel->AddComponent<Localization>();
    loc->docId = 99;
    Engine::GameObject* fixedLabel = Engine::GameObject::Create("Fixed");
    auto* fixed = fixedLabel->AddComponent<LocalizationStatic>();
    fixed->content = "确定";
    world.StepFrames(1);
    // With no document texts in place yet, the label shows an error text that names the id.
    EXPECT_EQ(docLabel->GetComponent<Engine::Text>()->text(), "Error doc id 99");
    EXPECT_EQ(fixedLabel->GetComponent<Engine::Text>()->text(), "确定");

    // Changed after the label has started: the next frame must leave the old text standing.
    fixed->content = "取消";
    struct Docs final : DocTexts {
        std::string Text(int id) override { return id == 7 ? std::string("关闭") : "Error doc id " + std::to_string(id); }
    };
    Ports::Stand<DocTexts>(std::make_shared<Docs>());
    world.StepFrames(1);
    EXPECT_EQ(fixedLabel->GetComponent<Engine::Text>()->text(), "确定");
    Engine::GameObject* another = Engine::GameObject::Create("Doc7");
    // The id is set after the component is added but before the next frame, in time for its start.
    another->AddComponent<Localization>()->docId = 7;
    world.StepFrames(1);
    EXPECT_EQ(another->GetComponent<Engine::Text>()->text(), "关闭");
}

}  // namespace
}  // namespace Norvane
