/*
 * Reads data files from the downloaded folder or the built-in resources, and wraps file system
 * calls so that failures are mostly logged here and callers get only a plain result.
 * CurrentSwitches decides for both LoadText and LoadFileBytes whether downloaded files count at
 * all. Both refuse a path that fails the relative path check before building a disk path from it.
 */
#include "ui/resources/FileUtility.h"

#include "core/boot/GamePlayManager.h"
#include "core/hotupdate/DownloaderManager.h"
#include "core/hotupdate/VersionConfig.h"

#include "engine/AtomicFile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/NativeDecryption.h"
#include "engine/Resources.h"
#include "ui/resources/PathHelper.h"

#include <filesystem>

namespace Norvane {

// While this is empty the live switches apply; a value stored through the reference overrides both
// of them until it is cleared.
std::optional<FileUtility::Settings>& FileUtility::settings() {
    static std::optional<Settings> s;
    return s;
}

// Read anew on each call, so a changed switch takes effect with the next load.
FileUtility::Settings FileUtility::CurrentSwitches() {
    if (const auto& forced = settings()) return *forced;
    const GamePlayManager::FileSwitches live = GamePlayManager::CurrentFileSwitches();
    return Settings{live.UseLocalResource, live.Decryption};
}

std::optional<std::string> FileUtility::Decryption(std::string_view st) {
    return Engine::NativeDecryption::Decrypt(st);
}

// The outcome goes to `status` when the caller gives one; text is returned only with Loaded, and
// it is never empty.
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
    // Downloaded files win over built-in ones, and .json over .bytes: for "cfg/item" the order is
    // cfg/item.json, cfg/item.bytes, then the built-in text. UseLocalResource skips both
    // downloaded forms. A downloaded file that exists but can't be read ends as NotFound, with no
    // fall back to the built-in text.
    if (!s.UseLocalResource && Engine::Files::IsFile(jsonPath)) {
        text = Engine::Resources::ReadFile(jsonPath);
    } else if (s.UseLocalResource || !Engine::Files::IsFile(bytesPath)) {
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
    // Needs both the caller's flag and the switch, and applies to whichever source gave the text,
    // .json included.
    if (isEncryption && s.Decryption) {
        text = Engine::NativeDecryption::DecryptOwned(std::move(*text));
        if (!text) {
            Engine::Log::Error("Can not decipher file {0}", file);
            st = LoadStatus::Undecipherable;
            return std::nullopt;
        }
    }
    // Checked after decryption, so a file that decrypts to nothing also counts as Empty; unlike
    // the other failures it is not logged.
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
    std::string why;
    if (Engine::AtomicFile::WriteWhole(filepath, contents, &why)) return true;
    Engine::Log::Error("{}", why);
    return false;
}

// A missing, an unreadable and an empty file all give an empty string; callers that must tell them
// apart need another check.
std::string FileUtility::Load(const std::string& filepath) {
    if (!Engine::Files::IsFile(filepath)) return {};
    std::optional<std::string> text = Engine::Resources::ReadFile(filepath);
    return text ? std::move(*text) : std::string();
}

// "a/b/c.txt" gives "a/b"; a bare "c.txt" gives an empty string.
std::string FileUtility::GetFilePath(const std::string& file) {
    if (file.empty()) return {};
    return std::filesystem::path(file).parent_path().string();
}

bool FileUtility::ExistsPath(const std::string& path) { return Engine::Files::IsFolder(path); }

bool FileUtility::ExistsFile(const std::string& file) { return Engine::Files::IsFile(file); }

// True only when the folder was made by this call: false also means that it already existed, so it
// does not prove the folder is missing.
bool FileUtility::CreateFolder(const std::string& path) {
    if (path.empty() || Engine::Files::IsFolder(path)) return false;
    std::string why;
    if (Engine::Files::CreateFolders(path, &why)) return true;
    Engine::Log::Error("{}", why);
    return false;
}

// False for a missing folder too, which is not logged.
bool FileUtility::DelectDir(const std::string& srcPath) {
    if (!Engine::Files::IsFolder(srcPath)) return false;
    std::string why;
    if (Engine::Files::DeleteContents(srcPath, &why)) return true;
    if (!why.empty()) Engine::Log::Error("{}", why);
    return false;
}

std::optional<std::string> FileUtility::FileMD5(const std::string& filePath) {
    std::optional<std::string> md5 = Engine::Files::MD5(filePath);
    if (!md5) Engine::Log::Error("Cannot read {0} for its MD5", filePath);
    return md5;
}

// A name that fails the path check is looked up only in the version record, without touching the
// disk; an unknown one gives an empty string.
std::string FileUtility::GetBundleMD5(const VersionConfig& localVersionConfig, const std::string& bundleName) {
    if (!Engine::Resources::IsSafeRelativePath(bundleName)) {
        const FileVersionInfo* info = localVersionConfig.Find(bundleName);
        return info ? info->MD5 : std::string();
    }
    return DownloaderManager::GetBundleMD5(PathHelper::AppRemoteDocPath(), localVersionConfig, bundleName);
}

std::optional<std::string> FileUtility::LoadFileBytes(const std::string& file) {
    if (!Engine::Resources::IsSafeRelativePath(file)) {
        Engine::Log::Error("Refused the file path \"{}\"", file);
        return std::nullopt;
    }
    // Unlike LoadText, an unreadable downloaded file falls through to the built-in one, and no
    // extension is added or decryption done.
    if (!CurrentSwitches().UseLocalResource) {
        const std::string path = PathHelper::AppRemoteDocPath() + file;
        if (Engine::Files::IsFile(path))
            if (auto bytes = Engine::Resources::ReadFile(path)) return bytes;
    }
    return Engine::Resources::LoadText(file);
}

}  // namespace Norvane
