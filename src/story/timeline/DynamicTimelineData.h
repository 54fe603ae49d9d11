#pragma once
// One run-time binding of a timeline track: the track output named Key is bound to Value, which
// is loaded from the built-in template at resPath (made once, under the binding's object) when
// it is empty.
#include "engine/Ref.h"

#include <string>

namespace Norvane {

struct DynamicTimelineData {
    std::string Key;
    Engine::ObjectRef Value;
    std::string resPath;
};

}  // namespace Norvane
