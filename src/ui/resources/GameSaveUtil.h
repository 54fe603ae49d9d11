#pragma once
// Local save files: one JSON text file per save type, "<persistent data>/ObrinSave/<Type>.bytes".
//
//   GameSaveUtil::Save(record, SaveDataType::Tutorial);
//   std::optional<TutorialSave> saved = GameSaveUtil::Load<TutorialSave>(SaveDataType::Tutorial);
//
// A record converts through nlohmann's to_json / from_json (declared beside the record type), so
// the typed forms are used from .cpp files that include <nlohmann/json.hpp>. Files are written
// through a temporary file and a rename: a process killed mid-save leaves the old or the new save.
// A save that does not read as its record (corrupt or of another shape) reads as no save, with a
// log line.
#include "core/util/JsonHelper.h"
#include "ui/resources/SaveDataType.h"

#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class GameSaveUtil {
public:
    // "<persistent data>/ObrinSave/".
    static std::string saveDataPath();
    // The save file of a type; empty for a value outside SaveDataType.
    static std::string SaveFilePath(SaveDataType type);

    template <class T, class J = nlohmann::json>
    static bool Save(const T& data, SaveDataType type) {
        return SaveText(JsonHelper::ToJson<T, J>(data), type);
    }
    template <class T, class J = nlohmann::json>
    static std::optional<T> Load(SaveDataType type) {
        std::string text = LoadText(type);
        if (text.empty()) return std::nullopt;
        T out{};
        if (!JsonHelper::FromJson<T, J>(text, out)) {
            ReportUnreadable(type);
            return std::nullopt;
        }
        return out;
    }

    // The text forms (the typed forms use them).
    static bool SaveText(std::string_view text, SaveDataType type);
    static std::string LoadText(SaveDataType type);

    // Deletes every file in the save folder and its sub-folders (the folders stay); the
    // preferences are untouched.
    static void DeleteSaveWithoutPlayerPrefsData();
    // The same, then every preference is deleted and the application asked to quit.
    static void Delete();

private:
    static void ReportUnreadable(SaveDataType type);
};

}  // namespace Norvane
