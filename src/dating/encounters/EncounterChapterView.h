#pragma once
// One chapter slot of the encounter screen: the chapter's picture and title, its enter button,
// the lock cover with the unlock condition, and the link line to the next chapter (its animator,
// lock mark and text), which belongs to the screen's slot and is handed to the view.
//
// Parts below the view: bg (Image), titlePlate/title (Text), enter (Button), locked with
// locked/locked_text (Text); its own Animator is chapter_animator.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct Encounter;

class EncounterChapterView : public Engine::Component {
public:
    static constexpr const char* TypeName = "EncounterChapterView";

    // Finds the parts once.
    void Bind();

    const Encounter* data = nullptr;
    Engine::Ref<Engine::Animator> chapter_animator;
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Button> enter;
    Engine::Ref<Engine::GameObject> locked;
    Engine::Ref<Engine::Text> locked_text;
    Engine::Ref<Engine::Animator> link_animator;
    Engine::Ref<Engine::GameObject> next_locked;
    Engine::Ref<Engine::Text> line_text;

    Engine::GameObject* titlePlate() const;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
