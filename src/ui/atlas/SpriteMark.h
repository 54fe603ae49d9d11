#pragma once
#include "engine/Component.h"

#include <string>

namespace Norvane {

// A sprite name carried by an object (template value "SpriteName"); nothing reads it.
class SpriteMark : public Engine::Component {
public:
    static constexpr const char* kTypeName = "SpriteMark";
    static void RegisterType();

    std::string SpriteName;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
