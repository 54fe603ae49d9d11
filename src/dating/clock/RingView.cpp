#include "dating/clock/RingView.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Norvane {

void RingView::Awake() {
    Engine::GameObject* go = gameObject();
    name = Engine::Find<Engine::Text>(go, "name");
    lover = Engine::Find<Engine::GameObject>(go, "lover");
    hint = Engine::Find<Engine::GameObject>(go, "hint");
    button = Engine::Find<Engine::Button>(go, "button");
}

}  // namespace Norvane
