/*
 * Looks up the parts of one 3D card face, once, and leaves filling them to the face's owner.
 */
#include "cards/collection/Cards3dItemView.h"

#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void Cards3dItemView::Bind() {
    // Awake and the owner may both call this, in either order; the second call changes nothing.
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    card_name = PanelParts::Get<Engine::Text>(go, "card_name");
    back_text = PanelParts::Get<Engine::Text>(go, "back_text");
    card_mesh = PanelParts::Get<Engine::MeshRenderer>(go, "card_mesh");
    card_refernce = PanelParts::Get<Engine::GameObject>(go, "card_refernce");
    level = PanelParts::Get<Engine::GameObject>(go, "level");
    level_num = PanelParts::Get<Engine::Text>(go, "level_num");
    stars = PanelParts::Get<Engine::GameObject>(go, "stars");
    star_1 = PanelParts::Get<Engine::MeshRenderer>(go, "star_1");
    star_2 = PanelParts::Get<Engine::MeshRenderer>(go, "star_2");
    star_3 = PanelParts::Get<Engine::MeshRenderer>(go, "star_3");
    // The animator sits on the face itself and not on a named child. It is added when the template
    // has none, so the owner can fire it on any face.
    star_up_animator = go->GetOrAddComponent<Engine::Animator>();
}

}  // namespace Norvane
