/*
 * Checks AtomicFile in a real temporary folder, comparing both the bytes at the target and the
 * names left beside it. The first tests stay in one process and cover whole writes, streaming,
 * refused writes, keepExisting, Rename and partial files. The later ones kill a forked child with
 * SIGKILL or let two threads write one target. In the forked tests a pipe tells the parent how far
 * the child has come, so the kill lands after a known step.
 */
#include "engine/AtomicFile.h"

#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Tests compare complete folder listings, so any extra file a test puts under tmp has to appear in
// the names it expects.
class AtomicFileTest : public ::testing::Test {
protected:
    testkit::TempDir tmp{"atomicfile"};

    std::string PathOf(const std::string& relative) const { return (tmp.path() / relative).string(); }
    // Sorted because directory_iterator gives no fixed order. It lists one level only, subfolders
    // included, and throws when the folder does not exist.
    static std::vector<std::string> NamesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Keeps the permission bits and drops the file type. A missing file gives 0, which matches
    // neither 0644 nor 0600 and so fails the comparison.
    static unsigned ModeOf(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
};

// Writes `text` in blocks, the way a download or an unpacked entry does.
bool WriteInBlocks(const std::string& path, const std::string& text, std::size_t block) {
    AtomicFile file;
    if (!file.Open(path)) return false;
    // The result of Write can be ignored because Commit reports the first failure. substr shortens
    // the last block: 10 bytes in blocks of 4 go out as 4, 4 and 2. A block of 0 would never end
    // the loop, and an empty text commits an empty file.
    for (std::size_t at = 0; at < text.size(); at += block)
        file.Write(std::string_view(text).substr(at, block));
    return file.Commit();
}

TEST_F(AtomicFileTest, ReplacesTheTargetWholeAndLeavesNothingElse) {
    const std::string path = PathOf("deep/folder/file.txt");
    std::string why;
    ASSERT_TRUE(AtomicFile::WriteWhole(path, "first, the longer text", &why)) << why;
    ASSERT_TRUE(AtomicFile::WriteWhole(path, "second"));
    EXPECT_EQ(testkit::ReadFile(path), "second");
    EXPECT_EQ(NamesIn(tmp.path() / "deep/folder"), std::vector<std::string>{"file.txt"});
    EXPECT_EQ(ModeOf(path), 0644u);

    // Streaming: the target keeps the old bytes until the commit.
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open(path));
        EXPECT_TRUE(file.Write("third, "));
        EXPECT_TRUE(file.Write("in two parts"));
        EXPECT_EQ(testkit::ReadFile(path), "second");
        EXPECT_EQ(NamesIn(tmp.path() / "deep/folder").size(), 2u) << "the temporary file sits beside the target";
        ASSERT_TRUE(file.Commit());
        EXPECT_FALSE(file.isOpen());
        EXPECT_FALSE(file.Write("more")) << "a committed file takes no more bytes";
    }
    EXPECT_EQ(testkit::ReadFile(path), "third, in two parts");

    // Dropped without a commit: the old file stays and the temporary file goes.
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open(path));
        file.Write("never committed");
    }
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open(path));
        file.Write("discarded");
        file.Discard();
        // After Discard nothing is open, so Commit has to answer false; the checks below show that
        // the dropped bytes did not reach the target.
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(testkit::ReadFile(path), "third, in two parts");
    EXPECT_EQ(NamesIn(tmp.path() / "deep/folder"), std::vector<std::string>{"file.txt"});

    // An empty file is a file.
    ASSERT_TRUE(AtomicFile::WriteWhole(path, ""));
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheTargetAndNoTemporaryFile) {
    // This makes file.txt a folder with something in it, and a rename cannot put a regular file
    // over a folder.
    testkit::WriteFile(tmp.path() / "blocked/file.txt/inside", "a folder stands where the file goes");
    testkit::WriteFile(tmp.path() / "plain", "a file stands where a folder goes");
    struct Case {
        const char* what;
        std::string path;
        // Null skips the listing. An empty string stands for tmp itself, since appending it to the
        // path still names the same folder.
        const char* folder;  // what must be all that is left there
    } cases[] = {
        {"a folder at the target", PathOf("blocked/file.txt"), "blocked"},
        {"a file where the folder should be", PathOf("plain/file.txt"), ""},
        {"no path", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> before;
        if (c.folder) before = NamesIn(tmp.path() / c.folder);
        std::string why;
        EXPECT_FALSE(AtomicFile::WriteWhole(c.path, "bytes", &why));
        EXPECT_NE(why.find("cannot write"), std::string::npos) << why;
        // Searching for an empty string succeeds in any text, so the check would prove nothing for
        // the case without a path.
        if (!c.path.empty()) {
            EXPECT_NE(why.find(c.path), std::string::npos) << why;
        }
        if (c.folder) {
            EXPECT_EQ(NamesIn(tmp.path() / c.folder), before);
        }
    }
    EXPECT_EQ(testkit::ReadFile(tmp.path() / "plain"), "a file stands where a folder goes");

    AtomicFile never;
    std::string why;
    EXPECT_FALSE(never.Commit(&why)) << "nothing opened";
    EXPECT_FALSE(why.empty());
}

TEST_F(AtomicFileTest, KeepExistingAddsAFileButNeverReplacesOne) {
    AtomicFile::Options options;
    // Differs from the default 0644, so the mode check below shows that the option really reaches
    // the file.
    options.mode = 0600;
    options.keepExisting = true;
    const std::string path = PathOf("key");
    AtomicFile first;
    ASSERT_TRUE(first.Open(path, nullptr, options));
    first.Write("the first key");
    ASSERT_TRUE(first.Commit());
    EXPECT_FALSE(first.targetExisted());
    EXPECT_EQ(ModeOf(path), 0600u);

    AtomicFile second;
    // Open succeeds although the key is already there; keepExisting is decided only at Commit.
    ASSERT_TRUE(second.Open(path, nullptr, options));
    second.Write("a second key");
    std::string why;
    EXPECT_FALSE(second.Commit(&why));
    EXPECT_TRUE(second.targetExisted());
    EXPECT_EQ(testkit::ReadFile(path), "the first key");
    // The object second is still alive here, so its temporary file was removed by the failed
    // Commit and not by the destructor.
    EXPECT_EQ(NamesIn(tmp.path()), std::vector<std::string>{"key"});
}

TEST_F(AtomicFileTest, RenameMovesAWholeFileOverTheTarget) {
    ASSERT_TRUE(AtomicFile::WriteWhole(PathOf("new.bytes"), "new record"));
    ASSERT_TRUE(AtomicFile::WriteWhole(PathOf("installed.bytes"), "old record"));
    ASSERT_TRUE(AtomicFile::Rename(PathOf("new.bytes"), PathOf("installed.bytes")));
    EXPECT_EQ(testkit::ReadFile(PathOf("installed.bytes")), "new record");
    EXPECT_EQ(NamesIn(tmp.path()), std::vector<std::string>{"installed.bytes"});
    std::string why;
    // The first Rename used up the source, so this one has nothing to move. It must fail, name the
    // missing file and leave the installed one alone.
    EXPECT_FALSE(AtomicFile::Rename(PathOf("new.bytes"), PathOf("installed.bytes"), &why));
    EXPECT_NE(why.find("new.bytes"), std::string::npos) << why;
    EXPECT_EQ(testkit::ReadFile(PathOf("installed.bytes")), "new record");
}

// The resumable form: a partial file of the caller's name that outlives a failure, written from
// an offset, and one rename over the target at the end.
TEST_F(AtomicFileTest, APartialFileKeepsItsBytesUntilTheCommitRenamesIt) {
    const std::string target = PathOf("dl/file.bin");
    const std::string partial = target + ".temp";
    ASSERT_TRUE(AtomicFile::WriteWhole(target, "old file"));
    {
        AtomicFile file;
        std::string why;
        ASSERT_TRUE(file.OpenPartial(target, partial, 0, &why)) << why;
        EXPECT_TRUE(file.isPartial());
        EXPECT_TRUE(file.Write("0123456789"));
        EXPECT_EQ(file.position(), 10u);
    }  // dropped: the bytes stay for a resume, the target as it was
    EXPECT_EQ(testkit::ReadFile(partial), "0123456789");
    EXPECT_EQ(testkit::ReadFile(target), "old file");

    // Resuming cuts what lies beyond the offset and writes on from there.
    {
        AtomicFile file;
        // The partial file holds 10 bytes. Cutting it to 9 leaves 012345678, and writing 9AB after
        // that gives the 12 bytes 0123456789AB.
        ASSERT_TRUE(file.OpenPartial(target, partial, 9));
        EXPECT_EQ(file.position(), 9u);
        EXPECT_TRUE(file.Write("9AB"));
        std::string why;
        ASSERT_TRUE(file.Commit(&why)) << why;
    }
    EXPECT_EQ(testkit::ReadFile(target), "0123456789AB");
    EXPECT_EQ(NamesIn(tmp.path() / "dl"), std::vector<std::string>{"file.bin"});

    // Rewind starts again at an earlier byte (a server that sends the whole file after all).
    {
        AtomicFile file;
        ASSERT_TRUE(file.OpenPartial(target, partial, 0));
        EXPECT_TRUE(file.Write("stale part"));
        // Rewind has to cut the file and not just move the write position: writing "whole" over
        // the start of "stale part" would otherwise leave "whole part".
        EXPECT_TRUE(file.Rewind(0));
        EXPECT_TRUE(file.Write("whole"));
        // Only 5 bytes are written, so 6 is out of range. The refusal is remembered, which is why
        // the Commit below fails although each Write succeeded.
        EXPECT_FALSE(file.Rewind(6)) << "beyond what is written";
        std::string why;
        EXPECT_FALSE(file.Commit(&why));
        EXPECT_FALSE(why.empty());
    }
    EXPECT_EQ(testkit::ReadFile(target), "0123456789AB") << "a failed commit leaves the target";
    EXPECT_EQ(testkit::ReadFile(partial), "whole") << "and keeps the partial bytes";
}

TEST_F(AtomicFileTest, APartialFileIsRefusedWhenItCannotBeResumed) {
    const std::string target = PathOf("file.bin");
    const std::string partial = PathOf("file.bin.temp");
    ASSERT_TRUE(AtomicFile::WriteWhole(partial, "12345"));
    struct Case {
        const char* name;
        std::string target, partial;
        // The partial file holds 5 bytes, so 6 is the smallest offset that must be refused. The
        // other cases use offset 0, so their refusal comes from the names alone.
        std::uint64_t offset;
    } cases[] = {
        {"offset beyond the partial bytes", target, partial, 6},
        {"partial named as the target", target, target, 0},
        {"no partial name", target, "", 0},
        {"partial is a folder", target, tmp.path().string(), 0},
    };
    for (const auto& c : cases) {
        AtomicFile file;
        std::string why;
        EXPECT_FALSE(file.OpenPartial(c.target, c.partial, c.offset, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_FALSE(file.isOpen()) << c.name;
    }
    // A refused resume must not touch the file: cutting or extending it before the checks would
    // change these bytes.
    EXPECT_EQ(testkit::ReadFile(partial), "12345");
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(AtomicFileTest, AProcessKilledDuringWritesLeavesTheOldOrTheNewFile) {
    // Two large files the child writes in turn, in blocks, until it is killed at some point of a
    // write: while writing, syncing, renaming or between two writes.
    const std::string a = std::string(4 << 20, 'a') + "end of a";
    // The two texts differ in length, letter and ending, so a shortened file or a mix of both
    // equals neither.
    const std::string b = std::string(3 << 20, 'b') + "end of b";
    const std::string path = PathOf("save/record.bytes");
    ASSERT_TRUE(AtomicFile::WriteWhole(path, a));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With the child's read end closed, its next write to the pipe fails once the parent
            // is gone, so it cannot go on writing files for ever.
            close(ready[0]);
            for (int i = 0;; ++i) {
                // Tells the parent a write is about to start, then writes.
                if (write(ready[1], "w", 1) != 1) _exit(2);
                // Even turns write b and odd ones a. The target starts as a, so the first write
                // already changes it; a takes 65 blocks and b 49.
                WriteInBlocks(path, i % 2 ? a : b, 64 * 1024);
            }
        }
        // Without this the parent would hold a write end itself, and read would block instead of
        // returning 0 if the child died early.
        close(ready[1]);
        char c;
        // A mark is sent before each write, so reading the second one proves that the first write
        // has returned. Round 0 waits for 2 marks and round 5 for 7.
        for (int starts = 0; starts < 2 + round; ++starts) ASSERT_EQ(read(ready[0], &c, 1), 1);
        usleep(static_cast<useconds_t>(round * 700));  // a different point of the write each round
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so no rename can happen between the read and the
        // comparison below.
        waitpid(child, &status, 0);
        close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;
        const std::string text = testkit::ReadFile(path);
        // The folder listing is not compared here, because a killed writer may leave its temporary
        // file beside the target.
        EXPECT_TRUE(text == a || text == b) << "a file of " << text.size() << " bytes";
    }
}

TEST_F(AtomicFileTest, TheLeftoversOfAKilledWriterAreRemovedAndALiveWritersFileKept) {
    // A writer killed part way leaves its temporary file.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        AtomicFile file;
        if (!file.Open(PathOf("data/save.json")) || !file.Write("half")) _exit(2);
        // Sent only after Open and Write, so the temporary file exists by the time the parent
        // kills the child.
        if (write(ready[1], "w", 1) != 1) _exit(2);
        // Keeps the file open, and with it the lock, until the kill. The loop is there because
        // pause returns after a handled signal.
        for (;;) pause();
    }
    close(ready[1]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    kill(child, SIGKILL);
    // The lock goes away when the process ends, so the child must be reaped before RemoveLeftovers
    // runs, or its file could still count as held.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    // Nothing was committed, so the single entry is the temporary file itself.
    ASSERT_EQ(NamesIn(tmp.path() / "data").size(), 1u);
    const std::string left = (tmp.path() / "data" / NamesIn(tmp.path() / "data")[0]).string();

    // One writer still at work, a partial download and a file of another name stay.
    AtomicFile live;
    // Placed one folder deeper, so the search below has to descend and meet a file that is still
    // locked.
    ASSERT_TRUE(live.Open(PathOf("data/deep/settings.json")));
    ASSERT_TRUE(live.Write("being written"));
    AtomicFile partial;
    ASSERT_TRUE(partial.OpenPartial(PathOf("data/bundle.zip"), PathOf("data/bundle.zip.temp"), 0));
    ASSERT_TRUE(partial.Write("the first part"));
    // Has .tmp. in its name but only one character after it, where the writer's own names have
    // six.
    testkit::WriteFile(tmp.path() / "data" / "notes.tmp.1", "mine");

    EXPECT_EQ(AtomicFile::RemoveLeftovers(PathOf("data")), std::vector<std::string>{left});
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(PathOf("data/bundle.zip.temp")));
    EXPECT_TRUE(fs::exists(PathOf("data/notes.tmp.1")));
    // The commit renames the temporary file, so it can succeed only if RemoveLeftovers left that
    // file in place.
    ASSERT_TRUE(live.Commit());
    EXPECT_EQ(testkit::ReadFile(PathOf("data/deep/settings.json")), "being written");
    EXPECT_EQ(NamesIn(tmp.path() / "data" / "deep"), std::vector<std::string>{"settings.json"});
}

TEST_F(AtomicFileTest, TwoWritersOfOneTargetAtOnceLeaveOneWholeFile) {
    const std::string a = std::string(1 << 20, 'a');
    // Both texts are exactly 1 MiB, so size cannot reveal a mix; only comparing the contents can.
    const std::string b = std::string(1 << 19, 'b') + std::string(1 << 19, 'B');
    const std::string path = PathOf("shared.json");
    ASSERT_TRUE(AtomicFile::WriteWhole(path, a));
    std::atomic<int> failures{0};
    // Set to 2 before the threads start. Each writer lowers it once at its end, also after
    // failures, so the reading loop below ends.
    std::atomic<int> running{2};
    auto writer = [&](const std::string& text) {
        for (int i = 0; i < 20; ++i)
            if (!WriteInBlocks(path, text, 8 * 1024)) ++failures;
        --running;
    };
    std::thread first(writer, a);
    std::thread second(writer, b);
    // Whatever a reader sees meanwhile is one of the two whole files.
    int torn = 0;
    while (running.load() > 0) {
        // A reader that opened the old file keeps reading that file after a rename, so replacing
        // the target during a read must not show as torn.
        const std::string text = testkit::ReadFile(path);
        if (text != a && text != b) ++torn;
    }
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(torn, 0);
    const std::string text = testkit::ReadFile(path);
    EXPECT_TRUE(text == a || text == b) << "a file of " << text.size() << " bytes";
    EXPECT_EQ(NamesIn(tmp.path()), std::vector<std::string>{"shared.json"});
}

}  // namespace
}  // namespace Engine
