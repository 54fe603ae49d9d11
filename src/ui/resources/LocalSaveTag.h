#pragma once
// Names of the preference keys that several screens share. A key documented as a prefix is
// completed by its users (with the player's open id or a character number).
namespace Norvane {

struct LocalSaveTag {
    static constexpr const char* LAST_READING_POSITION = "LAST_READING_POSITION";  // float
    static constexpr const char* FOLLOW_TASK_ID = "FOLLOW_TASK_ID";                // prefix + open id; int
    static constexpr const char* LAST_READING_ID_PREFIX = "LAST_READING_ID_PREFIX_";  // prefix + character; int
    static constexpr const char* MUSIC_VOLUME = "MUSIC_VOLUME";    // float
    static constexpr const char* EFFECT_VOLUME = "EFFECT_VOLUME";  // float
    static constexpr const char* SOUND_VOLUME = "SOUND_VOLUME";    // float
    static constexpr const char* JUDGE_LINE = "JUDGE_LINE";        // int, default 1
    static constexpr const char* GRAPHICS_CONFIG = "GRAPHICS_CONFIG";
    static constexpr const char* GRAPHICS_QUALITY = "GRAPHICS_QUALITY";
    static constexpr const char* GRAPHICS_FPS = "GRAPHICS_FPS";
    static constexpr const char* GRAPHICS_BLOOM = "GRAPHICS_BLOOM";
    static constexpr const char* GRAPHICS_DEPTH = "GRAPHICS_DEPTH";
    static constexpr const char* GRAPHICS_SHADOW = "GRAPHICS_SHADOW";
    static constexpr const char* PUSHNOTICE = "PUSHNOTICE";                // int, default 0
    static constexpr const char* CLOCK_SETTING = "CLOCK_SETTING";          // string
    static constexpr const char* CLOCK_DAY_RECORD = "CLOCK_DAY_RECORD";    // int
    static constexpr const char* SURVEY_DISPLAY_ON_UNLOCK = "SURVEY_DISPLAY_ON_UNLOCK_";
    static constexpr const char* HAD_SHOW_FIRST_RECHARGE = "HAD_SHOW_FIRST_RECHARGE_";  // prefix + open id; int
};

}  // namespace Norvane
