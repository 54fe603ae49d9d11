#include "core/boot/GameGraphicsSettings.h"

#include "core/util/JsonHelper.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

namespace Norvane {
namespace {

template <class T>
bool ReadMember(const nlohmann::json& row, const char* key, T& out) {
    auto it = row.find(key);
    if (it == row.end()) return true;  // a missing member keeps its default
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else {
        if (!it->is_number_integer()) return false;
        auto v = it->get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

GameGraphicsSettings GameGraphicsSettings::Load() {
    GameGraphicsSettings presets;
    std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) {
        Engine::Log::Warn("GameGraphicsSettings: {} not found", ResourceName);
        return presets;
    }
    nlohmann::json j;
    if (!JsonHelper::Parse(*text, j) || !j.is_object() || !j.contains("settings") || !j["settings"].is_array()) {
        Engine::Log::Warn("GameGraphicsSettings: {} has no list of settings", ResourceName);
        return presets;
    }
    for (const nlohmann::json& row : j["settings"]) {
        GameGraphicsSettingDefine d;
        bool ok = row.is_object() && ReadMember(row, "graphics_quality", d.graphics_quality) &&
                  ReadMember(row, "fps_lock", d.fps_lock) && ReadMember(row, "post_bloom", d.post_bloom) &&
                  ReadMember(row, "post_shadow", d.post_shadow);
        if (!ok) {
            Engine::Log::Warn("GameGraphicsSettings: {} has an unreadable preset", ResourceName);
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
        if (static_cast<std::size_t>(index) >= presets.settings.size()) return std::nullopt;
        return presets.settings[static_cast<std::size_t>(index)];
    }
    GameGraphicsSettingDefine d;
    d.graphics_quality = Engine::Preferences::GetInt("GRAPHICS_QUALITY", 0);
    d.fps_lock = Engine::Preferences::GetInt("GRAPHICS_FPS", 0);
    d.post_bloom = Engine::Preferences::GetInt("GRAPHICS_BLOOM", 0) == 1;
    d.post_shadow = Engine::Preferences::GetInt("GRAPHICS_SHADOW", 0) == 1;
    return d;
}

}  // namespace Norvane
