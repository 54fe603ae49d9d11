/*
 * Runs ZipUtil on archives built in a temporary folder and compares the resulting file tree with
 * the expected one. The fixture supplies the paths, MakeZip writes an archive from a list of
 * entries, and Tree turns a folder into a sorted list that can be compared in one step. Besides
 * plain unpacking, the tests cover refused names, a link planted in the target, damaged archives,
 * and SafeEntryPath on its own.
 */
#include "core/hotupdate/ZipUtil.h"
#include "testkit/TempDir.h"
#include "testkit/ZipFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Norvane::ZipUtil;

using testkit::MakeZip;

using testkit::ReadFile;
using testkit::WriteFile;

// Lists everything below a folder as relative paths, with "/" after folders so that an empty
// folder differs from an empty file. A missing folder gives an empty list, which lets callers test
// for "nothing written" without a separate check.
std::vector<std::string> Tree(const fs::path& dir) {
    std::vector<std::string> names;
    if (!fs::exists(dir)) return names;
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        std::string rel = fs::relative(e.path(), dir).generic_string();
        names.push_back(e.is_directory() ? rel + "/" : rel);
    }
    // Directory iteration has no fixed order. This sort is by byte, so capitals come before small
    // letters: "Tables/" precedes "dot/".
    std::sort(names.begin(), names.end());
    return names;
}

// Repeatable test data with varied bytes: position 100 gives 700 + 1 = 701, which is 189 after the
// mask. The i / 97 term keeps the data from simply repeating every 256 bytes.
std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + i / 97) & 0xff);
    return s;
}

// The target folder is not created here, so unpacking has to make it. It lies two levels below the
// temporary root, so that a "../" name would land in `outside`, where a test can see it.
class ZipUtilTest : public ::testing::Test {
protected:
    testkit::TempDir tmp{"zip-test"};
    const fs::path root = tmp.path();
    const fs::path target = root / "download" / "Data";
    const fs::path outside = root / "download";
};

TEST_F(ZipUtilTest, UnpacksFilesAndFoldersWithProgress) {
    const std::string big = Pattern(10000);  // several 2048-byte blocks
    fs::path zip = root / "tables.zip";
    MakeZip(zip, {{"Tables/", ""},
                  {"Tables/Doc.json", "{\"id\":1}"},
                  {"Fix/patch.lua", big},
                  {"empty.txt", ""},
                  {"Empty/Nested/", ""},
                  {"./dot/x.txt", "x"}});
    // An older file under the same name, to show that unpacking replaces it.
    WriteFile(target / "Tables" / "Doc.json", "old");

    std::vector<std::pair<std::uint64_t, std::uint64_t>> steps;
    std::string error;
    ASSERT_TRUE(ZipUtil::UnZipFile(zip.string(), target.string(), "", &error,
                                   [&](std::uint64_t d, std::uint64_t t) { steps.emplace_back(d, t); }))
        << error;
    EXPECT_EQ(Tree(target), (std::vector<std::string>{"Empty/", "Empty/Nested/", "Fix/", "Fix/patch.lua", "Tables/",
                                                      "Tables/Doc.json", "dot/", "dot/x.txt", "empty.txt"}));
    EXPECT_EQ(ReadFile(target / "Tables" / "Doc.json"), "{\"id\":1}");  // replaced
    EXPECT_EQ(ReadFile(target / "Fix" / "patch.lua"), big);
    EXPECT_EQ(ReadFile(target / "empty.txt"), "");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().first, steps.back().second);
    // The JSON text has 8 bytes and x.txt has 1, so the total is 10009; folders and the empty file
    // add nothing.
    EXPECT_EQ(steps.back().second, big.size() + 8 + 1);
}

// "Sound\Bgm\" must come out as a folder: its trailing backslash counts as the folder mark once
// converted.
TEST_F(ZipUtilTest, BackslashNamesLandWhereSlashesWould) {
    fs::path zip = root / "win.zip";
    MakeZip(zip, {{"Data\\Fix\\main.lua", "a"}, {"Sound\\Bgm\\", ""}, {"Mixed/Sub\\c.txt", "c"}});
    std::string error;
    ASSERT_TRUE(ZipUtil::UnZipFile(zip.string(), target.string(), "", &error)) << error;
    EXPECT_EQ(Tree(target), (std::vector<std::string>{"Data/", "Data/Fix/", "Data/Fix/main.lua", "Mixed/", "Mixed/Sub/",
                                                      "Mixed/Sub/c.txt", "Sound/", "Sound/Bgm/"}));
    EXPECT_EQ(ReadFile(target / "Data" / "Fix" / "main.lua"), "a");
}

// The bad entry sits between two good ones. If names were checked while unpacking, "ok.txt" would
// already be on disk when the bad name turned up.
TEST_F(ZipUtilTest, NamesLeavingTheFolderRejectTheWholeArchive) {
    const std::string absolute = (outside / "abs.txt").string();
    // "Fix/.." would resolve to the target folder itself, but is refused because no ".." part is
    // accepted.
    const char* names[] = {"../evil.txt",  "Fix/../../evil.txt", "..\\evil.txt", "Fix\\..\\..\\evil.txt",
                           "..",           "Fix/..",             "/tmp/evil.txt", "\\evil.txt",
                           "C:/evil.txt",  "c:evil.txt",         "D:\\evil.txt"};
    std::vector<std::string> cases(std::begin(names), std::end(names));
    cases.push_back(absolute);
    for (const auto& bad : cases) {
        // Also removes the target, which lies inside this folder, so each case starts with nothing
        // there.
        fs::remove_all(outside);
        fs::path zip = root / "bad.zip";
        MakeZip(zip, {{"ok.txt", "fine"}, {bad, "pwned"}, {"later.txt", "later"}});
        std::string error;
        EXPECT_FALSE(ZipUtil::UnZipFile(zip.string(), target.string(), "", &error)) << bad;
        // The message must quote the name as stored, with its backslashes, not the converted path.
        EXPECT_NE(error.find(bad), std::string::npos) << bad << ": " << error;
        EXPECT_TRUE(Tree(outside).empty()) << bad;  // nothing at all was written
        EXPECT_FALSE(fs::exists(root / "evil.txt")) << bad;
        EXPECT_FALSE(fs::exists(absolute)) << bad;
    }
}

// "link/evil.txt" passes the name check, so the refusal has to come from resolving the parent
// folder: target/link leads to root/elsewhere, which is not below the target.
TEST_F(ZipUtilTest, ALinkInTheFolderCannotCarryAnEntryOutside) {
    fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(target);
    fs::create_directory_symlink(elsewhere, target / "link");
    fs::path zip = root / "link.zip";
    MakeZip(zip, {{"link/evil.txt", "pwned"}});
    std::string error;
    EXPECT_FALSE(ZipUtil::UnZipFile(zip.string(), target.string(), "", &error));
    EXPECT_FALSE(fs::exists(elsewhere / "evil.txt"));
}

TEST_F(ZipUtilTest, DamagedArchivesFailCleanly) {
    const std::string data = Pattern(5000);
    fs::path good = root / "good.zip";
    MakeZip(good, {{"first.txt", "first"}, {"Data/blob.bin", data, true}});
    const std::string bytes = ReadFile(good);

    std::string crc = bytes;  // one byte of the stored data changed: the checksum fails
    // Finding the raw bytes requires that the blob is stored uncompressed in the archive.
    auto at = crc.find(data.substr(100, 32));
    ASSERT_NE(at, std::string::npos);
    // XOR with a nonzero value always changes the byte. The archive keeps its length and
    // directory, so the damage shows only when the entry is read.
    crc[at + 5] ^= 0x5a;

    struct Case {
        std::string name, contents;
        bool exists = true;
    } cases[] = {
        {"missing file", "", false},
        {"empty file", ""},
        {"not a zip", "this is plain text, not an archive at all........"},
        {"truncated", bytes.substr(0, bytes.size() / 2)},
        {"cut directory", bytes.substr(0, bytes.size() - 10)},
        {"checksum mismatch", crc},
    };
    for (const auto& c : cases) {
        fs::remove_all(target);
        fs::path zip = root / "damaged.zip";
        fs::remove(zip);
        if (c.exists) WriteFile(zip, c.contents);
        std::string error;
        EXPECT_FALSE(ZipUtil::UnZipFile(zip.string(), target.string(), "", &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // "first.txt" is not checked, because entries unpacked before the damaged one may remain.
        EXPECT_FALSE(fs::exists(target / "Data" / "blob.bin")) << c.name;
        // No entry name contains "part", so a match would be a leftover working file.
        for (auto& name : Tree(target))
            EXPECT_EQ(name.find("part"), std::string::npos) << c.name << ": left " << name;
    }
}

// "./" gives an empty path, meaning the target folder itself, while an empty name is refused;
// callers must keep the two results apart.
TEST(ZipUtilNames, SafeEntryPathNormalises) {
    struct Case {
        const char* in;
        std::optional<std::string> out;
    } cases[] = {
        {"a/b.txt", "a/b.txt"}, {"a\\b.txt", "a/b.txt"}, {"a//b/./c", "a/b/c"}, {"dir/", "dir/"},
        {"dir\\", "dir/"},      {"./", ""},              {"a..b/..c", "a..b/..c"}, {"", std::nullopt},
        {"a/../b", std::nullopt}, {"/a", std::nullopt},   {"C:a", std::nullopt},  {"1:a", "1:a"},
    };
    for (auto& c : cases) EXPECT_EQ(ZipUtil::SafeEntryPath(c.in), c.out) << c.in;
}

}  // namespace
