/*
 * Lists files and folders through std::filesystem and splits paths as plain text. The listings use
 * the error-code overloads, so a folder that cannot be read ends its own listing early instead of
 * throwing. The splitting functions never touch the disk; those that look for a separator first
 * turn backslashes into slashes, so GetDirPath returns forward slashes only.
 */
#include "devtools/framework/utils/EditorFileUtils.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
    // std::equal gets no end for the text, so a suffix longer than the text has to be turned away
    // before the comparison from the back.
    if (suffix.size() > text.size()) return false;
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char a, char b) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold for
        // non-ASCII bytes; hence the cast.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// A real folder, not a link to one.
bool IsPlainFolder(const fs::directory_entry& entry) {
    std::error_code ec;
    // is_directory follows links and is true for a link to a folder, so the link check is what
    // keeps a loop of links from recursing without end.
    return entry.is_directory(ec) && !entry.is_symlink(ec);
}

void Collect(const fs::path& dir, bool isRecursive, const std::string& suffix, std::vector<std::string>& out) {
    std::error_code ec;
    // Subfolders are set aside and visited after the loop, so a folder's own files come before
    // those below it.
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        // A separate error code, so one entry that cannot be examined is passed over without
        // ending the loop, which stops on ec.
        std::error_code fileEc;
        if (it->is_regular_file(fileEc)) {
            const std::string path = it->path().string();
            if (suffix.empty() || EndsWithNoCase(path, suffix)) {
                Engine::Log::Info("{}", path);
                out.push_back(path);
            }
        } else if (isRecursive && IsPlainFolder(*it)) {
            folders.push_back(it->path());
        }
    }
    for (const fs::path& folder : folders) Collect(folder, isRecursive, suffix, out);
}

}  // namespace

std::vector<std::string> EditorFileUtils::GetDirSubFilePathList(const std::string& dirABSPath, bool isRecursive,
                                                                const std::string& suffix) {
    std::vector<std::string> out;
    std::error_code ec;
    if (dirABSPath.empty() || !fs::is_directory(dirABSPath, ec)) return out;
    Collect(dirABSPath, isRecursive, suffix, out);
    return out;
}

std::vector<std::string> EditorFileUtils::GetDirSubDirNameList(const std::string& dirABSPath) {
    std::vector<std::string> out;
    std::error_code ec;
    if (dirABSPath.empty() || !fs::is_directory(dirABSPath, ec)) return out;
    for (fs::directory_iterator it(dirABSPath, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code entryEc;
        // Links to folders are listed here too, since is_directory follows them; nothing descends
        // into them.
        if (it->is_directory(entryEc)) out.push_back(it->path().filename().string());
    }
    return out;
}

std::string EditorFileUtils::GetFileName(const std::string& absOrAssetsPath) {
    const std::string path = Slashed(absOrAssetsPath);
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string EditorFileUtils::GetFileNameWithoutExtend(const std::string& absOrAssetsPath) {
    const std::string name = GetFileName(absOrAssetsPath);
    const auto dot = name.rfind('.');
    // A name whose only dot comes first, such as ".profile", gives an empty result.
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string EditorFileUtils::GetFileExtendName(const std::string& absOrAssetsPath) {
    const auto dot = absOrAssetsPath.rfind('.');
    return dot == std::string::npos ? std::string() : absOrAssetsPath.substr(dot);
}

std::string EditorFileUtils::GetDirPath(const std::string& absOrAssetsPath) {
    const std::string path = Slashed(absOrAssetsPath);
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace Norvane
