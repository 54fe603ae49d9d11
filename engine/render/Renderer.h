#pragma once
// Base of everything that draws in the world (sprites, sprite masks, effects). Renderers draw
// by sorting layer (in the order of the layer list), then by sorting order, lowest first; two
// renderers equal on both keep the order in which they were created.
//
// sharedMaterial is the material as the template gave it (possibly shared with other
// renderers); material() makes this renderer its own copy on first use and hands that out from
// then on. Template value "material": the resource path of a material file (Material.h), read
// into a material of this renderer's own whenever the value is applied.
#include "engine/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material;

// The project's sorting layers, in drawing order. "Default" is always there; an unknown name
// sorts as "Default".
class SortingLayer {
public:
    // Replaces the list (content sets it at start-up); "Default" is added first when missing.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // Position of the layer in the drawing order.
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name);
    // Back to the single "Default" layer.
    static void Reset();
};

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName_); }

    std::shared_ptr<Material> sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material (a copy of the shared one, made on first use).
    Material* material();
    void SetMaterial(std::shared_ptr<Material> material);
    // True once material() has made the renderer's own copy.
    bool hasOwnMaterial() const { return ownMaterial_ != nullptr; }

    void VisitProperties(PropertyVisitor& visitor) override;

    // Drawing order.
    static bool DrawsBefore(const Renderer& a, const Renderer& b);
    static void SortForDrawing(std::vector<Renderer*>& renderers);

protected:
    bool WantsFrameUpdates() const override { return false; }

private:
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    std::string materialPath_;
    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> ownMaterial_;
    std::uint64_t creation_ = 0;
};

}  // namespace Engine
