#pragma once
// Skeleton data for the 2D skeletal figures, as content: bones, slots, skins (which attachment
// names each slot may show), animations with their durations and events, mix durations and the
// atlas pages with their materials. Nothing is drawn; attachments are known by name.
//
// Content (JSON text by resource path; one shared, read-only copy per path while in use):
//   { "defaultMix": 0,
//     "bones": [ { "name": "root" }, { "name": "hip", "parent": "root" } ],
//     "slots": [ { "name": "body", "bone": "hip", "attachment": "body", "color": [1, 1, 1, 1] } ],
//     "skins": [ { "name": "default", "attachments": { "body": [ "body", "body_alt" ] } } ],
//     "animations": [ { "name": "idle", "duration": 2.0,
//                       "events": [ { "name": "step", "time": 0.5, "int": 0, "float": 0, "string": "" } ] } ],
//     "mixes": [ { "from": "idle", "to": "walk", "duration": 0.2 } ],
//     "atlases": [ { "name": "page", "materials": [ "m" ],
//                    "texturePaths": [ { "material": "m", "path": "Assets/Resources/t.png" } ] } ] }
// An animation without a usable "duration" is kDefaultDuration long.
//
// Each atlas material is one shared Material, named as listed: every figure made from one copy of
// the data draws with the same materials, so a texture set on a material shows on all of them.
#include "engine/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Material;

struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float time = 0;  // seconds into the animation
};

struct SkeletonClip {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEvent> events;  // by time
};

struct BoneData {
    std::string name;
    int parent = -1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose ("" for none)
    Color color{1, 1, 1, 1};
};

struct SkinEntry {
    int slot = 0;
    std::string name;        // the attachment's name in the skin
    std::string attachment;  // the attachment itself (here: its identity)
};

// A named set of attachments per slot. Skins of the data are fixed; skins made at run time
// (combined outfits) are plain copies that code fills.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void SetAttachment(int slot, std::string name, std::string attachment);
    // nullptr when the skin has no such entry.
    const std::string* GetAttachment(int slot, std::string_view name) const;
    void RemoveAttachment(int slot, std::string_view name);
    // Copies every entry of `other`; an entry with the same slot and name is replaced.
    void AddSkin(const Skin& other);
    void Clear() { entries_.clear(); }
    std::vector<SkinEntry> Entries() const;
    std::size_t size() const { return entries_.size(); }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::string, std::less<>> entries_;
};

struct TexturePath {
    std::string material;
    std::string path;
};

struct AtlasData {
    std::string name;
    // In the order of the content's list; never null.
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<TexturePath> texturePaths;
};

class SkeletonData {
public:
    static constexpr float kDefaultDuration = 1.0f;

    // The data at the resource path (shared while someone holds it), or nullptr (logged).
    static std::shared_ptr<const SkeletonData> Load(std::string_view path);
    // Parses skeleton data; nullptr when the text is not a JSON object.
    static std::shared_ptr<SkeletonData> FromJson(std::string name, std::string_view json);

    explicit SkeletonData(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<std::shared_ptr<const Skin>>& skins() const { return skins_; }
    const std::vector<SkeletonClip>& animations() const { return animations_; }
    const std::vector<AtlasData>& atlases() const { return atlases_; }
    float defaultMix() const { return defaultMix_; }
    // The mix duration from one animation to another (the default when the data names none).
    float GetMix(std::string_view from, std::string_view to) const;

    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Skin* defaultSkin() const { return FindSkin("default"); }
    const SkeletonClip* FindAnimation(std::string_view name) const;

    // Building by code (tests, generated figures).
    int AddBone(std::string name, int parent = -1);
    int AddSlot(SlotData slot);
    void AddSkin(Skin skin);
    void AddAnimation(SkeletonClip clip);
    void SetMix(std::string from, std::string to, float duration);
    void SetDefaultMix(float duration) { defaultMix_ = duration > 0 ? duration : 0; }

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::shared_ptr<const Skin>> skins_;
    std::vector<SkeletonClip> animations_;
    std::vector<AtlasData> atlases_;
    std::map<std::pair<std::string, std::string>, float, std::less<>> mixes_;
    float defaultMix_ = 0;
};

}  // namespace Engine
