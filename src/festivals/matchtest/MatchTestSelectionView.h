#pragma once
// One option row of a match-test question (a character's test and the player's own
// questionnaire): the choice text, its number from 1, whether it is the right one, and the two
// marks shown after an answer.
//
// Template parts: text (text), correct and wrong (pictures, hidden when made); the row's own
// button takes the taps.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class MatchTestSelectionView : public Engine::Component {
public:
    static constexpr const char* NAME = "MatchTestSelectionView";

    int index = 0;
    bool isCorrect = false;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> correct;
    Engine::Ref<Engine::Image> wrong;
    Engine::Ref<Engine::Button> button;

    // Registers the type (rows are copied from the template).
    static void RegisterType();
    // Finds (or makes) the parts below the row.
    void Bind();
    bool CorrectShown() const;
    bool WrongShown() const;
};

}  // namespace Norvane
