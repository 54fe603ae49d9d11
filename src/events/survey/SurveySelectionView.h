#pragma once
// One option row of the survey: its number (from 1), its text and the tick of its kind (a
// single-choice dot or a multiple-choice box, each inside the frame that shows the kind).
//
// Template parts: label (text), singleFrame/single and multiFrame/multi (pictures); the row's
// own button takes the taps.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class SurveySelectionView : public Engine::Component {
public:
    static constexpr const char* NAME = "SurveySelectionView";

    int index = 0;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Image> single;
    Engine::Ref<Engine::Image> multi;
    Engine::Ref<Engine::Button> button;

    // Registers the type (rows are copied from the template).
    static void RegisterType();
    // Finds (or makes) the parts below the row.
    void Bind();
    bool SingleTicked() const;
    bool MultiTicked() const;
};

}  // namespace Norvane
