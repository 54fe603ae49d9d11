#pragma once
// Animation clips as metadata: a name, a length, whether the clip loops, and its events.
//
// Content: the clip at resource path P is the JSON text P (P.json):
//   { "length": 2.0, "loop": false,
//     "events": [ { "time": 1.0, "function": "OnHit", "string": "", "float": 0, "int": 0 } ] }
// "time" is in seconds from the clip's start ("normalizedTime", 0..1, may be given instead).
// Without a usable "length" the clip is kDefaultLength long.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One event of a clip or an animator state. The receiver gets it whole.
struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    float time = 0;  // seconds into the clip or state at which it fires
};

// Implemented by components that want the animation events of their object: an event calls
// OnAnimationEvent on every component of the animated object that implements it, in component
// order, with the event's function name and the event.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view functionName, const AnimationEvent& event) = 0;
};

class AnimationClip {
public:
    static constexpr float kDefaultLength = 1.0f;

    AnimationClip(std::string name, float length, bool loop = false);

    // The clip at the resource path, or nullptr when the content has none.
    static std::shared_ptr<AnimationClip> Load(std::string_view path);
    // Parses clip metadata (as above); nullptr when the text is not a JSON object.
    static std::shared_ptr<AnimationClip> FromJson(std::string name, std::string_view json);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;  // by time
};

}  // namespace Engine
