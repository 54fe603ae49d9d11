#pragma once
// The frame of the match test's list screens (the hub and the player's own questionnaire): the
// back-only top bar and the template's backBtn and homeBtn, each of the three closing the screen
// with its fade.
#include "engine/Ref.h"

namespace Engine {
class Button;
}

namespace Norvane {

class CommonInfoView;
class UIPanel;

class MatchTestFrame {
public:
    // Puts the bar on the screen and finds the two buttons (InitUI).
    void Bind(UIPanel* screen);
    // The two buttons close the screen (RegisterUIEvent).
    void Wire(UIPanel* screen);
    // Forgets the parts (ClearUIComponents).
    void Reset();

private:
    Engine::Ref<CommonInfoView> bar_;
    Engine::Ref<Engine::Button> back_, home_;
};

}  // namespace Norvane
