#pragma once
// Render layers of UI objects by number, name or mask.
#include <string_view>

namespace Engine {
class Transform;
}  // namespace Engine

namespace Norvane {

class UILayers {
public:
    // The lowest layer of a mask; -1 for an empty one.
    static int LayerMaskToLayer(int layerMask);
    // The layer number of a layer name; -1 when the name is unknown.
    static int NameToLayer(std::string_view name);
    static void SetLayer(Engine::Transform* transform, std::string_view layerName, bool includeChildren);
    static void SetLayer(Engine::Transform* transform, int layer, bool includeChildren);
    static void SetLayerByMask(Engine::Transform* transform, int layerMask, bool includeChildren);
};

}  // namespace Norvane
