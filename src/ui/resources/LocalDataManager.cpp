/*
 * Builds per-id preference keys and passes reads and writes on to the engine's preferences. The id
 * variants go through the plain ones, so both follow the same saving rule.
 */
#include "ui/resources/LocalDataManager.h"

#include "engine/Preferences.h"

#include <fmt/format.h>

namespace Norvane {

// Key "GameAnnounceRedPoint" with id 7 gives "GameAnnounceRedPoint_7"; another format would no
// longer find flags already stored.
std::string LocalDataManager::KeyWithId(std::string_view key, long long id) { return fmt::format("{0}_{1}", key, id); }

int LocalDataManager::GetInt(std::string_view key, int defaultValue) const {
    return Engine::Preferences::GetInt(key, defaultValue);
}

void LocalDataManager::SetInt(std::string_view key, int value) {
    Engine::Preferences::SetInt(key, value);
    Engine::Preferences::Save();
}

int LocalDataManager::GetIntWithId(std::string_view key, long long id, int defaultValue) const {
    return GetInt(KeyWithId(key, id), defaultValue);
}

void LocalDataManager::SetIntWithId(std::string_view key, long long id, int value) { SetInt(KeyWithId(key, id), value); }

}  // namespace Norvane
