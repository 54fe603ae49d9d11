#pragma once
// A fresh folder below the system's temporary folder for one test, removed with everything in it
// when the object goes, and the two file helpers the tests use on what they put there.
//
//   testkit::TempDir tmp("zip-test");
//   testkit::WriteFile(tmp.path() / "a" / "b.txt", "bytes");   // makes a/ first
//   EXPECT_EQ(testkit::ReadFile(tmp.path() / "a" / "b.txt"), "bytes");
#include <filesystem>
#include <string>
#include <string_view>

namespace testkit {

class TempDir {
public:
    // The folder is named prefix-XXXXXX; throws std::runtime_error when it cannot be made.
    explicit TempDir(std::string_view prefix = "norvane-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The whole file as bytes; the empty text when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Replaces the file with the bytes, making its parent folders first.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace testkit
