#pragma once
// The graphics presets: three built in (the resource "GameGraphicsSetting", a JSON object
// { "settings": [ { "graphics_quality": 2, "fps_lock": 60, "post_bloom": true,
// "post_shadow": false }, ... ] }) and, from index 3 on, the player's own choice kept in the
// preferences.
#include <optional>
#include <vector>

namespace Norvane {

struct GameGraphicsSettingDefine {
    int graphics_quality = 0;
    int fps_lock = 0;
    bool post_bloom = false;
    bool post_shadow = false;
    bool operator==(const GameGraphicsSettingDefine&) const = default;
};

class GameGraphicsSettings {
public:
    static constexpr const char* ResourceName = "GameGraphicsSetting";
    static constexpr int BuiltInPresets = 3;

    std::vector<GameGraphicsSettingDefine> settings;

    // Below 3: the built-in preset at that index (nothing when the list is shorter, the index is
    // negative or the resource is missing or unreadable); 3 and above: the player's preset.
    static std::optional<GameGraphicsSettingDefine> GetSetting(int index);
    // The built-in presets (empty, logged, when the resource is missing or unreadable).
    static GameGraphicsSettings Load();
};

}  // namespace Norvane
