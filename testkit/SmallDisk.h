#pragma once
// A file system of its own for a test of what a full disk does: a memory file system of a few
// hundred kilobytes mounted on a fresh temporary folder, unmounted (and the folder removed) when
// the object goes. Mounting needs root; where it cannot be made, mounted() is false and why()
// says why, for the test to skip with.
//
//   testkit::SmallDisk disk(512 * 1024);
//   if (!disk.mounted()) GTEST_SKIP() << disk.why();
//   ... play with the data folder on disk.path() ...
//   disk.Fill();     // no byte left: every write that needs room from now on fails
//   disk.Free();     // the room back
#include "testkit/TempDir.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace testkit {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return folder_.path(); }

    // Takes every free byte with a file of its own; returns the bytes it took.
    std::size_t Fill();
    // Removes that file.
    void Free();
    // The bytes still free.
    std::size_t FreeBytes() const;

private:
    TempDir folder_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace testkit
