/*
 * Turns clip metadata in JSON into AnimationClip objects whose events stay sorted by time. Load
 * fetches the text and hands it to FromJson, which replaces unusable values and passes each event
 * through AddEvent. The constructor and AddEvent also check their own input, so clips built in
 * code obey the same limits.
 */
#include "engine/media/AnimationClip.h"

#include "engine/Resources.h"
#include "engine/media/MediaJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0 ? length : 0), loop_(loop) {}

void AnimationClip::AddEvent(AnimationEvent event) {
    if (!std::isfinite(event.time) || event.time < 0) event.time = 0;
    // upper_bound places an event after those of equal time, so events at the same moment keep the
    // order in which they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string name, std::string_view json) {
    auto meta = nlohmann::json::parse(json, nullptr, false);
    if (meta.is_discarded() || !meta.is_object()) return nullptr;
    double length = JsonNumber(meta, "length", kDefaultLength);
    // A length of 0 is kept; a negative one becomes the default.
    if (length < 0) length = kDefaultLength;
    bool loop = JsonBool(meta, "loop", false);
    auto clip = std::make_shared<AnimationClip>(std::move(name), static_cast<float>(length), loop);
    auto events = meta.find("events");
    if (events != meta.end() && events->is_array()) {
        for (const auto& e : *events) {
            if (!e.is_object()) continue;
            AnimationEvent ev;
            ev.functionName = JsonString(e, "function");
            ev.stringParameter = JsonString(e, "string");
            ev.floatParameter = static_cast<float>(JsonNumber(e, "float", 0));
            double i = JsonNumber(e, "int", 0);
            // Casting a double outside the int range is undefined, so such a value becomes 0.
            ev.intParameter = i >= -2147483648.0 && i <= 2147483647.0 ? static_cast<int>(i) : 0;
            // normalizedTime wins when both are given: 0.5 in a 2 second clip becomes 1 second.
            if (e.contains("normalizedTime"))
                ev.time = static_cast<float>(JsonNumber(e, "normalizedTime", 0) * clip->length());
            else
                ev.time = static_cast<float>(JsonNumber(e, "time", 0));
            clip->AddEvent(std::move(ev));
        }
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    std::string_view name = path;
    if (auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name = name.substr(slash + 1);
    auto clip = FromJson(std::string(name), *text);
    // A file that is not metadata is still a clip, of the default length.
    if (!clip) clip = std::make_shared<AnimationClip>(std::string(name), kDefaultLength);
    return clip;
}

}  // namespace Engine
