#pragma once
// The sound channels. The values are stored in the sound table's "type" column and passed by
// callers, so they never change.
namespace Norvane {

enum class AudioType {
    None = 0,
    Bgm = 1,          // music
    Sfx = 2,          // click effects
    Interactive = 3,  // interactive sounds
    Othersfx = 4,     // other effects
    Voice = 5,
    Env = 6,  // ambience
};

// True for the six channel values (1 to 6).
constexpr bool IsChannel(AudioType type) {
    return static_cast<int>(type) >= static_cast<int>(AudioType::Bgm) &&
           static_cast<int>(type) <= static_cast<int>(AudioType::Env);
}

}  // namespace Norvane
