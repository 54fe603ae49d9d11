/*
 * Plays simulated input. Calls such as Tap, Drag or TypeText queue actions in a script with one
 * entry per frame, and RunFrame turns the front entry into the touch, mouse and key state that the
 * query functions read, then passes the same frame to the UI event system. The state lives in a
 * singleton that simulation calls reach through S(), which also hooks RunFrame into the current
 * runtime. Queries test whether the singleton exists and give neutral values when it does not, so
 * asking does not create it.
 */
#include "engine/Input.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Singleton.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <deque>

namespace Engine {
namespace {

// Size of the key bitsets. KeyCode::Count is one past the last usable index, which is why it is
// rejected wherever a key is used as an index.
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
// Kept outside the singleton so that numbers are not reused when the state is destroyed and
// created again. A hook left from an earlier attachment then cannot match the new state.
std::uint64_t g_attachSerial = 0;

// One scripted step; kind decides which fields count. For pointers, id is the finger. For Scroll
// it tells the two halves apart: -1 means pos is the place, -2 means pos is the distance.
struct Action {
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text, Scroll } kind;
    int id = 0;
    Vector2 pos;
    KeyCode key = KeyCode::None;
    std::string text;
};

class InputState : public Singleton<InputState> {
public:
    // The front entry is what the next RunFrame plays, so an offset counts frames from there.
    std::deque<std::vector<Action>> script;
    std::vector<Touch> touches;
    // held lasts from press to release, while down and up are edges that RunFrame clears at the
    // start of the next frame.
    std::bitset<kKeys> held, down, up;
    std::string typed;
    // Follows finger 0 and keeps the last position after that finger lifts.
    Vector2 mouse;
    Vector2 scroll;
    Vector2 scrollPos;
    bool scrolled = false;
    bool mouseDown = false, mouseUp = false;
    Runtime* runtime = nullptr;
    std::uint64_t serial = 0;
    std::vector<Ref<Object>> textFocus;  // the text boxes that have the focus
    std::vector<EventSystem::PointerFrame> frames;

    // Adds empty frames until the offset exists: At(3) on an empty script creates four. Appending
    // to a deque leaves references to its elements valid, so the result holds until its frame is
    // removed.
    std::vector<Action>& At(std::size_t offset) {
        while (script.size() <= offset) script.emplace_back();
        return script[offset];
    }
    Touch* Find(int id) {
        for (auto& t : touches)
            if (t.fingerId == id) return &t;
        return nullptr;
    }
    // Returns the lowest id used by neither a live touch nor a queued pointer action. Two Taps
    // queued before a frame runs thus get fingers 0 and 1 and land together, instead of merging
    // into one touch. The search ends because finitely many ids are in use.
    int FreeFinger() const {
        for (int id = 0;; ++id) {
            // An ended touch does not block its id, because RunFrame drops it before playing new
            // actions.
            bool used = std::any_of(touches.begin(), touches.end(), [id](const Touch& t) {
                return t.fingerId == id && t.phase != TouchPhase::Ended;
            });
            for (const auto& frame : script)
                for (const auto& a : frame)
                    if ((a.kind == Action::Kind::Down || a.kind == Action::Kind::Move || a.kind == Action::Kind::Up) &&
                        a.id == id)
                        used = true;
            if (!used) return id;
        }
    }

private:
    friend class Singleton<InputState>;
    InputState() = default;
};

// Attaches on first use, and tries again on later calls while there is no runtime. Actions queued
// before that stay in the script until frames run. Attach fetches the state directly rather than
// through here, which avoids recursion.
InputState& S() {
    InputState& s = InputState::Instance();
    if (!s.runtime) {
        if (Runtime* rt = Runtime::Current()) Input::Attach(*rt);
    }
    return s;
}

std::size_t K(KeyCode k) { return static_cast<std::size_t>(k); }

// Relies on the letters and the digits each being consecutive in KeyCode: 'c' and 'C' both give A
// + 2. Characters without a key, including the bytes of non-ASCII text, give None.
KeyCode KeyFor(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    if (c == ' ') return KeyCode::Space;
    if (c == '\n' || c == '\r') return KeyCode::Return;
    if (c == '\b') return KeyCode::Backspace;
    return KeyCode::None;
}

Action Pointer(Action::Kind kind, int id, Vector2 pos) { return Action{kind, id, pos, KeyCode::None, {}}; }
Action Key(Action::Kind kind, KeyCode key) { return Action{kind, 0, {}, key, {}}; }

// Finds the point at fraction t of the path's length, so movement is even however the points are
// spaced. For (0,0), (10,0), (10,30) and t = 0.5 the length is 40 and 20 is wanted: the first
// segment uses 10, and the other 10 of 30 lead to (10,10). The path must not be empty.
Vector2 AlongPath(const std::vector<Vector2>& path, float t) {
    if (path.size() == 1) return path.front();
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
    if (total <= 0) return path.back();
    float want = total * Mathf::Clamp01(t);
    for (std::size_t i = 1; i < path.size(); ++i) {
        float seg = Vector2::Distance(path[i - 1], path[i]);
        // The last segment takes whatever is left, so rounding in the sums cannot run past the end
        // of the path.
        if (want <= seg || i + 1 == path.size()) {
            // Two equal neighbouring points give a segment of length 0, which must not be divided
            // by.
            float k = seg > 0 ? Mathf::Clamp01(want / seg) : 1.0f;
            return Vector2::LerpUnclamped(path[i - 1], path[i], k);
        }
        want -= seg;
    }
    return path.back();
}

}  // namespace

// ---- queries ----

int Input::touchCount() {
    return InputState::Exists() ? static_cast<int>(InputState::Instance().touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    // A bad index gives an ended touch with finger id -1 instead of an error.
    if (!InputState::Exists() || index < 0 || index >= touchCount()) return Touch{-1, {}, {}, {}, TouchPhase::Ended, 0};
    return InputState::Instance().touches[static_cast<std::size_t>(index)];
}

Vector2 Input::mousePosition() { return InputState::Exists() ? InputState::Instance().mouse : Vector2{}; }
Vector2 Input::mouseScrollDelta() { return InputState::Exists() ? InputState::Instance().scroll : Vector2{}; }

bool Input::GetMouseButton(int button) {
    if (button != 0 || !InputState::Exists()) return false;
    // Finger 0 plays the left button, and other buttons read as up. In the frame of the release
    // this is already false while GetMouseButtonUp is true.
    Touch* t = InputState::Instance().Find(0);
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && InputState::Exists() && InputState::Instance().mouseDown;
}
bool Input::GetMouseButtonUp(int button) { return button == 0 && InputState::Exists() && InputState::Instance().mouseUp; }

bool Input::GetKey(KeyCode key) {
    // bitset's operator[] does not check its index, so Count has to be refused before the lookup.
    return key != KeyCode::None && key != KeyCode::Count && InputState::Exists() && InputState::Instance().held[K(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return key != KeyCode::None && key != KeyCode::Count && InputState::Exists() && InputState::Instance().down[K(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return key != KeyCode::None && key != KeyCode::Count && InputState::Exists() && InputState::Instance().up[K(key)];
}
bool Input::anyKey() { return InputState::Exists() && (InputState::Instance().held.any() || GetMouseButton(0)); }
bool Input::anyKeyDown() { return InputState::Exists() && (InputState::Instance().down.any() || GetMouseButtonDown(0)); }

const std::string& Input::inputString() {
    // Gives the function something to refer to when there is no state. Otherwise the reference is
    // to the live text, which the next RunFrame clears.
    static const std::string empty;
    return InputState::Exists() ? InputState::Instance().typed : empty;
}

// While a text box has the focus, a key belongs to the typing and must not trigger a shortcut as
// well.
bool Input::GetShortcutDown(KeyCode key) { return GetKeyDown(key) && !textFocused(); }

bool Input::textFocused() {
    if (!InputState::Exists()) return false;
    const auto& owners = InputState::Instance().textFocus;
    return std::any_of(owners.begin(), owners.end(), [](const Ref<Object>& o) { return o.IsAlive(); });
}

void Input::SetTextFocus(const Object* owner, bool focused) {
    if (!owner) return;
    // The owner's old entry is removed in either case and added again only for focused, so
    // focusing twice leaves one entry and a single unfocus is enough.
    auto& owners = InputState::Instance().textFocus;
    // Boxes gone without ending their editing are forgotten on the way.
    std::erase_if(owners, [owner](const Ref<Object>& o) { return !o.IsAlive() || o.Get() == owner; });
    if (focused) owners.emplace_back(const_cast<Object*>(owner));
}

// ---- simulation ----

void Input::Tap(Vector2 position, int pointerId) { Hold(position, 1, pointerId); }

void Input::Hold(Vector2 position, int frames, int pointerId) {
    InputState& s = S();
    int id = pointerId >= 0 ? pointerId : s.FreeFinger();
    // At least one frame must separate press and release. Within one frame the touch would go
    // straight to Ended and the UI would see no press. Hold with 3 presses at offset 0 and
    // releases at offset 3.
    frames = std::max(1, frames);
    s.At(0).push_back(Pointer(Action::Kind::Down, id, position));
    s.At(static_cast<std::size_t>(frames)).push_back(Pointer(Action::Kind::Up, id, position));
}

void Input::Drag(const std::vector<Vector2>& path, int frames, int pointerId) {
    if (path.empty()) return;
    InputState& s = S();
    int id = pointerId >= 0 ? pointerId : s.FreeFinger();
    frames = std::max(1, frames);
    s.At(0).push_back(Pointer(Action::Kind::Down, id, path.front()));
    // The press takes offset 0, the moves take 1 to frames, and the release follows one later.
    // With 4 frames the moves reach 25, 50, 75 and 100 percent of the path, so the finger is at
    // the end before it lifts.
    for (int k = 1; k <= frames; ++k) {
        Vector2 p = AlongPath(path, static_cast<float>(k) / static_cast<float>(frames));
        s.At(static_cast<std::size_t>(k)).push_back(Pointer(Action::Kind::Move, id, p));
    }
    s.At(static_cast<std::size_t>(frames) + 1).push_back(Pointer(Action::Kind::Up, id, path.back()));
}

void Input::Drag(Vector2 from, Vector2 to, int frames, int pointerId) { Drag(std::vector<Vector2>{from, to}, frames, pointerId); }

void Input::Pinch(Vector2 center, float startDistance, float endDistance, int frames) {
    InputState& s = S();
    int a = s.FreeFinger();
    s.At(0).push_back(Pointer(Action::Kind::Down, a, center));  // reserve a while picking b
    int b = s.FreeFinger();
    // Removes the placeholder, which is still the last action because picking a finger queues
    // nothing. The Drag below queues the real press for a.
    s.At(0).pop_back();
    // Each finger stays half the distance from the center: a distance of 100 puts them 50 to the
    // left and right. Both drags start at offset 0 and so move in step.
    Drag({center - Vector2{startDistance / 2, 0}, center - Vector2{endDistance / 2, 0}}, frames, a);
    Drag({center + Vector2{startDistance / 2, 0}, center + Vector2{endDistance / 2, 0}}, frames, b);
}

// The single pointer calls write to the next frame. Let a frame run between PointerDown and
// PointerUp, or the touch ends in the frame it began and the UI gets the release without a press.
void Input::PointerDown(Vector2 position, int pointerId) { S().At(0).push_back(Pointer(Action::Kind::Down, pointerId, position)); }
void Input::PointerMove(Vector2 position, int pointerId) { S().At(0).push_back(Pointer(Action::Kind::Move, pointerId, position)); }
void Input::PointerUp(int pointerId) { S().At(0).push_back(Pointer(Action::Kind::Up, pointerId, {})); }

void Input::Scroll(Vector2 position, Vector2 delta) {
    // Both halves go into the same frame. If several scrolls share a frame, RunFrame adds up the
    // distances and uses the last position.
    auto& frame = S().At(0);
    frame.push_back(Pointer(Action::Kind::Scroll, -1, position));  // where
    frame.push_back(Pointer(Action::Kind::Scroll, -2, delta));     // how far
}

void Input::KeyDown(KeyCode key) { S().At(0).push_back(Key(Action::Kind::KeyDown, key)); }
void Input::KeyUp(KeyCode key) { S().At(0).push_back(Key(Action::Kind::KeyUp, key)); }

void Input::PressKey(KeyCode key) {
    InputState& s = S();
    s.At(0).push_back(Key(Action::Kind::KeyDown, key));
    // Released a frame later, so the key reads as held for one whole frame.
    s.At(1).push_back(Key(Action::Kind::KeyUp, key));
}

void Input::TypeText(std::string_view text) {
    InputState& s = S();
    // The complete text arrives in one frame. Key presses are queued beside it, but a repeated
    // letter in "aa" gives one KeyDown edge, because RunFrame ignores a press of a held key.
    s.At(0).push_back(Action{Action::Kind::Text, 0, {}, KeyCode::None, std::string(text)});
    for (char c : text) {
        KeyCode k = KeyFor(c);
        if (k == KeyCode::None) continue;
        s.At(0).push_back(Key(Action::Kind::KeyDown, k));
        s.At(1).push_back(Key(Action::Kind::KeyUp, k));
    }
}

int Input::pendingFrames() { return InputState::Exists() ? static_cast<int>(InputState::Instance().script.size()) : 0; }

void Input::Attach(Runtime& runtime) {
    InputState& s = InputState::Instance();
    // Attaching the same runtime again would only add another hook and leave the old one idle.
    if (s.runtime == &runtime) return;
    s.runtime = &runtime;
    s.serial = ++g_attachSerial;
    std::uint64_t serial = s.serial;
    // The hook carries the serial rather than a pointer to the state. Once the state is gone or
    // attached elsewhere, the numbers differ and the old hook does nothing, so input is not played
    // twice.
    runtime.AddInputHook([serial] {
        InputState* st = InputState::TryInstance();
        if (st && st->serial == serial) Input::RunFrame();
    });
}

void Input::Reset() {
    // Runtime and serial are left alone, so the installed hook keeps working after a reset.
    // TryInstance avoids creating a state just to clear it.
    if (InputState* s = InputState::TryInstance()) {
        s->script.clear();
        s->touches.clear();
        s->held.reset();
        s->down.reset();
        s->up.reset();
        s->typed.clear();
        s->scroll = {};
        s->mouseDown = s->mouseUp = false;
        s->textFocus.clear();
    }
    if (EventSystem* es = EventSystem::TryInstance()) es->Clear();
}

void Input::RunFrame() {
    InputState& s = InputState::Instance();
    // Last frame's ended touches go; the others hold still until moved.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.down.reset();
    s.up.reset();
    if (!s.typed.empty()) s.typed.clear();
    s.scroll = {};
    s.scrolled = false;
    s.mouseDown = s.mouseUp = false;

    if (!s.script.empty()) {
        // The frame leaves the script before the UI is called, so input queued by a UI handler
        // goes to the next frame.
        std::vector<Action> actions = std::move(s.script.front());
        s.script.pop_front();
        for (const Action& a : actions) {
            switch (a.kind) {
                case Action::Kind::Down: {
                    if (Touch* t = s.Find(a.id)) {
                        Log::Debug("Input: pointer {} is already down; moved instead", a.id);
                        // The movement adds up over the frame: from x = 10, moves to 14 and then
                        // 20 give a delta of 4 + 6 = 10.
                        t->deltaPosition = t->deltaPosition + (a.pos - t->position);
                        t->position = a.pos;
                        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                    } else {
                        s.touches.push_back(Touch{a.id, a.pos, {}, a.pos, TouchPhase::Began, 1});
                        if (a.id == 0) s.mouseDown = true;
                    }
                    break;
                }
                case Action::Kind::Move: {
                    Touch* t = s.Find(a.id);
                    if (!t || t->phase == TouchPhase::Ended) break;
                    t->deltaPosition = t->deltaPosition + (a.pos - t->position);
                    t->position = a.pos;
                    // A touch that began in this frame stays Began even if it moves, otherwise the
                    // UI would miss the press.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                    break;
                }
                case Action::Kind::Up: {
                    Touch* t = s.Find(a.id);
                    // The release ignores its own position and leaves the touch where it last was.
                    // Releasing an unknown finger has no effect.
                    if (!t) break;
                    t->phase = TouchPhase::Ended;
                    if (a.id == 0) s.mouseUp = true;
                    break;
                }
                case Action::Kind::KeyDown:
                    // Only a change from released to held counts as a press, so repeated KeyDown
                    // actions do not give new edges.
                    if (a.key != KeyCode::None && a.key != KeyCode::Count && !s.held[K(a.key)]) {
                        s.held.set(K(a.key));
                        s.down.set(K(a.key));
                    }
                    break;
                case Action::Kind::KeyUp:
                    if (a.key != KeyCode::None && a.key != KeyCode::Count && s.held[K(a.key)]) {
                        s.held.reset(K(a.key));
                        s.up.set(K(a.key));
                    }
                    break;
                case Action::Kind::Text: s.typed += a.text; break;
                case Action::Kind::Scroll:
                    if (a.id == -1) s.scrollPos = a.pos;
                    else s.scroll = s.scroll + a.pos;
                    s.scrolled = true;
                    break;
            }
        }
    }
    // Keeps GetTouch(0) on the lowest finger id. Sorting moves the elements, so pointers from
    // earlier Find calls no longer refer to the same touch.
    std::sort(s.touches.begin(), s.touches.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    if (Touch* t = s.Find(0)) s.mouse = t->position;

    // The UI sees the same frame.
    if (s.touches.empty() && !s.scrolled && !EventSystem::Exists()) return;
    EventSystem& es = EventSystem::Instance();
    s.frames.clear();
    for (const Touch& t : s.touches)
        s.frames.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began, t.phase == TouchPhase::Ended, {}});
    // Loops over copies, so a UI handler that calls Reset can clear the touches without disturbing
    // this loop.
    for (const auto& f : s.frames) es.ProcessPointer(f);
    if (s.scrolled) es.ProcessScroll(s.scrollPos, s.scroll);
    // Built from the down edges, so an arrow key moves the selection once per press rather than on
    // every frame it is held. Opposite arrows cancel out.
    Vector2 move;
    if (s.down[K(KeyCode::LeftArrow)]) move.x -= 1;
    if (s.down[K(KeyCode::RightArrow)]) move.x += 1;
    if (s.down[K(KeyCode::UpArrow)]) move.y += 1;
    if (s.down[K(KeyCode::DownArrow)]) move.y -= 1;
    es.ProcessSelection(s.down[K(KeyCode::Return)], s.down[K(KeyCode::Escape)], move);
}

}  // namespace Engine
