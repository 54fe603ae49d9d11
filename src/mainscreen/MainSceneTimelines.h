#pragma once
// The timelines of the main 3D scene (the story layer's TimeLineController), which the main
// scene's controller plays on entering and returning. Provided by the story feature.
#include "core/ports/Ports.h"

#include <functional>
#include <string>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Norvane {

class MainSceneTimelines {
public:
    static constexpr PortInfo port{"MainSceneTimelines", "story", PortNeed::Required, {}};
    virtual ~MainSceneTimelines() = default;
    // The first timeline controller on or below `root` (inactive ones too), or null.
    virtual Engine::Component* Find(Engine::GameObject* root) = 0;
    // Plays the controller's timeline of that name; `done` runs at its end.
    virtual void Play(Engine::Component* controller, const std::string& name, std::function<void()> done) = 0;
};

}  // namespace Norvane
