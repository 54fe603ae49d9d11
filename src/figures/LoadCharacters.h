#pragma once
// Character placements of a dream scene, set in the scene for its model loader: each entry names
// a character object and a camera with their places. Nothing reads them.
#include "engine/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Norvane {

struct LoadCharacer {
    Engine::Ref<Engine::GameObject> character;
    Engine::Ref<Engine::Transform> charPosition;
    Engine::Ref<Engine::GameObject> camera;
    Engine::Ref<Engine::Transform> cameraPosition;
};

struct LoadCharacters {
    std::vector<LoadCharacer> RandomPosition;
};

}  // namespace Norvane
