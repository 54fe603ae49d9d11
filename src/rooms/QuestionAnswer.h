#pragma once
// One option of the room quiz: its button, its text and its right and wrong marks. SetAnswer(1)
// shows the tick, SetAnswer(0) the cross; any other state fades the option out over 0.5 s and
// leaves the marks as they were. Parts: clickBtn, answer (text), trueflag, falseflag.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class QuestionAnswer : public Engine::Component {
public:
    static constexpr const char* TypeName = "QuestionAnswer";
    static constexpr float kFadeSeconds = 0.5f;

    Engine::Ref<Engine::Button> clickBtn;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> answer;
    Engine::Ref<Engine::Image> trueflag;
    Engine::Ref<Engine::Image> falseflag;

    void Init(const std::string& text);
    void SetAnswer(int state);
    void Clear();
    // Finds the parts (once).
    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
