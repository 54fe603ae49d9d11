#pragma once
// Developer builds. The tools a developer uses on a running client (cheat keys, GM panels, debug
// shortcuts, developer requests) exist only in a build made with the CMake option
// NORVANE_DEVELOPER: on in the debug preset, so the tests cover the tools, and off in the release
// preset (and by default), so the program a player runs has none of them. This header is the one
// place that exposes the option:
//
//   if constexpr (Engine::kDeveloperBuild) { ... }   // compiled in every build, run in developer ones
//   #if NORVANE_DEVELOPER                            // not even compiled in a player build
//   ...
//   #endif
//
// The build defines NORVANE_DEVELOPER as 1 or 0 for every target; a translation unit built
// without it counts as a player build.
#ifndef NORVANE_DEVELOPER
#define NORVANE_DEVELOPER 0
#endif

namespace Engine {

inline constexpr bool kDeveloperBuild = NORVANE_DEVELOPER != 0;

}  // namespace Engine
