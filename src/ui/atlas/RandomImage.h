#pragma once
// Shows one sprite, drawn uniformly from its list, on its own image when the object starts.
// Template values: "lstImage" (sprite names). An empty list leaves the image as it is.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Norvane {

class RandomImage : public Engine::Component {
public:
    static constexpr const char* kTypeName = "RandomImage";
    static void RegisterType();

    std::vector<std::string> lstImage;
    Engine::Image* image() const { return image_; }

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
    bool WantsFrameUpdates() const override { return true; }

private:
    Engine::Image* image_ = nullptr;
};

}  // namespace Norvane
