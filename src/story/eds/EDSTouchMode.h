#pragma once
// The layout of a touch quick-time event: a JSON asset at "AnimatorController/SweetDream/<name>"
// (built-in content): "touchStructs" (a list of {"position": [x, y, z], "size": [w, h]}, one per
// button, in button order), "timeout" (seconds) and "Test".
#include "story/eds/TouchStruct.h"
#include "ui/resources/FileUtility.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

struct EDSTouchMode {
    std::vector<TouchStruct> touchStructs;
    float timeout = 0;
    int Test = 0;

    // The asset of that name, or none (logged) when it is missing or does not read.
    static std::optional<EDSTouchMode> Load(std::string_view name);
};

bool ReadJson(const std::string& text, EDSTouchMode& out, JsonReadError& error);

}  // namespace Norvane
