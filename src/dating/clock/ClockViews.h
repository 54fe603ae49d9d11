#pragma once
// View steps the alarm screens share: a number wheel and a row of tabs made below an object
// when the screen's template has none, and the ring preview that a second click stops.
#include <string>

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Norvane {

class NumberWheel;
class TableGroup;
struct ClockRing;

namespace ClockViews {

// The wheel on `object`, with its scroll view, cells and centre line made when missing.
NumberWheel* Wheel(Engine::GameObject* object);
// The tab group on `object`, with tabs "tab0".."tab<count-1>" made when it has none.
TableGroup* Tabs(Engine::GameObject* object, int count);
// The preview of a ring row's click: the same ring again stops it (playingId -1); another ring
// stops what plays and starts its own sound.
void TogglePreview(int& playingId, const ClockRing& ring);
// The interface click of the alarm screens.
void PlayClick();

}  // namespace ClockViews
}  // namespace Norvane
