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
// The build writes NORVANE_DEVELOPER (1 or 0) into NorvaneDeveloper.h in its generated/ folder,
// and only the files that include this header see it: everything else compiles the same in both
// builds (and is shared through the compiler cache). A file that tests the macro without this
// header does not compile (-Werror=undef).
#include "NorvaneDeveloper.h"

namespace Engine {

inline constexpr bool kDeveloperBuild = NORVANE_DEVELOPER != 0;

}  // namespace Engine
