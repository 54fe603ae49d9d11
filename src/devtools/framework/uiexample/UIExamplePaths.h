#pragma once
// The templates of the UI walk-through (developer content, see DemoContent).
namespace Norvane::UIExamplePaths {

inline constexpr const char* kMenu = "Resources/UIMenuPanel";
inline constexpr const char* kSection = "Resources/UISectionPanel";
inline constexpr const char* kGame = "Resources/UIGamePanel";
inline constexpr const char* kSetting = "Resources/UISettingPanel";

}  // namespace Norvane::UIExamplePaths
