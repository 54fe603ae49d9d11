#pragma once
// A bounded number input with -1, +1, -10 and +10 buttons and a typed value. Every press and
// every submit clamps the value to [_MIN, _MAX], shows it and reports it (also when unchanged).
// Parts left unset are found among its children by name: minusBtn, plusBtn, minusten, plusten and
// inputField.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Norvane {

class SelectNumberView : public Engine::Component {
public:
    int _MIN = 0;
    int _MAX = 0;
    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::Button> minusBtn;
    Engine::Ref<Engine::Button> plusBtn;
    Engine::Ref<Engine::Button> minusten;
    Engine::Ref<Engine::Button> plusten;
    std::function<void(int)> OnValueChangedCallback;
    int NumberValue = 1;

    // Binds the buttons and the field (done when created; call again after setting them).
    void Bind();
    void InitSelectNumber(int min, int max);
    void Step(int delta);
    void OnSubmit(const std::string& text);
    void CheckValid();

protected:
    void Awake() override { Bind(); }
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
