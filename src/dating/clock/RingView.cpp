/*
 * Looks up the row's four parts by name in Awake and keeps them as Refs, which hold nothing until
 * Awake has run.
 */
#include "dating/clock/RingView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void RingView::Awake() {
    Engine::GameObject* go = gameObject();
    name = PanelParts::Get<Engine::Text>(go, "name");
    lover = PanelParts::Get<Engine::GameObject>(go, "lover");
    hint = PanelParts::Get<Engine::GameObject>(go, "hint");
    button = PanelParts::Get<Engine::Button>(go, "button");
}

}  // namespace Norvane
