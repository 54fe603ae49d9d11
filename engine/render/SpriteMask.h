#pragma once
// Masks sprites with the shape of its sprite (pixels whose alpha is above alphaCutoff let the
// masked sprites through). With its custom range on it masks only the renderers drawn after its
// back sorting order and up to its front one. Nothing is drawn here; these are its settings.
#include "engine/render/Renderer.h"

#include <string>

namespace Engine {

class SpriteMask : public Renderer {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    float alphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float cutoff);

    bool isCustomRangeActive() const { return customRange_; }
    void SetCustomRangeActive(bool on) { customRange_ = on; }
    int frontSortingOrder() const { return frontSortingOrder_; }
    void SetFrontSortingOrder(int order) { frontSortingOrder_ = order; }
    int backSortingOrder() const { return backSortingOrder_; }
    void SetBackSortingOrder(int order) { backSortingOrder_ = order; }
    const std::string& frontSortingLayerName() const { return frontLayer_; }
    void SetFrontSortingLayerName(std::string name) { frontLayer_ = std::move(name); }
    const std::string& backSortingLayerName() const { return backLayer_; }
    void SetBackSortingLayerName(std::string name) { backLayer_ = std::move(name); }

    void VisitProperties(PropertyVisitor& visitor) override;

private:
    std::string sprite_;
    float alphaCutoff_ = 0.2f;
    bool customRange_ = false;
    int frontSortingOrder_ = 0;
    int backSortingOrder_ = 0;
    std::string frontLayer_ = "Default";
    std::string backLayer_ = "Default";
};

}  // namespace Engine
