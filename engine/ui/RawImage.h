#pragma once
// A picture from a texture, by texture name, showing the part uvRect of it (0..1 each way).
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

class RawImage : public Graphic {
public:
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string name) { texture_ = std::move(name); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    void VisitProperties(PropertyVisitor& visitor) override;

private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
