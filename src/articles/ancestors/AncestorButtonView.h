#pragma once
// A 2D button over a family tree entry: every frame it moves to where the tree camera shows the
// entry, in its parent rectangle's space.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Camera;
class RectTransform;
}  // namespace Engine

namespace Norvane {

class AncestorEntryView;

class AncestorButtonView : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<AncestorEntryView> entry;
    Engine::Ref<Engine::Camera> renderCamera;
    Engine::Ref<Engine::RectTransform> parent;

    void Follow();

protected:
    void Update() override { Follow(); }
};

}  // namespace Norvane
