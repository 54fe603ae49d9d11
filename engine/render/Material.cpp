/*
 * Stores a material's named values in three maps, for floats, vectors and textures, and fills the
 * first two from a JSON file. The setters and getters go through the Put and Find helpers, so a
 * missing name reads as a default instead of failing. Load uses the same setters, and skips
 * entries of the wrong type while keeping the rest.
 */
#include "engine/render/Material.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {
namespace {

// Returns a value-initialised result for an unknown name: 0 for a float, null for a texture.
template <class Map>
typename Map::mapped_type Find(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

template <class Map, class V>
void Put(Map& map, std::string_view name, V&& value) {
    // Looks up first, so a string for the key is built only when the name is new.
    auto it = map.find(name);
    if (it == map.end()) map.emplace(std::string(name), std::forward<V>(value));
    else it->second = std::forward<V>(value);
}

}  // namespace

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    const std::optional<std::string> text = Resources::LoadJsonText(path);
    if (!text) {
        Log::Error("material {}: no such file", path);
        return nullptr;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends in the error below.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("material {}: not a material", path);
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    const std::string_view::size_type slash = path.find_last_of('/');
    // A path such as "effects/glow" gives the name "glow"; one without a slash is used whole.
    material->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    if (auto it = doc.find("shader"); it != doc.end() && it->is_string()) material->SetShader(it->get<std::string>());
    if (auto it = doc.find("floats"); it != doc.end() && it->is_object())
        for (const auto& [name, value] : it->items())
            if (value.is_number()) material->SetFloat(name, value.get<float>());
    if (auto it = doc.find("colors"); it != doc.end() && it->is_object())
        for (const auto& [name, value] : it->items()) {
            if (!value.is_array() || value.size() != 4) continue;
            float c[4];
            bool numbers = true;
            for (int i = 0; i < 4; ++i) {
                numbers = numbers && value[i].is_number();
                // Once an element is not a number the flag stays false and get is no longer
                // called, since it would throw on a string.
                c[i] = numbers ? value[i].get<float>() : 0;
            }
            if (numbers) material->SetColor(name, {c[0], c[1], c[2], c[3]});
        }
    return material;
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.count(name) || vectors_.count(name) || textures_.count(name);
}

void Material::SetFloat(std::string_view name, float value) { Put(floats_, name, value); }
float Material::GetFloat(std::string_view name) const { return Find(floats_, name); }
int Material::GetInt(std::string_view name) const {
    float v = GetFloat(name);
    // Converting NaN or an out-of-range float to int is undefined, so those give 0. Others lose
    // their fraction: 2.7 becomes 2.
    return std::isfinite(v) && std::fabs(v) < 2.0e9f ? static_cast<int>(v) : 0;
}

// Colours share the vector map, so SetColor and SetVector with the same name overwrite each other.
void Material::SetColor(std::string_view name, Color v) { Put(vectors_, name, Vector4{v.r, v.g, v.b, v.a}); }
Color Material::GetColor(std::string_view name) const {
    Vector4 v = Find(vectors_, name);
    return {v.x, v.y, v.z, v.w};
}
void Material::SetVector(std::string_view name, Vector4 value) { Put(vectors_, name, value); }
Vector4 Material::GetVector(std::string_view name) const { return Find(vectors_, name); }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Put(textures_, name, std::move(texture));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const { return Find(textures_, name); }

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    // Whole maps are replaced, so names that only this material had are lost. The shader and the
    // material's name stay.
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    renderQueue_ = other.renderQueue_;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> names;
    // A texture set to null keeps its entry, so its name is listed too.
    for (const auto& [name, texture] : textures_) names.push_back(name);
    return names;
}

}  // namespace Engine
