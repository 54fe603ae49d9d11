#pragma once
// A material: the name of its shader and its named properties (floats, colours, vectors and
// textures). Copying a material copies every property; the copy is independent afterwards.
// Colours and vectors share one slot per name (SetColor then GetVector reads the same four
// numbers), as do floats and ints. A property that was never set reads 0, (0, 0, 0, 0) or
// no texture.
//
// A material file (content, JSON, named by its resource path like a template) gives the shader
// and starting values: {"shader": "Unlit/NamePlate", "floats": {"_Open": 1},
// "colors": {"_Color": [1, 1, 1, 1]}}.
#include "engine/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

class Material {
public:
    explicit Material(std::string shaderName = "");
    // A new material from the file at `path` (named after it); nullptr, logged, when there is
    // none or it is not a material.
    static std::shared_ptr<Material> Load(std::string_view path);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shaderName() const { return shaderName_; }
    void SetShader(std::string shaderName) { shaderName_ = std::move(shaderName); }
    // -1: the shader's own queue.
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    bool HasProperty(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    // "_MainTex" and "_Color".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color color() const { return GetColor("_Color"); }
    void SetColorProperty(Color value) { SetColor("_Color", value); }

    // Takes every property of the other material (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);
    std::vector<std::string> GetTexturePropertyNames() const;

private:
    std::string name_;
    std::string shaderName_;
    int renderQueue_ = -1;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace Engine
