/*
 * Keeps one file per save type in the save folder and reads, writes and deletes those files. The
 * header's typed forms convert records to and from JSON and pass the text through here, where both
 * directions take their path from the same function. An empty path marks a type that has no name.
 */
#include "ui/resources/GameSaveUtil.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "ui/resources/FileUtility.h"

#include <filesystem>
#include <system_error>

namespace Norvane {

// The enum value is the index, so the names must stay in the order of SaveDataType. They also form
// the file names: with a changed spelling, existing saves are no longer found. Value 1 gives
// "Item"; -1 and 20 give nullptr.
const char* SaveDataTypeName(SaveDataType type) {
    static constexpr const char* kNames[] = {
        "PlayerInfo",         "Item",  "Fation",         "Article",      "ArticleCard",        "ArticleAttr",
        "StoreData",          "SPDialogue", "Theatre",   "WearingFations", "AIPush",           "DreamDungon",
        "Whisper",            "Tutorial", "MessageChat", "MessageChatRecord1", "MessageChatRecord2",
        "MessageChatRecord3", "MessageChatRecord4", "CurArticle",
    };
    const int v = static_cast<int>(type);
    return v >= 0 && v < static_cast<int>(std::size(kNames)) ? kNames[v] : nullptr;
}

std::string GameSaveUtil::saveDataPath() { return Engine::Application::persistentDataPath() + "/ObrinSave/"; }

std::string GameSaveUtil::SaveFilePath(SaveDataType type) {
    const char* name = SaveDataTypeName(type);
    return name ? saveDataPath() + name + ".bytes" : std::string();
}

bool GameSaveUtil::SaveText(std::string_view text, SaveDataType type) {
    const std::string path = SaveFilePath(type);
    if (path.empty()) {
        Engine::Log::Error("No save file for the save type {0}", static_cast<int>(type));
        return false;
    }
    return FileUtility::Save(path, text);
}

// An unknown type gives empty text without a log line, which the typed Load takes as no save.
std::string GameSaveUtil::LoadText(SaveDataType type) {
    const std::string path = SaveFilePath(type);
    return path.empty() ? std::string() : FileUtility::Load(path);
}

void GameSaveUtil::ReportUnreadable(SaveDataType type) {
    const char* name = SaveDataTypeName(type);
    Engine::Log::Error("The save {0} cannot be read; it is taken as no save", name ? name : "?");
}

void GameSaveUtil::DeleteSaveWithoutPlayerPrefsData() {
    namespace fs = std::filesystem;
    const std::string folder = saveDataPath();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    // The paths are collected first so that nothing is removed from a folder while it is being
    // walked.
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (!it->is_directory(ec)) files.push_back(it->path());
    // A file that cannot be deleted is logged and the rest are still tried.
    for (const fs::path& file : files) {
        fs::remove(file, ec);
        if (ec) Engine::Log::Error("Cannot delete the save {0}: {1}", file.string(), ec.message());
    }
}

void GameSaveUtil::Delete() {
    DeleteSaveWithoutPlayerPrefsData();
    Engine::Preferences::DeleteAll();
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->RequestQuit();
}

}  // namespace Norvane
