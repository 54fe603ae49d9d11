#include "dating/encounters/EncounterChapterView.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Norvane {

void EncounterChapterView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    chapter_animator = go->GetOrAddComponent<Engine::Animator>();
    bg = Engine::Find<Engine::Image>(go, "bg");
    title = Engine::Find<Engine::Text>(go, "titlePlate/title");
    enter = Engine::Find<Engine::Button>(go, "enter");
    locked = Engine::Find<Engine::GameObject>(go, "locked");
    locked_text = Engine::Find<Engine::Text>(go, "locked/locked_text");
}

Engine::GameObject* EncounterChapterView::titlePlate() const {
    Engine::Text* t = title.Get();
    Engine::Transform* parent = t ? t->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace Norvane
