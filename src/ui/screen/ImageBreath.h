#pragma once
// Makes an image pulse: its alpha runs from opaque to clear and back, `time` seconds each way.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Engine {
class Image;
}

namespace Norvane {

class ImageBreath : public Engine::Component {
public:
    float time = 1;
    Engine::Color color = Engine::Color::white();
    bool fadeIn = false;
    float speed = 255;
    Engine::Ref<Engine::Image> image;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Norvane
