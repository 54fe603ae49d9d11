#include "engine/media/SkeletonData.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/media/MediaJson.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// ---- Skin ----

void Skin::SetAttachment(int slot, std::string name, std::string attachment) {
    entries_[{slot, std::move(name)}] = std::move(attachment);
}

const std::string* Skin::GetAttachment(int slot, std::string_view name) const {
    auto it = entries_.find(std::make_pair(slot, std::string(name)));
    return it == entries_.end() ? nullptr : &it->second;
}

void Skin::RemoveAttachment(int slot, std::string_view name) { entries_.erase(std::make_pair(slot, std::string(name))); }

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    for (const auto& [key, value] : other.entries_) entries_[key] = value;
}

std::vector<SkinEntry> Skin::Entries() const {
    std::vector<SkinEntry> out;
    out.reserve(entries_.size());
    for (const auto& [key, value] : entries_) out.push_back({key.first, key.second, value});
    return out;
}

// ---- SkeletonData ----

namespace {
using nlohmann::json;
}  // namespace

float SkeletonData::GetMix(std::string_view from, std::string_view to) const {
    auto it = mixes_.find(std::make_pair(std::string(from), std::string(to)));
    return it == mixes_.end() ? defaultMix_ : it->second;
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins_)
        if (s->name() == name) return s.get();
    return nullptr;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

int SkeletonData::AddBone(std::string name, int parent) {
    if (parent >= static_cast<int>(bones_.size())) parent = -1;
    bones_.push_back({std::move(name), parent});
    return static_cast<int>(bones_.size()) - 1;
}

int SkeletonData::AddSlot(SlotData slot) {
    if (slot.bone < 0 || slot.bone >= static_cast<int>(bones_.size())) slot.bone = bones_.empty() ? -1 : 0;
    slots_.push_back(std::move(slot));
    return static_cast<int>(slots_.size()) - 1;
}

void SkeletonData::AddSkin(Skin skin) {
    for (auto& s : skins_)
        if (s->name() == skin.name()) {
            s = std::make_shared<const Skin>(std::move(skin));
            return;
        }
    skins_.push_back(std::make_shared<const Skin>(std::move(skin)));
}

void SkeletonData::AddAnimation(SkeletonClip clip) {
    if (!std::isfinite(clip.duration) || clip.duration < 0) clip.duration = kDefaultDuration;
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    for (auto& a : animations_)
        if (a.name == clip.name) {
            a = std::move(clip);
            return;
        }
    animations_.push_back(std::move(clip));
}

void SkeletonData::SetMix(std::string from, std::string to, float duration) {
    mixes_[{std::move(from), std::move(to)}] = std::isfinite(duration) && duration > 0 ? duration : 0;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string name, std::string_view text) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return nullptr;
    auto data = std::make_shared<SkeletonData>(std::move(name));
    data->SetDefaultMix(static_cast<float>(JsonNumber(root, "defaultMix", 0)));
    if (auto bs = root.find("bones"); bs != root.end() && bs->is_array()) {
        for (const auto& b : *bs) {
            if (!b.is_object()) continue;
            std::string parent = JsonString(b, "parent");
            data->AddBone(JsonString(b, "name"), parent.empty() ? -1 : data->FindBoneIndex(parent));
        }
    }
    if (auto ss = root.find("slots"); ss != root.end() && ss->is_array()) {
        for (const auto& s : *ss) {
            if (!s.is_object()) continue;
            SlotData slot;
            slot.name = JsonString(s, "name");
            slot.bone = std::max(0, data->FindBoneIndex(JsonString(s, "bone")));
            slot.attachment = JsonString(s, "attachment");
            if (auto c = s.find("color"); c != s.end() && c->is_array() && c->size() >= 3) {
                float v[4] = {1, 1, 1, 1};
                for (std::size_t i = 0; i < std::min<std::size_t>(4, c->size()); ++i)
                    if ((*c)[i].is_number()) v[i] = Mathf::Clamp01((*c)[i].get<float>());
                slot.color = {v[0], v[1], v[2], v[3]};
            }
            data->AddSlot(std::move(slot));
        }
    }
    if (auto ks = root.find("skins"); ks != root.end() && ks->is_array()) {
        for (const auto& k : *ks) {
            if (!k.is_object()) continue;
            Skin skin(JsonString(k, "name"));
            if (auto at = k.find("attachments"); at != k.end() && at->is_object()) {
                for (auto it = at->begin(); it != at->end(); ++it) {
                    int slot = data->FindSlotIndex(it.key());
                    if (slot < 0) {
                        Log::Warn("Skeleton: skin \"{}\" of {} names an unknown slot \"{}\"", skin.name(), data->name(), it.key());
                        continue;
                    }
                    if (!it.value().is_array()) continue;
                    for (const auto& a : it.value())
                        if (a.is_string()) skin.SetAttachment(slot, a.get<std::string>(), a.get<std::string>());
                }
            }
            data->AddSkin(std::move(skin));
        }
    }
    if (auto as = root.find("animations"); as != root.end() && as->is_array()) {
        for (const auto& a : *as) {
            if (!a.is_object()) continue;
            SkeletonClip clip;
            clip.name = JsonString(a, "name");
            double d = JsonNumber(a, "duration", kDefaultDuration);
            clip.duration = d >= 0 ? static_cast<float>(d) : kDefaultDuration;
            if (auto es = a.find("events"); es != a.end() && es->is_array()) {
                for (const auto& e : *es) {
                    if (!e.is_object()) continue;
                    SkeletonEvent ev;
                    ev.name = JsonString(e, "name");
                    double iv = JsonNumber(e, "int", 0);
                    ev.intValue = iv >= -2147483648.0 && iv <= 2147483647.0 ? static_cast<int>(iv) : 0;
                    ev.floatValue = static_cast<float>(JsonNumber(e, "float", 0));
                    ev.stringValue = JsonString(e, "string");
                    ev.time = static_cast<float>(std::clamp(JsonNumber(e, "time", 0), 0.0, static_cast<double>(clip.duration)));
                    clip.events.push_back(std::move(ev));
                }
            }
            data->AddAnimation(std::move(clip));
        }
    }
    if (auto ms = root.find("mixes"); ms != root.end() && ms->is_array()) {
        for (const auto& m : *ms)
            if (m.is_object()) data->SetMix(JsonString(m, "from"), JsonString(m, "to"), static_cast<float>(JsonNumber(m, "duration", 0)));
    }
    if (auto pages = root.find("atlases"); pages != root.end() && pages->is_array()) {
        for (const auto& p : *pages) {
            if (!p.is_object()) continue;
            AtlasData atlas;
            atlas.name = JsonString(p, "name");
            if (auto ms = p.find("materials"); ms != p.end() && ms->is_array())
                for (const auto& m : *ms)
                    if (m.is_string()) {
                        auto material = std::make_shared<Material>();
                        material->SetName(m.get<std::string>());
                        atlas.materials.push_back(std::move(material));
                    }
            if (auto tp = p.find("texturePaths"); tp != p.end() && tp->is_array())
                for (const auto& t : *tp)
                    if (t.is_object()) atlas.texturePaths.push_back({JsonString(t, "material"), JsonString(t, "path")});
            data->atlases_.push_back(std::move(atlas));
        }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
    static auto* cache = new std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>>();
    std::string key = Application::contentPath() + '\n' + std::string(path);
    if (auto it = cache->find(key); it != cache->end())
        if (auto live = it->second.lock()) return live;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("Skeleton: no skeleton data \"{}\"", path);
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> data = FromJson(std::string(path), *text);
    if (!data) {
        Log::Error("Skeleton: the skeleton data \"{}\" could not be read", path);
        return nullptr;
    }
    std::erase_if(*cache, [](const auto& entry) { return entry.second.expired(); });
    (*cache)[key] = data;
    return data;
}

}  // namespace Engine
