/*
 * Turns a layer given by name or mask into a number and writes it to an object and, on request, to
 * the transforms below it. Both variants end in the numeric SetLayer, which holds the range check,
 * and -1 stands for no layer throughout.
 */
#include "ui/widgets/UILayers.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <array>
#include <utility>

namespace Norvane {

using Engine::GameObject;
using Engine::Transform;

// Counts shifts until no bit is left, giving the position of the highest set bit: 32 gives 5, and
// 6 (bits 1 and 2) goes 6, 3, 1 and gives 2.
int UILayers::LayerMaskToLayer(int layerMask) {
    if (layerMask <= 0) return -1;
    int layer = -1;
    for (unsigned v = static_cast<unsigned>(layerMask); v; v >>= 1) ++layer;
    return layer;
}

int UILayers::NameToLayer(std::string_view name) {
    // The engine's built-in layers and the game's own (from 8 on: the figures, the lottery's 3D
    // card); content and screens use these names.
    static constexpr std::array<std::pair<std::string_view, int>, 7> kLayers{{
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Skeleton", 8},
        {"Lottery", 9}}};
    for (const auto& [n, v] : kLayers)
        if (n == name) return v;
    return -1;
}

void UILayers::SetLayer(Transform* transform, std::string_view layerName, bool includeChildren) {
    int layer = NameToLayer(layerName);
    if (layer < 0) {
        Engine::Log::Warn("SetLayer: unknown layer {}", layerName);
        return;
    }
    SetLayer(transform, layer, includeChildren);
}

void UILayers::SetLayer(Transform* transform, int layer, bool includeChildren) {
    // The -1 of an empty mask ends here, so SetLayerByMask then changes nothing and logs nothing,
    // unlike an unknown name.
    if (!transform || layer < 0 || layer > 31) return;
    transform->gameObject()->SetLayer(layer);
    if (!includeChildren) return;
    for (Transform* t : transform->gameObject()->GetComponentsInChildren<Transform>(false)) t->gameObject()->SetLayer(layer);
}

void UILayers::SetLayerByMask(Transform* transform, int layerMask, bool includeChildren) {
    SetLayer(transform, LayerMaskToLayer(layerMask), includeChildren);
}

}  // namespace Norvane
