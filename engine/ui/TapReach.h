#pragma once
// Where a finger meets a shown object, and whether a tap there reaches it: the one rule that the
// console's taps, the screens' reach checks and the layout checks of tests share.
//
// A tap is aimed at the object's centre: the screen point of its rectangle's centre (an object on
// a canvas) or where a camera that takes taps shows its collider's centre (a scene object, on no
// canvas). It reaches the object when the first thing the event system's ray cast meets there is
// the object or a part of it. A finger only touches the glass: a centre beyond the screen's edge
// is not tapped, nor is an object without size.
//
// A backdrop is hit where it shows. A backdrop is an object whose own picture takes taps and whose
// rectangle spans the whole screen: whatever its screen shows lies over it (the box of a pop-up
// whose backdrop closes it by a tap beside the box), so a finger taps it beside what lies over its
// centre. It is aimed at its centre when only its own parts lie there (itself and the decorations
// below it that a tap reaches it through), else at the point nearest its centre, of a grid over
// the screen, where that holds: nothing else is drawn over it (EventSystem::DrawnOver, whether it
// takes taps or not) and a tap meets it. It misses only when no such point is left. Any other object whose centre
// is covered is missed, however much of it shows. A row of a list (a scroll view's content) whose
// centre lies beyond the list's view is out of view: the list shows and takes taps only inside it.
//
//   const Engine::TapReach reach = Engine::TapReach::Of(*button);
//   if (reach.reached()) Engine::Input::Tap(reach.point);
//   else Log::Warn("{}", reach.Problem([](const GameObject* o) { return o->name(); }));
#include "engine/Math.h"

#include <functional>
#include <string>

namespace Engine {

class GameObject;

struct TapReach {
    enum class Miss {
        None,       // a tap at `point` reaches the object
        Covered,    // something else lies over its centre (cover); a backdrop: everywhere
        NoPlace,    // not on the screen: no rectangle and no collider
        NoSize,     // its rectangle has no size
        NoCanvas,   // a rectangle on no canvas, without a collider
        NoCamera,   // a scene object that no camera taking taps shows
        OffScreen,  // its centre (point) lies beyond the screen's edge
        OutOfView,  // its centre lies beyond the view of a list it is in: a finger drags the list first
        NoGraphic,  // no graphic of it takes a tap at its centre
    };

    // Where the tap is aimed: the object's centre, or for a backdrop covered at its centre the
    // point beside what covers it.
    Vector2 point;
    Vector2 centre;
    // What a tap at the centre meets first (nullptr: nothing).
    GameObject* onTop = nullptr;
    // What lies over the centre when that is not the object: what a tap there meets, or for a
    // backdrop what is drawn over it there.
    GameObject* cover = nullptr;
    Miss miss = Miss::None;
    // The object is a backdrop (IsBackdrop); `beside`: aimed beside the cover over its centre.
    bool backdrop = false;
    bool beside = false;

    bool reached() const { return miss == Miss::None; }

    // The answer for one object (which must be active).
    static TapReach Of(const GameObject& object);
    // Whether the object is a backdrop: on a canvas, with a picture of its own that takes taps,
    // and a rectangle that covers every corner of the screen.
    static bool IsBackdrop(const GameObject& object);

    // What a miss means, in words: "NAME is covered by NAME", "NAME cannot be hit: why"; empty
    // when reached. `nameOf` names the objects (a path, a name).
    std::string Problem(const GameObject& object, const std::function<std::string(const GameObject*)>& nameOf) const;
};

}  // namespace Engine
