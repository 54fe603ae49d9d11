#pragma once
// Loads a quick-time-event layout asset by name from "AnimatorController/SweetDream/" in the
// built-in content, read with the asset's ReadJson. For the .cpp files of the two layouts.
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/resources/FileUtility.h"

#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

inline constexpr std::string_view kQteAssetFolder = "AnimatorController/SweetDream/";

template <class T>
std::optional<T> LoadQteAsset(std::string_view name) {
    const std::string path = std::string(kQteAssetFolder) + std::string(name);
    std::optional<std::string> text = Engine::Resources::LoadJsonText(path);
    if (!text) {
        Engine::Log::Error("No quick-time event asset {}", path);
        return std::nullopt;
    }
    T out;
    JsonReadError error;
    if (!ReadJson(*text, out, error)) {
        Engine::Log::Error("The quick-time event asset {} does not read: {}", path, error.message);
        return std::nullopt;
    }
    return out;
}

}  // namespace Norvane
