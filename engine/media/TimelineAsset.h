#pragma once
// A timeline as content: a duration and tracks of clips, each track of a kind that code
// registers (see PlayableBehaviour.h) and named like the output it binds to.
//
// Content (JSON text by resource path):
//   { "duration": 3.0,                                   // default: the end of the last clip
//     "tracks": [ { "name": "Bubble", "type": "TimelineEventBubbleTrack", "muted": false,
//                   "clips": [ { "name": "hello", "start": 1.0, "duration": 1.0,
//                                "easeIn": 0, "easeOut": 0, "clipIn": 0,
//                                "behaviour": "SimpleBehaviour",        // generic "Playable" tracks
//                                "values": { "text": "Hi" } } ] } ] }   // the behaviour's fields
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TimelineClip {
    std::string name;
    double start = 0;
    double duration = 0;
    double easeIn = 0;   // seconds of fading in from the start
    double easeOut = 0;  // seconds of fading out before the end
    double clipIn = 0;   // local time at the clip's start
    std::string behaviour;   // behaviour type of a clip on a generic track
    std::string valuesJson;  // the clip's authored values, a JSON object ("" when none)
    double end() const { return start + duration; }
};

struct TimelineTrack {
    std::string name;  // the name of the track's output
    std::string kind;  // the registered track kind
    bool muted = false;
    std::vector<TimelineClip> clips;
    std::string assetName;  // the timeline it belongs to
    int index = 0;          // its place among the timeline's tracks
};

// One output of a timeline: what a director binds an object to.
struct PlayableBinding {
    std::string streamName;
    const TimelineTrack* track = nullptr;
};

class TimelineAsset {
public:
    explicit TimelineAsset(std::string name) : name_(std::move(name)) {}

    // The timeline at the resource path (its name is the path), or nullptr (logged).
    static std::shared_ptr<TimelineAsset> Load(std::string_view path);
    // Parses a timeline; nullptr when the text is not a JSON object.
    static std::shared_ptr<TimelineAsset> FromJson(std::string name, std::string_view json);

    const std::string& name() const { return name_; }
    double duration() const { return duration_; }
    void SetDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0; }
    const std::vector<TimelineTrack>& tracks() const { return tracks_; }
    std::vector<PlayableBinding> outputs() const;
    // Adds a track (assetName and index are set here); returns it.
    TimelineTrack& AddTrack(TimelineTrack track);
    // The first track with this output name, or nullptr.
    const TimelineTrack* FindTrack(std::string_view name) const;

private:
    std::string name_;
    double duration_ = 0;
    std::vector<TimelineTrack> tracks_;
};

}  // namespace Engine
