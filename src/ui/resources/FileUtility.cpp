#include "ui/resources/FileUtility.h"

#include "core/boot/GamePlayManager.h"
#include "core/hotupdate/VersionConfig.h"

#include "engine/Log.h"
#include "engine/NativeDecryption.h"
#include "engine/Resources.h"
#include "ui/resources/PathHelper.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Norvane {
namespace {

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool DirExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// Writes all of `data` to the descriptor; false on any error.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<FileUtility::Settings>& FileUtility::settings() {
    static std::optional<Settings> s;
    return s;
}

FileUtility::Settings FileUtility::CurrentSwitches() {
    if (const auto& forced = settings()) return *forced;
    const GamePlayManager::FileSwitches live = GamePlayManager::CurrentFileSwitches();
    return Settings{live.UseLocalResource, live.Decryption};
}

std::optional<std::string> FileUtility::Decryption(std::string_view st) {
    return Engine::NativeDecryption::Decrypt(st);
}

std::optional<std::string> FileUtility::LoadText(std::string_view file, bool isEncryption,
                                                 LoadStatus* status) {
    LoadStatus local = LoadStatus::Loaded;
    LoadStatus& st = status ? *status : local;
    if (!Engine::Resources::IsSafeRelativePath(file)) {
        Engine::Log::Error("Refused the data file path \"{}\"", file);
        st = LoadStatus::Refused;
        return std::nullopt;
    }
    const Settings s = CurrentSwitches();
    const std::string base = PathHelper::AppRemoteDocPath() + std::string(file);
    const std::string jsonPath = base + ".json";
    const std::string bytesPath = base + ".bytes";

    std::optional<std::string> text;
    if (!s.UseLocalResource && FileExists(jsonPath)) {
        text = Engine::Resources::ReadFile(jsonPath);
    } else if (s.UseLocalResource || !FileExists(bytesPath)) {
        text = Engine::Resources::LoadText(file);
    } else {
        text = Engine::Resources::ReadFile(bytesPath);
    }
    if (!text) {
        Engine::Log::Error("Can not find file {0} --- isEncryption {1}", file,
                           isEncryption ? "True" : "False");
        st = LoadStatus::NotFound;
        return std::nullopt;
    }
    if (isEncryption && s.Decryption) {
        text = Decryption(*text);
        if (!text) {
            Engine::Log::Error("Can not decipher file {0}", file);
            st = LoadStatus::Undecipherable;
            return std::nullopt;
        }
    }
    if (text->empty()) {
        st = LoadStatus::Empty;
        return std::nullopt;
    }
    st = LoadStatus::Loaded;
    return text;
}

void FileUtility::ReportReadError(std::string_view file, const JsonReadError& error) {
    Engine::Log::Error("{0} file {1}: {2}", error.invalidJson ? "Invalid JSON in" : "Wrong member type in",
                       file, error.message);
}

bool FileUtility::Save(const std::string& filepath, std::string_view contents) {
    namespace fs = std::filesystem;
    if (filepath.empty()) {
        Engine::Log::Error("Cannot save a file without a path");
        return false;
    }
    std::error_code ec;
    const fs::path target(filepath);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A unique temporary name beside the target, so the rename stays inside one file system.
    std::string tmpl = filepath + ".tmp.XXXXXX";
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        Engine::Log::Error("Cannot write {0}: {1}", filepath, std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ok = ::close(fd) == 0 && ok;
    if (ok) ::chmod(tmpl.c_str(), 0644);
    if (!ok || ::rename(tmpl.c_str(), filepath.c_str()) != 0) {
        Engine::Log::Error("Cannot write {0}: {1}", filepath, std::strerror(ok ? errno : writeErrno));
        ::unlink(tmpl.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string FileUtility::Load(const std::string& filepath) {
    if (filepath.empty() || !FileExists(filepath)) return {};
    std::optional<std::string> text = Engine::Resources::ReadFile(filepath);
    return text ? std::move(*text) : std::string();
}

std::string FileUtility::GetFilePath(const std::string& file) {
    if (file.empty()) return {};
    return std::filesystem::path(file).parent_path().string();
}

bool FileUtility::ExistsPath(const std::string& path) { return !path.empty() && DirExists(path); }

bool FileUtility::ExistsFile(const std::string& file) { return !file.empty() && FileExists(file); }

bool FileUtility::CreateFolder(const std::string& path) {
    if (path.empty() || DirExists(path)) return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        Engine::Log::Error("Cannot create the folder {0}: {1}", path, ec.message());
        return false;
    }
    return true;
}

bool FileUtility::DelectDir(const std::string& srcPath) {
    namespace fs = std::filesystem;
    if (srcPath.empty()) return false;
    std::error_code ec;
    if (!fs::is_directory(srcPath, ec)) return false;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(srcPath, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    if (ec) return false;
    for (const fs::path& entry : entries) {
        // Links are removed themselves, never followed.
        if (fs::is_directory(fs::symlink_status(entry, ec)))
            fs::remove_all(entry, ec);
        else
            fs::remove(entry, ec);
        if (ec) {
            Engine::Log::Error("Cannot delete {0}: {1}", entry.string(), ec.message());
            return false;
        }
    }
    return fs::is_empty(srcPath, ec) && !ec;
}

std::optional<std::string> FileUtility::FileMD5(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        Engine::Log::Error("Cannot read {0} for its MD5", filePath);
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        if (in.gcount() > 0 && EVP_DigestUpdate(ctx.get(), buffer, static_cast<std::size_t>(in.gcount())) != 1)
            return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return std::nullopt;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

std::string FileUtility::GetBundleMD5(const VersionConfig& localVersionConfig, const std::string& bundleName) {
    if (Engine::Resources::IsSafeRelativePath(bundleName)) {
        const std::string path = PathHelper::AppRemoteDocPath() + bundleName;
        if (FileExists(path))
            if (auto md5 = FileMD5(path)) return *md5;
    }
    if (const FileVersionInfo* info = localVersionConfig.Find(bundleName)) return info->MD5;
    return {};
}

std::optional<std::string> FileUtility::LoadFileBytes(const std::string& file) {
    if (!Engine::Resources::IsSafeRelativePath(file)) {
        Engine::Log::Error("Refused the file path \"{}\"", file);
        return std::nullopt;
    }
    if (!CurrentSwitches().UseLocalResource) {
        const std::string path = PathHelper::AppRemoteDocPath() + file;
        if (FileExists(path))
            if (auto bytes = Engine::Resources::ReadFile(path)) return bytes;
    }
    return Engine::Resources::LoadText(file);
}

}  // namespace Norvane
