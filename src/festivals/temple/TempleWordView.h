#pragma once
// One word of a lantern riddle: an answer slot (empty while it holds no word) or a grid cell.
//
// Parts below the view: text; the view's own button takes the taps.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

struct ActivityTempleRiddleWord;

class TempleWordView : public Engine::Component {
public:
    static constexpr const char* NAME = "TempleWordView";

    const ActivityTempleRiddleWord* data = nullptr;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> button;

    // Registers the type (slots and cells are copied from their templates).
    static void RegisterType();
    // Finds (or makes) the parts.
    void Bind();
    // Holds the word (none empties the view) and shows its text.
    void SetWord(const ActivityTempleRiddleWord* word);
};

}  // namespace Norvane
