#include "cards/collection/Cards3dItemView.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace Norvane {

void Cards3dItemView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    card_name = Engine::Find<Engine::Text>(go, "card_name");
    back_text = Engine::Find<Engine::Text>(go, "back_text");
    card_mesh = Engine::Find<Engine::MeshRenderer>(go, "card_mesh");
    card_refernce = Engine::Find<Engine::GameObject>(go, "card_refernce");
    level = Engine::Find<Engine::GameObject>(go, "level");
    level_num = Engine::Find<Engine::Text>(go, "level_num");
    stars = Engine::Find<Engine::GameObject>(go, "stars");
    star_1 = Engine::Find<Engine::MeshRenderer>(go, "star_1");
    star_2 = Engine::Find<Engine::MeshRenderer>(go, "star_2");
    star_3 = Engine::Find<Engine::MeshRenderer>(go, "star_3");
    star_up_animator = go->GetOrAddComponent<Engine::Animator>();
}

}  // namespace Norvane
