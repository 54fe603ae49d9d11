#pragma once
// A scene component of dressed scene characters: its renderers and slot-to-outfit map come only
// from scene data. It looks up the outfit store when created and runs an empty loading routine
// when it starts; it changes nothing.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <map>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Norvane {

class FashionProxy;

class CharacterCosplay : public Engine::Component {
public:
    static constexpr const char* kTypeName = "CharacterCosplay";
    static void RegisterType();

    std::vector<Engine::Ref<Engine::Renderer>> cosplay;
    std::map<int, int> wearingFations;
    FashionProxy* fashionProxy = nullptr;

    Engine::Routine yieldLoad();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Norvane
