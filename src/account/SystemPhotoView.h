#pragma once
// One head picture on offer in the head-picture screen: the picture on its button, a frame on
// the selected one and a badge while the server marks the picture as new.
// Parts by path: button (its picture shows the head), border, redpoint.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Norvane {

struct Icon;

class SystemPhotoView : public Engine::Component {
public:
    static constexpr const char* NAME = "SystemPhotoView";

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::GameObject> border;
    Engine::Ref<Engine::GameObject> redpoint;
    const Icon* data = nullptr;

    static void RegisterType();
    // Binds the parts (made plain where the template has none).
    void Bind();
    // Shows the row's picture (the atlas sprite of its texture-icon row).
    void SetData(const Icon* row);
    void SetSelected(bool selected);
    void SetBadge(bool shown);

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
