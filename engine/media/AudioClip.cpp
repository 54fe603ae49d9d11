/*
 * Builds clip descriptions, either straight from a name and length or by looking a resource path
 * up in the content. The lookup tries the metadata text first and probes for audio files only when
 * there is none, so a file's existence matters but its contents are never read.
 */
#include "engine/media/AudioClip.h"

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/media/MediaJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace Engine {

AudioClip::AudioClip(std::string name, float length)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0 ? length : 0) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), length);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    float length = kDefaultLength;
    bool found = false;
    if (auto text = Resources::LoadText(path)) {
        found = true;
        // Parsing without exceptions yields a discarded value for bad JSON; the clip still counts
        // as found and keeps the default length.
        auto meta = nlohmann::json::parse(*text, nullptr, false);
        if (!meta.is_discarded() && meta.is_object()) {
            double v = JsonNumber(meta, "length", -1);
            // An explicit 0 is kept; -1 marks an absent or unusable value.
            if (v >= 0) length = static_cast<float>(v);
        }
    } else if (Resources::IsSafeRelativePath(path) && !Application::contentPath().empty()) {
        std::filesystem::path base = std::filesystem::path(Application::contentPath()) / std::string(path);
        for (const char* ext : {".ogg", ".wav", ".mp3"}) {
            std::error_code ec;
            auto file = base;
            // Appends to the file name itself, giving "click.ogg" rather than a file inside
            // "click".
            file += ext;
            if (std::filesystem::is_regular_file(file, ec)) {
                found = true;
                break;
            }
        }
    }
    if (!found) return nullptr;
    std::string_view name = path;
    if (auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name = name.substr(slash + 1);
    auto clip = std::make_shared<AudioClip>(std::string(name), length);
    clip->path_ = std::string(path);
    return clip;
}

}  // namespace Engine
