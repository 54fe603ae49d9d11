#pragma once
// One of the five option slots of the dream-scene player. SetData shows an option afresh
// (opaque, clickable, upright, no timer bar, "%name" replaced) and remembers which branch a
// click chooses (SelectIndex: the option's position in its node).
//
// An option whose disappearedTime is above 0 runs a timer on real time (so it goes on while the
// backlog holds the game's time): the bar grows to 750 units wide over the time and the slot
// shakes towards 5 degrees (0.05 s, shaped by animCurve) at once and again whenever more than
// 1.5 s have passed since the last shake. When the time is up, an option without a replacement
// stops taking clicks and fades out over 1 s; one with a replacement flips over (to 90 degrees
// in 0.5 s, ease in-back), becomes the replacement (its text, and its position as the branch)
// and flips back (0.5 s, ease out-back), then hides the bar. A replacement without a positive
// time is logged and never takes the option's place. The timer is a routine of the slot's
// object, so hiding the slot or the option box ends it; the shake, fade and flip follow the
// game's time scale. A new SetData stops the slot's running timer and tweens.
//
// Template values (paths below the slot): "Selection" (the button), "text", "canvasGroup",
// "clockObject", "clockImage"; "animCurve" (the shake's curve as evenly spaced samples from
// the start to the end of the move, default 0, 1, 0: out and back).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "story/eds/DSData.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

struct Character;

class DialogueItemView : public Engine::Component {
public:
    static constexpr const char* TypeName = "Norvane.DialogueItemView";
    static constexpr float kBarWidth = 750;
    static constexpr float kShakeEvery = 1.5f;
    static constexpr float kShakeSeconds = 0.05f;
    static constexpr float kShakeDegrees = 5;
    static constexpr float kFadeSeconds = 1;
    static constexpr float kFlipSeconds = 0.5f;

    Engine::Ref<Engine::Button> Selection;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<float> animCurve{0, 1, 0};
    Engine::Ref<Engine::GameObject> clockObject;
    Engine::Ref<Engine::Image> clockImage;

    int SelectIndex() const { return _Index; }
    const Norvane::Comment& Comment() const { return _comment; }

    // The character is not read.
    void SetData(const Norvane::Comment& comment, int index, const Norvane::Comment* replace, const Character* character);

    // The timers (the object is not read).
    Engine::Routine WaitReplace(Engine::GameObject* obj, float time);
    Engine::Routine HideObject(Engine::GameObject* obj, float time);

    // Finds the parts named by the template values (once; Awake does it too, and a slot hidden
    // in its template wakes only when first shown).
    void Bind();

    // The shake curve at t (0..1) of the move.
    float CurveAt(float t) const;

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;

private:
    // Shows the bar, runs it up over `time` seconds of real time with the shakes.
    Engine::Routine RunClock(float time);
    void Shake();
    void ShowClock(bool shown);
    void SetLabel(const std::string& value);

    Norvane::Comment _comment;
    std::optional<Norvane::Comment> _replace;
    int _Index = 0;
    int _ReplaceIdx = -1;
    Engine::RoutineHandle timer_;
    bool bound_ = false;

    std::string selectionPath_ = "Selection", textPath_ = "text", groupPath_, clockPath_ = "clockObject",
                clockImagePath_ = "clockObject/clockImage";
};

}  // namespace Norvane
