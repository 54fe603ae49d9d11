#pragma once
// When layouts run. A layout controller (a layout group or a fitter, LayoutGroup.h and
// ContentSizeFitter.h) sizes and places rectangles from what it reads: its object's rectangle,
// which children take part and in which order, and the layout sizes of its children and its
// object (texts, images, layout elements, nested groups). A change of any of these marks the
// layout for a rebuild, and the runtime rebuilds the marked layouts once a frame, after the
// late update (Runtime.h). A screen on which nothing changes rebuilds nothing.
//
// What marks, on an object active in the hierarchy and only when a value really changes:
//   - a rectangle's size: its own setters, a new parent, or a parent's size that it stretches
//     with (which marks the layouts below it);
//   - a child rectangle shown, hidden, added, destroyed, moved to another parent or to another
//     place among its siblings;
//   - a component that lays out or gives layout sizes enabled, disabled, added or removed;
//   - a text's content or measures, an image's sprite, a layout element's values, a group's or
//     a fitter's settings (setters, and templates through OnPropertiesChanged).
// A position alone marks nothing: a layout does not read where its rectangle stands, and a child
// moved by hand stays where it was put until its layout is rebuilt.
//
// A change is read by the layout group of its object's parent (the object is one of its
// children) and by the controllers of the object itself; what that group answers as its own
// layout size is read by the group above it, and so on. So a change marks the layout root found
// by walking up from its object while the parent has an enabled layout group; an object outside
// any group's children and without a controller of its own marks nothing, and a change of its
// size marks the layouts below it instead. A layout is rebuilt from its root,
// which runs every controller of its subtree, widths first, then heights (a root inside another
// marked root is rebuilt with that one). What a rebuild changes marks nothing; when a fitter
// below another controller changes its own size, the subtree is run again (a few times at
// most) so that the controller above places it at its new size.
#include <cstddef>

namespace Engine {

class Component;
class GameObject;
class RectTransform;

class LayoutRebuilder {
public:
    // Marks the layout the object takes part in (the root of its layout), if any.
    static void MarkLayoutForRebuild(GameObject* object);
    // The same for an object that has just stopped taking part (hidden, a component of it
    // disabled, or on its way out): when it is hidden, the layout of the group it was a child of.
    static void MarkLeaving(GameObject* object);
    // The object's rectangle changed size: its layout, or, when no controller is above it, the
    // layouts below it (which stretch with it).
    static void MarkSizeChanged(GameObject* object);

    // Runs the layout controllers of the subtree now (and marks the layout around it, when the
    // subtree is part of a larger one).
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Rebuilds every marked layout (the runtime's layout phase).
    static void RebuildMarked();

    // Layouts rebuilt so far by RebuildMarked, one per root (tests and benchmarks read it).
    static std::size_t RebuildCount();
    // True while layout controllers run.
    static bool rebuilding();

    // Kept by the layout controllers: counted while active and enabled (OnEnable / OnDisable).
    static void ControllerEnabled(Component& controller, bool enabled);
};

}  // namespace Engine
