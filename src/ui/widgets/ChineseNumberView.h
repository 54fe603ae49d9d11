#pragma once
// A number in Chinese numeral pictures: the ten sign when above 9, the units numeral when the
// units digit is not 0 (numSprites: one to nine at 0..8, the ten sign at 9).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Norvane {

class ChineseNumberView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> ten;
    Engine::Ref<Engine::Image> single;
    std::vector<std::string> numSprites;

    void SetNum(int num);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
