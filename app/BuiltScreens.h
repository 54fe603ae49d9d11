#pragma once
// The screens the program's sources register (NORVANE_REGISTER_PANEL), listed at build time by
// cmake/built_screens.py, with the folder whose Install keeps each linked.
#include <span>

namespace Norvane::App {

struct BuiltScreen {
    const char* name;
    const char* folder;
};

std::span<const BuiltScreen> BuiltScreens();

}  // namespace Norvane::App
