#pragma once
// What a bound widget says about itself: its kind, its transform and its component name.
#include <string>

namespace Engine {
class Transform;
}

namespace Norvane {

enum class UIMarkType { DefaultEngineElement = 0, Element = 1, Component = 2, ListItem = 3 };

class IUIMark {
public:
    virtual ~IUIMark() = default;
    virtual std::string ComponentName() const = 0;
    virtual Engine::Transform* Transform() const = 0;
    virtual UIMarkType GetUIMarkType() const = 0;
};

}  // namespace Norvane
