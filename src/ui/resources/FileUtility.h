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
// place it came.
//
// LoadJson<T> reads the text into T with the reader that T's own code declares beside T:
//   bool ReadJson(const std::string& text, T& out, JsonReadError& error);
// (found by argument-dependent lookup), so this header needs no JSON library.
#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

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
struct JsonReadError {
    bool invalidJson = true;  // false: well-formed JSON with a member of the wrong type
    std::string message;
};

class FileUtility {
public:
    // The switches of the start-up object (GamePlayManager sets them from its scene settings);
    // read at every load.
    struct Settings {
        bool UseLocalResource = false;  // true: never read the hot-update folder
        bool Decryption = true;         // true: decipher the files whose caller asks for it
    };
    static Settings& settings();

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

private:
    static void ReportReadError(std::string_view file, const JsonReadError& error);
};

}  // namespace Norvane
