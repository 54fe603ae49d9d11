#include "ui/resources/FileUtility.h"

#include "engine/Log.h"
#include "engine/NativeDecryption.h"
#include "engine/Resources.h"
#include "ui/resources/PathHelper.h"

#include <filesystem>
#include <system_error>

namespace Norvane {
namespace {

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FileUtility::Settings& FileUtility::settings() {
    static Settings s;
    return s;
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
    const Settings& s = settings();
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

}  // namespace Norvane
