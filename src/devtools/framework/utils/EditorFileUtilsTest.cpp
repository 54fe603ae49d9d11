/*
 * Checks the path splitting with a table of cases and the listings against a small folder tree on
 * disk. The splitting test needs no fixture, while the listing test takes its folder and its log
 * from the world. Listing results are sorted before comparison, because the file system decides
 * their order.
 */
#include "devtools/framework/utils/EditorFileUtils.h"

#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

class EditorFileUtilsTest : public testkit::WorldTest {};

TEST(EditorFileUtils, SplitsPathsAtEitherSeparator) {
    struct Case {
        const char* path;
        const char* name;
        const char* bare;
        const char* extension;
        const char* dir;
    } cases[] = {
        {"C:\\dir\\file.txt", "file.txt", "file", ".txt", "C:/dir/"},
        {"Assets/Art/hero.prefab", "hero.prefab", "hero", ".prefab", "Assets/Art/"},
        {"a.b/c", "c", "c", ".b/c", "a.b/"},
        {"file.txt", "file.txt", "file", ".txt", ""},
        {"archive.tar.gz", "archive.tar.gz", "archive.tar", ".gz", ""},
        {"dir/", "", "", "", "dir/"},
        {"README", "README", "README", "", ""},
    };
    for (const auto& c : cases) {
        // Names the path in a failure message, since every case runs through the same four checks.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(EditorFileUtils::GetFileName(c.path), c.name);
        EXPECT_EQ(EditorFileUtils::GetFileNameWithoutExtend(c.path), c.bare);
        // For "a.b/c" the dot is found in the folder name, so the result is ".b/c" although the
        // file name has no dot.
        EXPECT_EQ(EditorFileUtils::GetFileExtendName(c.path), c.extension);
        EXPECT_EQ(EditorFileUtils::GetDirPath(c.path), c.dir);
    }
}

TEST_F(EditorFileUtilsTest, ListsFilesBySuffixWithoutCaseAndFoldersByName) {
    const fs::path root = fs::path(world.persistentPath()) / "art";
    // The extensions differ in letter case, so the suffix checks below fail if case starts to
    // matter.
    for (const char* f : {"a.png", "b.PNG", "c.jpg", "sub/d.Png", "sub/deeper/e.png", "other/f.txt"})
        testkit::WriteFile(root / f, "x");
    fs::create_directory_symlink(root / "sub", root / "loop");  // a linked folder is not followed
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // Builds the expected full paths and sorts them in the same way as the results.
    auto full = [&](std::initializer_list<const char*> names) {
        std::vector<std::string> v;
        for (const char* n : names) v.push_back((root / n).string());
        return sorted(v);
    };
    EXPECT_EQ(sorted(EditorFileUtils::GetDirSubFilePathList(root.string(), false, ".PNG")), full({"a.png", "b.PNG"}));
    // "loop" points at "sub"; following it would add loop/d.Png and loop/deeper/e.png to this
    // list.
    EXPECT_EQ(sorted(EditorFileUtils::GetDirSubFilePathList(root.string(), true, ".png")),
              full({"a.png", "b.PNG", "sub/d.Png", "sub/deeper/e.png"}));
    EXPECT_EQ(sorted(EditorFileUtils::GetDirSubFilePathList(root.string(), true, "")),
              full({"a.png", "b.PNG", "c.jpg", "other/f.txt", "sub/d.Png", "sub/deeper/e.png"}));
    // Every file found is logged with its full path.
    EXPECT_TRUE(world.LogContains((root / "c.jpg").string()));
    EXPECT_TRUE(EditorFileUtils::GetDirSubFilePathList((root / "missing").string(), true, "").empty());

    // "loop" does appear here: a linked folder counts as a subfolder by name even though the
    // recursive listing stays out of it.
    EXPECT_EQ(sorted(EditorFileUtils::GetDirSubDirNameList(root.string())), (std::vector<std::string>{"loop", "other", "sub"}));
    // A path that names a file instead of a folder lists nothing.
    EXPECT_TRUE(EditorFileUtils::GetDirSubDirNameList((root / "a.png").string()).empty());
}

}  // namespace
}  // namespace Norvane
