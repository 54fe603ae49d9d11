#pragma once
// A number drawn with digit sprites (numbers: digits 0..9), one clone of the digit template per
// digit, most significant first.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Norvane {

class ImageNumberView : public Engine::Component {
public:
    std::vector<std::string> numbers;
    Engine::Ref<Engine::Image> temple;

    void SetNumber(int val);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
