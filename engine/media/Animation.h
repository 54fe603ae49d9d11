#pragma once
// The one-shot clip player: a set of clips by name, one of which plays at a time on the scaled
// frame time. A clip that does not loop stops once its length has played.
//
// Template values: "clip" (resource path of the default clip), "clips" (resource paths; each
// clip is known by its file name), "playAutomatically".
#include "engine/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;

class Animation final : public Component {
public:
    Animation();
    ~Animation() override;

    // Adds (or replaces) a clip under `name` ("" : the clip's own name).
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name = {});
    void RemoveClip(std::string_view name);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    // The clip's length in seconds, 0 for an unknown name.
    float GetLength(std::string_view name) const;

    // The default clip's name.
    const std::string& clip() const { return defaultClip_; }
    void SetDefaultClip(std::string_view name) { defaultClip_ = std::string(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Plays the default clip / the named clip from its start; false (and a warning) when there
    // is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);

    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // The playing clip's name and position ("" and 0 when none).
    std::string playingClip() const;
    float time() const { return static_cast<float>(time_); }

    void Advance(double seconds);

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    int Find(std::string_view name) const;

    std::vector<Entry> clips_;
    std::string defaultClip_;
    std::string defaultClipPath_;
    std::vector<std::string> clipPaths_;
    bool playAutomatically_ = true;
    int playing_ = -1;
    double time_ = 0;
    std::int64_t startFrame_ = -1;
};

}  // namespace Engine
