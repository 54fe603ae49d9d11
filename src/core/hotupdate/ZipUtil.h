#pragma once
// Unpacking of downloaded zip archives into a folder.
//
// Every entry name is checked before anything is written: a backslash counts as a folder
// separator, and a name that is absolute, starts with a drive ("C:") or has a ".." part is
// refused, which rejects the whole archive. Each file is written through Engine::AtomicFile, so a
// failure or a stop never leaves a half-written file under an entry's name (entries unpacked
// before a damaged one stay in place). Safe to call from a worker thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class ZipUtil {
public:
    // Bytes unpacked so far and the total of the archive's entries.
    using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

    // Unpacks every entry of the archive below unZipDir (created when missing). Returns false for
    // a missing or damaged archive, a refused entry name or a write error, with the reason in
    // *error when given. An empty password opens unencrypted archives.
    static bool UnZipFile(const std::string& zipFilePath, const std::string& unZipDir, const std::string& password,
                          std::string* error = nullptr, const Progress& progress = {});

    // The entry name as a path relative to the target folder ("/" separators, a folder entry
    // keeps its trailing "/", "" for the folder itself), or nullopt when it would leave it.
    static std::optional<std::string> SafeEntryPath(std::string_view name);
};

}  // namespace Norvane
