/*
 * Writes the word list and the log to two text files under the persistent data folder, and reads
 * the word list back.
 */
#include "ui/resources/SaveMissingWord.h"

#include "core/util/ComponentSingletonProperty.h"
#include "engine/Application.h"
#include "ui/resources/FileUtility.h"

namespace Norvane {

SaveMissingWord* SaveMissingWord::Instance() { return ComponentSingletonProperty<SaveMissingWord>::Instance(); }

std::string SaveMissingWord::WordFilePath() {
    return Engine::Application::persistentDataPath() + "/RawRes/Font&Word/MissingWord.txt";
}

std::string SaveMissingWord::LogFilePath() {
    return Engine::Application::persistentDataPath() + "/RawRes/Font&Word/MissingWordLog.txt";
}

bool SaveMissingWord::Save() const {
    // Both writes run before the results are combined, so a failed word file does not keep the log
    // from being written.
    const bool words = FileUtility::Save(WordFilePath(), word);
    const bool logs = FileUtility::Save(LogFilePath(), log);
    return words && logs;
}

// Returns the text without changing the word member.
std::string SaveMissingWord::Load() const { return FileUtility::Load(WordFilePath()); }

}  // namespace Norvane
