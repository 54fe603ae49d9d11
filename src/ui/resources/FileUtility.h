#pragma once
// The loader of data files (tables and content scripts).
//
// A data file is named by its relative path without extension ("Data/Table/ItemTable"). It is
// read from the first place that has it:
//   1. the hot-update folder (PathHelper::AppRemoteDocPath()) + path + ".json",
//   2. the hot-update folder + path + ".bytes",
//   3. the built-in text resource at the path (Engine::Resources::LoadText).
// With UseLocalResource on, only the built-in resource is read. A caller that asks for it gets
// the text deciphered by the native routine (when the Decryption switch is on), from whichever
// place it came. Both switches are the start-up object's (GamePlayManager::CurrentFileSwitches),
// read at every load.
//
// The file operations of the screens live here too, under the names they have always called:
// Save writes through the engine's one writer (Engine::AtomicFile: a killed process leaves the old
// or the new file, never half of one), the folder helpers and the MD5 of files are the engine's
// (Engine::Files), and bytes come with a fall-back to the built-in resources.
//
// LoadJson<T> reads the text into T with the reader that T's own code declares beside T:
//   bool ReadJson(const std::string& text, T& out, JsonReadError& error);
// (found by argument-dependent lookup), so this header needs no JSON library.
#include "core/util/JsonReadError.h"

#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class VersionConfig;

// The outcome of one load.
enum class LoadStatus {
    Loaded,
    NotFound,        // in none of the three places
    Empty,           // the text (after deciphering) is empty
    Refused,         // the path may leave the data folders
    Undecipherable,  // the native routine gave no plain text
    InvalidJson,     // the text is not JSON
    WrongType,       // JSON, but a member does not have the type of its field
};

// What a reader reports when a text does not fit the type it reads.

class FileUtility {
public:
    // The native library of the data-file decryption.
    static constexpr const char* dllName = "NativeCode";

    struct Settings {
        bool UseLocalResource = false;  // true: never read the hot-update folder
        bool Decryption = true;         // true: decipher the files whose caller asks for it
    };
    // A test's override of the start-up object's switches; empty (the default) reads
    // GamePlayManager::CurrentFileSwitches() at each load.
    static std::optional<Settings>& settings();
    // The switches in force for the next load.
    static Settings CurrentSwitches();

    // The text of a data file, or nothing (see LoadStatus). A missing file logs
    // "Can not find file {file} --- isEncryption {True|False}".
    static std::optional<std::string> LoadText(std::string_view file, bool isEncryption,
                                               LoadStatus* status = nullptr);

    // The plain text of an enciphered one (the native decryption routine), or nothing.
    static std::optional<std::string> Decryption(std::string_view st);

    // The object read from a data file, or nothing when the file is missing, empty, cannot be
    // deciphered or does not read as a T (logged once, with the file name).
    template <class T>
    static std::optional<T> LoadJson(std::string_view file, bool isEncryption,
                                     LoadStatus* status = nullptr) {
        LoadStatus local = LoadStatus::Loaded;
        LoadStatus& st = status ? *status : local;
        std::optional<std::string> text = LoadText(file, isEncryption, &st);
        if (!text) return std::nullopt;
        std::optional<T> out(std::in_place);
        JsonReadError error;
        if (!ReadJson(*text, *out, error)) {
            st = error.invalidJson ? LoadStatus::InvalidJson : LoadStatus::WrongType;
            ReportReadError(file, error);
            return std::nullopt;
        }
        st = LoadStatus::Loaded;
        return out;
    }

    // ---- file operations ----
    // Writes the text (creating the file's folder), replacing the file whole through
    // Engine::AtomicFile. False (logged) when it could not be written; the old file is then intact.
    static bool Save(const std::string& filepath, std::string_view contents);
    // The file's text; empty for an empty path or a file that does not exist.
    static std::string Load(const std::string& filepath);
    // The folder part of a path (empty for an empty path or a bare name).
    static std::string GetFilePath(const std::string& file);
    static bool ExistsPath(const std::string& path);
    static bool ExistsFile(const std::string& file);
    // False for an empty path or an existing folder; otherwise creates it and answers true.
    static bool CreateFolder(const std::string& path);
    // Deletes everything inside the folder; true when it is then empty. False for an empty path,
    // a missing folder or any failure.
    static bool DelectDir(const std::string& srcPath);
    // The MD5 of the file as 32 lower-case hex digits; nothing when it cannot be read.
    static std::optional<std::string> FileMD5(const std::string& filePath);
    // The MD5 of the downloaded file of that name ("" when it cannot be read), else the one the
    // version record lists, else empty (DownloaderManager::GetBundleMD5 on the download folder).
    static std::string GetBundleMD5(const VersionConfig& localVersionConfig, const std::string& bundleName);
    // The downloaded file of that name (unless the local-resource switch is set), else the
    // built-in text resource; nothing when neither exists.
    static std::optional<std::string> LoadFileBytes(const std::string& file);

private:
    static void ReportReadError(std::string_view file, const JsonReadError& error);
};

}  // namespace Norvane
