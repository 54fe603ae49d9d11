#pragma once
// Player input: touches, the mouse, keys and typed text, as the current frame sees them, and the
// simulation that produces them. Nothing comes from a device here; tests and the console script
// gestures, which are played back frame by frame in the runtime's input phase, where the UI
// event system also receives them (so a tap reaches buttons exactly as a finger would).
//
//   Input::Tap({375, 600});                // down in the next frame, up in the one after
//   Input::Hold({375, 600}, 60);           // down for 60 frames, then up
//   Input::Drag({100, 500}, {400, 500}, 10);  // down, 10 frames of moves, then up
//   Input::PressKey(KeyCode::Escape);      // the platform back key
//
// Gestures start in the next input phase and may overlap (each uses its own finger). Pointer 0
// doubles as mouse button 0 and sets the mouse position. Queries (GetKeyDown, touchCount, ...)
// answer for the whole frame, from its input phase to the next.
#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class Runtime;

enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    Vector2 rawPosition;  // where it began
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    // ---- this frame ----
    static int touchCount();
    // A touch by index (0 .. touchCount-1); an ended touch with id -1 outside the range.
    static Touch GetTouch(int index);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    // button 0 is pointer 0.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame ('\b' for a backspace, '\n' for return).
    static const std::string& inputString();
    // A key that went down this frame as a shortcut (developer keys, key-1 picks): never while
    // a text box has the focus, since its keys are typing.
    static bool GetShortcutDown(KeyCode key);
    // Whether a text box has the focus; text boxes report it as they start and end editing.
    static bool textFocused();
    static void SetTextFocus(const Object* owner, bool focused);

    // ---- simulation (from the next input phase) ----
    // pointerId -1 picks a finger that is free.
    static void Tap(Vector2 position, int pointerId = -1);
    // Down in the first frame, held for `frames` frames, up in the frame after.
    static void Hold(Vector2 position, int frames, int pointerId = -1);
    // Down at the first point, then `frames` frames moving along the path at even speed (the
    // last one reaches its end), then up there in the frame after.
    static void Drag(const std::vector<Vector2>& path, int frames, int pointerId = -1);
    static void Drag(Vector2 from, Vector2 to, int frames, int pointerId = -1);
    // Two fingers on a horizontal line through `center`, from startDistance apart to
    // endDistance apart over `frames` frames.
    static void Pinch(Vector2 center, float startDistance, float endDistance, int frames);
    // Single steps, each taking effect in the next input phase.
    static void PointerDown(Vector2 position, int pointerId = 0);
    static void PointerMove(Vector2 position, int pointerId = 0);
    static void PointerUp(int pointerId = 0);
    static void Scroll(Vector2 position, Vector2 delta);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down in the next frame, up in the one after.
    static void PressKey(KeyCode key);
    // The platform back key.
    static void PressBack() { PressKey(KeyCode::Escape); }
    // Typed in the next frame (inputString); the matching letter, digit, space, return and
    // backspace keys go down in that frame too.
    static void TypeText(std::string_view text);

    // Frames of scripted input still to play.
    static int pendingFrames();
    static bool idle() { return pendingFrames() == 0; }

    // Plays input in the runtime's input phase. The test world attaches its runtime; the other
    // calls attach the running runtime when nothing is attached.
    static void Attach(Runtime& runtime);
    // Forgets scripted input and the state of the frame.
    static void Reset();
    // Called in the input phase.
    static void RunFrame();
};

}  // namespace Engine
