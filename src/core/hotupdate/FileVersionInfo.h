#pragma once
// One file of a version record: where it lives (relative to the download folder and to the
// resource server's base address), the MD5 of its bytes and its size.
#include <cstdint>
#include <string>

namespace Norvane {

struct FileVersionInfo {
    std::string File;      // relative path, may contain "/"
    std::string MD5;       // 32 lower-case hexadecimal digits, compared as exact text
    std::int64_t Size = 0;  // bytes

    bool operator==(const FileVersionInfo&) const = default;
};

}  // namespace Norvane
