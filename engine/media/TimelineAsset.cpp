#include "engine/media/TimelineAsset.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/media/MediaJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
using nlohmann::json;
}  // namespace

std::vector<PlayableBinding> TimelineAsset::outputs() const {
    std::vector<PlayableBinding> out;
    for (const auto& t : tracks_) out.push_back({t.name, &t});
    return out;
}

TimelineTrack& TimelineAsset::AddTrack(TimelineTrack track) {
    track.assetName = name_;
    track.index = static_cast<int>(tracks_.size());
    tracks_.push_back(std::move(track));
    return tracks_.back();
}

const TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
    for (const auto& t : tracks_)
        if (t.name == name) return &t;
    return nullptr;
}

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(std::string name, std::string_view text) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return nullptr;
    auto asset = std::make_shared<TimelineAsset>(std::move(name));
    double lastEnd = 0;
    if (auto ts = root.find("tracks"); ts != root.end() && ts->is_array()) {
        for (const auto& tj : *ts) {
            if (!tj.is_object()) continue;
            TimelineTrack track;
            track.name = JsonString(tj, "name");
            track.kind = JsonString(tj, "type");
            track.muted = JsonBool(tj, "muted", false);
            if (auto cs = tj.find("clips"); cs != tj.end() && cs->is_array()) {
                for (const auto& cj : *cs) {
                    if (!cj.is_object()) continue;
                    TimelineClip clip;
                    clip.name = JsonString(cj, "name");
                    clip.start = std::max(0.0, JsonNumber(cj, "start", 0));
                    clip.duration = std::max(0.0, JsonNumber(cj, "duration", 0));
                    clip.easeIn = std::clamp(JsonNumber(cj, "easeIn", 0), 0.0, clip.duration);
                    clip.easeOut = std::clamp(JsonNumber(cj, "easeOut", 0), 0.0, clip.duration);
                    clip.clipIn = std::max(0.0, JsonNumber(cj, "clipIn", 0));
                    clip.behaviour = JsonString(cj, "behaviour");
                    if (auto v = cj.find("values"); v != cj.end() && v->is_object()) clip.valuesJson = v->dump();
                    lastEnd = std::max(lastEnd, clip.end());
                    track.clips.push_back(std::move(clip));
                }
            }
            std::stable_sort(track.clips.begin(), track.clips.end(),
                             [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
            asset->AddTrack(std::move(track));
        }
    }
    double duration = JsonNumber(root, "duration", -1);
    asset->SetDuration(duration >= 0 ? duration : lastEnd);
    return asset;
}

std::shared_ptr<TimelineAsset> TimelineAsset::Load(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Timeline: no timeline \"{}\"", path);
        return nullptr;
    }
    auto asset = FromJson(std::string(path), *text);
    if (!asset) Log::Error("Timeline: the timeline \"{}\" could not be read", path);
    return asset;
}

}  // namespace Engine
