/*
 * Looks up a chapter slot's parts by path below its own game object and keeps them in refs; the
 * link parts are left for the panel to set.
 */
#include "dating/encounters/EncounterChapterView.h"

#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void EncounterChapterView::Bind() {
    // Awake and the panel's UpdateChapter both call Bind; whichever comes second finds the work
    // done.
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    chapter_animator = go->GetOrAddComponent<Engine::Animator>();
    bg = PanelParts::Get<Engine::Image>(go, "bg");
    title = PanelParts::Get<Engine::Text>(go, "titlePlate/title");
    enter = PanelParts::Get<Engine::Button>(go, "enter");
    locked = PanelParts::Get<Engine::GameObject>(go, "locked");
    locked_text = PanelParts::Get<Engine::Text>(go, "locked/locked_text");
}

// Null when the title is unbound or has no parent.
Engine::GameObject* EncounterChapterView::titlePlate() const {
    Engine::Text* t = title.Get();
    Engine::Transform* parent = t ? t->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace Norvane
