/*
 * Supplies graphics presets by index, either from the bundled JSON resource or from the player's
 * preferences. GetSetting reads the resource afresh through Load for each built-in index, so
 * nothing is cached between calls.
 */
#include "core/boot/GameGraphicsSettings.h"

#include "core/util/ContentJson.h"
#include "core/util/JsonHelper.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"


namespace Norvane {
GameGraphicsSettings GameGraphicsSettings::Load() {
    GameGraphicsSettings presets;
    std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) {
        Engine::Log::Warn("GameGraphicsSettings: {} not found", ResourceName);
        return presets;
    }
    nlohmann::json j;
    // The tests run in this order because contains and the index are only useful once j is known
    // to be an object.
    if (!JsonHelper::Parse(*text, j) || !j.is_object() || !j.contains("settings") || !j["settings"].is_array()) {
        Engine::Log::Warn("GameGraphicsSettings: {} has no list of settings", ResourceName);
        return presets;
    }
    for (const nlohmann::json& row : j["settings"]) {
        GameGraphicsSettingDefine d;
        bool ok = row.is_object() && ContentJson::TryGet(row, "graphics_quality", d.graphics_quality) &&
                  ContentJson::TryGet(row, "fps_lock", d.fps_lock) && ContentJson::TryGet(row, "post_bloom", d.post_bloom) &&
                  ContentJson::TryGet(row, "post_shadow", d.post_shadow);
        if (!ok) {
            Engine::Log::Warn("GameGraphicsSettings: {} has an unreadable preset", ResourceName);
            // One bad row empties the whole list. Skipping it alone would shift the later presets
            // to other indices.
            return {};
        }
        presets.settings.push_back(d);
    }
    return presets;
}

std::optional<GameGraphicsSettingDefine> GameGraphicsSettings::GetSetting(int index) {
    if (index < BuiltInPresets) {
        if (index < 0) return std::nullopt;
        GameGraphicsSettings presets = Load();
        // The index is not negative here, so the cast keeps its value.
        if (static_cast<std::size_t>(index) >= presets.settings.size()) return std::nullopt;
        return presets.settings[static_cast<std::size_t>(index)];
    }
    GameGraphicsSettingDefine d;
    d.graphics_quality = Engine::Preferences::GetInt("GRAPHICS_QUALITY", 0);
    d.fps_lock = Engine::Preferences::GetInt("GRAPHICS_FPS", 0);
    // Only a stored 1 switches the effect on; a missing key or another number means off.
    d.post_bloom = Engine::Preferences::GetInt("GRAPHICS_BLOOM", 0) == 1;
    d.post_shadow = Engine::Preferences::GetInt("GRAPHICS_SHADOW", 0) == 1;
    return d;
}

}  // namespace Norvane
