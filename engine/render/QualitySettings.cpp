/*
 * Keeps the current quality level in one process-wide index into a fixed list of names; every
 * change goes through SetQualityLevel.
 */
#include "engine/render/QualitySettings.h"

#include "engine/Singleton.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kDefaultLevel = 3;
int g_level = kDefaultLevel;
// Hooks the level into StaticState, whose reset brings it back to the default.
const bool g_reset = StaticState::Register([] { g_level = kDefaultLevel; });

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> list{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return list;
}

int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int level) {
    // Keeps the index valid for CurrentName, which reads the list unchecked: 100 becomes 5, -1
    // becomes 0.
    g_level = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
}

void QualitySettings::IncreaseLevel() { SetQualityLevel(g_level + 1); }
void QualitySettings::DecreaseLevel() { SetQualityLevel(g_level - 1); }

const std::string& QualitySettings::CurrentName() { return names()[static_cast<std::size_t>(g_level)]; }

}  // namespace Engine
