#pragma once
// One entry of a family tree scene: the ancestor's icon, the lines to the previous and next
// entry, the name texts and the detail card.
//
// Parts by path below this object: "icon" (a Renderer), the lines "in/line" and "out/line" (Renderers,
// each under its holder),
// "role" with "role/role_name" and "role/role_job", "detail" with "detail/detail_text".
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class GameObject;
class Renderer;
class Text;
}  // namespace Engine

namespace Norvane {

class AncestorEntryView : public Engine::Component {
public:
    static constexpr const char* kTypeName = "AncestorEntryView";
    static void RegisterType();

    int id = 0;
    Engine::Ref<Engine::Renderer> icon, line_in, line_out;
    Engine::Ref<Engine::GameObject> role, detail;
    Engine::Ref<Engine::Text> role_name, role_job, detail_text;

    void Bind();
    // The detail card shows only for an entry whose names show.
    void Show();
    void Hide();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
