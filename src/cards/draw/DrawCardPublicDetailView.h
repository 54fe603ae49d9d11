#pragma once
// One row of the published rates: a key on the left, a value on the right.
//
// Parts by path: key, value.
#include "engine/Component.h"

#include <string>

namespace Engine {
class Text;
}

namespace Norvane {

class DrawCardPublicDetailView : public Engine::Component {
public:
    static constexpr const char* TypeName = "DrawCardPublicDetailView";

    void Init(const std::string& key, const std::string& value);

    Engine::Text* key = nullptr;
    Engine::Text* value = nullptr;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
