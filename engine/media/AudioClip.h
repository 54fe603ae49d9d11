#pragma once
// A sound clip as the headless engine knows it: a name and a length. Nothing is decoded.
//
// Content: the clip at resource path P is found when P has a metadata text (P.json, looked up
// like every text resource) or an audio file beside it (P.ogg, P.wav, P.mp3). The metadata is a
// JSON object; its "length" (seconds) gives the clip's length. A clip without a usable length
// (no metadata, no "length", a negative or non-numeric one) is kDefaultLength long.
//
//   auto clip = AudioClip::Load("Sound/2/click");   // nullptr when the content has no such clip
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip {
public:
    static constexpr float kDefaultLength = 1.0f;

    AudioClip(std::string name, float length);

    // The clip at the resource path, or nullptr (a refused path is logged by Resources).
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // A clip made by code (tests, generated sounds); a negative or non-finite length becomes 0.
    static std::shared_ptr<AudioClip> Create(std::string name, float length);

    // The file name of the clip (the last segment of its path).
    const std::string& name() const { return name_; }
    // The path it was loaded from (empty for a clip made by code).
    const std::string& path() const { return path_; }
    float length() const { return length_; }

private:
    std::string name_;
    std::string path_;
    float length_ = 0;
};

}  // namespace Engine
