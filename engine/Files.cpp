/*
 * Answers questions about files and folders, creates and empties folders, and hashes files.
 * Filesystem calls use the std::error_code overloads, so their failures come back as return
 * values. The folder operations build on IsFolder, and MD5 checks IsFile before opening anything.
 * Where an error pointer is taken it may be null, so it is tested before each write.
 */
#include "engine/Files.h"

#include "engine/AtomicFile.h"

#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace Engine {

namespace fs = std::filesystem;

bool Files::CheckWritable(const std::string& folder, std::string* error) {
    if (!IsFolder(folder)) {
        if (error) *error = folder + " is not a folder";
        return false;
    }
    const std::string probe = (fs::path(folder) / ".write-check").string();
    // Really writing a file also catches a full disk or a read-only file system, which looking at
    // permission bits would miss.
    if (!AtomicFile::WriteWhole(probe, "a file can be written here\n", error)) return false;
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
}

bool Files::IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool Files::IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool Files::CreateFolders(const std::string& path, std::string* error) {
    if (path.empty()) {
        if (error) *error = "no folder given";
        return false;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // The outcome is judged by whether the folder exists now, not by create_directories, which
    // returns false for a folder that was already there.
    if (IsFolder(path)) return true;
    if (error) *error = "cannot create the folder " + path + (ec ? ": " + ec.message() : std::string());
    return false;
}

bool Files::DeleteContents(const std::string& folder, std::string* error) {
    if (!IsFolder(folder)) {
        if (error) *error = "no folder " + folder;
        return false;
    }
    std::error_code ec;
    std::vector<fs::path> entries;
    // Entries are listed in full before any is deleted, because whether a directory iterator
    // notices changes made during the walk is unspecified.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    if (ec) {
        if (error) *error = "cannot list " + folder + ": " + ec.message();
        return false;
    }
    for (const fs::path& entry : entries) {
        // symlink_status looks at the link itself, so a link to a folder goes to the plain remove
        // and the folder it points to keeps its contents.
        if (fs::is_directory(fs::symlink_status(entry, ec)))
            fs::remove_all(entry, ec);
        else
            fs::remove(entry, ec);
        if (ec) {
            if (error) *error = "cannot delete " + entry.string() + ": " + ec.message();
            return false;
        }
    }
    // Looks again, since something may have been added to the folder during the deletion.
    return fs::is_empty(folder, ec) && !ec;
}

std::optional<std::string> Files::MD5(const std::string& path) {
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    // On some platforms fopen succeeds on a folder and only reading fails, so anything but a
    // regular file is turned away first.
    if (!IsFile(path)) return std::nullopt;
    std::unique_ptr<std::FILE, Close> in(std::fopen(path.c_str(), "rb"));
    if (!in) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
    std::vector<unsigned char> buffer(64 * 1024);
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0)
        if (EVP_DigestUpdate(ctx.get(), buffer.data(), n) != 1) return std::nullopt;
    // fread returns 0 both at the end and on an error; without this check a partly read file would
    // yield the digest of its first part.
    if (std::ferror(in.get())) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: the byte 0x4f becomes "4" and then "f", so 16 digest
        // bytes give 32 digits.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

}  // namespace Engine
