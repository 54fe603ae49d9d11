#pragma once
// Real zip archives for the tests of code that unpacks them, written with libzip (include from
// test files of modules that link it).
//
//   ASSERT_TRUE(testkit::MakeZip(root / "a.zip", {{"Data/", ""}, {"Data/x.txt", "x"}}));
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testkit {

struct ZipEntry {
    std::string name;      // stored exactly as given; a name ending in '/' is a folder
    std::string data;
    bool stored = false;   // no compression (lets a test damage the bytes in place)
};

// Writes the archive at `path`, replacing any file there. A failure is reported to the running
// test; false then.
inline bool MakeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        ADD_FAILURE() << "cannot create " << path;
        return false;
    }
    for (const auto& e : entries) {
        zip_int64_t idx = -1;
        if (!e.name.empty() && e.name.back() == '/') {
            idx = zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_RAW);
        } else if (zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0)) {
            idx = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
            if (idx < 0) zip_source_free(src);
        }
        if (idx < 0) {
            ADD_FAILURE() << "cannot add " << e.name << ": " << zip_strerror(z);
            zip_discard(z);
            return false;
        }
        if (e.stored) zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
    }
    if (zip_close(z) != 0) {
        ADD_FAILURE() << "cannot write " << path << ": " << zip_strerror(z);
        zip_discard(z);
        return false;
    }
    return true;
}

}  // namespace testkit
