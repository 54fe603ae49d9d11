#pragma once
// The graphics quality levels, as state: a fixed list of named levels and the current one.
// Nothing is drawn, so a level changes nothing but what the settings report. A fresh test world
// starts at the default level.
//
//   Engine::QualitySettings::IncreaseLevel();
//   const std::string& name = Engine::QualitySettings::names()[Engine::QualitySettings::GetQualityLevel()];
#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    // Clamped to the list.
    static void SetQualityLevel(int level);
    // One level up or down, stopping at the ends.
    static void IncreaseLevel();
    static void DecreaseLevel();
    static const std::string& CurrentName();
};

}  // namespace Engine
